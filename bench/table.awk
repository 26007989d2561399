# Reads the RESULT lines of the benchmarks and prints the table and the verdict on each goal.
/^RESULT / {
    name = ""
    for (i = 2; i <= NF; ++i) {
        split($i, kv, "=")
        v[kv[1]] = kv[2]
        if (kv[1] == "name") name = kv[2]
    }
    for (k in v) r[name, k] = v[k]
    order[++n] = name
    delete v
}
function verdict(ok) { return ok ? "PASS" : "MISS" }
END {
    print ""
    printf "%-13s %7s %7s %7s %7s %6s %7s %7s %7s %7s\n", "", "ticks/s", "slowest", "CPU s/s",
           "us/tick", "waits", "X s/s", "RSS", "heap", "late"
    for (i = 1; i <= n; ++i) {
        m = order[i]
        printf "%-13s %7.1f %7d %7.4f %7.2f %6.2f %7.4f %+7d %+7d %+7d\n", m, r[m, "ticks_per_s"],
               r[m, "slowest_second"], r[m, "cpu_s_per_s"], r[m, "cpu_us_per_tick"],
               r[m, "switches_per_tick"], r[m, "server_cpu_s_per_s"], r[m, "rss_growth_kib"],
               r[m, "anon_growth_kib"], r[m, "anon_growth_late_kib"]
    }
    print ""
    print "slowest: ticks in the slowest whole second. us/tick: CPU microseconds per tick. waits:"
    print "context switches per tick. X s/s: CPU seconds per second of the X server. RSS: growth of"
    print "the resident set over the window in KiB, code pages run for the first time included;"
    print "heap: of private memory, the heap chiefly; late: of private memory over the second half."
    print ""

    w = "window"; b = "baseline"
    if (r[w, "ticks_per_s"] <= 0 || r[b, "ticks_per_s"] <= 0 || r[b, "cpu_s_per_s"] <= 0) {
        print "The window's or the baseline's figures are missing: no verdict."
        exit 1
    }
    tps = r[w, "ticks_per_s"]
    printf "Ticks:  %.1f per second, against %.1f of a bare precise Qt timer, %.1f of Qt's plain\n",
           tps, r["timer_precise", "ticks_per_s"], r["timer_coarse", "ticks_per_s"]
    printf "        timer and %.1f of the bare toolkit clock; goal >= 990: %s\n",
           r["timer_toolkit", "ticks_per_s"], verdict(tps >= 990)

    scaled = r[w, "cpu_s_per_s"] * r[b, "ticks_per_s"] / tps
    ratio = scaled / r[b, "cpu_s_per_s"]
    printf "CPU:    %.4f s/s at %.1f ticks/s, %.4f s/s scaled to the baseline's %.1f ticks/s,\n",
           r[w, "cpu_s_per_s"], tps, scaled, r[b, "ticks_per_s"]
    printf "        against the baseline's %.4f s/s: ratio %.2f; goal <= 0.5: %s\n",
           r[b, "cpu_s_per_s"], ratio, verdict(ratio <= 0.5)
    if (r[w, "server_cpu_s_per_s"] >= 0 && r[b, "server_cpu_s_per_s"] >= 0) {
        wboth = r[w, "cpu_us_per_tick"] + r[w, "server_cpu_s_per_s"] * 1e6 / tps
        bboth = r[b, "cpu_us_per_tick"] + r[b, "server_cpu_s_per_s"] * 1e6 / r[b, "ticks_per_s"]
        both = wboth / bboth
        printf "        with the X server's share counted on both sides: ratio %.2f per tick\n", both
    }

    late = r[w, "anon_growth_late_kib"]
    printf "Memory: resident %+d KiB over the window: private %+d, shared %+d, the rest code pages\n",
           r[w, "rss_growth_kib"], r[w, "anon_growth_kib"], r[w, "shmem_growth_kib"]
    printf "        run for the first time; private %+d KiB over the second half (baseline %+d);\n",
           late, r[b, "anon_growth_late_kib"]
    printf "        goal none, within 4 pages of allocator noise: %s\n", verdict(late <= 16)
}
