// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/progressbar.h"

#include <QProgressBar>
#include <algorithm>

#include "toolkit/stillstyle.h"

namespace toolkit {
namespace {
// A gauge partly full keeps its look without the native style's endless glow.
class GaugeWidget : public QProgressBar {
public:
    explicit GaugeWidget(QWidget* parent) : QProgressBar(parent) {}

protected:
    bool event(QEvent* event) override {
        if (IsEndlessStyleFrame(*this, *event)) {
            event->ignore();
            return true;
        }
        return QProgressBar::event(event);
    }
};
}  // namespace

TProgressBar::TProgressBar(TWinControl* parent, std::string name)
    : TWinControl(parent, std::move(name), new GaugeWidget(parent->ClientWidget())) {
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setTextVisible(false);
    bar->setOrientation(Qt::Horizontal);
    bar->setFocusPolicy(Qt::NoFocus);
    Apply();
}

void TProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    Apply();
}

void TProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    Apply();
}

TAccessibleState TProgressBar::AccessibleState() const {
    TAccessibleState state = TWinControl::AccessibleState();
    state.ReadOnly = true;
    return state;
}

void TProgressBar::Apply() {
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setRange(min_, max_);
    bar->setValue(position_);
    // Qt repaints a bar without text only for changes of a whole chunk or more; a gauge shows
    // every unit.
    bar->update();
}

}  // namespace toolkit
