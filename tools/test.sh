#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the tests, each preset as
# CMakePresets.json defines it: every test in the optimised build (ci) and again with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run (asan); the
# simulation's tests (label `simulation`) with the software extended reals on x86-64 (soft) and,
# cross-built, on aarch64 under qemu (aarch64). Then the Windows build (tools/windows.sh): its
# tests under Wine (windows), its simulation's tests with the software extended reals
# (windows-soft), and the deployed program end to end under Wine from the Linux build (windows-e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh --test
jobs=$(nproc)
for preset in ci asan soft aarch64; do
    echo "== ${preset} =="
    cmake --preset "${preset}"
    cmake --build --preset "${preset}" -j "${jobs}"
    ctest --preset "${preset}"
done

echo "== windows (cross-built with mingw-w64, tests under Wine) =="
tools/windows.sh
cmake --preset windows-soft
cmake --build --preset windows-soft -j "${jobs}"
for preset in windows windows-soft; do
    ctest --preset "${preset}"
done
# The Linux build's end-to-end test of the deployed .exe; configured again now that Wine is there.
cmake --preset ci
cmake --build --preset ci -j "${jobs}" --target tst_e2e_wine
ctest --preset windows-e2e
