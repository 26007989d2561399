#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw Vostrelle's bitmaps and icon from code.

Every picture the application ships is produced here from geometry and
shading functions, so it can be reviewed, tweaked and regenerated:

    python3 tools/gen_resources.py                 # writes into resources/
    python3 tools/gen_resources.py --out DIR       # writes into DIR
    python3 tools/gen_resources.py --preview DIR   # also writes 8x PNGs

Only the Python standard library is used and nothing depends on the clock,
the locale or a random seed, so every run writes byte-identical files.

Files written:
    up.bmp, down.bmp      30x20, 4 bpp   arrow heads for the speed buttons
    right.bmp, left.bmp   20x30, 4 bpp
    terre.bmp             40x40, 24 bpp  the Earth seen from orbit
    zorlin.bmp            46x45, 24 bpp  the maker's logo
    vostrelle.ico         32x32, 4 bpp   application icon (with mask)
"""

import argparse
import math
import os
import struct
import sys
import zlib

# --------------------------------------------------------------------------
# Colours
# --------------------------------------------------------------------------

# The classic 16-colour palette, in the order every 4-bit picture uses.
PALETTE16 = [
    (0, 0, 0),        # 0  black
    (128, 0, 0),      # 1  maroon
    (0, 128, 0),      # 2  green
    (128, 128, 0),    # 3  olive
    (0, 0, 128),      # 4  navy
    (128, 0, 128),    # 5  purple
    (0, 128, 128),    # 6  teal
    (128, 128, 128),  # 7  grey
    (192, 192, 192),  # 8  silver
    (255, 0, 0),      # 9  red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 fuchsia
    (0, 255, 255),    # 14 aqua
    (255, 255, 255),  # 15 white
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY = range(8)
SILVER, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

NAVY_RGB = PALETTE16[NAVY]
LOGO_BACKGROUND = (212, 208, 200)   # the dialog face colour the logo sits on


# --------------------------------------------------------------------------
# Small maths helpers
# --------------------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    """Linear blend of two colours (tuples of floats), t=0 gives a."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(c, k):
    return tuple(x * k for x in c)


def normalize(v):
    n = math.sqrt(sum(x * x for x in v))
    return tuple(x / n for x in v)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def to_byte(v):
    """Float colour channel (0..255 scale) to an int, rounded half up."""
    return int(math.floor(clamp(v, 0.0, 255.0) + 0.5))


def to_rgb(c):
    return tuple(to_byte(x) for x in c)


def point_in_polygon(x, y, poly):
    """Even-odd rule point test; poly is a list of (x, y) vertices."""
    inside = False
    n = len(poly)
    x0, y0 = poly[n - 1]
    for i in range(n):
        x1, y1 = poly[i]
        if (y1 > y) != (y0 > y):
            xc = x1 + (y - y1) * (x0 - x1) / (y0 - y1)
            if x < xc:
                inside = not inside
        x0, y0 = x1, y1
    return inside


# Deterministic 3-D value noise.  An integer hash gives each lattice point a
# value in [0, 1); values are blended with a smooth curve.  No `random`
# module, so the result does not depend on the interpreter's generator.

def _hash3(ix, iy, iz, seed):
    h = (ix * 374761393 + iy * 668265263 + iz * 2147483647 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0x1000000)


def value_noise(x, y, z, seed):
    ix, iy, iz = math.floor(x), math.floor(y), math.floor(z)
    fx, fy, fz = x - ix, y - iy, z - iz
    ux = fx * fx * (3 - 2 * fx)
    uy = fy * fy * (3 - 2 * fy)
    uz = fz * fz * (3 - 2 * fz)
    acc = 0.0
    for dz in (0, 1):
        wz = uz if dz else 1 - uz
        for dy in (0, 1):
            wy = uy if dy else 1 - uy
            for dx in (0, 1):
                wx = ux if dx else 1 - ux
                acc += wx * wy * wz * _hash3(ix + dx, iy + dy, iz + dz, seed)
    return acc


