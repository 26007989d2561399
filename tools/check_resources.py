#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the committed pictures in resources/.

Parses the BMP and ICO files byte by byte (standard library only) and checks
the facts the application relies on: sizes, bit depths, palette order,
layout of the arrow heads, the Earth and logo framing, the icon's mask, and
that tools/gen_resources.py still regenerates every file byte for byte.

Prints one line per group of checks and exits non-zero on the first failing
group.  Works from any working directory.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
RESOURCES = os.path.join(ROOT, 'resources')
GENERATOR = os.path.join(HERE, 'gen_resources.py')

PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, RED, YELLOW, AQUA = 0, 1, 4, 8, 9, 11, 14
NAVY_RGB = (0, 0, 128)
LOGO_BACKGROUND = (212, 208, 200)

FILES = ['up.bmp', 'down.bmp', 'right.bmp', 'left.bmp',
         'terre.bmp', 'zorlin.bmp', 'vostrelle.ico']


class CheckFailed(Exception):
    pass


def require(cond, message):
    if not cond:
        raise CheckFailed(message)


# --------------------------------------------------------------------------
# Parsers
# --------------------------------------------------------------------------

def parse_info_header(data, at):
    """BITMAPINFOHEADER at offset `at`, as a dict."""
    require(len(data) >= at + 40, 'truncated BITMAPINFOHEADER')
    keys = ('size', 'width', 'height', 'planes', 'bpp', 'compression',
            'image_size', 'xppm', 'yppm', 'clr_used', 'clr_important')
    return dict(zip(keys, struct.unpack_from('<IiiHHIIiiII', data, at)))


def parse_palette(data, at, count):
    entries = []
    for k in range(count):
        b, g, r, zero = struct.unpack_from('<BBBB', data, at + 4 * k)
        require(zero == 0, 'palette entry %d has a non-zero reserved byte' % k)
        entries.append((r, g, b))
    return entries


