#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Render the application icon as PNGs for the desktop's hicolor icon theme.

The icon is 32x32 pixel art (resources/vostrelle.ico, 16 colours with a
transparency mask). The theme wants it at fixed sizes; each size here is a
whole multiple of 32 and is made by repeating every pixel, never by
smoothing, so the larger icons are the same picture with bigger pixels.
Sizes in between (48x48) are left to the desktop, which takes the nearest.

    python3 tools/render_icons.py              # writes packaging/icons/
    python3 tools/render_icons.py --out DIR    # writes DIR/hicolor/...
    python3 tools/render_icons.py --check      # committed files up to date?

Only the standard library is used and the output depends on nothing but
the icon, so every run writes the same files.
"""

import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ICON_FILE = os.path.join(ROOT, 'resources', 'vostrelle.ico')
OUT_DIR = os.path.join(ROOT, 'packaging', 'icons')

APP_ID = 'io.sourceforge.vostrelle'
SOURCE_SIZE = 32
SIZES = (32, 64, 128, 256)


def icon_path(size):
    """Where an icon of this size lives, relative to the output folder."""
    return os.path.join('hicolor', '%dx%d' % (size, size), 'apps', APP_ID + '.png')


# --------------------------------------------------------------------------
# Reading the .ico
# --------------------------------------------------------------------------

class BadIcon(Exception):
    pass


def read_ico(data, size=SOURCE_SIZE):
    """The size x size image of an .ico as top-first rows of (r, g, b, a).

    Handles the classic layout: a BITMAPINFOHEADER, a palette, the colour
    (XOR) bitmap and the 1-bit AND mask, both bottom-up with rows padded to
    four bytes. A set mask bit makes the pixel transparent.
    """
    if len(data) < 6:
        raise BadIcon('too short for an icon directory')
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved != 0 or kind != 1:
        raise BadIcon('not an icon file')
    for k in range(count):
        w, h, _, _, _, _, length, offset = struct.unpack_from('<BBBBHHII', data, 6 + 16 * k)
        if (w or 256) == size and (h or 256) == size:
            return _read_dib(data[offset:offset + length], size)
    raise BadIcon('no %dx%d image in the icon' % (size, size))


def _read_dib(dib, size):
    if dib[:8] == b'\x89PNG\r\n\x1a\n':
        raise BadIcon('PNG-compressed icon images are not handled')
    (header, width, height, _, bpp, compression, _, _, _, used, _) = \
        struct.unpack_from('<IiiHHIIiiII', dib, 0)
    if header != 40 or width != size or height != 2 * size or compression != 0:
        raise BadIcon('unexpected bitmap header')
    if bpp not in (1, 4, 8):
        raise BadIcon('%d bits per pixel is not handled' % bpp)
    colours = used or (1 << bpp)
    palette = [tuple(dib[40 + 4 * i + c] for c in (2, 1, 0)) for i in range(colours)]
    at = 40 + 4 * colours
    xor_stride = (size * bpp + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    mask_at = at + xor_stride * size
    if len(dib) < mask_at + and_stride * size:
        raise BadIcon('truncated bitmap')

    rows = []
    for y in range(size):
        line = size - 1 - y                       # bitmaps are stored bottom-up
        xor = dib[at + line * xor_stride:at + (line + 1) * xor_stride]
        mask = dib[mask_at + line * and_stride:mask_at + (line + 1) * and_stride]
        row = []
        for x in range(size):
            bit = x * bpp
            index = (xor[bit // 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1)
            if mask[x // 8] & (0x80 >> (x % 8)):
                row.append((0, 0, 0, 0))
            else:
                if index >= colours:
                    raise BadIcon('pixel outside the palette')
                row.append(palette[index] + (255,))
        rows.append(row)
    return rows


# --------------------------------------------------------------------------
# Writing PNGs
# --------------------------------------------------------------------------

def enlarge(rows, factor):
    """Every pixel repeated factor times across and down."""
    out = []
    for row in rows:
        wide = [px for px in row for _ in range(factor)]
        out.extend([wide] * factor)
    return out


def _chunk(kind, body):
    return (struct.pack('>I', len(body)) + kind + body
            + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff))


def encode_png(rows):
    """8-bit RGBA PNG with no filtering and no ancillary chunks."""
    h, w = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)
    return (b'\x89PNG\r\n\x1a\n'
            + _chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + _chunk(b'IDAT', zlib.compress(raw, 9))
            + _chunk(b'IEND', b''))


def png_parts(data):
    """A PNG's chunks as (kind, body) with the image data inflated, so that
    two files can be compared whatever deflate implementation wrote them."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    parts, idat, at = [], b'', 8
    while at < len(data):
        length, = struct.unpack_from('>I', data, at)
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b'IDAT':
            idat += body
        else:
            parts.append((kind, body))
        at += 12 + length
    parts.append((b'IDAT', zlib.decompress(idat)))
    return parts


def render(ico_bytes):
    """{relative path: PNG bytes} for every size."""
    rows = read_ico(ico_bytes)
    return {icon_path(size): encode_png(enlarge(rows, size // SOURCE_SIZE)) for size in SIZES}


def write(files, out_dir):
    for rel, data in files.items():
        path = os.path.join(out_dir, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)


def check(files, out_dir):
    """Problems with the files in out_dir compared with a fresh rendering."""
    problems = []
    on_disk = set()
    for dirpath, _, names in os.walk(out_dir):
        for name in names:
            on_disk.add(os.path.relpath(os.path.join(dirpath, name), out_dir))
    for rel in sorted(on_disk - set(files)):
        problems.append('%s: not made by the renderer' % rel)
    for rel, data in sorted(files.items()):
        path = os.path.join(out_dir, rel)
        if not os.path.exists(path):
            problems.append('%s: missing' % rel)
            continue
        with open(path, 'rb') as f:
            committed = f.read()
        if committed == data:
            continue
        try:
            same = png_parts(committed) == png_parts(data)
        except (ValueError, zlib.error, struct.error):
            same = False
        if not same:
            problems.append('%s: differs from what the renderer makes' % rel)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--icon', default=ICON_FILE, help='the .ico to render')
    parser.add_argument('--out', default=OUT_DIR, help='folder to write (or check)')
    parser.add_argument('--check', action='store_true',
                        help='compare the folder with a fresh rendering instead of writing it')
    args = parser.parse_args()

    with open(args.icon, 'rb') as f:
        files = render(f.read())
    if args.check:
        problems = check(files, args.out)
        for p in problems:
            print('FAIL ' + p)
        if problems:
            print('Run python3 tools/render_icons.py to make them again.')
            return 1
        print('ok   %d icons up to date' % len(files))
        return 0
    write(files, args.out)
    for rel in sorted(files):
        print(os.path.join(args.out, rel))
    return 0


if __name__ == '__main__':
    sys.exit(main())
