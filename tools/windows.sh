#!/usr/bin/env bash
# Builds Vostrelle for Windows x86-64 from Debian, and leaves the runnable program (the .exe with
# every DLL and plugin it needs beside it) in build/windows/deploy/ and a zip of it beside that.
#
# Qt for Windows is built once from Debian's own qt6-base source (the version the Linux build
# uses, with Debian's patches) with the mingw-w64 cross compilers and the host's Qt tools, and is
# kept in build/windows/qt: a second run reuses it. It includes QtTest and the offscreen platform,
# so that the tests can run under Wine as well (tools/test.sh does that).
#
#   tools/windows.sh          install what is missing, build Qt if needed, the program, deploy, zip
#   tools/windows.sh --qt     only make sure that the cross-built Qt is there
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
win=$root/build/windows
qt=$win/qt
jobs=${VOSTRELLE_JOBS:-$(nproc)}
qt_version=6.4.2
qt_source_version=6.4.2+dfsg-10

tools/deps.sh --windows

# Debian's source package, fetched through a private apt set-up in the build tree: its own source
# list (a deb-src entry for bookworm main), its own package lists and cache. The machine's own apt
# configuration and lists are neither read for sources nor changed.
fetch_qt_source() {
    local apt=$win/apt src=$win/src
    if [[ -f $src/qt6-base-$qt_version+dfsg/.vostrelle-unpacked ]]; then
        return
    fi
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
    cat >"$apt/sources.list.d/qt-source.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    apt-get "${opts[@]}" update
    rm -rf "$src/qt6-base-$qt_version+dfsg"
    # dpkg-source unpacks the source and applies Debian's patches (debian/patches/series).
    (cd "$src" && apt-get "${opts[@]}" source --only-source "qt6-base=$qt_source_version")
    touch "$src/qt6-base-$qt_version+dfsg/.vostrelle-unpacked"
}

# The configuration of the cross-built Qt. Changing it rebuilds Qt (the stamp records it).
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Core, Gui, Widgets and Test only.
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON
    # Debian's source leaves out the Wintab headers that tablet events need.
    -DFEATURE_tabletevent=OFF
    # No OpenGL at all (without these, dynamic OpenGL is still compiled on Windows), and so no
    # Direct2D; DirectWrite 3 needs Direct2D, or the windows platform plugin fails to link.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    # The third-party libraries come from Qt's own source tree; FreeType also gives the offscreen
    # platform its fonts.
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_zstd=OFF
    # What neither the program nor its tests use, left out to keep the build short: documents,
    # image formats besides the built-in ones and ICO, and the widgets and dialogs of larger
    # applications (the native style needs the input dialog).
    -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_splashscreen=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_commandlinkbutton=OFF -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
)

build_qt() {
    local stamp=$qt/.vostrelle-qt
    local want
    want=$(printf '%s\n' "$qt_source_version" "$root/cmake/mingw-w64-x86_64.cmake" "${qt_options[@]}" |
           sha256sum | cut -d' ' -f1)
    if [[ -f $stamp && $(cat "$stamp") == "$want" ]]; then
        echo "Qt for Windows: reusing $qt"
        return
    fi
    fetch_qt_source
    local start=$SECONDS
    rm -rf "$win/qt-build" "$qt"
    cmake -S "$win/src/qt6-base-$qt_version+dfsg" -B "$win/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}"
    cmake --build "$win/qt-build" -j "$jobs"
    cmake --install "$win/qt-build" --strip
    echo "$want" >"$stamp"
    echo "Qt for Windows: built in $((SECONDS - start)) s with $jobs jobs"
    # The build folder is only needed to build Qt again.
    rm -rf "$win/qt-build"
}

build_qt
if [[ "${1:-}" == "--qt" ]]; then
    exit 0
fi

# The program, built the way the Linux build is (the same sources and CMake files) through the
# cross-built Qt's qt-cmake, which puts its toolchain file in front of ours.
"$qt/bin/qt-cmake" --preset windows
cmake --build --preset windows -j "$jobs"

# The runnable folder, and its zip.
rm -rf "$win/deploy"
cmake --install "$win/program" --strip
rm -f "$win"/program/vostrelle-*.zip
(cd "$win/program" && cpack -G ZIP)
zip=$(ls "$win"/program/vostrelle-*.zip)
echo "Windows program: $win/deploy ($(du -sh "$win/deploy" | cut -f1)), zip: $zip ($(du -h "$zip" | cut -f1))"
