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
# The compositors' subshells add to a copy of the started processes' list and stop them themselves.
# shellcheck disable=SC2030,SC2031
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

# The cores this script may use (its affinity, as `taskset -c 11-14 bench/run.sh` sets it), one a
# line: the two busy cores are the first two of them, the start-ups run on the last.
cores=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c }')

# Runs the window in a mode with yardsticks beside it, measured over the same seconds: a bare
# 1 ms Qt timer in an empty window (the yardstick of what 1,000 wakeups a second cost), the
# toolkit's clock in an empty window (that of the tick rate) and, for the flying window, the plain
# Qt window paced as Qt paces an animation (a 16 ms timer, each timeout drawing the ticks due and
# moving the markers once), unless beside_paced=0; for the unmapped or minimised window, a bare
# 100 ms Qt timer with no window (what ten wakeups a second cost a Qt program that does nothing
# else). Any further words are a command put before all of them (taskset, say).
run_beside() {
    local mode=$1 name=$2 server=$3
    shift 3
    local started=()
    "$@" "$bin/vostrelle_bench_timer" precise --window "$seconds" --warm-up=$beside_warm_up \
        --name="beside_$name" --server-pid="$server" >>"$results" &
    started+=($!)
    "$@" "$bin/vostrelle_bench_timer" toolkit --window "$seconds" --warm-up=$beside_warm_up \
        --name="clock_$name" --server-pid="$server" >>"$results" &
    started+=($!)
    if [[ $mode == unmapped || $mode == minimised ]]; then
        "$@" "$bin/vostrelle_bench_timer" precise --interval=100 "$seconds" \
            --warm-up=$beside_warm_up --name="rest_$name" --server-pid="$server" >>"$results" &
        started+=($!)
    fi
    if [[ $mode == flying && ${beside_paced:-1} == 1 ]]; then
        "$@" "$bin/vostrelle_bench_baseline" paced "$seconds" --warm-up=$beside_warm_up \
            --name="paced_$name" --server-pid="$server" >>"$results" &
        started+=($!)
    fi
    run "$@" "$bin/vostrelle_bench_window" "$mode" "$seconds" --name="$name" --server-pid="$server"
    wait "${started[@]}"
}

# Waits up to 10 s for a Wayland compositor's socket; false, with its log, when it does not come.
wait_socket() {
    local socket=$1 log=$2
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && return 0
        sleep 0.1
    done
    echo "the compositor did not start:" >&2
    cat "$log" >&2
    return 1
}

# The flying and idle window, with their yardsticks, under the compositor `server` (its process)
# listening on `socket`, and the further modes named after them; the names begin with `prefix`.
run_wayland() {
    local prefix=$1 server=$2 socket=$3
    shift 3
    (
        export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket
        unset DISPLAY
        run_beside flying "${prefix}_window" "$server"
        run_beside idle "${prefix}_window_idle" "$server"
        for mode in "$@"; do
            run_beside "$mode" "${prefix}_window_$mode" "$server"
        done
    )
}

have_wayland() {
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null
}

echo "Each for ${seconds} s, display $DISPLAY, cores $(paste -sd, <<<"$cores"), $(uname -r)"
echo "Build: $build ($(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt"))"
echo "== X11 (Xvfb)"
run_beside flying window "$xpid"
run_beside idle window_idle "$xpid"
run_beside unmapped window_unmapped "$xpid"
run "$bin/vostrelle_bench_baseline" tick "$seconds" --server-pid="$xpid"
for clock in precise coarse toolkit; do
    run "$bin/vostrelle_bench_timer" "$clock" "$seconds" --server-pid="$xpid"
done
run "$bin/vostrelle_bench_timer" toolkit --window "$seconds" --server-pid="$xpid"

echo "== Wayland: weston, headless backend, pixman renderer"
if command -v weston >/dev/null && have_wayland; then
    socket=vostrelle-bench-weston-$$
    weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 \
        --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
    pids+=($!)
    if wait_socket "$socket" "$work/weston.log"; then
        run_wayland wl "${pids[-1]}" "$socket"
    fi
    stop_started
else
    echo "weston or Qt's Wayland platform is missing: left out"
fi

