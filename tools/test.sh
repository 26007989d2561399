#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test: once in
# the optimised build, and once more with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run.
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
