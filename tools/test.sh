#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the tests, each preset as
# CMakePresets.json defines it: every test in the optimised build (ci) and again with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run (asan); the
# simulation's tests (label `simulation`) with the software extended reals on x86-64 (soft) and,
# cross-built, on aarch64 under qemu (aarch64).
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
