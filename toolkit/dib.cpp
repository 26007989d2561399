// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dib.h"

#include <cstdint>
#include <cstring>

namespace toolkit {
namespace {

// Turns the bytes of an uncompressed bitmap or icon file into images. The two entry points check
// the file's signature and find where each bitmap header starts; the shared decoder then checks
// that header against the size of the data and converts the pixels row by row. The byte readers
// check no bounds, so callers compare offsets with the data size first. Failure is reported as a
// null image or an empty list.
std::uint32_t U32(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The bitmap whose BITMAPINFOHEADER starts at `header` in `d`, its pixels at `bits` (or right
// after the colour table when `bits` is negative). An icon's bitmap is twice as high as its
// picture, the AND mask (1 bit per pixel) following the colours; with `mask` set, the mask
// becomes the alpha channel.
QImage Decode(const QByteArray& d, qsizetype header, qsizetype bits, bool mask) {
    if (header < 0 || header + 40 > d.size() || U32(d, header) < 40) {
        return {};
    }
    const auto width = static_cast<std::int32_t>(U32(d, header + 4));
    auto height = static_cast<std::int32_t>(U32(d, header + 8));
    const int depth = U16(d, header + 14);
    const std::uint32_t compression = U32(d, header + 16);
    std::uint32_t colours = U32(d, header + 32);
    // Halved before the sign is looked at: a stored height of 64 means a picture 32 rows high.
    if (mask) {
        height /= 2;
    }
    const bool topDown = height < 0;
    if (topDown) {
        height = -height;
    }
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || compression != 0 ||
        !(depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32)) {
        return {};
    }
    // A count of zero, or one too large for the depth, means the full table, so the loop below
    // never passes the 256 palette entries.
    if (depth <= 8 && (colours == 0 || colours > (1u << depth))) {
        colours = 1u << depth;
    } else if (depth > 8) {
        colours = 0;
    }
    // The header gives its own length, so one longer than 40 bytes is stepped over whole.
    const qsizetype table = header + U32(d, header);
    if (table + 4 * static_cast<qsizetype>(colours) > d.size()) {
        return {};
    }
    QRgb palette[256] = {};
    for (std::uint32_t i = 0; i < colours; ++i) {
        const qsizetype at = table + 4 * i;
        // Entries are stored blue, green, red, then a byte that is ignored.
        palette[i] = qRgb(static_cast<unsigned char>(d[at + 2]),
                          static_cast<unsigned char>(d[at + 1]), static_cast<unsigned char>(d[at]));
    }
    if (bits < 0) {
        bits = table + 4 * static_cast<qsizetype>(colours);
    }
    // Rows are padded to whole 32-bit units: 17 pixels at 24 bits take 408 bits, hence 13 units or
    // 52 bytes.
    const qsizetype stride = ((static_cast<qsizetype>(width) * depth + 31) / 32) * 4;
    const qsizetype maskStride = ((static_cast<qsizetype>(width) + 31) / 32) * 4;
    // The loops below read without checks, so this total must cover every colour and mask row.
    const qsizetype needed = bits + stride * height + (mask ? maskStride * height : 0);
    if (bits < 0 || needed > d.size()) {
        return {};
    }
    QImage image(width, height, mask ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto* data = reinterpret_cast<const unsigned char*>(d.constData());
    for (int row = 0; row < height; ++row) {
        // A positive height means the bottom row is stored first.
        const int y = topDown ? row : height - 1 - row;
        const unsigned char* in = data + bits + stride * row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (depth) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
                    out[x] = palette[(in[x / 8] >> (7 - x % 8)) & 1];
                    break;
                case 4:
                    out[x] = palette[(in[x / 2] >> (x % 2 ? 0 : 4)) & 15];
                    break;
                case 8:
                    out[x] = palette[in[x]];
                    break;
                case 24:
                    out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                    break;
                default:
                    // The fourth byte is skipped; transparency comes from the mask alone.
                    out[x] = qRgb(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
                    break;
            }
        }
        if (mask) {
            const unsigned char* m = data + bits + stride * height + maskStride * row;
            for (int x = 0; x < width; ++x) {
                if ((m[x / 8] >> (7 - x % 8)) & 1) {
                    out[x] = 0;  // transparent
                }
            }
        }
    }
    return image;
}

}  // namespace

QImage DecodeBitmapFile(const QByteArray& file) {
    // 54 bytes are the 14-byte file header and the 40-byte bitmap header.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') {
        return {};
    }
    return Decode(file, 14, U32(file, 10), false);
}

std::vector<QImage> DecodeIconFile(const QByteArray& file) {
    if (file.size() < 6 || U16(file, 0) != 0 || U16(file, 2) != 1) {
        return {};
    }
    const int count = U16(file, 4);
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        // Directory entries of 16 bytes follow the 6-byte header, so entry 2 starts at byte 38.
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > file.size()) {
            return {};
        }
        // Only the bitmap's offset is taken from the entry; size and depth come from the bitmap's
        // own header.
        const qsizetype offset = U32(file, entry + 12);
        QImage image = Decode(file, offset, -1, true);
        if (image.isNull()) {
            return {};
        }
        images.push_back(std::move(image));
    }
    return images;
}

}  // namespace toolkit
