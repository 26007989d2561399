// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/frameextents.h"

namespace toolkit {

namespace {
// How long the window waits before it is first shown for the window manager to say what frame it
// will have; a window manager that has not answered by then has its frame fitted once the window
// is on the screen.
constexpr std::chrono::milliseconds kFrameAnswerTime(200);
}  // namespace

Placement::Placement(QWidget* window, std::function<void()> show)
    : window_(window), show_(std::move(show)) {
    answerTime_.setSingleShot(true);
    answerTime_.callOnTimeout(this, [this] { Handle(Input::AnswerTimedOut); });
}

Placement::~Placement() = default;

void Placement::Show(QSize outer, QSize contents) {
    switch (state_) {
        case State::Unshown:
            break;
        case State::AwaitingAnswer:
            return;  // shown when the answer comes
        case State::AwaitingExposure:
        case State::AwaitingFrame:
        case State::Settled:
            show_();
            return;
    }
    outer_ = outer;
    contents_ = contents;
    QWindow* handle = window_->windowHandle();
    if (!handle) {
        // No platform window to watch: placed for no frame, and left as it is.
        PlaceFor(QMargins());
        state_ = State::Settled;
        show_();
        return;
    }
    frameWatch_ = std::make_unique<FrameWatch>(handle, [this] { Handle(Input::FramePublished); });
    // By the first exposure the window system has put its frame around the window, or is doing so
    // (on X11 the window manager publishes the frame's extents and moves the window into its
    // frame; on Wayland Qt makes its own decorations), which it may not have done when the window
    // was placed. The window is watched until the placement has settled.
    handle->installEventFilter(this);
    // On X11 the window manager is asked for the frame it will put around the window, so that the
    // window is placed for its frame before it is first mapped. The window is shown when the
    // answer comes, from the event loop.
    if (!frameWatch_->Frame() && frameWatch_->Request()) {
        state_ = State::AwaitingAnswer;
        answerTime_.start(kFrameAnswerTime);
        return;
    }
    ShowPlaced();
}

bool Placement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Expose:
            if (static_cast<QWindow*>(watched)->isExposed()) {
                Handle(Input::Exposed);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Handle(Input::MovedOrResized);
            break;
        default:
            break;
    }
    if (state_ == State::Settled) {
        watched->removeEventFilter(this);
    }
    return false;
}

void Placement::Handle(Input input) {
    switch (state_) {
        case State::Unshown:
        case State::Settled:
            return;
        case State::AwaitingAnswer:
            if (input == Input::FramePublished || input == Input::AnswerTimedOut) {
                ShowPlaced();
            }
            return;
        case State::AwaitingExposure:
            if (input == Input::Exposed) {
                state_ = State::AwaitingFrame;
                FitOrWait();
            }
            return;
        case State::AwaitingFrame:
            if (input != Input::AnswerTimedOut) {
                FitOrWait();
            }
            return;
    }
}

void Placement::ShowPlaced() {
    answerTime_.stop();
    // Placed for the frame known now; one not known yet (on X11, with a window manager that has
    // not answered) is taken for none, and the window fitted to it once it is known.
    PlaceFor(frameWatch_->Frame().value_or(QMargins()));
    state_ = State::AwaitingExposure;
    show_();
}

void Placement::FitOrWait() {
    // Fitted at most once, and only if the frame is not the one the window was placed for: every
    // later move, resize, maximise or restore is the user's or the window system's and is left as
    // it is.
    const std::optional<QMargins> frame = frameWatch_->Frame();
    if (!frame) {
        return;  // fitted when the window manager publishes the frame
    }
    if (*frame == placedFor_ || window_->windowState() != Qt::WindowNoState) {
        state_ = State::Settled;
        return;
    }
    // Only a window still where it was put is fitted. On its way into the window manager's frame
    // it may be elsewhere for a moment (and is fitted as it arrives); one that the user has moved
    // or resized before its frame was known stays as the user left it.
    if (const std::optional<QRect> now = frameWatch_->ClientGeometry(); now && *now != placedAt_) {
        return;
    }
    state_ = State::Settled;
    PlaceFor(*frame);
}

void Placement::PlaceFor(const QMargins& frame) {
    placedFor_ = frame;
    // The outer size where the frame leaves the client area room for the contents; where it does
    // not (a tall caption bar, say), the client area the contents need, so that the window opens
    // without scroll bars, and the outer size that much larger.
    const QSize client(
        std::max({outer_.width() - frame.left() - frame.right(), contents_.width(), 1}),
        std::max({outer_.height() - frame.top() - frame.bottom(), contents_.height(), 1}));
    const QSize outerSize = client.grownBy(frame);
    QPoint outer(0, 0);
    if (const QScreen* screen =
            window_->screen() ? window_->screen() : QGuiApplication::primaryScreen()) {
        // Centred on the screen's work area, each way where it fits; where it is larger, its
        // frame starts at the area's edge, so that its title bar is on the screen, within reach
        // (and its close box, where it is no wider than the area).
        const QRect area = screen->availableGeometry();
        outer = QPoint(area.left() + std::max((area.width() - outerSize.width()) / 2, 0),
                       area.top() + std::max((area.height() - outerSize.height()) / 2, 0));
    }
    // The client area's geometry, worked out from the frame here: Qt's own idea of the frame
    // lags behind the window system's until the window has been moved or resized once.
    placedAt_ = QRect(outer + QPoint(frame.left(), frame.top()), client);
    window_->setGeometry(placedAt_);
}

}  // namespace toolkit