def stride(width, bpp):
    return ((width * bpp + 31) // 32) * 4


def unpack_rows(data, at, width, height, bpp):
    """Bottom-up rows starting at `at`, returned top row first.

    4/1 bpp give palette indices / bits, 24 bpp gives (r, g, b).  Padding
    bytes must be zero so files stay reproducible."""
    line = stride(width, bpp)
    rows = []
    for y in range(height):
        raw = data[at + y * line: at + (y + 1) * line]
        require(len(raw) == line, 'pixel data truncated')
        used = (width * bpp + 7) // 8
        require(all(c == 0 for c in raw[used:]), 'non-zero row padding')
        if bpp == 24:
            row = [(raw[3 * x + 2], raw[3 * x + 1], raw[3 * x]) for x in range(width)]
        elif bpp == 4:
            row = [(raw[x // 2] >> (4 if x % 2 == 0 else 0)) & 0xF for x in range(width)]
        elif bpp == 1:
            row = [(raw[x // 8] >> (7 - x % 8)) & 1 for x in range(width)]
        else:
            raise CheckFailed('unexpected bit depth %d' % bpp)
        rows.append(row)
    rows.reverse()
    return rows


def parse_bmp(path):
    with open(path, 'rb') as f:
        data = f.read()
    name = os.path.basename(path)
    require(len(data) >= 54, '%s: too short for a BMP' % name)
    magic, file_size, r1, r2, offset = struct.unpack_from('<2sIHHI', data, 0)
    require(magic == b'BM', '%s: no BM signature' % name)
    require(file_size == len(data), '%s: bfSize %d but file is %d bytes'
            % (name, file_size, len(data)))
    require(r1 == 0 and r2 == 0, '%s: reserved header fields not zero' % name)
    h = parse_info_header(data, 14)
    require(h['size'] == 40, '%s: info header is %d bytes, want 40' % (name, h['size']))
    require(h['planes'] == 1, '%s: planes %d' % (name, h['planes']))
    require(h['compression'] == 0, '%s: compressed (BI_RGB expected)' % name)
    require(h['height'] > 0, '%s: rows must be stored bottom-up (positive height)' % name)
    require((h['xppm'], h['yppm']) == (0, 0), '%s: resolution fields should be 0' % name)
    expected_clr = {4: 16, 24: 0}.get(h['bpp'])
    require(expected_clr is not None, '%s: %d bpp' % (name, h['bpp']))
    require(h['clr_used'] == expected_clr, '%s: biClrUsed %d, want %d'
            % (name, h['clr_used'], expected_clr))
    palette = parse_palette(data, 54, 16) if h['bpp'] == 4 else []
    require(offset == 54 + 4 * len(palette), '%s: bfOffBits %d' % (name, offset))
    size = stride(h['width'], h['bpp']) * h['height']
    require(h['image_size'] == size, '%s: biSizeImage %d, want %d' % (name, h['image_size'], size))
    require(len(data) == offset + size, '%s: trailing or missing bytes' % name)
    rows = unpack_rows(data, offset, h['width'], h['height'], h['bpp'])
    return {'width': h['width'], 'height': h['height'], 'bpp': h['bpp'],
            'palette': palette, 'rows': rows}


def parse_ico(path):
    with open(path, 'rb') as f:
        data = f.read()
    require(len(data) >= 22, 'icon too short')
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    require((reserved, kind, count) == (0, 1, 1), 'ICONDIR should be (0, 1, 1), got %r'
            % ((reserved, kind, count),))
    w, h, colours, res, planes, bpp, size, offset = struct.unpack_from('<BBBBHHII', data, 6)
    require((w, h) == (32, 32), 'icon entry is %dx%d' % (w, h))
    require(colours == 16 and res == 0, 'icon entry colour count %d' % colours)
    require(bpp == 4 and planes in (0, 1), 'icon entry: %d planes, %d bpp' % (planes, bpp))
    require(offset == 22 and offset + size == len(data), 'icon entry offset/size wrong')
    hdr = parse_info_header(data, offset)
    require(hdr['size'] == 40, 'icon image header size %d' % hdr['size'])
    require((hdr['width'], hdr['height']) == (32, 64),
            'icon header %dx%d, want 32x64 (colour + mask)' % (hdr['width'], hdr['height']))
    require(hdr['bpp'] == 4 and hdr['planes'] == 1 and hdr['compression'] == 0,
            'icon image must be 4 bpp, 1 plane, uncompressed')
    xor_size, and_size = stride(32, 4) * 32, stride(32, 1) * 32
    require(hdr['image_size'] == xor_size + and_size,
            'icon biSizeImage %d, want %d' % (hdr['image_size'], xor_size + and_size))
    require(hdr['clr_used'] in (0, 16), 'icon biClrUsed %d' % hdr['clr_used'])
    at = offset + 40
    palette = parse_palette(data, at, 16)
    at += 64
    require(len(data) == at + xor_size + and_size, 'icon image size does not add up')
    colour = unpack_rows(data, at, 32, 32, 4)
    mask = unpack_rows(data, at + xor_size, 32, 32, 1)
    return {'palette': palette, 'rows': colour, 'mask': mask}


# --------------------------------------------------------------------------
# Grid helpers
# --------------------------------------------------------------------------

def flip_vertical(g):
    return [list(r) for r in reversed(g)]


def flip_horizontal(g):
    return [list(reversed(r)) for r in g]


def rotate_clockwise(g):
    h = len(g)
    return [[g[h - 1 - x][y] for x in range(h)] for y in range(len(g[0]))]


def transpose(g):
    return [list(c) for c in zip(*g)]


def describe(g):
    legend = {BLACK: '#', SILVER: '.', YELLOW: 'o'}
    return '\n'.join(''.join(legend.get(c, '?') for c in r) for r in g)


def check_arrow_lines(name, lines):
    """lines: the arrow cut into lines from tip (first) to base (last).

    Every line must read silver* black yellow* black silver* (or a black
    run at the tip and base), with the yellow enclosed, and each side may
    move outward by at most one cell per line: a one-pixel staircase."""
    prev = None
    for i, line in enumerate(lines):
        cells = [k for k, c in enumerate(line) if c != SILVER]
        require(cells, '%s: line %d of the triangle is empty' % (name, i))
        lo, hi = cells[0], cells[-1]
        require(cells == list(range(lo, hi + 1)),
                '%s: line %d of the triangle has a gap' % (name, i))
        require(line[lo] == BLACK and line[hi] == BLACK,
                '%s: line %d not closed by black outline' % (name, i))
        if prev is not None:
            plo, phi = prev
            require(plo - 1 <= lo <= plo and phi <= hi <= phi + 1,
                    '%s: edge jumps by more than one pixel at line %d' % (name, i))
            # Interior is yellow; only cells bridging the step are black.
            for k in range(lo + 1, hi):
                want_black = k < plo or k > phi or i == len(lines) - 1
                require((line[k] == BLACK) == want_black,
                        '%s: line %d cell %d should be %s' % (
                            name, i, k, 'black' if want_black else 'yellow'))
        prev = (lo, hi)


# --------------------------------------------------------------------------
# Check groups
# --------------------------------------------------------------------------

def check_formats(bmps):
    for name, w, h, bpp in (('up.bmp', 30, 20, 4), ('down.bmp', 30, 20, 4),
                            ('right.bmp', 20, 30, 4), ('left.bmp', 20, 30, 4),
                            ('terre.bmp', 40, 40, 24), ('zorlin.bmp', 46, 45, 24)):
        b = bmps[name]
        require((b['width'], b['height'], b['bpp']) == (w, h, bpp),
                '%s is %dx%d at %d bpp, want %dx%d at %d bpp'
                % (name, b['width'], b['height'], b['bpp'], w, h, bpp))
        if bpp == 4:
            require(b['palette'] == PALETTE16, '%s: palette is not the standard '
                    '16 colours in order' % name)
    return 'headers, sizes, bit depths, bottom-up BI_RGB layout, palettes'


def check_arrows(bmps):
    up, down, right, left = (bmps[n]['rows'] for n in
                             ('up.bmp', 'down.bmp', 'right.bmp', 'left.bmp'))
    for name, g in (('up', up), ('down', down), ('right', right), ('left', left)):
        used = {c for r in g for c in r}
        require(used == {BLACK, SILVER, YELLOW},
                '%s uses colours %s, want black, silver and yellow only' % (name, sorted(used)))

    # up: tip at columns 14-15 of the top row, base the whole bottom row.
    require(up[0] == [BLACK if x in (14, 15) else SILVER for x in range(30)],
            'up: top row must be silver with black at columns 14 and 15 only\n'
            + describe(up))
    require(all(c == BLACK for c in up[-1]), 'up: bottom row is not all black')
    require(up == flip_horizontal(up), 'up: not symmetric left/right')
    check_arrow_lines('up', up)

    require(down == flip_vertical(up), 'down is not up mirrored top to bottom')
    require(right == rotate_clockwise(up), 'right is not up turned a quarter clockwise')
    require(all(r[0] == BLACK for r in right), 'right: left column not all black')
    require([y for y in range(30) if right[y][-1] == BLACK] == [14, 15],
            'right: tip must be rows 14 and 15 of the right column')

    require(all(r[-1] == BLACK for r in left), 'left: right column (base) not all black')
    require([y for y in range(30) if left[y][0] == BLACK] == [13, 14],
            'left: tip must be rows 13 and 14 of the left column\n' + describe(left))
    require(left != flip_horizontal(right), 'left is just right mirrored')
    check_arrow_lines('left', transpose(left))

    corners = {n: g[-1][0] for n, g in (('up', up), ('right', right),
                                         ('down', down), ('left', left))}
    require(corners == {'up': BLACK, 'right': BLACK, 'down': SILVER, 'left': SILVER},
            'bottom-left pixels: %r' % corners)
    return 'up/down/right/left arrow heads (tips, bases, staircase outline, mirrors)'


def colour_distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def check_earth(bmps):
    rows = bmps['terre.bmp']['rows']
    n = 40
    for x, y in ((0, 0), (n - 1, 0), (0, n - 1), (n - 1, n - 1)):
        require(rows[y][x] == NAVY_RGB, 'terre: corner (%d,%d) is %r, not navy'
                % (x, y, rows[y][x]))
    # Any pixel lying wholly outside the disc of radius 20 is plain navy.
    for y in range(n):
        for x in range(n):
            d = math.hypot(x + 0.5 - 20, y + 0.5 - 20)
            if d > 20 + math.sqrt(0.5):
                require(rows[y][x] == NAVY_RGB, 'terre: (%d,%d) outside the disc '
                        'is %r' % (x, y, rows[y][x]))
    # The disc reaches every edge.
    edges = {'top row': rows[0], 'bottom row': rows[-1],
             'left column': [r[0] for r in rows], 'right column': [r[-1] for r in rows]}
    for label, px in edges.items():
        require(any(colour_distance(p, NAVY_RGB) > 40 for p in px),
                'terre: the disc does not reach the %s' % label)
    # A globe has oceans, land and clouds.
    inside = [rows[y][x] for y in range(n) for x in range(n)
              if math.hypot(x + 0.5 - 20, y + 0.5 - 20) < 18]
    ocean = sum(1 for r, g, b in inside if b > r + 40 and b > g + 15)
    land = sum(1 for r, g, b in inside if (r > b + 20 or g > b + 20) and max(r, g, b) < 235)
    cloud = sum(1 for r, g, b in inside if min(r, g, b) > 170)
    total = float(len(inside))
    require(ocean / total > 0.25, 'terre: too little ocean (%d of %d)' % (ocean, total))
    require(land / total > 0.12, 'terre: too little land (%d of %d)' % (land, total))
    require(cloud / total > 0.025, 'terre: too few clouds (%d of %d)' % (cloud, total))
    return 'terre.bmp globe framing, navy surround, oceans/land/clouds'


def luma(p):
    r, g, b = p
    return 0.299 * r + 0.587 * g + 0.114 * b


def check_logo(bmps):
    rows = bmps['zorlin.bmp']['rows']
    w, h = 46, 45
    require(all(r[w - 1] == LOGO_BACKGROUND for r in rows),
            'zorlin: last column must be background (212,208,200) in every row')
    for x, y in ((0, 0), (44, 0), (0, 44), (44, 44)):
        require(rows[y][x] == LOGO_BACKGROUND, 'zorlin: corner (%d,%d) is %r'
                % (x, y, rows[y][x]))
    # A ball: the centre is covered, the upper left carries a bright
    # highlight, the lower right is shaded darker.
    require(rows[22][22] != LOGO_BACKGROUND, 'zorlin: nothing drawn at the centre')
    upper_left = max(luma(rows[y][x]) for y in range(4, 20) for x in range(4, 20))
    lower_right = [luma(rows[y][x]) for y in range(30, 38) for x in range(30, 38)]
    require(upper_left > 225, 'zorlin: no highlight in the upper left')
    require(max(lower_right) < upper_left - 60, 'zorlin: lower right not shaded')
    # Lettering: a good number of very dark pixels near the middle.
    dark = sum(1 for y in range(10, 35) for x in range(10, 36) if luma(rows[y][x]) < 60)
    require(dark > 60, 'zorlin: no legible dark lettering (%d dark pixels)' % dark)
    return 'zorlin.bmp background, clipped column, shading, lettering'


def check_icon(ico):
    require(ico['palette'] == PALETTE16, 'icon palette is not the standard 16 colours')
    rows, mask = ico['rows'], ico['mask']
    for x, y in ((0, 0), (31, 0), (0, 31), (31, 31)):
        require(mask[y][x] == 1, 'icon: corner (%d,%d) not transparent' % (x, y))
    require(all(mask[y][x] == 0 for y in range(14, 18) for x in range(14, 18)),
            'icon: centre is not opaque')
    for y in range(32):
        for x in range(32):
            if mask[y][x]:
                require(rows[y][x] == BLACK,
                        'icon: transparent pixel (%d,%d) not black in the colour bitmap' % (x, y))
    opaque = {rows[y][x] for y in range(32) for x in range(32) if not mask[y][x]}
    for colour, label in ((RED, 'red body'), (AQUA, 'aqua caps'),
                          (YELLOW, 'yellow panels'), (BLACK, 'black outline')):
        require(colour in opaque, 'icon: no %s' % label)
    # Red body in the middle, yellow panels up-left and down-right.
    require(rows[16][16] in (RED, MAROON), 'icon: body not at the centre')
    quadrant = lambda x0, y0: sum(1 for y in range(y0, y0 + 16) for x in range(x0, x0 + 16)
                                  if rows[y][x] == YELLOW and not mask[y][x])
    require(quadrant(0, 0) > 20 and quadrant(16, 16) > 20,
            'icon: solar panels missing from upper left / lower right')
    return 'vostrelle.ico directory, 32x32 4-bit image, mask, satellite colours'


def check_reproducible():
    with tempfile.TemporaryDirectory() as tmp:
        proc = subprocess.run([sys.executable, GENERATOR, '--out', tmp],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        require(proc.returncode == 0, 'generator failed:\n' + proc.stderr.decode(errors='replace'))
        made = sorted(os.listdir(tmp))
        require(made == sorted(FILES), 'generator wrote %s, want %s' % (made, sorted(FILES)))
        for name in FILES:
            with open(os.path.join(tmp, name), 'rb') as f:
                fresh = f.read()
            with open(os.path.join(RESOURCES, name), 'rb') as f:
                committed = f.read()
            require(fresh == committed, '%s differs from what tools/gen_resources.py '
                    'draws now; rerun it and commit the result' % name)
    return 'generator output byte-identical to resources/'


def main():
    missing = [n for n in FILES if not os.path.isfile(os.path.join(RESOURCES, n))]
    if missing:
        print('FAIL files: missing %s in %s' % (', '.join(missing), RESOURCES))
        return 1
    groups = [
        ('formats', lambda: check_formats(state['bmps'])),
        ('arrows', lambda: check_arrows(state['bmps'])),
        ('earth', lambda: check_earth(state['bmps'])),
        ('logo', lambda: check_logo(state['bmps'])),
        ('icon', lambda: check_icon(parse_ico(os.path.join(RESOURCES, 'vostrelle.ico')))),
        ('reproducible', check_reproducible),
    ]
    state = {}
    try:
        state['bmps'] = {n: parse_bmp(os.path.join(RESOURCES, n))
                         for n in FILES if n.endswith('.bmp')}
    except CheckFailed as e:
        print('FAIL formats: %s' % e)
        return 1
    for label, run in groups:
        try:
            summary = run()
        except CheckFailed as e:
            print('FAIL %s: %s' % (label, e))
            return 1
        print('ok   %s: %s' % (label, summary))
    return 0


if __name__ == '__main__':
    sys.exit(main())
