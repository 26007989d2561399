// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/display.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/control.h"
#include "toolkit/frameclock.h"

namespace toolkit {

DisplaySync::DisplaySync() = default;

DisplaySync::~DisplaySync() = default;

void DisplaySync::Schedule(TControl* control) {
    // A control that waits already has its refresh coming, or waits for its window to be exposed.
    if (control->scheduled_) {
        return;
    }
    control->scheduled_ = true;
    pending_.push_back(control);
    if (!due_ && !Unseen(control)) {
        Want();
    }
}

void DisplaySync::Want() {
    due_ = true;
    if (frames_) {
        frames_->WantRefresh();
    }
}

bool DisplaySync::Unseen(const TControl* control) {
    const QWidget* top = control->Widget()->window();
    const QWindow* window = top->windowHandle();
    return window && top->isVisible() && !window->isExposed();
}

void DisplaySync::Forget(TControl* control) {
    if (control->scheduled_) {
        pending_.erase(std::remove(pending_.begin(), pending_.end(), control), pending_.end());
        control->scheduled_ = false;
    }
}

void DisplaySync::Flush() {
    due_ = false;
    const bool wasFlushing = flushing_;
    flushing_ = true;
    // A sync may schedule others (a host that starts or stops painting its overlays has them
    // synced again): they are synced in the same refresh, in a further pass over what came. Each
    // pass works on the list as it was taken, so that nothing a sync does changes it underneath.
    std::vector<TControl*> unseen;
    for (int pass = 0; pass < 4 && !pending_.empty(); ++pass) {
        controls_.clear();
        controls_.swap(pending_);
        for (TControl* c : controls_) {
            if (Unseen(c)) {
                unseen.push_back(c);  // synced when its window is exposed, scheduled till then
            } else {
                c->scheduled_ = false;
                c->Sync();
            }
        }
    }
    controls_.clear();
    flushing_ = wasFlushing;
    const bool more = !pending_.empty();  // for the next one
    pending_.insert(pending_.end(), unseen.begin(), unseen.end());
    if (more) {
        Want();
    }
}

}  // namespace toolkit
