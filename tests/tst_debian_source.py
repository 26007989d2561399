#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/debian_source.py on machines whose apt sources are laid out in the ways Debian allows:
the deb-src entry it prints names the archive and key of the release's own entry, never another
suite's, another component's, a disabled entry's or a file apt itself would not read; and where
there is no such entry it fails with a message instead of printing anything."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "debian_source.py")
OS_RELEASE = 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_CODENAME=bookworm\n'

# name: (files under etc/apt, expected stanza lines or None for a refusal)
CASES = {
    "deb822 beside a security entry": (
        {"sources.list.d/debian.sources":
            "Types: deb\n# a mirror's comment\nURIs: http://mirror.test/debian\n"
            "Suites: bookworm bookworm-updates\nComponents: main contrib\n"
            "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n"
            "Types: deb\nURIs: http://mirror.test/debian-security\nSuites: bookworm-security\n"
            "Components: main\n"},
        ["Types: deb-src", "URIs: http://mirror.test/debian", "Suites: bookworm",
         "Components: main", "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"]),
    "one-line entry with options": (
        {"sources.list":
            "# the release\n"
            "deb [arch=amd64 signed-by=/etc/apt/keys/debian.gpg] http://one.test/debian bookworm"
            " main non-free-firmware\n"},
        ["Types: deb-src", "URIs: http://one.test/debian", "Suites: bookworm",
         "Components: main", "Signed-By: /etc/apt/keys/debian.gpg"]),
    "disabled entry and a file apt does not read passed over": (
        {"sources.list.d/a.sources":
            "Enabled: no\nTypes: deb\nURIs: http://off.test/debian\nSuites: bookworm\n"
            "Components: main\n",
         "sources.list.d/b.list.disabled": "deb http://off.test/other bookworm main\n",
         "sources.list.d/c.list": "deb http://on.test/debian bookworm main\n"},
        ["Types: deb-src", "URIs: http://on.test/debian", "Suites: bookworm",
         "Components: main"]),
    "only other suites and components": (
        {"sources.list":
            "deb http://x.test/debian-security bookworm-security main\n"
            "deb http://x.test/debian bookworm contrib\n"
            "deb http://x.test/debian trixie main\n"},
        None),
    "no sources at all": ({}, None),
}


class DebianSource(unittest.TestCase):
    def test_cases(self):
        for name, (files, expected) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, "etc/apt/sources.list.d"))
                with open(os.path.join(root, "etc/os-release"), "w") as f:
                    f.write(OS_RELEASE)
                for path, text in files.items():
                    with open(os.path.join(root, "etc/apt", path), "w") as f:
                        f.write(text)
                run = subprocess.run([sys.executable, TOOL, "--root", root],
                                     capture_output=True, text=True)
                if expected is None:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertEqual(run.stdout, "")
                    self.assertIn("no Debian source for 'bookworm main'", run.stderr)
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    lines = [l for l in run.stdout.splitlines() if not l.startswith("#")]
                    self.assertEqual(lines, expected)


if __name__ == "__main__":
    unittest.main()
