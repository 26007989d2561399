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
    """In the environment `env` of private_dirs, the bus with no screen reader: its status says "not enabled" until one starts. Announced
    in the root window's AT_SPI_BUS property, as X11 desktop sessions start it, or not, as for a
    bus started for another display or none (Wayland). None if it does not come up as asked."""
    # The bus keeps its status in the desktop's settings, which dconf's service writes: the
    # private session starts that service in the private folders too, not in the user's own,
    # where a screen reader's "enabled" would stay for the user's own desktop.
    folders = ",".join("%s,%s" % (name, env[name]) for name in (
        "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"))
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                    "/org/freedesktop/DBus", "org.freedesktop.DBus.UpdateActivationEnvironment",
                    "dict:string:string:" + folders], env=env, stdout=subprocess.DEVNULL,
                   check=True)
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
