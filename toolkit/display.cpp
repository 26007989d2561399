// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/control.h"

namespace toolkit {
namespace {

// One frame of the primary screen, in milliseconds.
int FramePeriod() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 60.0;
    return std::clamp(static_cast<int>(1000.0 / (rate > 1.0 ? rate : 60.0)), 4, 50);
}

}  // namespace

DisplaySync::DisplaySync() : frame_(std::make_unique<QTimer>()) {
    frame_->setSingleShot(true);
    frame_->setTimerType(Qt::PreciseTimer);
    QObject::connect(frame_.get(), &QTimer::timeout, [this] { Flush(); });
}

DisplaySync::~DisplaySync() = default;

void DisplaySync::Schedule(TControl* control) {
    // A control that waits already has its refresh coming, or waits for its window to be exposed.
    if (std::find(pending_.begin(), pending_.end(), control) != pending_.end()) {
        return;
    }
    pending_.push_back(control);
    if (!frame_->isActive() && !Unseen(control)) {
        frame_->start(FramePeriod());
    }
}

bool DisplaySync::Unseen(const TControl* control) {
    const QWidget* top = control->Widget()->window();
    const QWindow* window = top->windowHandle();
    return window && top->isVisible() && !window->isExposed();
}

void DisplaySync::Forget(TControl* control) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), control), pending_.end());
}

void DisplaySync::Flush() {
    frame_->stop();
    // A control's sync never schedules another, but the loop works on the list as it was taken,
    // so that nothing a sync does can change the list under it.
    std::vector<TControl*> controls;
    controls.swap(pending_);
    for (TControl* c : controls) {
        if (Unseen(c)) {
            pending_.push_back(c);  // synced when its window is exposed
        } else {
            c->Sync();
        }
    }
}

}  // namespace toolkit
