// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's tree as a screen reader sees it, written once in tests/accessible_tree.txt (which
// the AT-SPI test reads too), for the tests that check the tree or a control's name.

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/testsdir.h"

namespace testing {

struct AccessibleNode {
    int depth = 0;
    QString control;  // the control's name; "-" for a group that stands for no control
    QString role;     // as QAccessible::Role's key names it
    QString name;
};

// The objects of the tree in the order a depth-first walk meets them; empty when the file
// cannot be read.
inline std::vector<AccessibleNode> AccessibleTree() {
    QFile file(QString::fromUtf8(testing::kTestsDir) + "/accessible_tree.txt");
    std::vector<AccessibleNode> nodes;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return nodes;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList fields = line.split('\t');
        if (line.startsWith('#') || fields.size() != 4) {
            continue;
        }
        nodes.push_back({fields[0].toInt(), fields[1], fields[2], fields[3]});
    }
    return nodes;
}

// The name a screen reader reads for the control; empty for a control not in the tree.
inline QString AccessibleNameOf(const QString& control) {
    for (const AccessibleNode& node : AccessibleTree()) {
        if (node.control == control) {
            return node.name;
        }
    }
    return {};
}

}  // namespace testing
