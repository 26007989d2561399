#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test: once in
# the optimised build, once more with AddressSanitizer and UndefinedBehaviorSanitizer (where any
# report fails the run), and the simulation's tests once more with the software extended reals,
# on x86-64 and, cross-built, on aarch64 under emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh --test
jobs=$(nproc)
for preset in ci asan; do
    echo "== ${preset} =="
    cmake --preset "${preset}"
    cmake --build --preset "${preset}" -j "${jobs}"
    ctest --preset "${preset}"
done

echo "== soft (software extended reals) =="
simulation_tests=(tst_softext tst_orbit_step tst_hard_flights tst_controls)
cmake --preset soft
cmake --build --preset soft -j "${jobs}" --target "${simulation_tests[@]}"
ctest --preset soft -R "^($(IFS='|'; echo "${simulation_tests[*]}"))\$"

echo "== aarch64 (software extended reals, under qemu) =="
tools/aarch64-selftest.sh
