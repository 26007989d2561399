// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/stillstyle.h"

#include <QAbstractAnimation>
#include <cstring>

namespace toolkit {
namespace {
// The classes of Qt's Windows styles whose animations repeat without end. Qt gives a widget's
// style animation the widget as its parent, and keeps one running at a time for each widget.
constexpr const char* kEndless[] = {"QWindowsVistaPulse", "QProgressStyleAnimation"};
}  // namespace

bool IsEndlessStyleFrame(const QWidget& widget, const QEvent& event) {
    if (event.type() != QEvent::StyleAnimationUpdate) {
        return false;
    }
    for (const QObject* child : widget.children()) {
        const auto* animation = qobject_cast<const QAbstractAnimation*>(child);
        if (animation == nullptr || animation->state() != QAbstractAnimation::Running) {
            continue;
        }
        const char* name = animation->metaObject()->className();
        for (const char* endless : kEndless) {
            if (std::strcmp(name, endless) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace toolkit
