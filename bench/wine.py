#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine, measured in a private Xvfb and a Wine prefix of its own (after
tools/windows.sh):

- the clock: the toolkit's 1 ms clock and a bare precise Qt 1 ms timer, each in an empty window of
  its own Windows program (vostrelle_bench_wine_clock), run at the same time for the same seconds;
  goal: the toolkit's clock gives at least 0.98 of the Qt timer's ticks;
- at rest: the deployed program's window just started, the pointer away from it, nothing in
  flight; its CPU (all threads) and wineserver's per second of wall time, and its wakeups (its
  threads' context switches) per second; goal: at most 0.1 % of a core and 20 wakeups a second.
  Further deployed folders given with --also (an earlier build, say) are measured the same way,
  one after the other, for a figure beside it, and then Wine's own notepad, for wineserver's
  figures without the program.

  bench/wine.py [seconds] [--also DIR]... [--rest-only]

With --rest-only the clock is left out, and the Windows build is not needed: only the deployed
folders are measured. Each thread's CPU and wakeups at rest are printed below the figure.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIN = os.path.join(ROOT, "build", "windows")
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """CPU seconds of all the process's threads: from their scheduler statistics, to the
    nanosecond, where the kernel keeps them; else from the process's times, in clock ticks (10 ms
    where USER_HZ is 100: a whole 0.1 % of a core over 10 s)."""
    total, seen = 0, False
    for task in threads(pid):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
                seen = True
        except (OSError, ValueError, IndexError):
            pass
    if seen:
        return total / 1e9
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def threads(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def thread_figures(pid):
    """Each thread's name, CPU nanoseconds and context switches, by thread id."""
    figures = {}
    for task in threads(pid):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                ns = int(f.read().split()[0])
            waits = 0
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        waits += int(line.split()[1])
            figures[task] = (name, ns, waits)
        except (OSError, ValueError, IndexError):
            pass
    return figures


def switches(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def program_pid(name):
    """The process running the Windows program `name` (as Wine shows it in its command)."""
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    first = f.read().split(b"\0")[0].decode("utf-8", "replace")
            except OSError:
                continue
            if re.search(r"(^|[\\/])" + re.escape(name) + "$", first, re.IGNORECASE):
                return int(pid)
    return None


def wineserver_pid(prefix):
    # Its working folder is named after the prefix's device and inode.
    st = os.stat(prefix)
    server = f"server-{st.st_dev:x}-{st.st_ino:x}"
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                if os.path.basename(os.readlink(f"/proc/{pid}/cwd")) == server and \
                        os.path.basename(os.readlink(f"/proc/{pid}/exe")).startswith("wineserver"):
                    return int(pid)
            except OSError:
                continue
    return None


class Session:
    def __init__(self, work):
        self.work = work
        # The server picks a display that no other server holds and writes its number once it
        # is ready.
        ready, told = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(told,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(told)
        with os.fdopen(ready) as f:
            number = f.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        os.makedirs(home)
        self.env = dict(os.environ, DISPLAY=f":{number}", WINEPREFIX=self.prefix, HOME=home,
                        WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=")
        self.env.pop("WINEPATH", None)
        subprocess.run(["wineboot", "--init"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, check=True)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env)
        self.xvfb.terminate()
        self.xvfb.wait()


def clocks(session, seconds):
    """The toolkit's clock and the bare Qt timer, at the same time."""
    run = os.path.join(WIN, "program", "wine-run.sh")
    exe = os.path.join(WIN, "program", "vostrelle_bench_wine_clock.exe")
    started = [subprocess.Popen([run, exe, mode, str(seconds)], env=session.env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
               for mode in ("precise", "toolkit")]
    results = {}
    for p in started:
        out, _ = p.communicate(timeout=seconds + 120)
        for line in out.splitlines():
            if line.startswith("RESULT"):
                fields = dict(f.split("=", 1) for f in line.split()[1:])
                results[fields["name"]] = fields
    return results


def at_rest(session, folder, seconds, exe="vostrelle.exe", title="^Vostrelle$"):
    path = os.path.join(folder, exe) if folder else exe
    program = subprocess.Popen(["wine", path], env=session.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, cwd=folder or None)
    try:
        deadline = time.monotonic() + 90
        window = ""
        while time.monotonic() < deadline and not window:
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                    env=session.env, capture_output=True, text=True).stdout
            time.sleep(0.3)
        if not window:
            sys.exit(f"no window from {path}")
        subprocess.run(["xdotool", "mousemove", "1270", "1010"], env=session.env)
        time.sleep(3)
        pid = program_pid(exe)
        server = wineserver_pid(session.prefix)
        c0, s0, w0 = cpu_seconds(pid), cpu_seconds(server), switches(pid)
        sw0 = switches(server)
        f0 = thread_figures(pid)
        t0 = time.monotonic()
        time.sleep(seconds)
        t = time.monotonic() - t0
        f1 = thread_figures(pid)
        by_thread = sorted(((f1[k][1] - f0[k][1]) / t / 1e9, (f1[k][2] - f0[k][2]) / t, f1[k][0], k)
                           for k in f1 if k in f0)
        return {"cpu": (cpu_seconds(pid) - c0) / t, "server": (cpu_seconds(server) - s0) / t,
                "wakeups": (switches(pid) - w0) / t, "server_wakeups": (switches(server) - sw0) / t,
                "threads": by_thread[::-1]}
    finally:
        subprocess.run(["wine", "taskkill", "/IM", exe], env=session.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            program.kill()
        subprocess.run(["wineserver", "-w"], env=session.env)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("seconds", nargs="?", type=float, default=10)
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--rest-only", action="store_true",
                        help="only the deployed programs at rest, without the Windows build")
    args = parser.parse_args()
    if not args.rest_only:
        subprocess.run(["cmake", "--build", os.path.join(WIN, "program"), "--target",
                        "vostrelle_bench_wine_clock"], check=True, stdout=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="vostrelle-wine-bench-")
    session = Session(work)
    try:
        wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout
        print(f"Each for {args.seconds:g} s under {wine.strip()}, {os.cpu_count()} cores")
        if not args.rest_only:
            r = clocks(session, args.seconds)
            qt = float(r["wine_precise"]["ticks_per_s"])
            tk = float(r["wine_toolkit"]["ticks_per_s"])
            ratio = tk / qt if qt else 0
            print(f"clock: toolkit {tk:.0f} ticks/s, bare precise Qt timer {qt:.0f} ticks/s in "
                  f"the same run: {ratio:.3f} (goal 0.98: {'PASS' if ratio >= 0.98 else 'MISS'})")
        for folder in [os.path.join(WIN, "deploy")] + args.also:
            rest = at_rest(session, folder, args.seconds)
            ok = rest["cpu"] <= 0.001 and rest["wakeups"] <= 20
            print(f"at rest ({folder}): {100 * rest['cpu']:.3f} % of a core, "
                  f"{rest['wakeups']:.1f} wakeups/s (goal 0.1 % and 20/s: "
                  f"{'PASS' if ok else 'MISS'}); wineserver {100 * rest['server']:.3f} %, "
                  f"{rest['server_wakeups']:.1f} wakeups/s")
            for cpu, wakeups, name, task in rest["threads"]:
                if cpu > 0 or wakeups > 0:
                    print(f"    thread {task} {name}: {100 * cpu:.3f} %, {wakeups:.1f} wakeups/s")
        # What wineserver does for Wine's own processes and a window at rest, without the program:
        # the same figures with Wine's notepad.
        rest = at_rest(session, "", args.seconds, "notepad.exe", "Notepad$")
        print(f"Wine's notepad at rest, beside: {100 * rest['cpu']:.3f} % of a core, "
              f"{rest['wakeups']:.1f} wakeups/s; wineserver {100 * rest['server']:.3f} %, "
              f"{rest['server_wakeups']:.1f} wakeups/s")
    finally:
        session.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
