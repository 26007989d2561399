#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Vostrelle for Windows x86-64 from Debian, and leaves the runnable program (the .exe with
# every DLL and plugin it needs beside it, and the licence texts) in build/windows/deploy/, and a
# zip of it and an installer in build/windows/program/.
#
# Qt for Windows is built from Debian's own qt6-base source (the version the Linux build uses,
# with Debian's patches) with the mingw-w64 cross compilers and the host's Qt tools. It is built
# once per machine, not per checkout: the build is kept in the user's cache folder
# ($XDG_CACHE_HOME/vostrelle, else ~/.cache/vostrelle; VOSTRELLE_CACHE_DIR names another), under
# a key made of the source's version, the cross toolchain file's contents and Qt's options, and
# build/windows/qt links to it. It includes QtTest and the offscreen platform, so that the tests
# can run under Wine as well (tools/test.sh does that).
#
#   tools/windows.sh              install what is missing, get Qt, build the program, deploy, zip
#   tools/windows.sh --qt         only make sure that the cross-built Qt is there
#   tools/windows.sh --rebuild-qt build Qt for Windows again (its cached build is replaced), then
#                                 go on as without the flag
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/source-date-epoch.sh  # SOURCE_DATE_EPOCH, unless it is set: the last commit's time
root=$PWD
win=$root/build/windows
jobs=${VOSTRELLE_JOBS:-$(nproc)}
qt_version=6.4.2
qt_source_version=6.4.2+dfsg-10
cache=${VOSTRELLE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vostrelle}

only_qt=false rebuild_qt=false
for flag in "$@"; do
    case $flag in
        --qt) only_qt=true ;;
        --rebuild-qt) rebuild_qt=true ;;
        *) echo "tools/windows.sh: unknown flag '$flag' (--qt and --rebuild-qt are known)" >&2; exit 2 ;;
    esac
done

tools/deps.sh --windows

# Debian's source package, fetched through a private apt set-up in the cache: its own source list
# (a deb-src entry for the archive and release that the machine's own apt sources name), its own
# package lists and download cache. The machine's apt sources are read, never changed, and its
# package lists are neither used nor changed. Fetched and unpacked beside its place in the cache,
# then renamed into it, so that an interrupted fetch leaves nothing that looks finished.
qt_source=$cache/qt-source/qt6-base-$qt_source_version
fetch_qt_source() {
    if [[ -d $qt_source ]]; then
        return
    fi
    local apt=$cache/apt partial=$qt_source.partial
    rm -rf "$apt" "$partial"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$partial"
    python3 tools/debian_source.py >"$apt/sources.list.d/qt-source.sources"
    local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    apt-get "${opts[@]}" update
    # dpkg-source unpacks the source and applies Debian's patches (debian/patches/series).
    (cd "$partial" && apt-get "${opts[@]}" source --only-source "qt6-base=$qt_source_version")
    mv "$partial/qt6-base-$qt_version+dfsg" "$partial/tree"
    rm -f "$partial"/*.dsc "$partial"/*.tar.*  # unpacked, they are not needed again
    mv "$partial" "$qt_source"
    rm -rf "$apt"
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

# The cached Qt for these options, and the link to it from this checkout. A build is made beside
# its place in the cache and renamed into it once installed, so an interrupted one never looks
# finished; a lock lets a second checkout that needs the same Qt wait for the first to build it.
toolchain=$root/cmake/mingw-w64-x86_64.cmake
key=$( { echo "$qt_source_version"; sha256sum <"$toolchain"; printf '%s\n' "${qt_options[@]}"; } |
      sha256sum | cut -c1-16)
qt=$cache/qt-windows/$key
build_qt() {
    mkdir -p "$cache/qt-windows"
    exec 9>"$qt.lock"
    if ! flock -n 9; then
        echo "Qt for Windows: waiting for another checkout that builds it ($qt)"
        flock 9
    fi
    if $rebuild_qt; then
        rm -rf "$qt"
    fi
    if [[ -d $qt ]]; then
        echo "Qt for Windows: reusing $qt"
    else
        fetch_qt_source
        local start=$SECONDS work=$qt.partial
        rm -rf "$work"
        mkdir -p "$work"
        # Qt records the toolchain file it was built with; the cache keeps its own copy, which
        # outlives the checkout that built it.
        cp "$toolchain" "$qt.toolchain.cmake"
        cmake -S "$qt_source/tree" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$qt.toolchain.cmake" \
            -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}"
        cmake --build "$work/build" -j "$jobs"
        cmake --install "$work/build" --strip --prefix "$work"
        # The build folder is only needed to build Qt again.
        rm -rf "$work/build"
        mv "$work" "$qt"
        echo "Qt for Windows: built in $((SECONDS - start)) s with $jobs jobs, kept in $qt"
    fi
    flock -u 9
    mkdir -p "$win"
    if [[ -d $win/qt && ! -L $win/qt ]]; then
        rm -rf "$win/qt"  # a Qt built inside the checkout by an older version of this script
    fi
    ln -sfn "$qt" "$win/qt"
}

build_qt
if $only_qt; then
    exit 0
fi

# The program, built the way the Linux build is (the same sources and CMake files) through the
# cross-built Qt's qt-cmake, which puts its toolchain file in front of ours.
"$qt/bin/qt-cmake" --preset windows
cmake --build --preset windows -j "$jobs"

# The runnable folder, its zip and its installer.
rm -rf "$win/deploy"
cmake --install "$win/program" --strip
rm -f "$win"/program/vostrelle-*.zip "$win"/program/vostrelle-*.exe
(cd "$win/program" && cpack)
zip=$(ls "$win"/program/vostrelle-*.zip)
installer=$(ls "$win"/program/vostrelle-*.exe)
echo "Windows program: $win/deploy ($(du -sh "$win/deploy" | cut -f1)), zip: $zip ($(du -h "$zip" | cut -f1)), installer: $installer ($(du -h "$installer" | cut -f1))"
