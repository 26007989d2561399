# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the RESULT lines of the benchmarks and prints the table, then every figure as a ratio
# against its yardstick of the same run, with its goal and verdict.
/^RESULT / {
    name = ""
    for (i = 2; i <= NF; ++i) {
        split($i, kv, "=")
        v[kv[1]] = kv[2]
        if (kv[1] == "name") name = kv[2]
    }
    for (k in v) r[name, k] = v[k]
    have[name] = 1
    if (name != "startup") order[++n] = name
    delete v
}
function verdict(ok) { return ok ? "PASS" : "MISS" }
function figure(label, value, goal, ok, detail) {
    printf "%-34s %8s  %-18s %s\n", label, value, goal, verdict(ok)
    if (detail != "") printf "    %s\n", detail
    ++figures
    if (!ok) ++missed
}
function ratio(a, b) { return b > 0 ? a / b : -1 }
# A frame of `m` on its own: what showing the flight costs the program beyond the same ticks with
# the window unmapped, and what it costs the display server, per frame painted.
function frame(label, m,    f) {
    if (!have[m] || !have["window_unmapped"] || r[m, "frames_per_s"] <= 0) return
    f = r[m, "frames_per_s"]
    printf "%-22s %5.1f frames/s: program %6.1f us, display server %6.1f us a frame\n", label, f,
           (r[m, "cpu_s_per_s"] - r["window_unmapped", "cpu_s_per_s"]) / f * 1e6,
           r[m, "server_cpu_s_per_s"] / f * 1e6
}
END {
    print ""
    printf "%-22s %7s %7s %7s %7s %7s %8s %7s %6s %6s\n", "", "ticks/s", "slowest", "CPU s/s",
           "us/tick", "wake/s", "us/wake", "srv s/s", "RSS", "late"
    for (i = 1; i <= n; ++i) {
        m = order[i]
        printf "%-22s %7.1f %7d %7.4f %7.2f %7.1f %8.2f %7.4f %+6d %+6d\n", m,
               r[m, "ticks_per_s"], r[m, "slowest_second"], r[m, "cpu_s_per_s"],
               r[m, "cpu_us_per_tick"], r[m, "wakeups_per_s"], r[m, "cpu_us_per_wakeup"],
               r[m, "server_cpu_s_per_s"], r[m, "rss_growth_kib"], r[m, "anon_growth_late_kib"]
    }
    print ""
    print "slowest: ticks in the slowest whole second. wake/s: context switches per second, each"
    print "wait of a thread ending in a wakeup; us/wake: CPU microseconds per wakeup. srv s/s: CPU"
    print "seconds per second of the display server (Xvfb or weston). RSS: growth of the resident"
    print "set in KiB; late: of private memory over the second half of the measuring window."
    print "beside_X, clock_X: a bare 1 ms Qt timer and the bare toolkit clock, each in an empty"
    print "window, measured at the same time as X. A frame: the program's CPU beyond that of the"
    print "unmapped window (the same ticks, nothing shown), and the display server's, per frame."
    print ""

    w = "window"
    if (!have[w] || r[w, "ticks_per_s"] <= 0) {
        print "The window's figures are missing: no verdict."
        exit 1
    }
    frame("A frame, X11", w)
    frame("A frame, Wayland", "wl_window")
    print ""
    printf "%-34s %8s  %-18s %s\n", "Figure", "ratio", "goal", "verdict"

    # Idle: nothing in flight, the clock on.
    fly = r[w, "cpu_s_per_s"]
    if (have["window_idle"]) {
        q = ratio(r["window_idle", "cpu_s_per_s"], fly)
        figure("idle CPU / flying CPU", sprintf("%.4f", q), "<= 0.05", q >= 0 && q <= 0.05,
               sprintf("idle %.5f s/s against flying %.4f s/s", r["window_idle", "cpu_s_per_s"], fly))
        wk = r["window_idle", "wakeups_per_s"]
        figure("idle wakeups per second", sprintf("%.1f", wk), "<= 20", wk <= 20,
               sprintf("%.1f ticks/s while idle", r["window_idle", "ticks_per_s"]))
    }
    # Cost per wakeup against the bare timer beside it.
    split("window_unmapped window", perwake, " ")
    goals["window_unmapped"] = 1.1; goals["window"] = 1.25
    labels["window_unmapped"] = "unmapped, per wakeup / bare timer"
    labels["window"] = "flying, per wakeup / bare timer"
    for (j = 1; j <= 2; ++j) {
        m = perwake[j]; b = "beside_" m
        if (!have[m] || !have[b]) continue
        q = ratio(r[m, "cpu_us_per_wakeup"], r[b, "cpu_us_per_wakeup"])
        figure(labels[m], sprintf("%.2f", q), "<= " goals[m], q >= 0 && q <= goals[m],
               sprintf("%.2f us against %.2f us; per tick %.2f us (%.2f wakeups a tick)",
                       r[m, "cpu_us_per_wakeup"], r[b, "cpu_us_per_wakeup"],
                       r[m, "cpu_us_per_tick"], r[m, "switches_per_tick"]))
    }
    # Ticks against the bare toolkit clock beside the window, and the earlier goals against the
    # plain Qt window.
    t = have["clock_window"] ? "clock_window" : "timer_toolkit_window"
    if (have[t]) {
        q = ratio(r[w, "ticks_per_s"], r[t, "ticks_per_s"])
        figure("ticks/s / bare toolkit clock", sprintf("%.3f", q), ">= 0.98", q >= 0.98,
               sprintf("%.1f against %.1f ticks/s (bare precise Qt timer %.1f, plain %.1f)",
                       r[w, "ticks_per_s"], r[t, "ticks_per_s"], r["timer_precise", "ticks_per_s"],
                       r["timer_coarse", "ticks_per_s"]))
    }
    b = "baseline"
    if (have[b] && r[b, "cpu_us_per_tick"] > 0) {
        q = ratio(r[w, "cpu_us_per_tick"], r[b, "cpu_us_per_tick"])
        figure("flying CPU per tick / plain Qt", sprintf("%.2f", q), "<= 0.5", q >= 0 && q <= 0.5,
               sprintf("%.2f us against %.2f us per tick", r[w, "cpu_us_per_tick"],
                       r[b, "cpu_us_per_tick"]))
    }
    late = r[w, "anon_growth_late_kib"]
    figure("flying private memory, 2nd half", sprintf("%+d KiB", late), "<= +16 KiB", late <= 16, "")

    # Wayland against X11.
    if (have["wl_window"]) {
        q = ratio(r["wl_window", "cpu_s_per_s"], fly)
        figure("Wayland flying CPU / X11", sprintf("%.2f", q), "<= 1.2", q >= 0 && q <= 1.2,
               sprintf("%.4f against %.4f s/s; weston %.4f s/s, Xvfb %.4f s/s",
                       r["wl_window", "cpu_s_per_s"], fly, r["wl_window", "server_cpu_s_per_s"],
                       r[w, "server_cpu_s_per_s"]))
        wk = r["wl_window", "switches_per_tick"]
        figure("Wayland flying wakeups a tick", sprintf("%.2f", wk), "<= 1.2", wk <= 1.2,
               sprintf("%.1f frames/s", r["wl_window", "frames_per_s"]))
        if (have["beside_wl_window"]) {
            q = ratio(r["wl_window", "cpu_us_per_wakeup"], r["beside_wl_window", "cpu_us_per_wakeup"])
            figure("Wayland flying, per wakeup / bare", sprintf("%.2f", q), "<= 1.3",
                   q >= 0 && q <= 1.3, "")
        }
        if (have["wl_window_idle"]) {
            q = ratio(r["wl_window_idle", "cpu_s_per_s"], r["wl_window", "cpu_s_per_s"])
            figure("Wayland idle CPU / flying CPU", sprintf("%.4f", q), "<= 0.05",
                   q >= 0 && q <= 0.05, "")
            wk = r["wl_window_idle", "wakeups_per_s"]
            figure("Wayland idle wakeups per second", sprintf("%.1f", wk), "<= 20", wk <= 20, "")
        }
        wt = have["clock_wl_window"] ? "clock_wl_window" : "wl_timer_toolkit"
        if (have[wt]) {
            q = ratio(r["wl_window", "ticks_per_s"], r[wt, "ticks_per_s"])
            figure("Wayland ticks/s / bare clock", sprintf("%.3f", q), ">= 0.98", q >= 0.98, "")
        }
    } else {
        print "Wayland: not measured"
    }
    # Two busy cores.
    if (have["c2_window"] && have["clock_c2_window"]) {
        q = ratio(r["c2_window", "ticks_per_s"], r["clock_c2_window", "ticks_per_s"])
        figure("2 busy cores: ticks/s / bare clock", sprintf("%.3f", q), ">= 0.98", q >= 0.98,
               sprintf("%.1f against %.1f ticks/s, both beside 4 busy loops and each other",
                       r["c2_window", "ticks_per_s"], r["clock_c2_window", "ticks_per_s"]))
    }
    # Start-up, fastest of the interleaved runs.
    s = "startup"
    if (have[s]) {
        q = ratio(r[s, "window_fastest_ms"], r[s, "plain_fastest_ms"])
        figure("start-up / plain Qt window", sprintf("%.2f", q), "<= 0.9", q >= 0 && q <= 0.9,
               sprintf("fastest of %d: %.1f ms against %.1f ms (medians %.1f, %.1f)", r[s, "runs"],
                       r[s, "window_fastest_ms"], r[s, "plain_fastest_ms"],
                       r[s, "window_median_ms"], r[s, "plain_median_ms"]))
        q = ratio(r[s, "window_fastest_ms"], r[s, "empty_fastest_ms"])
        figure("start-up / empty window (aim)", sprintf("%.2f", q), "<= 1.2", q >= 0 && q <= 1.2,
               sprintf("empty window %.1f ms (median %.1f)", r[s, "empty_fastest_ms"],
                       r[s, "empty_median_ms"]))
    }
    printf "\n%d figures, %d met, %d missed\n", figures, figures - missed, missed
}