def fbm(p, seed, octaves=4):
    """Fractal sum of value noise, roughly in [0, 1]."""
    x, y, z = p
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * value_noise(x, y, z, seed + 31 * o)
        norm += amp
        amp *= 0.5
        x, y, z = x * 2.03, y * 2.03, z * 2.03
    return total / norm


def supersample(width, height, shade, n=4):
    """Average an n*n grid of samples per pixel.

    shade(x, y) gets continuous picture coordinates (x to the right, y down,
    pixel (i, j) covering [i, i+1) x [j, j+1)) and returns an RGB float tuple.
    Returns rows (top first) of RGB int tuples.
    """
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            acc = [0.0, 0.0, 0.0]
            for sj in range(n):
                for si in range(n):
                    c = shade(i + (si + 0.5) / n, j + (sj + 0.5) / n)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            row.append(to_rgb(scale(acc, 1.0 / (n * n))))
        rows.append(row)
    return rows


# --------------------------------------------------------------------------
# File encoders
# --------------------------------------------------------------------------

BI_RGB = 0
PIXELS_PER_METRE = 0    # resolution fields are left unset in every file


def _info_header(width, height, bpp, image_size, colours_used):
    """BITMAPINFOHEADER (40 bytes), uncompressed."""
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, BI_RGB,
                       image_size, PIXELS_PER_METRE, PIXELS_PER_METRE,
                       colours_used, 0)


def _palette_bytes():
    """The 16 palette entries as RGBQUADs (blue, green, red, 0)."""
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE16)


