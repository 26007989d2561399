#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the tests, each preset as
# CMakePresets.json defines it: every test in the optimised build (ci) and again with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run (asan); the
# simulation's tests (label `simulation`) with the software extended reals on x86-64 (soft) and,
# cross-built, on aarch64 under qemu (aarch64). Then the Windows build (tools/windows.sh): its
# tests under Wine (windows), its simulation's tests with the software extended reals
# (windows-soft), and the deployed program end to end under Wine from the Linux build (windows-e2e).
# At its end, passed or not, it prints the time each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

phases=()
phase_start=$SECONDS
total_start=$SECONDS
# Runs one phase: its name, then the command.
phase() {
    local name=$1
    shift
    echo "== ${name} =="
    phase_start=$SECONDS
    "$@"
    phases+=("$(printf '%5d s  %s' $((SECONDS - phase_start)) "$name")")
}
report() {
    local status=$?
    if ((status)); then
        phases+=("$(printf '%5d s  %s (failed)' $((SECONDS - phase_start)) "${current:-?}")")
    fi
    echo "== time of each phase =="
    printf '%s\n' "${phases[@]}"
    printf '%5d s  in all\n' $((SECONDS - total_start))
}
trap report EXIT
run() {
    current=$1
    phase "$@"
}

# Everything every phase needs, in one install, before anything is configured.
run "install" tools/deps.sh --test --windows
for preset in ci asan soft aarch64; do
    run "${preset}: configure" cmake --preset "${preset}"
    run "${preset}: build" cmake --build --preset "${preset}" -j "${jobs}"
    run "${preset}: tests" ctest --preset "${preset}"
done

run "windows: Qt, build and deploy" tools/windows.sh
run "windows-soft: configure" cmake --preset windows-soft
run "windows-soft: build" cmake --build --preset windows-soft -j "${jobs}"
run "windows: tests under Wine" ctest --preset windows
run "windows-soft: tests under Wine" ctest --preset windows-soft
# The Linux build's end-to-end test of the deployed .exe (built with the ci preset above).
run "windows-e2e: tests" ctest --preset windows-e2e
