#!/usr/bin/env bash
# Builds the long-run benchmark and runs it in a private X server: the program's window over a
# million ticks (or as many as given), with the growth of its memory, open file handles and
# threads after the warm-up.
#
#   bench/long_run.sh [--fast] [ticks] [build-dir]
#
# --fast: ticks back to back, about a minute for a million; without it the program's own 1 ms
# clock drives the run (about 17 minutes). build-dir: as for bench/run.sh.
set -euo pipefail

args=()
build=
for arg in "$@"; do
    if [[ $arg == --fast || $arg =~ ^[0-9]+$ ]]; then
        args+=("$arg")
    elif [[ -z $build && $arg != -* ]]; then
        build=$arg
    else
        echo "usage: $0 [--fast] [ticks] [build-dir]" >&2
        exit 64
    fi
done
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
cmake --build "$build" --target vostrelle_bench_long_run >>"$log" 2>&1 || failed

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

echo "Display $DISPLAY, $(nproc) cores, $(uname -r)"
"$build/bench/vostrelle_bench_long_run" "${args[@]}"
