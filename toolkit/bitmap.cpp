// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitmap.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <map>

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
    // The pictures are bitmap files, which QtGui reads itself. Named as such, and with the
    // search of every image plugin for another reader of it left out, no plugin is loaded.
    QImageReader reader(it->second, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage loaded = reader.read();
    if (loaded.isNull()) {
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