def _pack_4bpp(rows):
    """Bottom-up 4-bit pixel rows, left pixel in the high nibble, each row
    padded to a multiple of 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for i in range(0, len(row), 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < len(row) else 0
            line.append((hi << 4) | lo)
        line.extend(b'\0' * (-len(line) % 4))
        out += line
    return bytes(out)


def _pack_1bpp(rows):
    """Bottom-up 1-bit rows, leftmost pixel in the top bit, 4-byte padded."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray((len(row) + 7) // 8)
        for i, bit in enumerate(row):
            if bit:
                line[i // 8] |= 0x80 >> (i % 8)
        line.extend(b'\0' * (-len(line) % 4))
        out += line
    return bytes(out)


def _pack_24bpp(rows):
    """Bottom-up BGR rows, 4-byte padded."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line.extend(b'\0' * (-len(line) % 4))
        out += line
    return bytes(out)


def _bmp_file(width, height, bpp, colours_used, palette, pixels):
    offset = 14 + 40 + len(palette)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return (file_header + _info_header(width, height, bpp, len(pixels), colours_used)
            + palette + pixels)


def encode_bmp4(rows):
    """rows: top-first lists of palette indices."""
    return _bmp_file(len(rows[0]), len(rows), 4, 16, _palette_bytes(), _pack_4bpp(rows))


def encode_bmp24(rows):
    """rows: top-first lists of (r, g, b)."""
    return _bmp_file(len(rows[0]), len(rows), 24, 0, b'', _pack_24bpp(rows))


def encode_ico4(rows, transparent):
    """One-image .ico: 4-bit colour (XOR) bitmap plus 1-bit AND mask.

    rows: top-first palette indices; transparent: same shape, True where the
    desktop should show through.  Transparent pixels are stored as black in
    the colour bitmap so the AND/XOR composition leaves the background alone.
    """
    h, w = len(rows), len(rows[0])
    colour = [[BLACK if t else c for c, t in zip(r, tr)] for r, tr in zip(rows, transparent)]
    xor = _pack_4bpp(colour)
    mask = _pack_1bpp(transparent)
    # In an icon the header's height covers colour and mask stacked.
    image = _info_header(w, 2 * h, 4, len(xor) + len(mask), 16) + _palette_bytes() + xor + mask
    icondir = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', w % 256, h % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def encode_png(rows):
    """Minimal truecolour PNG, used only for the enlarged review previews."""
    h, w = len(rows), len(rows[0])
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data
                + struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF))

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


# --------------------------------------------------------------------------
# Arrow heads (up / down / right / left)
# --------------------------------------------------------------------------
#
# Each arrow is a yellow triangle with a one-pixel black outline on a silver
# face.  It is drawn line by line from the tip to the base: line i covers
# the cells lo(i)..hi(i) across the arrow.  The outline is the first and
# last cell of each line (plus the cells of any sideways jump wider than one
# cell, so the edge stays connected), and the base line is solid black.
# Because each line widens by at most one cell per side, the slanted edges
# come out as clean one-pixel staircases.

def _round_half_up(x):
    return int(math.floor(x + 0.5))


def triangle_lines(lengthwise, across, spans):
    """Grid[line][cell] of an arrow head, tip at line 0, base at the last.

    spans[i] = (lo, hi) inclusive extent of line i.
    """
    grid = [[SILVER] * across for _ in range(lengthwise)]
    for i, (lo, hi) in enumerate(spans):
        line = grid[i]
        for c in range(lo, hi + 1):
            line[c] = YELLOW
        line[lo] = line[hi] = BLACK
        if i > 0:
            plo, phi = spans[i - 1]
            for c in range(lo, plo):        # bridge a jump on the near edge
                line[c] = BLACK
            for c in range(phi + 1, hi + 1):  # ... and on the far edge
                line[c] = BLACK
    for c in range(spans[-1][0], spans[-1][1] + 1):
        grid[-1][c] = BLACK
    return grid


def arrow_up():
    """30x20: tip at columns 14-15 of the top row, base = the bottom row.

    Each side steps out 14 columns over the 19 rows below the tip.
    """
    rows, cols = 20, 30
    spans = []
    for r in range(rows):
        k = _round_half_up(14.0 * r / (rows - 1))
        spans.append((14 - k, 15 + k))
    return triangle_lines(rows, cols, spans)


def mirror_vertical(grid):
    return [list(row) for row in reversed(grid)]


def rotate_clockwise(grid):
    """Quarter turn clockwise: the old top row becomes the new right column."""
    h = len(grid)
    w = len(grid[0])
    return [[grid[h - 1 - x][y] for x in range(h)] for y in range(w)]


def transpose(grid):
    return [list(col) for col in zip(*grid)]


def arrow_left():
    """20x30, pointing left, drawn on its own rather than mirrored.

    The tip sits at rows 13-14 of the left column and the base is the whole
    right column, so the tip is half a row above the base's middle.  The
    upper edge therefore climbs 13 rows over the 19 columns and the lower
    edge drops 15: two slightly different staircases that still read as a
    symmetric arrow head.
    """
    cols, rows = 20, 30
    spans = []
    for c in range(cols):
        t = c / float(cols - 1)
        spans.append((13 - _round_half_up(13.0 * t), 14 + _round_half_up(15.0 * t)))
    # Drawn with columns as lines, then turned so rows are rows again.
    return transpose(triangle_lines(cols, rows, spans))


# --------------------------------------------------------------------------
# The Earth (terre.bmp)
# --------------------------------------------------------------------------
#
# An orthographic view of the globe centred over Africa.  Land masses are
# coarse outlines in (longitude, latitude) degrees; at 40 pixels only the
# large shapes matter.  The surface colour is chosen from a few climate
# zones, clouds come from fractal noise concentrated in the equatorial and
# mid-latitude belts, and the sphere is lit from the upper left with a faint
# blue haze toward the limb.

VIEW_LAT, VIEW_LON = 8.0, 14.0   # point of the globe facing the viewer

CONTINENTS = {
    'africa': [
        (-6, 36), (10, 37.5), (11, 33.5), (20, 31), (25, 32), (32, 31.5),
        (34, 28), (35, 24), (37.5, 18.5), (39.5, 15), (43, 12), (51, 12),
        (51, 10), (48, 5), (42, -1), (40, -5), (39.5, -10), (40.5, -15),
        (35, -22), (33, -26), (32, -29), (28, -33), (20, -35), (18, -32),
        (15, -27), (12, -18), (13, -12), (12, -5), (9, -1), (9.5, 4),
        (6, 4.3), (3, 6.3), (-2, 5), (-8, 4.5), (-12, 7.5), (-15, 11),
        (-17, 14.5), (-16, 20), (-13, 27), (-10, 30), (-9.5, 32.5),
    ],
    'madagascar': [
        (44, -25), (47, -25.5), (50.5, -15.5), (49.5, -12), (44.5, -16),
        (43.5, -22),
    ],
    'arabia': [
        (34.5, 28), (35.5, 33), (36, 36.5), (42, 37), (48, 30), (50, 27),
        (52, 24), (56, 26), (57, 23), (59.5, 22.5), (55, 17), (52, 16),
        (45, 13), (43, 13), (42, 16), (39, 22), (37, 25),
    ],
    'europe': [
        (-9, 37), (-9.5, 43), (-2, 43.5), (-1.5, 46.5), (-4.5, 48.5),
        (2, 51), (5, 53), (8, 54), (8, 57), (10, 57.5), (10.5, 54.5),
        (14, 54), (20, 54.5), (22, 57), (24, 59.5), (30, 60), (40, 65),
        (46, 56), (46, 47), (40, 47), (37, 47), (33, 45), (30, 46),
        (28, 43), (28, 41), (26, 40.5), (23, 38), (21, 38), (19.5, 42),
        (15, 45.5), (13.5, 45.5), (12.5, 44), (16, 41.5), (18.5, 40),
        (16, 38), (15.5, 40), (12, 42), (10, 44), (7, 43.5), (3, 43),
        (3, 42), (0, 39), (-2, 36.7), (-5.5, 36),
    ],
    'scandinavia': [
        (5, 62), (6, 58), (11, 59), (12, 56), (16, 56), (19, 60),
        (22, 65), (25, 65.5), (30, 70), (25, 71), (15, 69),
    ],
    'britain': [
        (-5.5, 50), (1.5, 51), (1.5, 53), (-3, 56), (-2, 57.5), (-5, 58.6),
        (-6, 56), (-3, 54.5), (-4.5, 52),
    ],
    'asia': [
        (26, 40), (29, 41.2), (35, 42), (41, 41.5), (46, 47), (45, 60),
        (60, 70), (70, 73), (100, 78), (170, 70), (140, 60), (130, 45),
        (125, 40), (120, 30), (110, 20), (100, 14), (95, 17), (90, 22),
        (87, 21), (80, 15), (80, 10), (77, 8), (73, 16), (70, 21),
        (67, 24.5), (62, 25), (56, 27), (50, 30), (48, 30), (42, 37),
        (36, 36.5), (30, 36.5), (27, 37),
    ],
    'south_america': [
        (-35, -5), (-35, -8), (-39, -13), (-40, -20), (-42, -23),
        (-48, -26), (-48, -28), (-53, -34), (-58, -34.5), (-57, -38),
        (-62, -39), (-65, -42), (-65, -45), (-68, -50), (-69, -52),
        (-68, -55), (-72, -54), (-75, -50), (-74, -42), (-72, -30),
        (-71, -18), (-76, -14), (-81, -6), (-80, 1), (-78, 7), (-77, 9),
        (-72, 12), (-62, 11), (-60, 8), (-52, 5), (-50, 0), (-45, -1.5),
        (-40, -3),
    ],
    'north_america': [
        (-77, 8), (-83, 10), (-87, 15), (-88, 21), (-90, 21), (-97, 22),
        (-97, 27), (-94, 29.5), (-89, 30), (-84, 30), (-82, 27), (-80, 25),
        (-81, 31), (-76, 35), (-74, 40), (-70, 42), (-66, 44), (-60, 46),
        (-55, 52), (-60, 55), (-64, 60), (-70, 62), (-78, 62), (-80, 70),
        (-100, 72), (-120, 70), (-130, 60), (-125, 40), (-115, 30),
        (-105, 20), (-95, 16), (-85, 12),
    ],
    'greenland': [
        (-45, 60), (-40, 65), (-22, 70), (-18, 77), (-30, 83), (-55, 82),
        (-70, 78), (-55, 70), (-53, 66),
    ],
}

OCEAN_DEEP = (10, 38, 105)
OCEAN_SHALLOW = (24, 72, 150)
DESERT = (206, 176, 120)
SAVANNA = (128, 124, 64)
FOREST = (42, 92, 36)
TEMPERATE = (88, 118, 56)
TUNDRA = (112, 108, 84)
ICE = (236, 240, 246)
CLOUD = (250, 251, 255)
HAZE = (120, 170, 255)

EARTH_LIGHT = normalize((-0.42, 0.45, 0.79))   # view space: x right, y up, z out


def _gauss(x, centre, width):
    return math.exp(-((x - centre) / width) ** 2)


def _box(x, lo, hi, soft):
    """1 inside [lo, hi], easing to 0 over `soft` outside."""
    return smoothstep(lo - soft, lo, x) * (1.0 - smoothstep(hi, hi + soft, x))


def is_land(lon, lat):
    if lat < -70.0:              # Antarctica
        return True
    for poly in CONTINENTS.values():
        if point_in_polygon(lon, lat, poly):
            return True
    return False


def land_colour(lon, lat, p):
    """Surface colour of land from rough climate zones plus some noise."""
    n = fbm((p[0] * 6, p[1] * 6, p[2] * 6), seed=7, octaves=3) - 0.5
    if lat < -68 or lat > 74 or (lon < -20 and lat > 60):
        return ICE
    # Dry belts: Sahara and Arabia, the Kalahari, Patagonia's lee.
    dry = (_gauss(lat, 23, 9) * _box(lon, -17, 62, 6)
           + 0.45 * _gauss(lat, -25, 6) * _box(lon, 14, 26, 4)
           + 0.6 * _box(lat, 32, 45, 5) * _box(lon, 50, 75, 6)
           + 0.5 * _gauss(lat, -42, 6) * _box(lon, -70, -62, 3))
    wet = _gauss(lat, 0, 9) + 0.5 * _gauss(lat, -8, 10) * _box(lon, -75, -35, 5)
    dry = clamp(dry + 0.6 * n)
    wet = clamp(wet - 0.5 * n)
    if abs(lat) > 40:
        base = mix(TEMPERATE, TUNDRA, smoothstep(52, 68, abs(lat)))
    else:
        base = mix(SAVANNA, FOREST, wet)
    return mix(base, DESERT, smoothstep(0.25, 0.7, dry))


def cloud_cover(lat, p):
    """Cloud opacity 0..1: dense near the equator and at 40-65 degrees,
    thin over the subtropical deserts."""
    n = fbm((p[0] * 6.5 + 11, p[1] * 6.5, p[2] * 6.5), seed=23, octaves=4)
    belt = (0.12 * _gauss(lat, 4, 7)
            + 0.14 * _gauss(abs(lat), 50, 12)
            - 0.16 * _gauss(abs(lat), 24, 9))
    return 0.92 * smoothstep(0.55, 0.72, n + belt)


def earth_surface(lon, lat):
    la, lo = math.radians(lat), math.radians(lon)
    p = (math.cos(la) * math.cos(lo), math.cos(la) * math.sin(lo), math.sin(la))
    # A little domain warp so coastlines do not look like straight polygons.
    wx = (fbm((p[0] * 8, p[1] * 8, p[2] * 8), seed=3, octaves=2) - 0.5) * 3.0
    wy = (fbm((p[0] * 8 + 5, p[1] * 8, p[2] * 8), seed=5, octaves=2) - 0.5) * 3.0
    land = is_land(lon + wx, lat + wy)
    if land:
        colour = land_colour(lon, lat, p)
    else:
        depth = fbm((p[0] * 3, p[1] * 3, p[2] * 3), seed=13, octaves=2)
        colour = mix(OCEAN_SHALLOW, OCEAN_DEEP, smoothstep(0.3, 0.65, depth))
    return colour, land, cloud_cover(lat, p)


def earth_sample(x, y, size=40):
    radius = size / 2.0
    sx = (x - radius) / radius
    sy = (radius - y) / radius
    r2 = sx * sx + sy * sy
    if r2 >= 1.0:
        return NAVY_RGB
    sz = math.sqrt(1.0 - r2)
    # Orthographic projection, inverted: view-space point -> latitude/longitude.
    p0, l0 = math.radians(VIEW_LAT), math.radians(VIEW_LON)
    lat = math.degrees(math.asin(clamp(sz * math.sin(p0) + sy * math.cos(p0), -1, 1)))
    lon = VIEW_LON + math.degrees(math.atan2(sx, sz * math.cos(p0) - sy * math.sin(p0)))
    if lon > 180:
        lon -= 360
    colour, land, cloud = earth_surface(lon, lat)

    normal = (sx, sy, sz)
    diffuse = max(0.0, dot(normal, EARTH_LIGHT))
    light = 0.22 + 0.88 * diffuse
    lit = scale(mix(colour, CLOUD, cloud), light)
    if not land:
        # Sun glint on open water, dimmed by cloud.
        half = normalize((EARTH_LIGHT[0], EARTH_LIGHT[1], EARTH_LIGHT[2] + 1.0))
        glint = max(0.0, dot(normal, half)) ** 24 * 0.35 * (1.0 - cloud)
        lit = mix(lit, (255, 255, 255), glint)
    # Atmospheric haze thickening toward the limb.
    rim = (1.0 - sz) ** 2.2
    return mix(lit, scale(HAZE, 0.35 + 0.75 * diffuse), 0.55 * rim)


def draw_earth(size=40):
    return supersample(size, size, lambda x, y: earth_sample(x, y, size), n=4)


# --------------------------------------------------------------------------
# The maker's logo (zorlin.bmp)
# --------------------------------------------------------------------------
#
# A glossy grey ball lit from the upper left, with a bold "Z" printed on its
# front.  The letter is laid out in longitude/latitude on the ball, so it
# curves slightly with the surface, and it takes the same lighting (darker
# toward the limb, catching the glossy highlight) as the ball itself.

LOGO_W, LOGO_H = 46, 45
LOGO_CX, LOGO_CY, LOGO_R = 22.0, 21.8, 21.2   # ball centre and radius, pixels
SHADOW_DX, SHADOW_DY = 1.2, 1.4             # soft contact shadow offset
LOGO_LIGHT = normalize((-0.62, 0.66, 0.42))
LOGO_BOUNCE = normalize((0.6, -0.7, 0.2))

BALL_GREY = (182, 184, 190)
LETTER_GREY = (34, 34, 40)

# The "Z" as one polygon, in radians of (longitude, latitude) on the ball,
# drawn on a unit box and then sized and nudged a little below and right of
# centre so the highlight falls on bare ball above its top-left corner.
Z_UNIT = [
    (-0.96, 1.0), (0.96, 1.0), (0.96, 0.63), (-0.31, -0.62),
    (1.0, -0.62), (1.0, -1.0), (-1.0, -1.0), (-1.0, -0.64),
    (0.27, 0.62), (-0.96, 0.62),
]
Z_SIZE, Z_SHIFT = 0.45, (0.04, -0.05)
Z_SHAPE = [(x * Z_SIZE + Z_SHIFT[0], y * Z_SIZE + Z_SHIFT[1]) for x, y in Z_UNIT]


def logo_sample(x, y):
    sx = (x - LOGO_CX) / LOGO_R
    sy = (LOGO_CY - y) / LOGO_R
    r2 = sx * sx + sy * sy
    if r2 >= 1.0:
        # Background, darkened a little by the ball's soft shadow.
        dx = (x - LOGO_CX - SHADOW_DX) / LOGO_R
        dy = (y - LOGO_CY - SHADOW_DY) / LOGO_R
        d = math.sqrt(dx * dx + dy * dy)
        shadow = 0.28 * (1.0 - smoothstep(0.9, 1.0, d))
        return scale(LOGO_BACKGROUND, 1.0 - shadow)
    sz = math.sqrt(1.0 - r2)
    normal = (sx, sy, sz)
    lon = math.atan2(sx, sz)
    lat = math.asin(sy)
    on_letter = point_in_polygon(lon, lat, Z_SHAPE)

    diffuse = max(0.0, dot(normal, LOGO_LIGHT))
    half = normalize((LOGO_LIGHT[0], LOGO_LIGHT[1], LOGO_LIGHT[2] + 1.0))
    shine = max(0.0, dot(normal, half)) ** 40
    base = LETTER_GREY if on_letter else BALL_GREY
    # Weak bounce light from below right keeps the shadow side round.
    bounce = max(0.0, dot(normal, LOGO_BOUNCE))
    colour = scale(base, 0.3 + 0.8 * diffuse + 0.16 * bounce * bounce)
    # Broad sheen plus a tight hot spot; the glossy print reflects it too.
    colour = mix(colour, (255, 255, 255), clamp(0.9 * shine + 0.12 * diffuse ** 6))
    # Darken the very edge so the ball separates from the background.
    colour = scale(colour, 1.0 - 0.25 * (1.0 - sz) ** 3)
    return colour


def draw_logo():
    rows = supersample(LOGO_W, LOGO_H, logo_sample, n=4)
    # The last column is clipped when the logo is shown.  The ball and its
    # shadow end inside column 44; this only guards against later tweaks.
    for row in rows:
        row[-1] = LOGO_BACKGROUND
    return rows


# --------------------------------------------------------------------------
# Application icon (vostrelle.ico)
# --------------------------------------------------------------------------
#
# A satellite seen diagonally.  The parts are laid out on the pixel grid
# turned by 45 degrees: for pixel (i, j), a = i - j grows along the body
# toward the upper right and b = i + j - 31 grows across it toward the lower
# right.  Both are integers (of opposite parity), and a step of 2 in either
# is one diagonal pixel, so straight edges in (a, b) come out as clean
# one-pixel diagonals.  Every pixel is classified by the part it belongs to;
# pixels of a part that touch another part or empty space are drawn as
# black outline.

ICON = 32

BODY_A, BODY_B = 8, 5          # red body: |a| <= 8, |b| <= 5
BODY_SHADE_B = 3               # b from which the body is in shadow
CAP_A, CAP_B = 12, 4           # aqua end caps up to |a| = 12, a little narrower
STRUT_B = 8                    # struts join body and panels up to |b| = 8
PANEL_B = 23                   # solar panels: 8 <= |b| <= 23 ...
PANEL_A = 6                    # ... and |a| <= 6
PANEL_RIBS = (13, 18)          # |b| of the black grid lines across each panel
STALK_A = 16                   # dish stalk from the upper cap to a = 16
DISH_A, DISH_HA, DISH_HB = 20.0, 4.2, 7.6   # dish: ellipse centre and half-axes
BOWL_A, BOWL_HA, BOWL_HB = 20.8, 2.6, 5.2   # its shaded hollow, nearer the rim


def icon_part(a, b):
    """Name of the satellite part at grid point (a, b), or None."""
    aa, ab = abs(a), abs(b)
    if aa <= BODY_A and ab <= BODY_B:
        return 'body'
    if aa <= CAP_A and ab <= CAP_B:
        return 'cap'
    if STRUT_B <= ab <= PANEL_B and aa <= PANEL_A:
        return 'panel'
    if BODY_B < ab < STRUT_B and aa <= 1:
        return 'strut'
    # The dish, seen at a slant: an ellipse wider across the stalk than
    # along it.
    if ((a - BOWL_A) / BOWL_HA) ** 2 + (b / BOWL_HB) ** 2 <= 1.0:
        return 'bowl'
    if ((a - DISH_A) / DISH_HA) ** 2 + (b / DISH_HB) ** 2 <= 1.0:
        return 'dish'
    if CAP_A < a <= STALK_A and ab <= 1:
        return 'stalk'
    return None


def panel_grid_line(a, b):
    """Black grid lines dividing each panel into cells: one lengthwise down
    the middle and two across."""
    return a == 0 or abs(b) in PANEL_RIBS


PART_COLOUR = {'body': RED, 'cap': AQUA, 'panel': YELLOW, 'strut': GREY,
               'dish': YELLOW, 'bowl': OLIVE, 'stalk': GREY}


def draw_icon():
    def part_at(i, j):
        if 0 <= i < ICON and 0 <= j < ICON:
            return icon_part(i - j, i + j - (ICON - 1))
        return None

    colours, transparent = [], []
    for j in range(ICON):
        crow, trow = [], []
        for i in range(ICON):
            part = part_at(i, j)
            if part is None:
                crow.append(BLACK)
                trow.append(True)
                continue
            trow.append(False)
            around = [part_at(i + di, j + dj)
                      for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            # Struts and stalk are thin: outline them only against space.
            # The hollow of the dish is shading on the dish, not a part of
            # its own, so no line runs between the two.
            thin = part in ('strut', 'stalk', 'bowl')
            edge = any(o is None or (o != part and not thin and o != 'bowl')
                       for o in around)
            if edge:
                crow.append(BLACK)
            elif part == 'panel' and panel_grid_line(i - j, i + j - (ICON - 1)):
                crow.append(BLACK)
            elif part == 'body' and i + j - (ICON - 1) >= BODY_SHADE_B:
                crow.append(MAROON)     # the body's shadowed lower-right flank
            elif part == 'cap' and i + j - (ICON - 1) >= BODY_SHADE_B:
                crow.append(TEAL)
            else:
                crow.append(PART_COLOUR[part])
        colours.append(crow)
        transparent.append(trow)
    return colours, transparent


# --------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------

def build_all():
    """Return {file name: bytes} plus preview pictures {name: RGB rows}."""
    up = arrow_up()
    arrows = {
        'up': up,
        'down': mirror_vertical(up),
        'right': rotate_clockwise(up),
        'left': arrow_left(),
    }
    earth = draw_earth()
    logo = draw_logo()
    icon, icon_clear = draw_icon()

    files = {name + '.bmp': encode_bmp4(grid) for name, grid in arrows.items()}
    files['terre.bmp'] = encode_bmp24(earth)
    files['zorlin.bmp'] = encode_bmp24(logo)
    files['vostrelle.ico'] = encode_ico4(icon, icon_clear)

    previews = {name: [[PALETTE16[c] for c in row] for row in grid]
                for name, grid in arrows.items()}
    previews['terre'] = earth
    previews['zorlin'] = logo
    # Transparent icon pixels shown over a checkerboard.
    previews['vostrelle'] = [
        [((200, 200, 200) if (i // 4 + j // 4) % 2 else (150, 150, 150)) if clear
         else PALETTE16[c] for i, (c, clear) in enumerate(zip(row, crow))]
        for j, (row, crow) in enumerate(zip(icon, icon_clear))]
    return files, previews


def enlarge(rows, factor):
    out = []
    for row in rows:
        big = [px for px in row for _ in range(factor)]
        out.extend([big] * factor)
    return out


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--out', default=os.path.join(here, os.pardir, 'resources'),
                        help='folder to write the pictures into (default: resources/)')
    parser.add_argument('--preview', metavar='DIR',
                        help='also write enlarged PNG previews into DIR')
    parser.add_argument('--scale', type=int, default=8, help='preview enlargement')
    args = parser.parse_args(argv)

    files, previews = build_all()
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    for name in sorted(files):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(files[name])
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for name in sorted(previews):
            with open(os.path.join(args.preview, name + '.png'), 'wb') as f:
                f.write(encode_png(enlarge(previews[name], args.scale)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
