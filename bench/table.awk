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
function verdict(ok) { return ok == "" ? "(shown)" : ok ? "PASS" : "MISS" }
# One figure: `ok` is 1 or 0 for a goal met or missed, "" for a figure shown without a goal.
function figure(label, value, goal, ok, detail) {
    printf "%-40s %8s  %-10s %s\n", label, value, goal, verdict(ok)
    if (detail != "") printf "    %s\n", detail
    if (ok == "") return
    ++figures
    if (!ok) ++missed
}
function ratio(a, b) { return b > 0 ? a / b : -1 }
function atMost(q, goal) { return q >= 0 && q <= goal }
function atLeast(q, goal) { return q >= goal }
# The frame-paced plain Qt window measured beside `m`, if it is one (its result names its period).
function paced(m) { return have["paced_" m] && r["paced_" m, "frame_ms"] == 16 }
# A frame of `m` on its own: what showing the flight costs the program beyond the same ticks with
# the window unmapped, and what it costs the display server, per frame painted. The two runs are
# measured at different times: the unmapped window's CPU is scaled by how the bare 1 ms timer
# beside each of them fared, so that a machine busier in one run than in the other cancels out.
function frame(label, m,    f, u, b, bu) {
    u = "window_unmapped"
    if (!have[m] || !have[u] || r[m, "frames_per_s"] <= 0) return
    f = r[m, "frames_per_s"]
    b = r["beside_" m, "cpu_s_per_s"]; bu = r["beside_" u, "cpu_s_per_s"]
    printf "%-22s %5.1f frames/s: program %6.1f us, display server %6.1f us a frame\n", label, f,
           (r[m, "cpu_s_per_s"] - r[u, "cpu_s_per_s"] * (b > 0 && bu > 0 ? b / bu : 1)) / f * 1e6,
           r[m, "server_cpu_s_per_s"] / f * 1e6
}
# The flying window `m` per second against the frame-paced plain window beside it: CPU, wakeups
# and frames, with the goals given ("" for a figure shown only), and its ticks against the bare
# toolkit clock beside it.
function per_second(where, m, cpu_goal, wake_goal,    p, q, c) {
    if (!have[m]) {
        print where ": not measured"
        return
    }
    p = "paced_" m
    if (paced(m)) {
        q = ratio(r[m, "cpu_s_per_s"], r[p, "cpu_s_per_s"])
        figure(where " flying CPU s/s / paced Qt", sprintf("%.2f", q),
               cpu_goal == "" ? "" : "<= " cpu_goal, cpu_goal == "" ? "" : atMost(q, cpu_goal),
               sprintf("%.4f against %.4f s/s; display server %.4f s/s (beside both)",
                       r[m, "cpu_s_per_s"], r[p, "cpu_s_per_s"], r[m, "server_cpu_s_per_s"]))
        q = ratio(r[m, "wakeups_per_s"], r[p, "wakeups_per_s"])
        figure(where " flying wakeups/s / paced Qt", sprintf("%.2f", q),
               wake_goal == "" ? "" : "<= " wake_goal, wake_goal == "" ? "" : atMost(q, wake_goal),
               sprintf("%.1f against %.1f wakeups/s", r[m, "wakeups_per_s"], r[p, "wakeups_per_s"]))
        q = ratio(r[m, "frames_per_s"], r[p, "frames_per_s"])
        figure(where " frames/s / paced Qt", sprintf("%.3f", q), cpu_goal == "" ? "" : ">= 0.95",
               cpu_goal == "" ? "" : atLeast(q, 0.95),
               sprintf("%.1f against %.1f frames/s", r[m, "frames_per_s"], r[p, "frames_per_s"]))
    } else {
        print where ": the frame-paced plain Qt window is missing (a build without it?): no ratio"
    }
    c = "clock_" m
    if (have[c]) {
        q = ratio(r[m, "ticks_per_s"], r[c, "ticks_per_s"])
        figure(where " ticks/s / bare toolkit clock", sprintf("%.3f", q), ">= 0.98",
               atLeast(q, 0.98), sprintf("%.1f against %.1f ticks/s (bare 1 ms Qt timer %.1f)",
                                         r[m, "ticks_per_s"], r[c, "ticks_per_s"],
                                         r["beside_" m, "ticks_per_s"]))
    }
}
# Nothing in flight, the clock on: the program at rest.
function idle(where, m, fly,    q, wk) {
    if (!have[m] || !have[fly]) return
    q = ratio(r[m, "cpu_s_per_s"], r[fly, "cpu_s_per_s"])
    figure(where " idle CPU / flying CPU", sprintf("%.4f", q), "<= 0.05", atMost(q, 0.05),
           sprintf("idle %.5f s/s against flying %.4f s/s", r[m, "cpu_s_per_s"],
                   r[fly, "cpu_s_per_s"]))
    wk = r[m, "wakeups_per_s"]
    figure(where " idle wakeups/s", sprintf("%.1f", wk), "<= 20", wk <= 20,
           sprintf("%.1f ticks/s while idle", r[m, "ticks_per_s"]))
}
END {
    print ""
    printf "%-22s %7s %7s %7s %7s %8s %7s %8s %7s %6s %6s\n", "", "ticks/s", "slowest",
           "CPU s/s", "wake/s", "frames/s", "us/tick", "us/wake", "srv s/s", "RSS", "late"
    for (i = 1; i <= n; ++i) {
        m = order[i]
        printf "%-22s %7.1f %7d %7.4f %7.1f %8s %7.2f %8.2f %7.4f %+6d %+6d\n", m,
               r[m, "ticks_per_s"], r[m, "slowest_second"], r[m, "cpu_s_per_s"],
               r[m, "wakeups_per_s"],
               (m, "frames_per_s") in r ? sprintf("%.1f", r[m, "frames_per_s"]) : "-",
               r[m, "cpu_us_per_tick"], r[m, "cpu_us_per_wakeup"], r[m, "server_cpu_s_per_s"],
               r[m, "rss_growth_kib"], r[m, "anon_growth_late_kib"]
    }
    print ""
    print "slowest: ticks in the slowest whole second. wake/s: context switches per second, each"
    print "wait of a thread ending in a wakeup; us/wake: CPU microseconds per wakeup. srv s/s: CPU"
    print "seconds per second of the display server (Xvfb or the compositor). RSS: growth of the"
    print "resident set in KiB; late: of private memory over the second half of the measuring window."
    print "Measured at the same time as X: beside_X, a bare 1 ms Qt timer, and clock_X, the bare"
    print "toolkit clock, each in an empty window; paced_X (flying only), the plain Qt window paced"
    print "as Qt paces an animation: a 16 ms timer, each timeout drawing the ticks due and moving the"
    print "markers once. wl_: weston headless; kw_: kwin_wayland and mu_: mutter, nested in Xvfb;"
    print "h144_, h30_: a headless mutter's 144 Hz and 30 Hz monitor, x144_, x30_: Xwayland on it."
    print "A frame: the program's CPU beyond that of the unmapped window (the same ticks, nothing"
    print "shown), and the display server's, per frame."
    print ""

    w = "window"
    if (!have[w] || r[w, "ticks_per_s"] <= 0) {
        print "The window's figures are missing: no verdict."
        exit 1
    }
    frame("A frame, X11", w)
    frame("A frame, weston", "wl_window")
    frame("A frame, kwin_wayland", "kw_window")
    frame("A frame, mutter", "mu_window")
    frame("A frame, 144 Hz Wayland", "h144_window")
    frame("A frame, 144 Hz X11", "x144_window")
    frame("A frame, 30 Hz Wayland", "h30_window")
    frame("A frame, 30 Hz X11", "x30_window")
    print ""
    printf "%-40s %8s  %-10s %s\n", "Figure", "ratio", "goal", "verdict"

    per_second("X11", w, 0.6, 0.5)
    idle("X11", "window_idle", w)
    # Unmapped: the same ticks, nothing shown, against a bare 1 ms clock beside it.
    m = "window_unmapped"
    if (have[m] && have["beside_" m]) {
        q = ratio(r[m, "cpu_s_per_s"], r["beside_" m, "cpu_s_per_s"])
        figure("X11 unmapped CPU s/s / bare 1 ms timer", sprintf("%.3f", q), "<= 0.05",
               atMost(q, 0.05), sprintf("%.5f against %.4f s/s", r[m, "cpu_s_per_s"],
                                        r["beside_" m, "cpu_s_per_s"]))
        # What waking ten times a second costs alone: a bare 100 ms Qt timer, no window.
        if (have["rest_" m]) {
            q = ratio(r["rest_" m, "cpu_s_per_s"], r["beside_" m, "cpu_s_per_s"])
            figure("X11 bare 100 ms timer / bare 1 ms timer", sprintf("%.3f", q), "", "",
                   sprintf("%.5f s/s, %.1f wakeups/s; the unmapped window %.2f of it",
                           r["rest_" m, "cpu_s_per_s"], r["rest_" m, "wakeups_per_s"],
                           ratio(r[m, "cpu_s_per_s"], r["rest_" m, "cpu_s_per_s"])))
        }
        wk = r[m, "wakeups_per_s"]
        figure("X11 unmapped wakeups/s", sprintf("%.1f", wk), "<= 12", wk <= 12,
               sprintf("%.1f ticks/s", r[m, "ticks_per_s"]))
    }
    b = "baseline"
    if (have[b] && r[b, "cpu_us_per_tick"] > 0) {
        q = ratio(r[w, "cpu_us_per_tick"], r[b, "cpu_us_per_tick"])
        figure("X11 flying CPU a tick / 1 ms plain Qt", sprintf("%.2f", q), "<= 0.5",
               atMost(q, 0.5), sprintf("%.2f us against %.2f us a tick", r[w, "cpu_us_per_tick"],
                                       r[b, "cpu_us_per_tick"]))
    }
    late = r[w, "anon_growth_late_kib"]
    figure("X11 flying private memory, 2nd half", sprintf("%+d KiB", late), "<= +16 KiB",
           late <= 16, "")

    # Wayland: the compositors users have, judged; weston's headless one shown.
    per_second("kwin", "kw_window", 0.9, 1.25)
    idle("kwin", "kw_window_idle", "kw_window")
    # Minimised under KWin, which then withholds its frame callbacks: the ticks go on.
    m = "kw_window_minimised"
    if (have[m] && have["clock_" m]) {
        q = ratio(r[m, "ticks_per_s"], r["clock_" m, "ticks_per_s"])
        figure("kwin minimised ticks/s / bare clock", sprintf("%.3f", q), ">= 0.98",
               atLeast(q, 0.98), sprintf("%.1f against %.1f ticks/s", r[m, "ticks_per_s"],
                                         r["clock_" m, "ticks_per_s"]))
        q = ratio(r[m, "cpu_s_per_s"], r["beside_" m, "cpu_s_per_s"])
        figure("kwin minimised CPU s/s / bare 1 ms timer", sprintf("%.3f", q), "", "",
               sprintf("%.5f against %.4f s/s; %.1f wakeups/s, %.1f frames/s",
                       r[m, "cpu_s_per_s"], r["beside_" m, "cpu_s_per_s"],
                       r[m, "wakeups_per_s"], r[m, "frames_per_s"]))
    }
    per_second("mutter", "mu_window", 0.9, 1.25)
    idle("mutter", "mu_window_idle", "mu_window")
    per_second("weston", "wl_window", "", "")
    idle("weston", "wl_window_idle", "wl_window")
    # Other rates than 60 Hz: the ticks judged, the rest shown (the paced Qt window keeps its
    # 16 ms whatever the screen).
    per_second("144 Hz Wayland", "h144_window", "", "")
    idle("144 Hz Wayland", "h144_window_idle", "h144_window")
    per_second("144 Hz X11", "x144_window", "", "")
    per_second("30 Hz Wayland", "h30_window", "", "")
    idle("30 Hz Wayland", "h30_window_idle", "h30_window")
    per_second("30 Hz X11", "x30_window", "", "")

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
        figure("start-up / plain Qt window", sprintf("%.2f", q), "<= 0.9", atMost(q, 0.9),
               sprintf("fastest of %d: %.1f ms against %.1f ms (medians %.1f, %.1f)", r[s, "runs"],
                       r[s, "window_fastest_ms"], r[s, "plain_fastest_ms"],
                       r[s, "window_median_ms"], r[s, "plain_median_ms"]))
        q = ratio(r[s, "window_fastest_ms"], r[s, "empty_fastest_ms"])
        figure("start-up / empty window (aim)", sprintf("%.2f", q), "<= 1.2", atMost(q, 1.2),
               sprintf("empty window %.1f ms (median %.1f)", r[s, "empty_fastest_ms"],
                       r[s, "empty_median_ms"]))
    }
    printf "\n%d figures judged, %d met, %d missed\n", figures, figures - missed, missed
}
