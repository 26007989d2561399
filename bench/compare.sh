#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures two builds of the program side by side, interleaved in one run: the flying window's CPU
# and the start-up, so that a change can be judged against the build before it on the same machine
# at the same time.
#
#   bench/compare.sh BEFORE-BUILD AFTER-BUILD [rounds] [seconds]
#
# Each build folder is made with the release preset if it does not exist yet, and its benchmarks
# built. Each round flies the window of each build for `seconds` (5 by default), in turn, then
# starts each build's start-up benchmark with STARTUP_RUNS runs (20), in turn; `rounds` rounds (6).
# The run happens on a private session bus whose accessibility bus runs with no screen reader, as
# on a desktop. It prints each round's figures and, for each build, the median of the rounds'
# flying CPU per tick and of their fastest and median start-ups, and the ratios after ÷ before.
set -euo pipefail

before=${1:?usage: bench/compare.sh BEFORE-BUILD AFTER-BUILD [rounds] [seconds]}
after=${2:?usage: bench/compare.sh BEFORE-BUILD AFTER-BUILD [rounds] [seconds]}
rounds=${3:-6}
seconds=${4:-5}
startup_runs=${STARTUP_RUNS:-20}
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${VOSTRELLE_COMPARE_SESSION:-} ]]; then
    "$root/tools/deps.sh" --bench
    exec env VOSTRELLE_COMPARE_SESSION=1 dbus-run-session -- "$0" "$@"
fi

bench_target=vostrelle_bench
build=$before
# shellcheck source=bench/setup.sh
source "$root/bench/setup.sh"
bin_before=$bin
build=$after
cmake --build "$build" --target "$bench_target" >>"$log" 2>&1 || failed
bin_after=$build/bench

# The accessibility bus of the session, running with its status off.
# It is not announced on the X display, as where it serves another display or none (Wayland): there
# Qt 6.4 would connect to it at start whatever its status.
env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y.log" 2>&1 &
a11y=$!
trap 'kill "$a11y" 2>/dev/null || true; cleanup' EXIT

results=$work/results
for round in $(seq "$rounds"); do
    for side in before after; do
        b=bin_$side
        "${!b}/vostrelle_bench_window" flying "$seconds" --name="${side}_flying_$round" \
            --server-pid="$xpid" | tee -a "$results"
    done
    for side in before after; do
        b=bin_$side
        "${!b}/vostrelle_bench_startup" "$startup_runs" |
            sed "s/name=startup/name=${side}_startup_$round/" | tee -a "$results"
    done
done

awk -v rounds="$rounds" '
function median(list, n,    i, j, t) {
    for (i = 1; i <= n; ++i)
        for (j = i + 1; j <= n; ++j)
            if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}
/^RESULT / {
    name = ""
    for (i = 2; i <= NF; ++i) {
        split($i, kv, "=")
        if (kv[1] == "name") name = kv[2]
        v[kv[1]] = kv[2]
    }
    split(name, part, "_")
    side = part[1]
    if (part[2] == "flying") {
        cpu[side, ++nc[side]] = v["cpu_us_per_tick"]
        cps[side, nc[side]] = v["cpu_s_per_s"]
    } else {
        fast[side, ++ns[side]] = v["window_fastest_ms"]
        med[side, ns[side]] = v["window_median_ms"]
    }
    delete v
}
END {
    for (s = 1; s <= 2; ++s) {
        side = s == 1 ? "before" : "after"
        for (i = 1; i <= nc[side]; ++i) { a[i] = cpu[side, i]; b[i] = cps[side, i] }
        mcpu[side] = median(a, nc[side]); mcps[side] = median(b, nc[side])
        for (i = 1; i <= ns[side]; ++i) { a[i] = fast[side, i]; b[i] = med[side, i] }
        mfast[side] = median(a, ns[side]); mmed[side] = median(b, ns[side])
        printf "%-6s flying %.2f us/tick (%.4f CPU s/s), start-up fastest %.2f ms, median %.2f ms\n",
               side, mcpu[side], mcps[side], mfast[side], mmed[side]
    }
    printf "after / before: flying CPU %.3f, start-up fastest %.3f, start-up median %.3f\n",
           mcpu["after"] / mcpu["before"], mfast["after"] / mfast["before"],
           mmed["after"] / mmed["before"]
}' "$results"
