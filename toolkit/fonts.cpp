// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <map>

#include "platform/machinefonts.h"

namespace toolkit {
namespace {

// Qt's font database is one per process, and so is what was registered in it.
std::map<std::string, QString>& Families() {
    static std::map<std::string, QString> families;
    return families;
}

std::map<std::string, QString>& RegisteredFiles() {
    static std::map<std::string, QString> files;
    return files;
}

// The family of a built-in file, registered on first use; empty if the file cannot be read.
QString Register(const std::string& file) {
    auto& files = RegisteredFiles();
    const auto known = files.find(file);
    if (known != files.end()) {
        return known->second;
    }
    QString family;
    const QString path = QString::fromStdString(file);
    const QResource resource(path);
    // A font built into the program is read where it lies, in the program's own memory, which
    // stays for as long as the program runs; a file elsewhere is read into a copy.
    const int id = resource.isValid() && resource.data() &&
                           resource.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(
                             QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     static_cast<qsizetype>(resource.size())))
                       : QFontDatabase::addApplicationFont(path);
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            family = families.front();
        }
    }
    files.emplace(file, family);
    return family;
}

}  // namespace

void RegisterFontFaces(const std::vector<TFontFace>& faces) {
    HideMachineFonts();
    for (const TFontFace& face : faces) {
        for (const std::string& file : face.Files) {
            const QString family = Register(file);
            if (!family.isEmpty()) {
                Families().emplace(face.Name, family);
            }
        }
    }
}

QString FamilyFor(const std::string& name) {
    const auto& families = Families();
    const auto found = families.find(name);
    return found != families.end() ? found->second : QString::fromStdString(name);
}

}  // namespace toolkit
