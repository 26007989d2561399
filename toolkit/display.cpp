// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/display.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/form.h"

namespace toolkit {

// Qt's Wayland platform delivers a window's update request when the compositor's frame callback
// comes, right after it has shown the last frame the program sent.
bool DisplaySync::PacedByCompositor() {
    static const bool paced = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return paced;
}

std::chrono::nanoseconds DisplaySync::FramePeriod() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 60.0;
    const auto period = std::chrono::nanoseconds(
        static_cast<long long>(1e9 / std::clamp<qreal>(rate > 1.0 ? rate : 60.0, 20.0, 250.0)));
    return period;
}

// Runs the refresh, or the pacing clock's frame, when an update request the display made of a
// window comes, and keeps that request from the window's widget, which would repaint all of
// itself for it.
class DisplaySync::FrameWatch : public QObject {
public:
    explicit FrameWatch(DisplaySync* display) : display_(display) {}

    // Asks `window` for an update request at the compositor's next frame, once till it comes.
    void Request(QWindow* window) {
        if (std::find(requested_.begin(), requested_.end(), window) != requested_.end()) {
            return;
        }
        window->installEventFilter(this);
        requested_.push_back(window);
        // A window that goes before its request comes is forgotten with it.
        QObject::connect(window, &QObject::destroyed, this, [this](QObject* gone) {
            requested_.erase(std::remove(requested_.begin(), requested_.end(), gone),
                             requested_.end());
        });
        window->requestUpdate();
    }

    // What the next frame runs in place of the refresh.
    std::function<void()> frame;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) {
            return false;
        }
        const auto at = std::find(requested_.begin(), requested_.end(), watched);
        if (at == requested_.end()) {
            return false;
        }
        requested_.erase(at);
        watched->removeEventFilter(this);
        QObject::disconnect(watched, &QObject::destroyed, this, nullptr);
        if (frame) {
            const std::function<void()> run = std::move(frame);
            frame = nullptr;
            run();
        } else {
            display_->Flush();
        }
        return true;
    }

private:
    DisplaySync* display_;
    std::vector<QObject*> requested_;
};

DisplaySync::DisplaySync() : frame_(std::make_unique<QTimer>()) {
    frame_->setSingleShot(true);
    frame_->setTimerType(Qt::PreciseTimer);
    QObject::connect(frame_.get(), &QTimer::timeout, [this] { Flush(); });
}

DisplaySync::~DisplaySync() = default;

void DisplaySync::Schedule(TControl* control) {
    // A control that waits already has its refresh coming, or waits for its window to be exposed.
    if (control->scheduled_) {
        return;
    }
    control->scheduled_ = true;
    pending_.push_back(control);
    if (!due_ && !Unseen(control)) {
        Due(control);
    }
}

void DisplaySync::Due(const TControl* control) {
    due_ = true;
    if (paced_) {
        return;  // the pacing clock's next wakeup runs it
    }
    if (PacedByCompositor()) {
        if (QWindow* window = control->Widget()->window()->windowHandle()) {
            if (!frameWatch_) {
                frameWatch_ = std::make_unique<FrameWatch>(this);
            }
            frameWatch_->Request(window);
            return;
        }
    }
    frame_->start(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(FramePeriod()).count()));
}

void DisplaySync::SetPaced(bool on) {
    if (on == paced_) {
        return;
    }
    paced_ = on;
    if (on) {
        frame_->stop();
        return;
    }
    // What waits for the clock's next wakeup is brought by the display's own means instead.
    if (due_) {
        due_ = false;
        for (const TControl* c : pending_) {
            if (!Unseen(c)) {
                Due(c);
                break;
            }
        }
    }
}

bool DisplaySync::RequestFrame(std::function<void()> frame) {
    if (!PacedByCompositor() || !Application || !Application->MainForm()) {
        return false;
    }
    QWindow* window = Application->MainForm()->Widget()->windowHandle();
    if (!window) {
        return false;
    }
    if (!frameWatch_) {
        frameWatch_ = std::make_unique<FrameWatch>(this);
    }
    frameWatch_->frame = std::move(frame);
    frameWatch_->Request(window);
    return true;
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
    frame_->stop();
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
    const TControl* more = pending_.empty() ? nullptr : pending_.front();  // for the next one
    pending_.insert(pending_.end(), unseen.begin(), unseen.end());
    if (more) {
        Due(more);
    }
}

}  // namespace toolkit