# KDE's and GNOME's compositors, each in a window of the X server, as a nested session runs, on a
# session bus of their own (both ask it for names at start). KWin's binary carries file
# capabilities that a container refuses to exec with: a copy of it carries none. Each runs in a
# subshell that stops what it started (the bus, the compositor) when it ends.
start_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" \
        4>"$work/bus.pid"
    pids+=("$(cat "$work/bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

echo "== Wayland: kwin_wayland nested in Xvfb"
if command -v kwin_wayland >/dev/null && command -v dbus-daemon >/dev/null && have_wayland; then
    (
        trap stop_started EXIT
        start_bus
        cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
        # A nested KWin locks its screen after five idle minutes, and a longer run would measure
        # a covered window.
        mkdir -p "$work/home/.config"
        printf '[Daemon]\nAutolock=false\n' >"$work/home/.config/kscreenlockerrc"
        socket=vostrelle-bench-kwin-$$
        HOME=$work/home "$work/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" \
            --width 1280 --height 1024 --no-lockscreen --no-global-shortcuts --no-kactivities \
            >"$work/kwin.log" 2>&1 &
        pids+=($!)
        if wait_socket "$socket" "$work/kwin.log"; then
            run_wayland kw "${pids[-1]}" "$socket" minimised
        fi
        stop_started
    )
else
    echo "kwin_wayland, dbus-daemon or Qt's Wayland platform is missing: left out"
fi

echo "== Wayland: mutter nested in Xvfb"
if command -v mutter >/dev/null && command -v dbus-daemon >/dev/null && have_wayland; then
    (
        trap stop_started EXIT
        start_bus
        socket=vostrelle-bench-mutter-$$
        HOME=$work/home mutter --nested --wayland --no-x11 --wayland-display="$socket" \
            >"$work/mutter.log" 2>&1 &
        pids+=($!)
        if wait_socket "$socket" "$work/mutter.log"; then
            run_wayland mu "${pids[-1]}" "$socket"
        fi
        stop_started
    )
else
    echo "mutter, dbus-daemon or Qt's Wayland platform is missing: left out"
fi

# Screens of other rates than Xvfb's one 60 Hz mode: a headless mutter with one virtual monitor of
# that rate, the window on it natively, then through an Xwayland on it (rootless, on a display no
# other server holds), whose RandR gives Qt 143.8 and 29.9 Hz.
for rate in 144 30; do
    echo "== ${rate} Hz: mutter headless, natively and through Xwayland"
    if ! command -v mutter >/dev/null || ! command -v dbus-daemon >/dev/null || ! have_wayland; then
        echo "mutter, dbus-daemon or Qt's Wayland platform is missing: left out"
        break
    fi
    (
        trap stop_started EXIT
        start_bus
        socket=vostrelle-bench-mutter$rate-$$
        HOME=$work/home mutter --headless --wayland --no-x11 \
            --virtual-monitor "1280x1024@$rate" --wayland-display="$socket" \
            >"$work/mutter$rate.log" 2>&1 &
        pids+=($!)
        wait_socket "$socket" "$work/mutter$rate.log" || exit 0
        run_wayland "h${rate}" "${pids[-1]}" "$socket"
        if command -v Xwayland >/dev/null; then
            rm -f "$work/xwayland.display"
            WAYLAND_DISPLAY=$socket Xwayland -displayfd 3 -noreset -nolisten tcp \
                3>"$work/xwayland.display" >"$work/xwayland$rate.log" 2>&1 &
            pids+=($!)
            for _ in $(seq 100); do
                [[ -s $work/xwayland.display ]] && break
                sleep 0.1
            done
            if [[ -s $work/xwayland.display ]]; then
                DISPLAY=":$(head -n1 "$work/xwayland.display")" \
                    run_beside flying "x${rate}_window" "${pids[-1]}"
            else
                echo "Xwayland did not start:" >&2
                cat "$work/xwayland$rate.log" >&2
            fi
        else
            echo "Xwayland is missing: the X11 case left out"
        fi
        stop_started
    )
done

busy=$(echo "$cores" | head -n 2 | paste -sd,)
echo "== 2 cores ($busy) shared with 4 busy processes"
for _ in 1 2 3 4; do
    taskset -c "$busy" bash -c 'while :; do :; done' &
    pids+=($!)
done
# The tick rate alone is judged here: the paced window would only add to the load.
beside_paced=0 run_beside flying c2_window "$xpid" taskset -c "$busy"
stop_started

# The start-ups run with the X server on one core, the last this script may use: the server and
# the starting program take turns there and no run waits for another core to wake up, so that
# the fastest runs of the three programs are far less scattered than across cores.
core=$(echo "$cores" | tail -n 1)
echo "== Start-up to the painted scene, $startup_runs runs each, interleaved, on core $core"
taskset -pc "$core" "$xpid" >/dev/null
run taskset -c "$core" "$bin/vostrelle_bench_startup" "$startup_runs"

awk -f "$root/bench/table.awk" "$results"
