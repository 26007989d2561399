#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a deb822 stanza for the Debian source packages of this machine's release, taken from
the machine's own apt sources: the first entry (one-line sources.list format or deb822 .sources)
whose suite is the release's code name and whose components include the wanted one. The URI,
the suite and the entry's signing key are kept; its type becomes deb-src.

    tools/debian_source.py [--suite SUITE] [--component COMPONENT] [--root DIR]

The suite defaults to VERSION_CODENAME of /etc/os-release; --root reads another tree's /etc (for
tests). Exits 1 with a message on standard error where no such entry is configured.
"""

import argparse
import glob
import os
import shlex
import sys


def read_os_codename(root):
    try:
        with open(os.path.join(root, "etc/os-release"), encoding="utf-8") as f:
            for line in f:
                key, _, value = line.strip().partition("=")
                if key == "VERSION_CODENAME":
                    return shlex.split(value)[0] if value else ""
    except OSError:
        pass
    return ""


def one_line_entries(path):
    """Entries of a sources.list file: (types, uris, suites, components, options)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            kind, rest = words[0], words[1:]
            options = {}
            if rest and rest[0].startswith("["):
                # Options stand between brackets: [ key=value key=value ].
                opts = []
                while rest:
                    word = rest.pop(0)
                    opts.append(word)
                    if word.endswith("]"):
                        break
                for item in " ".join(opts).strip("[] ").split():
                    key, _, value = item.partition("=")
                    options[key.lower()] = value
            if len(rest) < 2:
                continue
            yield ([kind], [rest[0]], [rest[1]], rest[2:], options)


def deb822_entries(path):
    """Entries of a deb822 .sources file, field names folded to lower case."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    stanzas, fields, last = [], {}, None
    for raw in text.splitlines() + [""]:
        if raw.startswith("#"):
            continue
        if not raw.strip():
            if fields:
                stanzas.append(fields)
            fields, last = {}, None
            continue
        if raw[0] in " \t" and last:
            fields[last] += "\n" + raw.strip()
            continue
        key, _, value = raw.partition(":")
        last = key.strip().lower()
        fields[last] = value.strip()
    for s in stanzas:
        if s.get("enabled", "yes").lower() == "no":
            continue
        options = {k: v for k, v in s.items()
                   if k not in ("types", "uris", "suites", "components")}
        yield (s.get("types", "").split(), s.get("uris", "").split(),
               s.get("suites", "").split(), s.get("components", "").split(), options)


def machine_entries(root):
    etc = os.path.join(root, "etc/apt")
    files = [os.path.join(etc, "sources.list")]
    files += sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.list")))
    files += sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.sources")))
    for path in files:
        if not os.path.isfile(path):
            continue
        reader = deb822_entries if path.endswith(".sources") else one_line_entries
        for entry in reader(path):
            yield path, entry


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--suite")
    parser.add_argument("--component", default="main")
    parser.add_argument("--root", default="/")
    args = parser.parse_args()
    suite = args.suite or read_os_codename(args.root)
    if not suite:
        print("tools/debian_source.py: the machine's release has no code name in /etc/os-release;"
              " give one with --suite", file=sys.stderr)
        return 1
    for path, (types, uris, suites, components, options) in machine_entries(args.root):
        if not ({"deb", "deb-src"} & set(types)) or suite not in suites:
            continue
        if args.component not in components or not uris:
            continue
        print("# from " + path)
        print("Types: deb-src")
        print("URIs: " + uris[0])
        print("Suites: " + suite)
        print("Components: " + args.component)
        key = options.get("signed-by")
        if key:
            print("Signed-By: " + key.replace("\n", "\n "))
        return 0
    print(f"tools/debian_source.py: no Debian source for '{suite} {args.component}' is configured in"
          " /etc/apt/sources.list or /etc/apt/sources.list.d/; add the release's archive there"
          " (a 'deb' entry is enough: its 'deb-src' is used privately)", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
