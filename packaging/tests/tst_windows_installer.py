#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer as a user meets it, under Wine in a Wine prefix of its own and the X
server the test is started in: a silent install puts the program's folder in Program Files (its
files those of the deployed folder), a shortcut in the Start menu and an entry among the installed
programs; the shortcut starts the installed program, whose window is seen; a silent uninstall
removes all that and leaves a file the user put in the folder; and then the prefix holds what it
held before, but for what NSIS leaves in the temporary folder. The installer's exit status says
nothing (a 32-bit installer under a 64-bit Wine exits 0 and installs nothing): the files do.

Usage: tst_windows_installer.py WINE INSTALLER.exe DEPLOY_DIR XDOTOOL NAME VERSION PUBLISHER
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

START_TIMEOUT = 90
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
# Keys that Wine itself writes afresh as programs run: the machine's network adapters.
WINE_OWN_KEYS = (r"Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards",)


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


class Prefix:
    """A fresh Wine prefix, with a home of its own so that nothing reaches the machine's."""

    def __init__(self, wine, root):
        self.wine = wine
        self.server = os.path.join(os.path.dirname(wine), "wineserver")
        if not os.path.exists(self.server):
            self.server = shutil.which("wineserver")
        self.path = os.path.join(root, "prefix")
        self.home = os.path.join(root, "home")
        os.makedirs(self.home)
        self.env = dict(os.environ)
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR", "WINEPATH"):
            self.env.pop(name, None)
        self.env.update({
            "WINEPREFIX": self.path, "HOME": self.home, "WINEDEBUG": "-all",
            # No desktop entries for the shortcuts (winemenubuilder), no offers of Wine's .NET
            # and HTML engines.
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree,mshtml=",
        })
        self.run(["wineboot", "--init"], wine_tool=True)
        self.wait()

    def run(self, args, wine_tool=False, timeout=300):
        command = [shutil.which(args[0]) or args[0]] + args[1:] if wine_tool else [self.wine] + args
        return subprocess.run(command, env=self.env, timeout=timeout, capture_output=True,
                              text=True, errors="replace")

    def start(self, args):
        return subprocess.Popen([self.wine] + args, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def wait(self):
        """Until every program of the prefix has ended and the registry is written out."""
        subprocess.run([self.server, "-w"], env=self.env, timeout=300, check=True)

    def kill(self):
        subprocess.run([self.server, "-k"], env=self.env, timeout=60)

    def drive(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def files(self):
        """Every file and folder of the prefix, by its path in it (the registry files aside)."""
        found = set()
        for top, dirs, names in os.walk(self.path):
            for name in dirs + names:
                rel = os.path.relpath(os.path.join(top, name), self.path)
                if rel not in ("system.reg", "user.reg", "userdef.reg", ".update-timestamp"):
                    found.add(rel)
        return found

    def registry(self):
        """The registry's keys, each with its values: {(file, key): {name: data}}."""
        keys = {}
        for name in ("system.reg", "user.reg"):
            key = None
            with open(os.path.join(self.path, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    line = line.rstrip("\n")
                    match = re.match(r"^\[(.*)\](?: \d+)?$", line)
                    if match:
                        key = (name, match.group(1))
                        keys[key] = {}
                    elif key and re.match(r'^("(?:[^"\\]|\\.)*"|@)=', line):
                        value, data = line.split("=", 1)
                        keys[key][value] = data
        return keys


def uninstall_entry(registry, name):
    return registry.get(("system.reg", f"{UNINSTALL_KEY}\\\\{name}"))


def reg_text(data):
    """The text of a REG_SZ value as Wine writes it."""
    if not data.startswith('"'):
        return None
    return re.sub(r"\\(.)", r"\1", data[1:-1])


def windows_seen(xdotool, title, timeout):
    """The X windows titled `title`, once one is seen."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run([xdotool, "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out
        time.sleep(0.5)
    return []


def wine_processes(path):
    """The processes running the Windows program `path` (as Wine shows it in their command)."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read().decode("utf-8", "replace").split("\0")
        except OSError:
            continue
        if command and command[0].lower() == path.lower():
            found.append(int(pid))
    return found


def without_stamp(data):
    """A program or DLL without the time of its making and its checksum, which each strip of it
    writes anew: the installer's copies are stripped apart from the deployed folder's."""
    if data[:2] != b"MZ" or len(data) < 0x40:
        return data
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        return data
    data = bytearray(data)
    data[pe + 8:pe + 12] = bytes(4)  # TimeDateStamp
    data[pe + 24 + 64:pe + 24 + 68] = bytes(4)  # CheckSum
    return bytes(data)


def tree(folder):
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            full = os.path.join(top, name)
            with open(full, "rb") as f:
                files[os.path.relpath(full, folder).lower()] = without_stamp(f.read())
    return files


def main():
    wine, installer, deploy, xdotool, name, version, publisher = sys.argv[1:8]
    root = tempfile.mkdtemp(prefix="vostrelle-installer-")
    prefix = None
    try:
        prefix = Prefix(wine, root)
        before_files = prefix.files()
        before_registry = prefix.registry()

        # The silent install.
        result = prefix.run([installer, "/S"])
        prefix.wait()
        folder = prefix.drive("Program Files", name)
        if not os.path.isdir(folder):
            x86 = os.path.isdir(prefix.drive("Program Files (x86)", name))
            fail(f"no {folder} after the silent install (exit status {result.returncode}"
                 + (", installed in Program Files (x86): a 32-bit installer)" if x86 else ")"))
        installed = tree(folder)
        shipped = tree(deploy)
        if set(installed) != set(shipped) | {"uninstall.exe"}:
            fail(f"the installed folder is not the deployed one and the uninstaller: missing "
                 f"{sorted(set(shipped) - set(installed))}, extra "
                 f"{sorted(set(installed) - set(shipped) - {'uninstall.exe'})}")
        changed = [f for f in shipped if installed[f] != shipped[f]]
        if changed:
            fail(f"installed files differ from the deployed ones: {changed}")
        if not any(f.startswith("licenses\\") or f.startswith("licenses/") for f in installed):
            fail("the installed folder holds no licence texts")

        menu = prefix.drive("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", name)
        shortcut = os.path.join(menu, f"{name}.lnk")
        if not os.path.isfile(shortcut):
            fail(f"no Start-menu shortcut {shortcut} (the menu holds "
                 f"{os.listdir(menu) if os.path.isdir(menu) else 'nothing'})")

        entry = uninstall_entry(prefix.registry(), name)
        if entry is None:
            fail(f"no {name} among the installed programs (no Uninstall key in the 64-bit view)")
        exe = f"C:\\Program Files\\{name}\\vostrelle.exe"
        want = {"DisplayName": name, "DisplayVersion": version, "Publisher": publisher,
                "DisplayIcon": exe,
                "UninstallString": f'"C:\\Program Files\\{name}\\Uninstall.exe"'}
        for value, text in want.items():
            got = reg_text(entry.get(f'"{value}"', ""))
            if got != text:
                fail(f"installed programs: {value} is {got!r}, not {text!r} ({entry})")
        size = entry.get('"EstimatedSize"', "")
        if not size.startswith("dword:"):
            fail(f"installed programs: no size (EstimatedSize {size!r})")
        kib = int(size[len("dword:"):], 16)
        total = sum(len(data) for data in installed.values()) // 1024
        if not total * 0.9 <= kib <= total * 1.1 + 4:
            fail(f"installed programs: size {kib} KiB, the folder holds {total} KiB")

        # The program started from the shortcut, as the Start menu starts it.
        prefix.start(["start", "/unix", shortcut])
        windows = windows_seen(xdotool, name, START_TIMEOUT)
        if not windows:
            fail(f"no window titled {name} within {START_TIMEOUT} s of starting the shortcut")
        running = wine_processes(exe)
        if not running:
            fail(f"the window is not the installed program's ({exe} runs nowhere)")
        prefix.run(["taskkill", "/IM", "vostrelle.exe"])
        prefix.wait()

        # A file of the user's in the folder, which the uninstaller leaves.
        mine = os.path.join(folder, "my notes.txt")
        with open(mine, "w") as f:
            f.write("mine\n")

        # The silent uninstall: the uninstaller copies itself to the temporary folder and
        # returns at once; the copy does the work.
        prefix.run([f"C:\\Program Files\\{name}\\Uninstall.exe", "/S"])
        prefix.wait()
        left = sorted(tree(folder)) if os.path.isdir(folder) else []
        if left != ["my notes.txt"]:
            fail(f"after the uninstall the folder holds {left}, not just the user's file")
        os.remove(mine)
        os.rmdir(folder)

        after_files = prefix.files()
        temp = os.path.join("drive_c", "users")
        new = sorted(f for f in after_files - before_files
                     if not (f.startswith(temp) and re.search(r"[\\/]Temp([\\/]|$)", f)))
        gone = sorted(before_files - after_files)
        if new or gone:
            fail(f"the prefix's files changed: new {new}, gone {gone}")
        after_registry = prefix.registry()
        def own(key):
            return key[1].startswith(WINE_OWN_KEYS)

        new_keys = sorted(k for k in after_registry if k not in before_registry and not own(k))
        gone_keys = sorted(k for k in before_registry if k not in after_registry and not own(k))
        ours = sorted(k for k in after_registry
                      if name.lower() in k[1].lower() or publisher.lower() in k[1].lower())
        if new_keys or gone_keys or ours:
            fail(f"the registry changed: new keys {new_keys}, gone {gone_keys}, ours {ours}")
        home = sorted(os.path.relpath(os.path.join(t, n), prefix.home)
                      for t, d, ns in os.walk(prefix.home) for n in d + ns)
        if any("applications" in h or ".desktop" in h for h in home):
            fail(f"Wine wrote desktop entries in its home: {home}")
        print(f"{installer}: installed {len(installed)} files in Program Files, a Start-menu "
              f"shortcut that starts the program, an entry of {kib} KiB; uninstalled to the "
              f"prefix it found")
    finally:
        if prefix is not None:
            prefix.kill()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
