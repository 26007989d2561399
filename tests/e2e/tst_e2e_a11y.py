#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's user flies the real program, through AT-SPI alone.

Run inside a private X server and a private D-Bus session (see tests/e2e/CMakeLists.txt): the
session bus starts at-spi2-core's bus launcher and registry on the first request, and Qt's bridge
is switched on with QT_LINUX_ACCESSIBILITY_ALWAYS_ON. The test reads the program's whole tree of
objects with their roles and names, chooses each satellite, reads the label and the fuel gauges,
thrusts, starts, clears, resets and opens the web page, each step through the objects' actions as
a screen reader gives them; and it checks the events that tell a screen reader of each change.

Only what AT-SPI cannot tell (the flight itself, drawn on the orbit view) is read from the screen,
at the place the view's AT-SPI extents give.

Usage: tst_e2e_a11y.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from checks import check, failures  # noqa: E402
from xscreen import Screen  # noqa: E402

TIMEOUT = 20.0  # seconds for anything to happen; a healthy run needs a fraction of it

# The roles as AT-SPI names them, for the roles as Qt names them: what Qt's bridge gives.
ATSPI_ROLES = {
    "Window": "frame",
    "Pane": "panel",
    "Grouping": "panel",
    "Button": "push button",
    "RadioButton": "radio button",
    "ProgressBar": "progress bar",
    "Graphic": "image",
    "StaticText": "label",
    "Link": "link",
}


def read_tree():
    """The whole tree below the application, depth first, as tests/accessible_tree.txt writes it:
    (depth, role, name)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessible_tree.txt")
    tree = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) != 4:
                continue
            depth, _, role, name = fields
            tree.append((int(depth), ATSPI_ROLES[role], name))
    return tree


EXPECTED_TREE = read_tree()

HOME_PAGE = "http://vostrelle.sourceforge.io"



def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(predicate, timeout=TIMEOUT):
    """Lets events arrive until the predicate holds; its last value."""
    end = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.02)


class Events:
    """The events a screen reader hears, as (type, role, name, detail, text)."""

    TYPES = [
        "object:text-changed:insert",
        "object:property-change:accessible-name",
        "object:property-change:accessible-value",
        "object:state-changed:checked",
        "object:state-changed:focused",
    ]

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._heard, *self.TYPES)

    def _heard(self, event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # the source may be gone already
            role, name = "", ""
        text = event.any_data if isinstance(event.any_data, str) else ""
        self.heard.append((event.type, role, name, event.detail1, text))

    def clear(self):
        pump()
        self.heard.clear()

    def find(self, kind, role, predicate=lambda e: True):
        return [e for e in self.heard if e[0] == kind and e[1] == role and predicate(e)]


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            pass
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)
    return out


class Window:
    """The program's objects, found by role and name."""

    def __init__(self, frame):
        self.frame = frame
        self.nodes = walk(frame)

    def get(self, role, name=None):
        for _, node in self.nodes:
            if node.getRoleName() == role and (name is None or node.name == name):
                return node
        raise KeyError((role, name))

    def label(self):
        return self.get("label")


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise KeyError(name)


def value(node):
    return node.queryValue().currentValue


