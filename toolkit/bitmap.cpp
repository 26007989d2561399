// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitmap.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <map>

#include "toolkit/dib.h"
#include "toolkit/exception.h"

namespace toolkit {
namespace {

// The built-in pictures by lower-case name, found once from the program's resources.
const std::map<QString, QString>& Pictures() {
    static const std::map<QString, QString> pictures = [] {
        std::map<QString, QString> found;
        const QDir dir(":/pictures");
        for (const QString& file : dir.entryList(QDir::Files)) {
            found.emplace(QFileInfo(file).completeBaseName().toLower(), dir.filePath(file));
        }
        return found;
    }();
    return pictures;
}

}  // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;

void TBitmap::LoadFromResourceName(const std::string& name) {
    const auto& pictures = Pictures();
    const auto it = pictures.find(QString::fromStdString(name).toLower());
    if (it == pictures.end()) {
        throw EResNotFound(name);
    }
    // The pictures are plain bitmaps, read here directly; Qt's readers are the fallback.
    QFile file(it->second);
    QImage loaded;
    if (file.open(QIODevice::ReadOnly)) {
        loaded = DecodeBitmapFile(file.readAll());
    }
    if (loaded.isNull() && !loaded.load(it->second)) {
        throw EResNotFound(name);
    }
    *image_ = loaded.convertToFormat(QImage::Format_RGB32);
}

int TBitmap::Width() const {
    return image_->width();
}
int TBitmap::Height() const {
    return image_->height();
}
bool TBitmap::Empty() const {
    return image_->isNull();
}

TColor TBitmap::Pixel(int x, int y) const {
    if (!image_->valid(x, y)) {
        return clBlack;
    }
    return image_->pixel(x, y) & 0xFFFFFF;
}

void TBitmap::Assign(const TBitmap& other) {
    *image_ = other.Image().copy();
}

}  // namespace toolkit
