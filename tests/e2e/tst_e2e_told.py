#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each message of the flight is read with its own text by a screen reader that keeps what it has
read, as libatspi does by default (its cache of names).

Run as tst_e2e_a11y is, in a private X server and D-Bus session, with Qt's bridge switched on. The
test listens as a screen reader does for the notification shown again with each message and for
the changes of names, keeps every name it has read (libatspi's cache, all of it on), and reads each
notification's name once it has been shown: Start with no satellite chosen, a thrust once Sat 1 is
chosen, the launch and the crash each give their own text, never the one before.

Usage: tst_e2e_told.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time

from checks import check, outcome
from tst_e2e_a11y import TIMEOUT, Window, act, find_application, pump, wait_for, walk

from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# The messages in the order the flight says them, as patterns.
SAID = [
    r"Aucun satellite n'est choisi\..*",
    r"Sat 1, 29 unités de carburant\.",
    r"Sat 1 est lancé\.",
    r"Sat 1 s'est écrasé sur la Terre, .*\.",
]


class Notifications:
    """Each notification object as it is shown; its name is read once the event has been
    handled, as a screen reader that queues what it is told reads it."""

    def __init__(self):
        self.shown = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:showing")
        # Heard as a screen reader hears them: libatspi keeps each name as told.
        pyatspi.Registry.registerEventListener(lambda event: None,
                                               "object:property-change:accessible-name")

    def _heard(self, event):
        try:
            if event.source.getRoleName() == "notification" and event.detail1 == 1:
                self.shown.append(event.source)
        except Exception:  # the source may be gone already
            pass

    def names(self, count):
        """The names of the first `count` shown, each read once, as it is awaited."""
        while len(self.read) < min(count, len(self.shown)):
            self.read.append(self.shown[len(self.read)].name)
        return self.read if len(self.read) >= count else None

    read = []


def main(program):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    told = Notifications()
    process = subprocess.Popen([program], env=env)
    try:
        fly(process, told)
    finally:
        process.terminate()
        process.wait(timeout=TIMEOUT)
    return outcome()


def fly(process, told):
    app = wait_for(lambda: find_application(process.pid))
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    # The names kept as a screen reader keeps them (libatspi's cache, all of it).
    Atspi.Accessible.set_cache_mask(app, Atspi.Cache.ALL)
    frame = wait_for(lambda: app.childCount and app.getChildAtIndex(0))
    wait_for(lambda: len(walk(frame)) > 20)
    w = Window(frame)
    steps = (
        lambda: act(w.get("push button", "Start"), "Press"),
        lambda: (act(w.get("radio button", "Sat 1"), "Press"),
                 act(w.get("push button", "Poussée vers la droite"), "Press")),
        lambda: act(w.get("push button", "Start"), "Press"),
        lambda: None,  # the crash comes by itself
    )
    for k, (step, pattern) in enumerate(zip(steps, SAID)):
        step()
        heard = wait_for(lambda: told.names(k + 1))
        check(heard and re.fullmatch(pattern, heard[k]) is not None,
              "message %d is read with its own text (%s)" % (k + 1, heard and heard[k]))
    pump()
    check(len(told.shown) == len(SAID), "each message is shown once (%s)" % told.read)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
