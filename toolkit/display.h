// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs at most once per screen frame, at the next frame of the application's frame clock
// (toolkit/frameclock.h), which runs the ticks due first: where the window system paces the
// frames (Wayland), at the compositor's frame callback, so that the program sends one frame for
// each the compositor shows; elsewhere, a frame after the last. The application owns the one
// display of the program.
//
// Nothing is synced for a window that is shown but cannot be seen (unmapped, minimised): its
// controls wait, keeping their state, and are synced when the window is exposed again, before it
// is painted, so that it paints once with everything that changed meanwhile.

#include <vector>

namespace toolkit {

class FrameClock;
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

    // Whether a change that can be seen waits for the next refresh.
    bool Due() const { return due_; }
    // The frame clock that brings the refreshes; none, and they wait for a Flush.
    void SetFrameClock(FrameClock* frames) { frames_ = frames; }

    // Whether `control` lies in a window that is shown but cannot be seen.
    static bool Unseen(const TControl* control);

private:
    // A refresh falls due at the next frame.
    void Want();

    std::vector<TControl*> pending_;
    std::vector<TControl*> controls_;  // those being synced, kept to spare an allocation a frame
    FrameClock* frames_ = nullptr;
    bool due_ = false;  // a refresh is coming for controls that can be seen
    bool flushing_ = false;
};

}  // namespace toolkit
