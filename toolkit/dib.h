// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes the device-independent bitmaps that the built-in pictures and the icon are stored as,
// without going through Qt's image readers and their search for format plugins: a bitmap file
// ("BM" and a BITMAPINFOHEADER) or an icon file (one or more such bitmaps, each with its mask).
// Only uncompressed bitmaps of 1, 4, 8, 24 or 32 bits per pixel are read; anything else gives a
// null image, and the caller falls back on Qt's readers.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace toolkit {

// A bitmap file, as RGB32.
QImage DecodeBitmapFile(const QByteArray& file);

// Every picture of an icon file, as ARGB32 with its mask as the alpha channel; empty when any of
// them cannot be read this way.
std::vector<QImage> DecodeIconFile(const QByteArray& file);

}  // namespace toolkit
