#!/usr/bin/env bash
# Builds the benchmarks, runs each of them in a private X server for the same number of seconds and
# prints one table of the figures with the verdict on each goal.
#
#   bench/run.sh [seconds] [build-dir]
#
# seconds: length of each measuring window (10 by default). build-dir: a build folder to use, made
# with the release preset (tests left out) if it does not exist yet; by default the release
# preset's own folder.
set -euo pipefail

seconds=${1:-10}
build=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --bench

bench_target=vostrelle_bench
# shellcheck source=bench/setup.sh
source "$root/bench/setup.sh"

echo "Each for ${seconds} s, display $DISPLAY, $(nproc) cores, $(uname -r)"
runs=(
    "vostrelle_bench_window"
    "vostrelle_bench_baseline"
    "vostrelle_bench_timer precise"
    "vostrelle_bench_timer coarse"
    "vostrelle_bench_timer toolkit"
)
for run in "${runs[@]}"; do
    # shellcheck disable=SC2086  # the program's name and its mode are two words
    "$bin"/$run "$seconds" --server-pid="$xpid" | tee -a "$work/results"
done

awk -f "$root/bench/table.awk" "$work/results"
