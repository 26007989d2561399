#pragma once
// Brings the widgets up to date with their controls. Controls that change ask for a refresh; the
// refresh runs once per screen frame, so a clock that ticks a thousand times a second costs one
// repaint per frame, not one per tick. The application owns the one display of the program.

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
    // Syncs every changed control now.
    void Flush();

private:
    std::vector<TControl*> pending_;
    std::unique_ptr<QTimer> frame_;
};

}  // namespace toolkit
