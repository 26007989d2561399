#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program's zip, made by CPack as tools/windows.sh makes it: one folder under the
program's name and version, with the program, its DLLs and plugins, and beside them licenses\\
holding the text of every licence of what the folder ships, each the very file it is taken from,
and a README that names each of them; and Qt's own translations, each the file it is taken from.

Usage: tst_windows_zip.py CPACK BUILD_DIR NAME=SOURCE... [translations/NAME=SOURCE...]
"""
import glob
import os
import subprocess
import sys
import tempfile
import zipfile


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main():
    cpack, build = sys.argv[1:3]
    named = dict(arg.split("=", 1) for arg in sys.argv[3:])
    translations = {name: source for name, source in named.items()
                    if name.startswith("translations/")}
    licenses = {name: source for name, source in named.items() if name not in translations}
    with tempfile.TemporaryDirectory(prefix="vostrelle-zip-") as out:
        subprocess.run([cpack, "-G", "ZIP", "-B", out, "--config",
                        os.path.join(build, "CPackConfig.cmake")],
                       check=True, capture_output=True)
        zips = glob.glob(os.path.join(out, "*.zip"))
        if len(zips) != 1:
            fail(f"cpack made {zips}, not one zip")
        with zipfile.ZipFile(zips[0]) as z:
            names = [n for n in z.namelist() if not n.endswith("/")]
            tops = {n.split("/", 1)[0] for n in names}
            top = os.path.basename(zips[0])[:-len(".zip")]
            if tops != {top}:
                fail(f"the zip's top folders are {sorted(tops)}, not {top}")
            inside = {n.split("/", 1)[1]: n for n in names}
            for needed in ("vostrelle.exe", "Qt6Core.dll", "platforms/qwindows.dll",
                           "imageformats/qico.dll"):
                if needed not in inside:
                    fail(f"the zip holds no {needed}")
            texts = {n for n in inside if n.startswith("licenses/")}
            for name, source in licenses.items():
                entry = inside.get(f"licenses/{name}")
                if entry is None:
                    fail(f"the zip holds no licenses/{name} (it holds {sorted(texts)})")
                with open(source, "rb") as f:
                    if z.read(entry) != f.read():
                        fail(f"licenses/{name} is not {source}")
            readme = inside.get("licenses/README.txt")
            if readme is not None:
                text = z.read(readme).decode("ascii")
                unnamed = [name for name in licenses if name not in text]
                if unnamed:
                    fail(f"licenses/README.txt names none of {unnamed}")
            extra = texts - {f"licenses/{n}" for n in licenses} - {"licenses/README.txt"}
            if extra:
                fail(f"licenses/ holds texts nobody named: {sorted(extra)}")
            if not translations:
                fail("no Qt translation named (French, at least, is shipped)")
            for name, source in translations.items():
                if name not in inside:
                    fail(f"the zip holds no {name}")
                with open(source, "rb") as f:
                    if z.read(inside[name]) != f.read():
                        fail(f"{name} is not {source}")
            shipped = {n for n in inside if n.startswith("translations/")}
            if shipped != set(translations):
                fail(f"translations/ holds {sorted(shipped)}, not {sorted(translations)}")
    print(f"{os.path.basename(zips[0])}: the program in {top}/ with {len(licenses)} licence "
          f"texts in licenses/ and Qt's translations {sorted(translations)}")


if __name__ == "__main__":
    main()
