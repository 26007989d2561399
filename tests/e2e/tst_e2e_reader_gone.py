#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader killed while the program runs costs the program nothing.

Run inside a private X server and a private D-Bus session (see tests/e2e/CMakeLists.txt), on an
accessibility bus announced on the X display, as X11 desktops start it. The program starts first;
then a small screen reader of this script's own starts as Orca does: it turns the accessibility
status on, listens to every key before the program has it (synchronously, so that the program
waits for its answer) and to the focus. Tab is heard. Then the screen reader is killed, and the
user's keys take effect within a frame or two of being pressed, as they do with no screen reader,
with nothing printed for them.

Usage: tst_e2e_reader_gone.py PROGRAM
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time

from a11ybus import private_dirs, start_bus, stop
from checks import check, outcome
from xscreen import Screen

TIMEOUT = 20.0  # seconds for anything to happen; a healthy run needs a fraction of it

# The screen reader: what it hears goes to its standard output, a line each.
READER = r'''
import subprocess, sys
import gi
gi.require_version("Atspi", "2.0")
import pyatspi
subprocess.run(["dbus-send", "--session", "--type=method_call", "--dest=org.a11y.Bus",
                "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                "string:IsEnabled", "variant:boolean:true"], check=True)
def focused(event):
    if event.detail1:
        print("focus", event.source.getRoleName(), event.source.name, flush=True)
def key(event):
    return False
pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
pyatspi.Registry.registerKeystrokeListener(
    key, mask=pyatspi.allModifiers(), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
    synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
'''


class Reader:
    def __init__(self, env):
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", READER], env=env,
                                        stdout=subprocess.PIPE, text=True)
        self.lines = []

    def wait_for(self, prefix, timeout=TIMEOUT):
        """The first line heard since the last call that begins with `prefix`; None if none
        comes in time."""
        end = time.monotonic() + timeout
        while True:
            for i, line in enumerate(self.lines):
                if line.startswith(prefix):
                    del self.lines[:i + 1]
                    return line
            self.lines.clear()
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.process.stdout], [], [], left)[0]:
                return None
            line = self.process.stdout.readline()
            if not line:
                return None
            self.lines.append(line.strip())


def window_area(pid):
    """The program's window on the screen: (x, y, width, height)."""
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                          "--name", "^Vostrelle$", "windowfocus", "--sync",
                          "getwindowgeometry", "--shell"], capture_output=True, text=True,
                         timeout=TIMEOUT).stdout
    g = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def key_delay(screen, area, key):
    """Seconds from a key's press until the window shows a change; None if none shows."""
    before = screen.grab(area)
    pressed = time.monotonic()
    subprocess.run(["xdotool", "key", key], check=False)
    end = pressed + 2.0
    while time.monotonic() < end:
        if screen.grab(area) != before:
            return time.monotonic() - pressed
    return None


def run(program, root):
    env = private_dirs(root, os.environ)
    log = open(os.path.join(root, "processes.log"), "w")
    program_log = os.path.join(root, "program.log")
    app = reader = bus = None
    try:
        bus = start_bus(env, log, announced=True)
        if not check(bus is not None, "the accessibility bus starts, announced on the display"):
            return
        app_env = dict(env, QT_QPA_PLATFORM="xcb")
        app_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        with open(program_log, "w") as out:
            app = subprocess.Popen([program], env=app_env, stdout=out, stderr=out)
        area = window_area(app.pid)
        screen = Screen()

        # The screen reader starts after the program, and hears Tab.
        reader = Reader(env)
        if not check(reader.wait_for("listening") is not None, "the screen reader starts"):
            return
        heard = None
        for _ in range(5):
            subprocess.run(["xdotool", "key", "Tab"], check=False)
            heard = reader.wait_for("focus push button", timeout=2)
            if heard:
                break
        if not check(heard is not None, "the screen reader started after the program hears Tab"):
            return
        # The focus to the radio buttons, where each cursor key chooses another satellite and
        # the label shows which.
        for _ in range(8):
            subprocess.run(["xdotool", "key", "Tab"], check=False)
            if reader.wait_for("focus radio button", timeout=2):
                break
        delays = [key_delay(screen, area, k) for k in ("Down", "Up")]
        print("keys with the screen reader listening: %s s"
              % ", ".join("%.3f" % d if d is not None else "none" for d in delays), flush=True)

        # The screen reader killed: nothing tells the desktop it has gone.
        reader.process.send_signal(signal.SIGKILL)
        reader.process.wait()
        time.sleep(0.5)
        size = os.path.getsize(program_log)
        delays = [key_delay(screen, area, k) for k in ("Down", "Down", "Up", "Up")]
        shown = [d for d in delays if d is not None]
        print("keys with the screen reader killed: %s s"
              % ", ".join("%.3f" % d if d is not None else "none" for d in delays), flush=True)
        check(len(shown) == len(delays), "with the screen reader killed, every key takes effect")
        # Any one key held for a reply that never comes takes at least Qt's 100 ms; the quickest
        # of them stands for the program, whatever else the machine is busy with.
        check(shown and min(shown) <= 0.1,
              "a key takes effect within a frame or two of its press (%.3f s at best)"
              % min(shown or [0]))
        time.sleep(0.5)
        with open(program_log, encoding="utf-8", errors="replace") as f:
            f.seek(size)
            printed = f.read()
        check(printed == "", "nothing is printed for the keys: %r" % printed)
        check(app.poll() is None, "the program still runs")
    finally:
        if reader:
            stop(reader.process)
        stop(app)
        stop(bus)
        log.close()


def main(program):
    with tempfile.TemporaryDirectory(prefix="vostrelle-reader-gone-") as root:
        run(program, root)
    return outcome()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
