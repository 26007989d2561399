#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks, runs each of them for the same number of seconds and prints one table of
# the figures, then every figure as a ratio against its yardstick measured in the same run, with
# its goal and verdict.
#
#   bench/run.sh [seconds] [build-dir]
#
# seconds: length of each measuring window (10 by default). build-dir: a build folder to use, made
# with the release preset (tests left out) if it does not exist yet; by default the release
# preset's own folder. STARTUP_RUNS sets how many times each start-up is measured (100).
set -euo pipefail

seconds=${1:-10}
build=${2:-}
startup_runs=${STARTUP_RUNS:-100}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" --bench

bench_target=vostrelle_bench
# shellcheck source=bench/setup.sh
source "$root/bench/setup.sh"

# The program's warm-up (shown, launched, the burns made, settled) lasts about 3.3 s; a clock
# measured beside it waits as long, so that both measure the same seconds.
beside_warm_up=3.3
results=$work/results
pids=()
stop_started() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}
trap 'stop_started; cleanup' EXIT

# Runs one benchmark, its RESULT line going to the results.
run() {
    "$@" | tee -a "$results"
}

# Runs the window in a mode with two bare clocks in empty windows beside it, measured at the same
# time: a 1 ms Qt timer, the yardstick of the cost per wakeup, and the toolkit's clock, that of the
# tick rate. Any further words are a command put before all three (taskset, say).
run_beside() {
    local mode=$1 name=$2 server=$3
    shift 3
    "$@" "$bin/vostrelle_bench_timer" precise --window "$seconds" --warm-up=$beside_warm_up \
        --name="beside_$name" --server-pid="$server" >>"$results" &
    local beside=$!
    "$@" "$bin/vostrelle_bench_timer" toolkit --window "$seconds" --warm-up=$beside_warm_up \
        --name="clock_$name" --server-pid="$server" >>"$results" &
    local clock=$!
    run "$@" "$bin/vostrelle_bench_window" "$mode" "$seconds" --name="$name" --server-pid="$server"
    wait "$beside" "$clock"
}

echo "Each for ${seconds} s, display $DISPLAY, $(nproc) cores, $(uname -r)"
echo "== X11 (Xvfb)"
run_beside flying window "$xpid"
run_beside idle window_idle "$xpid"
run_beside unmapped window_unmapped "$xpid"
run "$bin/vostrelle_bench_baseline" "$seconds" --server-pid="$xpid"
for clock in precise coarse toolkit; do
    run "$bin/vostrelle_bench_timer" "$clock" "$seconds" --server-pid="$xpid"
done
run "$bin/vostrelle_bench_timer" toolkit --window "$seconds" --server-pid="$xpid"

echo "== Wayland (weston, headless backend)"
if command -v weston >/dev/null &&
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null; then
    socket=vostrelle-bench-$$
    weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
        --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
    wpid=$!
    pids+=("$wpid")
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
        sleep 0.1
    done
    if [[ -S $XDG_RUNTIME_DIR/$socket ]]; then
        (
            export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket
            unset DISPLAY
            run_beside flying wl_window "$wpid"
            run_beside idle wl_window_idle "$wpid"
            run "$bin/vostrelle_bench_timer" toolkit --window "$seconds" --name=wl_timer_toolkit \
                --server-pid="$wpid"
        )
    else
        echo "weston did not start:" >&2
        cat "$work/weston.log" >&2
    fi
    stop_started
else
    echo "weston or Qt's Wayland platform is missing: left out"
fi

echo "== 2 cores (0 and 1) shared with 4 busy processes"
for _ in 1 2 3 4; do
    taskset -c 0,1 bash -c 'while :; do :; done' &
    pids+=($!)
done
run_beside flying c2_window "$xpid" taskset -c 0,1
stop_started

# The start-ups run with the X server on one core, the last this script may use: the server and
# the starting program take turns there and no run waits for another core to wake up, so that
# the fastest runs of the three programs are far less scattered than across cores.
core=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | tail -n 1 | sed 's/.*-//')
echo "== Start-up to the painted scene, $startup_runs runs each, interleaved, on core $core"
taskset -pc "$core" "$xpid" >/dev/null
run taskset -c "$core" "$bin/vostrelle_bench_startup" "$startup_runs"

awk -f "$root/bench/table.awk" "$results"
