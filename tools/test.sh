#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and runs the tests, each preset as
# CMakePresets.json defines it: every test in the optimised build (ci) and again with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run (asan); the
# simulation's tests (label `simulation`) with the software extended reals on x86-64 (soft) and,
# cross-built, on aarch64 under qemu (aarch64). The Windows build (tools/windows.sh) runs beside
# those four on a machine with four processors or more, after them on a smaller one: its tests
# under Wine (windows) and its simulation's tests with the software extended reals
# (windows-soft), its output shown when it is done. Last, the deployed program end
# to end under Wine from the Linux build (windows-e2e). At its end, passed or not, it prints the
# time each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/source-date-epoch.sh  # SOURCE_DATE_EPOCH, unless it is set: the last commit's time
jobs=$(nproc)
mkdir -p build
times=build/test-times.txt
: >"$times"
start=$SECONDS

# Runs one phase, its name then its command, and notes its time (and whether it failed).
phase() {
    local name=$1 begin=$SECONDS status=0
    shift
    echo "== ${name} =="
    "$@" || status=$?
    printf '%5d s  %s%s\n' $((SECONDS - begin)) "$name" "$( ((status)) && echo ' (failed)')" >>"$times"
    return "$status"
}
report() {
    echo "== time of each phase =="
    cat "$times"
    printf '%5d s  in all\n' $((SECONDS - start))
}
trap report EXIT

# Everything every phase needs, in one install, before anything is configured.
phase "install" tools/deps.sh --test --windows
linux_preset() {
    phase "$1: configure" cmake --preset "$1" &&
        phase "$1: build" cmake --build --preset "$1" -j "${jobs}" &&
        phase "$1: tests" ctest --preset "$1"
}
# The Windows leg, beside the Linux presets where the machine has the processors for both: most of
# its time is Wine running one test program after another, which leaves the processors to the
# Linux builds.
windows_leg() {
    phase "windows: Qt, build and deploy" tools/windows.sh &&
        phase "windows-soft: configure" cmake --preset windows-soft &&
        phase "windows-soft: build" cmake --build --preset windows-soft -j "${jobs}" &&
        phase "windows: tests under Wine" ctest --preset windows &&
        phase "windows-soft: tests under Wine" ctest --preset windows-soft
}
if ((jobs >= 4)); then
    windows_log=build/windows-leg.log
    windows_leg >"$windows_log" 2>&1 &
    windows=$!
    linux_status=0
    for preset in ci asan soft aarch64; do
        linux_preset "$preset" || { linux_status=$?; break; }
    done
    windows_status=0
    wait "$windows" || windows_status=$?
    echo "== the Windows leg, run beside the Linux presets =="
    cat "$windows_log"
    ((linux_status == 0)) || exit "$linux_status"
    ((windows_status == 0)) || exit "$windows_status"
else
    # With few processors there is nothing to spare: one leg after the other, so that the
    # end-to-end tests do not wait on a machine busy with both.
    for preset in ci asan soft aarch64; do
        linux_preset "$preset"
    done
    windows_leg
fi

# The Linux build's end-to-end test of the deployed .exe (built with the ci preset above).
phase "windows-e2e: tests" ctest --preset windows-e2e
