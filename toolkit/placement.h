// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first placement of a top-level window, and its fitting to the frame that the window system
// puts around it: one object that holds the whole course from the first show until the window's
// place and size are the user's.

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

namespace toolkit {

class FrameWatch;

// Places a window so that its outer frame has a given size (or its client area the size its
// contents need, whichever is larger), centred on the screen's available area; a window larger
// than that area has the top-left corner of its frame at the area's (each way it is larger), so
// that its title bar can be reached (and its close box, where it is no wider than the area).
//
// The frame that the window is placed for comes from platform/frameextents.h. On X11 a window
// manager that offers it is asked for the frame before the window is first shown, and the window
// is shown when the answer comes or after kFrameAnswerTime without one. A window manager that
// does not answer publishes the frame only as it manages the window, before or after the window's
// first exposure: the window is fitted to it then, once the window is exposed and the frame is
// known, and only while the window is where it was put (on its way into the frame it may be
// elsewhere for a moment, so each move looks again). A window the user has moved or resized
// before that stays as the user left it; after the fit every move, resize, maximise or restore is
// the user's.
class Placement : public QObject {
public:
    // Places `window`, a top-level widget whose platform window may not exist yet; `show` shows
    // it (and whatever the owner does as it shows).
    Placement(QWidget* window, std::function<void()> show);
    ~Placement() override;
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // Shows the window. The first time, it is placed for an outer size of `outer` and a client
    // area of at least `contents`, shown when its frame is known or the time for an answer has
    // passed; while that answer is awaited, nothing more happens; later, it is shown as it is.
    void Show(QSize outer, QSize contents);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the first placement stands.
    enum class State {
        Unshown,           // not shown yet
        AwaitingAnswer,    // the window manager has been asked for the frame; shown at its answer
        AwaitingExposure,  // shown, placed for the frame known then; not on the screen yet
        AwaitingFrame,  // on the screen; fitted once its frame is known and it is where it was put
        Settled,        // placed and fitted, or left as the user put it: its place is the user's
    };
    // What moves the placement on.
    enum class Input {
        Exposed,         // the window has been exposed on the screen
        MovedOrResized,  // the window has been moved or resized, by anyone
        FramePublished,  // the window manager has published (or answered with) the frame
        AnswerTimedOut,  // the window manager has let the time for an answer pass
    };
    void Handle(Input input);

    // Places the window for the frame known now (none where it is not known yet), shows it, and
    // awaits its exposure where the frame may yet change.
    void ShowPlaced();
    // Fits the window to its frame once the frame is known, if the window is still where it was
    // put; settles the placement once it has been fitted or need not be.
    void FitOrWait();
    // Sizes the client area so that the outer frame, as `frame` surrounds it, has the outer size
    // (or the client area the contents' size, whichever is larger), and centres that frame on the
    // screen's available area, or puts its top-left corner there where it is larger.
    void PlaceFor(const QMargins& frame);

    QWidget* window_;
    std::function<void()> show_;
    std::unique_ptr<FrameWatch> frameWatch_;
    QTimer answerTime_;  // how long the window manager may take to say what frame it will put
    State state_ = State::Unshown;
    QSize outer_;         // the outer size asked for
    QSize contents_;      // the least client area
    QMargins placedFor_;  // the frame that the window's place and size were worked out for
    QRect placedAt_;      // the client area's place and size as they were set
};

}  // namespace toolkit
