#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the built Windows program back from its file: a 64-bit x86 GUI program whose resources
carry the application icon, byte for byte as resources/vostrelle.ico, a version record of the
project's version with the program's facts in its texts, and the application manifest. The
resources are taken out with icoutils' wrestool.

Usage: tst_windows_exe.py WRESTOOL PROGRAM.exe ICON.ico VERSION [NAME=TEXT...]
(each NAME=TEXT a text the version record must hold, as FileDescription=...).
"""
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

RT_ICON = 3
RT_VERSION = 16
RT_GROUP_ICON = 14
RT_MANIFEST = 24

# The manifest's name spaces, and Windows 10's (and 11's) compatibility id.
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def check_headers(exe):
    with open(exe, "rb") as f:
        data = f.read(4096)
    if data[:2] != b"MZ":
        fail("not an MZ executable")
    (pe,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        fail("no PE header")
    (machine,) = struct.unpack_from("<H", data, pe + 4)
    if machine != 0x8664:
        fail(f"machine 0x{machine:04x}, not x86-64 (0x8664)")
    optional = pe + 24
    (magic,) = struct.unpack_from("<H", data, optional)
    if magic != 0x20B:
        fail(f"optional header magic 0x{magic:x}, not PE32+")
    (subsystem,) = struct.unpack_from("<H", data, optional + 68)
    if subsystem != 2:
        fail(f"subsystem {subsystem}, not the Windows GUI (2): a console would open beside it")


def resource(wrestool, exe, kind, raw):
    args = [wrestool, "-x"] + f"--type={kind}".split() + (["-R"] if raw else []) + [exe]
    out = subprocess.run(args, check=True, capture_output=True).stdout
    if not out:
        fail(f"no resource of type {kind}")
    return out


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO block: {name: value}."""
    values = {}

    def walk(offset, end):
        while offset + 6 <= end:
            length, value_length, kind = struct.unpack_from("<HHH", block, offset)
            if length == 0:
                break
            key_at = offset + 6
            key_end = key_at
            while block[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = block[key_at:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            if kind == 1 and value_length:
                text = block[value_at:value_at + 2 * value_length].decode("utf-16-le")
                values[key] = text.rstrip("\0")
            else:
                children = value_at + (value_length if kind == 0 else 2 * value_length)
                walk((children + 3) & ~3, offset + length)
            offset = (offset + length + 3) & ~3

    (length,) = struct.unpack_from("<H", block, 0)
    (value_length,) = struct.unpack_from("<H", block, 2)
    key_end = 6 + len("VS_VERSION_INFO\0") * 2
    fixed_at = (key_end + 3) & ~3
    walk((fixed_at + value_length + 3) & ~3, length)
    return fixed_at, values


def check_version(wrestool, exe, version, texts):
    block = resource(wrestool, exe, RT_VERSION, raw=True)
    if block[6:6 + 30].decode("utf-16-le", "replace") != "VS_VERSION_INFO":
        fail("the version resource is not a VS_VERSION_INFO record")
    fixed_at, strings = version_strings(block)
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from(
        "<6I", block, fixed_at)
    if signature != 0xFEEF04BD:
        fail("the version record has no fixed file information")
    parts = [int(p) for p in version.split(".")]
    parts += [0] * (4 - len(parts))
    want_ms, want_ls = (parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3]
    if (file_ms, file_ls) != (want_ms, want_ls) or (product_ms, product_ls) != (want_ms, want_ls):
        fail(f"fixed file and product versions are {file_ms:08x}{file_ls:08x} and "
             f"{product_ms:08x}{product_ls:08x}, not {version}")
    want = {"FileVersion": version, "ProductVersion": version, **texts}
    for name, text in want.items():
        if strings.get(name) != text:
            fail(f"{name} is {strings.get(name)!r}, not {text!r} (strings: {strings})")
    empty = [name for name, text in strings.items() if not text]
    if empty:
        fail(f"empty texts in the version record: {empty}")


def check_manifest(wrestool, exe, version):
    """The manifest Windows applies at start: one, as resource 1, of the program's version, run
    as the user who starts it, for Windows 10 and 11, aware of each monitor's DPI."""
    listing = subprocess.run([wrestool, "-l", f"--type={RT_MANIFEST}", exe], check=True,
                             capture_output=True, text=True).stdout
    names = [line for line in listing.splitlines() if line.strip()]
    if len(names) != 1 or "--name=1 " not in names[0] + " ":
        fail(f"not one manifest as resource 1: {names}")
    text = resource(wrestool, exe, RT_MANIFEST, raw=True)
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        fail(f"the manifest is not well-formed XML: {e}")
    if root.tag != f"{{{ASM_V1}}}assembly":
        fail(f"the manifest's root is {root.tag}, not an assembly")
    identity = root.find(f"{{{ASM_V1}}}assemblyIdentity")
    if identity is None or identity.get("version") != version or \
            identity.get("processorArchitecture") != "amd64":
        fail("the manifest's identity is not the program's version for amd64")
    level = root.find(f".//{{{ASM_V3}}}requestedExecutionLevel")
    if level is None or level.get("level") != "asInvoker" or level.get("uiAccess") != "false":
        fail("the manifest does not run the program as the invoker, without UI access")
    systems = {e.get("Id") for e in root.iter(f"{{{COMPATIBILITY}}}supportedOS")}
    if WINDOWS_10 not in systems:
        fail(f"the manifest names no Windows 10 and 11 (supportedOS: {sorted(systems)})")
    awareness = root.find(f".//{{{SETTINGS_2016}}}dpiAwareness")
    aware = root.find(f".//{{{SETTINGS_2005}}}dpiAware")
    if awareness is None or [w.strip() for w in awareness.text.split(",")][0] != "PerMonitorV2":
        fail("the manifest's DPI awareness is not per-monitor v2 first")
    if aware is None or aware.text.strip().lower() != "true/pm":
        fail("the manifest gives older Windows no per-monitor DPI awareness (dpiAware true/pm)")


def check_icon(wrestool, exe, icon):
    """The icon group MAINICON and its images are the .ico's header and images, read raw from the
    resources (wrestool's own rebuilding of an .ico pads it)."""
    group = resource(wrestool, exe, f"{RT_GROUP_ICON} --name=MAINICON", raw=True)
    with open(icon, "rb") as f:
        want = f.read()
    (count,) = struct.unpack_from("<H", want, 4)
    if group[:6] != want[:6] or len(group) != 6 + 14 * count:
        fail(f"the icon group is not {icon}'s header ({count} images)")
    for n in range(count):
        entry = want[6 + 16 * n:6 + 16 * n + 12]
        size, offset = struct.unpack_from("<II", want, 6 + 16 * n + 8)
        got = group[6 + 14 * n:6 + 14 * n + 14]
        if got[:12] != entry:
            fail(f"the icon group's entry {n} is not {icon}'s")
        (image_id,) = struct.unpack_from("<H", got, 12)
        image = resource(wrestool, exe, f"{RT_ICON} --name={image_id}", raw=True)
        if image != want[offset:offset + size]:
            fail(f"icon image {image_id} ({len(image)} bytes) is not {icon}'s image {n} "
                 f"({size} bytes)")


def main():
    wrestool, exe, icon, version = sys.argv[1:5]
    texts = dict(arg.split("=", 1) for arg in sys.argv[5:])
    check_headers(exe)
    check_version(wrestool, exe, version, texts)
    check_manifest(wrestool, exe, version)
    check_icon(wrestool, exe, icon)
    print(f"{exe}: x86-64 GUI program, version {version} with {sorted(texts)}, manifest, "
          f"icon as {icon}")


if __name__ == "__main__":
    main()
