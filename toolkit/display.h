// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs once per screen frame, so a clock that ticks a thousand times a second costs one
// repaint per frame, not one per tick. Where the window system paces the frames (Wayland), the
// refresh runs as the compositor's frame callback comes, so that the program sends one frame for
// each the compositor shows. Elsewhere, while a clock ticks every few milliseconds, the refresh
// runs after the first tick that finds it due, so that nothing but the clock wakes the process;
// otherwise a timer of its own brings it. The application owns the one display of the program.
//
// Nothing is synced for a window that is shown but cannot be seen (unmapped, minimised): its
// controls wait, keeping their state, and are synced when the window is exposed again, before it
// is painted, so that it paints once with everything that changed meanwhile.

#include <chrono>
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

    // For the clocks: one that ticks at least every kDrivingMs milliseconds starts (`on`) or
    // stops ticking; and a tick has come, which runs the refresh if it is due. A refresh thus
    // runs at most kDrivingMs after it falls due.
    static constexpr int kDrivingMs = 2;
    void Drive(bool on);
    void Tick() {
        if (due_ && std::chrono::steady_clock::now() >= dueAt_) {
            Flush();
        }
    }

    // Whether `control` lies in a window that is shown but cannot be seen.
    static bool Unseen(const TControl* control);

private:
    // A refresh falls due one frame from now (or at the compositor's next frame) for `control`
    // and the others that wait and can be seen.
    void Due(const TControl* control);
    class FrameWatch;

    std::vector<TControl*> pending_;
    std::vector<TControl*> controls_;  // those being synced, kept to spare an allocation a frame
    std::unique_ptr<QTimer> frame_;    // brings the refresh when no clock does
    std::unique_ptr<FrameWatch> frameWatch_;  // brings it at the compositor's frames
    bool due_ = false;                        // a refresh is coming for controls that can be seen
    std::chrono::steady_clock::time_point dueAt_;
    int clocks_ = 0;  // clocks ticking every kDrivingMs or more often
};

}  // namespace toolkit
