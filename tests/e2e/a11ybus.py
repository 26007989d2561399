# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop's accessibility bus in the tests' private D-Bus session and X server, as desktops
start it: announced on the X display or not."""

import os
import subprocess
import time


def private_dirs(root, env):
    """The environment with its home, settings, data, cache and run-time folders below `root`,
    so that nothing the tests start reads or writes the user's own."""
    env = dict(env)
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
        env[name] = os.path.join(root, sub)
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    return env


def stop(process, timeout=20.0):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_bus(env, log, announced, timeout=20.0):
    """The bus with no screen reader: its status says "not enabled" until one starts. Announced
    in the root window's AT_SPI_BUS property, as X11 desktop sessions start it, or not, as for a
    bus started for another display or none (Wayland). None if it does not come up as asked."""
    bus_env = dict(env)
    if not announced:
        bus_env.pop("DISPLAY", None)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           env=bus_env, stdout=log, stderr=log)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        # Asked whether the launcher holds its name, not for the address: a call to the name
        # before the launcher holds it would have the session bus start another one.
        up = "boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=env, capture_output=True, text=True).stdout
        # The launcher sets the property once the bus runs; the X server must not reset when its
        # last client leaves (-noreset), or the property goes with it.
        shown = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], env=env, capture_output=True,
                               text=True).stdout.startswith("AT_SPI_BUS(STRING)")
        if up and shown == announced:
            return bus
        time.sleep(0.1)
    stop(bus)
    return None
