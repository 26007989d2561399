#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>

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
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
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
