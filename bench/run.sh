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

work=$(mktemp -d)
xpid=
cleanup() {
    if [[ -n $xpid ]]; then
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The build's output is shown only when it fails.
log=$work/build.log
failed() {
    cat "$log" >&2
    exit 1
}
if [[ -z $build ]]; then
    build=$root/build/release
    (cd "$root" && cmake --preset release) >"$log" 2>&1 || failed
elif [[ ! -f $build/CMakeCache.txt ]]; then
    (cd "$root" && cmake --preset release -B "$build" -DVOSTRELLE_TESTS=OFF) >"$log" 2>&1 || failed
fi
cmake --build "$build" --target vostrelle_bench >>"$log" 2>&1 || failed
bin=$build/bench

# The server picks a display that no other server holds and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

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
