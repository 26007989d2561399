// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Built-in fonts. A layout names the faces of its design; the program carries font files that
// draw them, so that its texts are the same pixels whatever fonts the machine has.

#include <QString>
#include <string>
#include <vector>

namespace toolkit {

// A face as the layout names it, and the built-in font files (resource paths, one per style)
// that draw it.
struct TFontFace {
    std::string Name;
    std::vector<std::string> Files;
};

// Registers the files of each face with Qt's font database, once per process; from then on every
// font of the layout that names the face is drawn with them. The program's texts are drawn with
// the fonts it carries alone: from the first registration on, the machine's fonts are hidden from
// Qt (where Qt finds fonts through fontconfig), so that none of them is read or listed. A face
// none of whose files can be read is drawn with the closest registered font.
void RegisterFontFaces(const std::vector<TFontFace>& faces);

// The family that draws the face `name`: the built-in one registered for it, or else `name`.
QString FamilyFor(const std::string& name);

}  // namespace toolkit
