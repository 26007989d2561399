# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The X screen as the Python end-to-end tests read it back, through Xlib."""

import ctypes


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage."""

    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads pixels of the X screen, where the program draws what AT-SPI does not tell."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display")
        self.root = self.x.XDefaultRootWindow(self.display)

    def grab(self, area):
        """The area (x, y, width, height) as it shows: its rows of 32-bit pixels, and the length
        of a row in bytes."""
        x, y, w, h = area
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x.XGetImage(self.display, self.root, x, y, w, h, all_planes, z_pixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.byte_order != 0:
                raise RuntimeError("expected 32-bit little-endian pixels")
            return ctypes.string_at(im.data, im.bytes_per_line * h), im.bytes_per_line
        finally:
            # The image's data and the structure; XDestroyImage is a macro.
            self.x.XFree(image.contents.data)
            self.x.XFree(image)

    def points(self, area, rgb):
        """The pixels of the area (x, y, width, height) that have the colour."""
        data, stride = self.grab(area)
        w, h = area[2], area[3]
        found = set()
        for j in range(h):
            row = memoryview(data)[j * stride:j * stride + 4 * w]
            found.update((i, j) for i, p in enumerate(row.cast("I")) if p & 0xFFFFFF == rgb)
        return found
