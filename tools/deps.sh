#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Vostrelle need, skipping the
# ones already present so that a prepared machine starts straight away. With no flag, what the
# program's own build needs; each flag adds a group, and any number of them may be given:
#
#   tools/deps.sh [--test] [--windows] [--bench]
#
# Everything missing is installed in one apt-get run.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    ccache  # a second build of the same sources, in any checkout, takes its objects from the cache
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libxcb1-dev  # the toolkit reads display names, the window manager's frame and window destruction
    libfontconfig-dev  # and keeps the machine's fonts from being read, as it draws with its own
    qt6-base-private-dev  # and tells Qt 6.4's AT-SPI bridge when a screen reader starts later
    libglib2.0-dev  # and watches the clock's timerfd on the GLib loop that Qt runs on
    # The translations: lupdate and lrelease, and CMake's functions that run them
    qt6-l10n-tools qt6-tools-dev
)
for flag in "$@"; do
    case $flag in
        --test)
            # End-to-end tests run the real program in an X server, drive it with xdotool and
            # read the screen back; the pictures' checker and generator are small Python scripts.
            # The simulation's tests are also cross-built for aarch64 and run under qemu there.
            # Packaging tests build the Debian package (dpkg-dev and file work out its
            # dependencies) and check it with lintian, validate the desktop entry and the
            # AppStream metadata, and check every file's copyright and licence with reuse.
            # The screen reader's tests read the program through AT-SPI on a private D-Bus
            # session, and play it with Orca, whose speech speech-dispatcher's generic module
            # writes to a file (libao's null driver, from the audio plugins, stands for the
            # sound card).
            packages+=(xvfb xauth xdotool x11-utils python3 clang-format
                       desktop-file-utils appstream dpkg-dev file lintian reuse
                       g++-aarch64-linux-gnu qemu-user
                       dbus at-spi2-core python3-pyatspi
                       orca speech-dispatcher speech-dispatcher-audio-plugins)
            # The window on real desktops: under a window manager (openbox) and natively on
            # Wayland (weston's headless compositor, Qt's Wayland platform); DejaVu alone stands
            # for a machine without the Liberation fonts.
            packages+=(openbox weston qt6-wayland fonts-dejavu-core)
            # The window as it opens under GNOME's and KDE's window managers on X11: mutter, and
            # KWin with its Breeze decoration, the frame a Plasma desktop has.
            packages+=(mutter kwin-x11 kwin-style-breeze)
            # Qt's own texts (a scroll bar's menu, the error box's buttons) in the languages the
            # program speaks, which the tests compare with Qt's translations of them.
            packages+=(qt6-translations-l10n)
            ;;
        --windows)
            # The Windows build: mingw-w64's -posix cross compilers, Qt's source package fetched
            # through apt (its signature checked with Debian's archive keyring; dpkg-dev's
            # dpkg-source unpacks it; python3 reads the machine's apt sources), the host's Qt
            # tools for the cross build, Wine and an X server to run the program and its tests,
            # xdotool to drive it, icoutils' wrestool to read the resources back from the .exe,
            # and nsis's makensis for the installer. The Windows program ships Qt's own
            # translations for its languages, Debian's (of the same Qt 6.4.2).
            packages+=(g++-mingw-w64-x86-64-posix dpkg-dev debian-archive-keyring python3
                       wine wine64 xvfb xauth xdotool x11-utils icoutils nsis
                       qt6-translations-l10n)
            ;;
        --bench)
            # The benchmarks run the window in a private X server (unmapping it through xcb), in
            # a headless weston and under the compositors of KDE and GNOME nested in that X
            # server (kwin_wayland, mutter), on a headless mutter's 144 Hz and 30 Hz monitors,
            # natively and through an Xwayland on it (xwayland), and pin programs to cores with
            # taskset.
            packages+=(xvfb libxcb1-dev weston qt6-wayland util-linux kwin-wayland mutter xwayland)
            ;;
        *)
            echo "tools/deps.sh: unknown flag '$flag' (--test, --windows and --bench are known)" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    # Another apt run on the machine (an unattended upgrade, a second checkout's set-up) holds
    # the lock for a while: wait for it rather than fail.
    lock=(-o DPkg::Lock::Timeout=900)
    "${sudo_cmd[@]}" apt-get "${lock[@]}" update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${lock[@]}" install -y \
        --no-install-recommends "${missing[@]}"
fi
