#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs once per screen frame, so a clock that ticks a thousand times a second costs one
// repaint per frame, not one per tick.

namespace toolkit {

class TControl;

class DisplaySync {
public:
    // Marks a control as changed; it is synced at the next refresh.
    static void Schedule(TControl* control);
    // Forgets a control that is being freed.
    static void Forget(TControl* control);
    // Syncs every changed control now.
    static void Flush();
};

}  // namespace toolkit
