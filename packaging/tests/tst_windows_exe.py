#!/usr/bin/env python3
"""Reads the built Windows program back from its file: a 64-bit x86 GUI program whose resources
carry the application icon, byte for byte as resources/vostrelle.ico, and a version record of
the project's version. The resources are taken out with icoutils' wrestool.

Usage: tst_windows_exe.py WRESTOOL PROGRAM.exe ICON.ico VERSION
"""
import struct
import subprocess
import sys

RT_VERSION = 16
RT_GROUP_ICON = 14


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
    args = [wrestool, "-x", f"--type={kind}"] + (["-R"] if raw else []) + [exe]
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


def check_version(wrestool, exe, version):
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
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != version:
            fail(f"{name} is {strings.get(name)!r}, not {version!r} (strings: {strings})")


def check_icon(wrestool, exe, icon):
    extracted = resource(wrestool, exe, RT_GROUP_ICON, raw=False)
    with open(icon, "rb") as f:
        want = f.read()
    if extracted != want:
        fail(f"the program's icon ({len(extracted)} bytes) is not {icon} ({len(want)} bytes)")


def main():
    wrestool, exe, icon, version = sys.argv[1:5]
    check_headers(exe)
    check_version(wrestool, exe, version)
    check_icon(wrestool, exe, icon)
    print(f"{exe}: x86-64 GUI program, version {version}, icon as {icon}")


if __name__ == "__main__":
    main()
