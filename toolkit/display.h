// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs once per screen frame, so a clock that ticks a thousand times a second costs one
// repaint per frame, not one per tick. The application owns the one display of the program.
//
// Nothing is synced for a window that is shown but cannot be seen (unmapped, minimised): its
// controls wait, keeping their state, and are synced when the window is exposed again, before it
// is painted, so that it paints once with everything that changed meanwhile.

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

    // Whether `control` lies in a window that is shown but cannot be seen.
    static bool Unseen(const TControl* control);

private:
    std::vector<TControl*> pending_;
    std::vector<TControl*> controls_;  // those being synced, kept to spare an allocation a frame
    std::unique_ptr<QTimer> frame_;
};

}  // namespace toolkit
