// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs at most once per screen frame. While a clock ticks faster than the frames, the clock
// paces the display (toolkit/timer.cpp): once a frame it runs the ticks due, then the refresh, and
// the display asks for nothing of its own. Otherwise the refresh comes by itself: where the window
// system paces the frames (Wayland), as the compositor's frame callback comes, so that the program
// sends one frame for each the compositor shows; elsewhere, a frame after the first change, by a
// timer of its own. The application owns the one display of the program.
//
// Nothing is synced for a window that is shown but cannot be seen (unmapped, minimised): its
// controls wait, keeping their state, and are synced when the window is exposed again, before it
// is painted, so that it paints once with everything that changed meanwhile.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace toolkit {

class TControl;

class DisplaySync {
public:
    DisplaySync();
    ~DisplaySync();
    DisplaySync(const DisplaySync&) = delete;
    DisplaySync& operator=(const DisplaySync&) = delete;

    // Marks a control as changed; it is synced at the next refresh.
    void Schedule(TControl* control);
    // Forgets a control that is being freed.
    void Forget(TControl* control);
    // Syncs every changed control now, but those of windows that are shown and cannot be seen.
    void Flush();

    // Whether a refresh runs now: what it does (a widget's new text told to a screen reader, say)
    // is no event of the loop.
    bool Flushing() const { return flushing_; }

    // For the clock that paces the frames: while `on`, the refresh waits for the clock's
    // wakeups, which run it. Off, the display brings the changes that wait itself again.
    void SetPaced(bool on);
    bool Paced() const { return paced_; }
    // Where the compositor paces the frames: asks the main window for the compositor's next frame
    // and calls `frame` when it comes, in place of the refresh (once; a later call replaces the
    // function). False where the window system paces nothing, or no window is there to ask.
    bool RequestFrame(std::function<void()> frame);

    // One frame of the primary screen (its refresh period); and whether the compositor paces
    // the frames.
    static std::chrono::nanoseconds FramePeriod();
    static bool PacedByCompositor();

    // Whether `control` lies in a window that is shown but cannot be seen.
    static bool Unseen(const TControl* control);

private:
    // A refresh falls due one frame from now (or at the compositor's next frame) for `control`
    // and the others that wait and can be seen.
    void Due(const TControl* control);
    class FrameWatch;

    std::vector<TControl*> pending_;
    std::vector<TControl*> controls_;  // those being synced, kept to spare an allocation a frame
    std::unique_ptr<QTimer> frame_;    // brings the refresh when nothing paces it
    std::unique_ptr<FrameWatch> frameWatch_;  // brings it at the compositor's frames
    bool due_ = false;                        // a refresh is coming for controls that can be seen
    bool paced_ = false;
    bool flushing_ = false;
};

}  // namespace toolkit