def text(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


YELLOW = 0xFFFF00


def main(program):
    with tempfile.TemporaryDirectory(prefix="vostrelle-a11y-") as opener_dir:
        return run(program, opener_dir)


def run(program, opener_dir):
    record = os.path.join(opener_dir, "opened")
    opener = os.path.join(opener_dir, "xdg-open")
    with open(opener, "w") as f:
        f.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "' + record + '"\n')
    os.chmod(opener, 0o755)

    env = dict(os.environ)
    env["PATH"] = opener_dir + os.pathsep + env.get("PATH", "")
    for variable in ("BROWSER", "DEFAULT_BROWSER"):
        env.pop(variable, None)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"

    events = Events()
    process = subprocess.Popen([program], env=env)
    try:
        fly(process, events, record)
    finally:
        process.terminate()
        process.wait(timeout=TIMEOUT)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def fly(process, events, record):
    app = wait_for(lambda: find_application(process.pid))
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    frame = wait_for(lambda: app.childCount and app.getChildAtIndex(0))
    # The layout is complete once the last object is there.
    wait_for(lambda: len(walk(frame)) >= len(EXPECTED_TREE))

    # The tree, as a screen reader walks it.
    nodes = walk(frame)
    tree = [(depth, node.getRoleName(), node.name) for depth, node in nodes]
    if not check(tree == EXPECTED_TREE, "the tree holds every control with its role and name"):
        for row in tree:
            print("    ", row)
        return
    consistent = all(
        node.getChildAtIndex(i).parent == node and node.getChildAtIndex(i).getIndexInParent() == i
        for _, node in nodes for i in range(node.childCount))
    check(consistent, "every object is the child of its parent at the index it says")
    w = Window(frame)
    radios = [w.get("radio button", n) for n in ("Sat 1", "Sat2", "sat3")]
    gauges = [w.get("progress bar", "Carburant du satellite %d" % k) for k in (1, 2, 3)]
    logo = w.get("link")
    check(actions(logo) == ["Press"], "the logo is a link with one action")
    check(all(actions(r)[:1] == ["Press"] for r in radios), "each radio button can be pressed")
    check(w.get("push button", "Start").description != "", "Start says what it does")

    # The start: nothing chosen, full gauges.
    check(text(w.label()) == "No Sat" and w.label().name == "No Sat", "the label reads No Sat")
    attributes = w.label().queryText().getAttributes(0)[0]
    check("language:fr-FR" in attributes, "the texts are said to be French (%s)" % attributes)
    check([value(g) for g in gauges] == [30, 30, 30], "every gauge is full")
    check(not any(checked(r) for r in radios), "no satellite is chosen")

    # Focus moves with Tab as before, and the focus action moves it as Tab does.
    # With no window manager, the window is given the keyboard focus as a window manager would.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid),
                    "--name", "^Vostrelle$", "windowfocus", "--sync"], check=False,
                   stdout=subprocess.DEVNULL, timeout=TIMEOUT)
    wait_for(lambda: w.get("push button", "Poussée vers le haut").getState().contains(
        pyatspi.STATE_FOCUSED))
    events.clear()
    subprocess.run(["xdotool", "key", "Tab"], check=False)
    check(wait_for(lambda: events.find("object:state-changed:focused", "push button",
                                       lambda e: e[3] == 1)),
          "Tab moves the focus, and a screen reader hears it")
    events.clear()
    act(w.get("push button", "Réinitialisation"), "SetFocus")
    check(wait_for(lambda: events.find("object:state-changed:focused", "push button",
                                       lambda e: e[2] == "Réinitialisation" and e[3] == 1)),
          "the focus action moves the focus")
    for keys, name in (("shift+Tab", "Efface orbites"), ("Down", "Réinitialisation")):
        events.clear()
        subprocess.run(["xdotool", "key", keys], check=False)
        check(wait_for(lambda: events.find("object:state-changed:focused", "push button",
                                           lambda e: e[2] == name and e[3] == 1)),
              "%s moves the focus to %s, and a screen reader hears it" % (keys, name))
    events.clear()
    left = w.get("push button", "Poussée vers la gauche")
    at = left.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(at.x + at.width // 2), str(at.y + at.height // 2),
                    "click", "1"], check=False)
    check(wait_for(lambda: events.find("object:state-changed:focused", "push button",
                                       lambda e: e[2] == left.name and e[3] == 1)),
          "a click moves the focus, and a screen reader hears it")
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=False)

    # Each satellite in turn: only it checked, the label names it, and says so.
    for k, (radio, label) in enumerate(zip(radios, ("Sat 1", "Sat 2", "Sat 3"))):
        events.clear()
        act(radio, "Press")
        shown = wait_for(lambda: [checked(r) for r in radios] == [i == k for i in range(3)]
                         and text(w.label()) == label)
        check(shown, "pressing %s checks it alone and the label reads %s" % (radio.name, label))
        check(w.label().name == label, "the label is named %s" % label)
        check(wait_for(lambda: events.find("object:text-changed:insert", "label",
                                           lambda e: e[4] == label)),
              "a screen reader hears the label's new text %s" % label)
        check(wait_for(lambda: events.find("object:property-change:accessible-name", "label")),
              "a screen reader hears the label's new name")
        check(wait_for(lambda: events.find("object:state-changed:checked", "radio button",
                                           lambda e: e[2] == radio.name and e[3] == 1)),
              "a screen reader hears %s checked" % radio.name)

    # Pressing the checked one again changes nothing.
    act(radios[2], "Press")
    act(radios[0], "Press")
    act(radios[0], "Press")
    check(wait_for(lambda: [checked(r) for r in radios] == [True, False, False]
                   and text(w.label()) == "Sat 1"),
          "pressing a checked satellite again leaves it the only one checked")

    # Thrust: one unit of satellite 1's fuel per press, and the gauge tells it.
    events.clear()
    for name in ("Poussée vers la droite", "Poussée vers le haut", "Poussée vers la gauche",
                 "Poussée vers le bas"):
        act(w.get("push button", name), "Press")
    check(wait_for(lambda: value(gauges[0]) == 26), "four thrusts take four units of fuel 1")
    check([value(g) for g in gauges[1:]] == [30, 30], "the other gauges stay full")
    check(wait_for(lambda: events.find("object:property-change:accessible-value",
                                       "progress bar")),
          "a screen reader hears the fuel change")

    # Nothing sets a gauge but the program: the actions Qt lists for every object with a value
    # and a value written through AT-SPI change nothing.
    for name in actions(gauges[0]):
        act(gauges[0], name)
    gauges[0].queryValue().currentValue = 3.0
    check(value(gauges[0]) == 26, "a screen reader cannot set the fuel")

    # Start: satellite 1 flies and draws its trail on the orbit view.
    view = w.get("image", "Vue des orbites")
    ext = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    area = (ext.x, ext.y, ext.width, ext.height)
    screen = Screen()
    before = len(screen.points(area, YELLOW))
    act(w.get("push button", "Start"), "Press")
    check(wait_for(lambda: len(screen.points(area, YELLOW)) > before + 50),
          "after Start, satellite 1 draws its orbit")

    # Clear: the trail goes; the new one that starts from where the satellite is lies elsewhere.
    trail = screen.points(area, YELLOW)
    act(w.get("push button", "Efface orbites"), "Press")
    check(wait_for(lambda: len(trail & screen.points(area, YELLOW)) < len(trail) // 2),
          "Efface orbites clears the trail")

    # Reset: full gauges, the choice and the label kept.
    events.clear()
    act(w.get("push button", "Réinitialisation"), "Press")
    check(wait_for(lambda: [value(g) for g in gauges] == [30, 30, 30]),
          "Réinitialisation fills every gauge")
    check(checked(radios[0]) and text(w.label()) == "Sat 1",
          "Réinitialisation keeps the choice and the label")

    # The web page, through a fake opener.
    act(logo, "Press")
    opened = wait_for(lambda: os.path.exists(record) and open(record).read().splitlines())
    check(opened == [HOME_PAGE], "the logo opens the web page (%s)" % opened)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
