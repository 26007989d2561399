#include "toolkit/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {
namespace {

struct Pending {
    std::vector<TControl*> controls;
    QTimer* timer = nullptr;
};

Pending& pending() {
    static Pending p;
    return p;
}

// One frame of the primary screen, in milliseconds.
int FramePeriod() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 60.0;
    return std::clamp(static_cast<int>(1000.0 / (rate > 1.0 ? rate : 60.0)), 4, 50);
}

}  // namespace

void DisplaySync::Schedule(TControl* control) {
    Pending& p = pending();
    if (std::find(p.controls.begin(), p.controls.end(), control) == p.controls.end()) {
        p.controls.push_back(control);
    }
    if (!p.timer) {
        p.timer = new QTimer(QCoreApplication::instance());
        p.timer->setSingleShot(true);
        p.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(p.timer, &QTimer::timeout, [] { DisplaySync::Flush(); });
    }
    if (!p.timer->isActive()) {
        p.timer->start(FramePeriod());
    }
}

void DisplaySync::Forget(TControl* control) {
    auto& list = pending().controls;
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

void DisplaySync::Flush() {
    Pending& p = pending();
    if (p.timer) {
        p.timer->stop();
    }
    // Syncing may not schedule again, but a control may be freed by none of this; take the list
    // first so that the loop works on a stable copy.
    std::vector<TControl*> controls;
    controls.swap(p.controls);
    for (TControl* c : controls) {
        c->Sync();
    }
}

}  // namespace toolkit
