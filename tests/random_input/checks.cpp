// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/random_input/checks.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "orbit/state.h"
#include "orbit/step.h"

using namespace toolkit;
using namespace Unit2;

namespace random_input {

// Holds one event against the snapshots taken before (b) and after (a) it, and returns the first
// discrepancy as a message, or an empty string when none is found. Ranges come first, then
// selection, commands, focus, links and markers, with the layout looked at after window events
// alone. Some checks read the live widgets and the orbit state besides the snapshots, so the
// window must still stand as a recorded it. Events have to arrive in order, because the given
// size, the minimised state, the memory of a first selection and the tally carry over between
// calls.
QString Checks::Check(const Snapshot& b, const Snapshot& a, const Event& e) {
    if (e.window) {
        minimised_ = e.minimised;
        // An event without a valid size leaves the earlier one in force, so the window is still
        // held to it after being minimised and restored.
        if (e.size.isValid()) {
            size_ = e.size;
        }
    }
    if (QString error = CheckRanges(a); !error.isEmpty()) {
        return error;
    }
    if (QString error = CheckSelection(b, a, e); !error.isEmpty()) {
        return error;
    }
    if (QString error = CheckCommands(b, a, e); !error.isEmpty()) {
        return error;
    }
    if (e.focusKnown && a.focus != e.focusAfter) {
        return QString("the focus is on %1, not on %2")
            .arg(w_.Name(a.focus), w_.Name(e.focusAfter));
    }
    const int opened = a.links - b.links;
    if (opened < e.logoLeast || opened > e.logoMost) {
        return QString("the web address was handed on %1 times").arg(opened);
    }
    if (QString error = CheckMarkers(); !error.isEmpty()) {
        return error;
    }
    if (QString error = e.window ? CheckLayout() : QString(); !error.isEmpty()) {
        return error;
    }
    // Reached when every check has passed, so a failing event adds nothing to the tally.
    Count(b, a, e);
    return {};
}

QString Checks::CheckRanges(const Snapshot& a) const {
    for (int k = 1; k <= 3; ++k) {
        if (a.gauge[k] < 0 || a.gauge[k] > 30) {
            return QString("gauge %1 reads %2").arg(k).arg(a.gauge[k]);
        }
        if (a.flag[k] != 0 && a.flag[k] != 1) {
            return QString("flag %1 holds %2").arg(k).arg(a.flag[k]);
        }
        for (const Extended v : {a.x[k], a.y[k], a.vx[k], a.vy[k]}) {
            // A finite v gives v - v == 0, while an infinity or a NaN gives NaN, which equals
            // nothing. The negated comparison therefore catches both.
            if (!(v - v == 0)) {  // an infinity or a NaN
                return QString("satellite %1 holds a value that is not finite").arg(k);
            }
        }
    }
    // What the window shows is what the controls hold.
    for (int k = 1; k <= 3; ++k) {
        if (static_cast<const QProgressBar*>(WidgetOf(w_.gauges[k]))->value() != a.gauge[k]) {
            return QString("gauge %1 shows another value than its position").arg(k);
        }
        if (static_cast<const QAbstractButton*>(WidgetOf(w_.radios[k]))->isChecked() !=
            a.selected[k]) {
            return QString("radio button %1 shows another state than it holds").arg(k);
        }
    }
    // Only the panel's controls take the keyboard focus.
    if (a.focus && !w_.ControlOf(a.focus)) {
        return QString("the focus is on %1, which is none of the window's controls")
            .arg(w_.Name(a.focus));
    }
    int checked = 0;
    for (int k = 1; k <= 3; ++k) {
        checked += a.selected[k] ? 1 : 0;
    }
    // None checked is accepted here, as before the first choice; CheckSelection decides whether
    // that is still allowed.
    if (checked > 1) {
        return QString("%1 radio buttons are checked").arg(checked);
    }
    return {};
}

QString Checks::CheckSelection(const Snapshot& b, const Snapshot& a, const Event& e) {
    int before = 0, after = 0;
    for (int k = 1; k <= 3; ++k) {
        // Keeps the number of the checked button, or 0 for none. For a there is at most one, since
        // CheckRanges has already run.
        before = b.selected[k] ? k : before;
        after = a.selected[k] ? k : after;
    }
    if (before != 0 && after == 0) {
        return "the selection was lost";
    }
    // A new selection needs a radio event, and one on that very satellite's button: going from 1
    // to 3 passes only if e.radio belongs to satellite 3.
    if (after != before && (!e.radio || after != w_.SatelliteOf(e.radio))) {
        return QString("satellite %1 became selected").arg(after);
    }
    if (e.radioSure && after != w_.SatelliteOf(e.radio)) {
        return QString("%1 did not become checked").arg(w_.Name(WidgetOf(e.radio)));
    }
    static const char* const names[] = {"No Sat", "Sat 1", "Sat 2", "Sat 3"};
    if (a.label != names[after]) {
        return QString("the label reads \"%1\" with satellite %2 selected")
            .arg(QString::fromStdString(a.label))
            .arg(after);
    }
    if (after != 0) {
        // Stays set from the first selection on, so an empty selection is reported even when b has
        // none either, as when it was lost between two events.
        everChosen_ = true;
    } else if (everChosen_) {
        return "the label reads \"No Sat\" again";
    }
    return {};
}

// The gauges, the flags, the clock and (unless the clock ticked) the motion are what some allowed
// number of presses of the event's button makes of them; a tick only ever stops a satellite.
QString Checks::CheckCommands(const Snapshot& b, const Snapshot& a, const Event& e) const {
    if (b.clock && !a.clock) {
        return "the clock went off";
    }
    // The clock may also tick without the event asking for it, so the snapshots' tick counts are
    // compared too.
    const bool ticked = e.ticks > 0 || a.clockTicks != b.clockTicks;
    QString mismatch;
    // One fitting count is enough. With 0 to 1 presses allowed and a gauge falling from 30 to 29,
    // a model that stays at 30 for no press is rejected, and one that gives 29 for one press is
    // accepted.
    for (int presses = e.least; presses <= e.most; ++presses) {
        // Each count is modelled afresh from b, not on top of the previous try.
        const Snapshot m = Pressed(w_, b, e.button, presses);
        mismatch.clear();
        for (int k = 1; k <= 3 && mismatch.isEmpty(); ++k) {
            if (a.gauge[k] != m.gauge[k]) {
                mismatch =
                    QString("gauge %1 went from %2 to %3").arg(k).arg(b.gauge[k]).arg(a.gauge[k]);
            } else if (a.flag[k] != m.flag[k] && !(ticked && m.flag[k] == 1 && a.flag[k] == 0)) {
                mismatch =
                    QString("flag %1 went from %2 to %3").arg(k).arg(b.flag[k]).arg(a.flag[k]);
            } else if (!ticked && (a.vx[k] != m.vx[k] || a.vy[k] != m.vy[k])) {
                mismatch = QString("the velocity of satellite %1 changed").arg(k);
            } else if (!ticked && (a.x[k] != m.x[k] || a.y[k] != m.y[k])) {
                mismatch = QString("satellite %1 moved").arg(k);
            }
        }
        if (mismatch.isEmpty() && a.clock != m.clock) {
            mismatch = QString("the clock is %1").arg(a.clock ? "on" : "off");
        }
        // A tick can crash a satellite and so change the marker, hence the comparison only without
        // ticks.
        if (mismatch.isEmpty() && !ticked && a.crashShown != m.crashShown) {
            mismatch = QString("the crash marker is %1").arg(a.crashShown ? "shown" : "hidden");
        }
        if (mismatch.isEmpty()) {
            return {};
        }
    }
    // No count fitted; the message describes the mismatch for the largest one.
    return mismatch;
}

// The window keeps the size it was given, and resizing or minimising it moves and shrinks none of
// its controls.
QString Checks::CheckLayout() const {
    const QWidget* window = w_.widget;
    if (size_.isValid() && !minimised_ && window->size() != size_) {
        return QString("the window is %1x%2, not the %3x%4 it was given")
            .arg(window->width())
            .arg(window->height())
            .arg(size_.width())
            .arg(size_.height());
    }
    std::vector<TControl*> fixed(w_.panel.begin(), w_.panel.end());
    // The markers are left out because they move with their satellites; CheckMarkers covers them.
    fixed.insert(fixed.end(), {w_.form.pic, w_.form.Panel1, w_.form.Image1});
    for (const TControl* c : fixed) {
        const QRect bounds(c->Left(), c->Top(), c->Width(), c->Height());
        if (WidgetOf(c)->geometry() != bounds) {
            const QRect g = WidgetOf(c)->geometry();
            return QString("%1 is shown at %2,%3 %4x%5")
                .arg(w_.Name(WidgetOf(c)))
                .arg(g.x())
                .arg(g.y())
                .arg(g.width())
                .arg(g.height());
        }
    }
    return {};
}

// Each marker stands where the latest tick or reset put it: its centre on its satellite's canvas
// pixel, in window coordinates that stop at the ends of the integer range.
QString Checks::CheckMarkers() const {
    for (int k = 1; k <= 3; ++k) {
        const TShape* marker = w_.markers[k];
        // With canvas pixel 100 and the picture at 8, left is 100 - 2 + 8 = 106. The order matters
        // at the limits: the largest integer less 2 plus 8 stops at the largest, whereas adding 8
        // first would end 2 below it.
        const int left =
            orbit::AddSaturated(orbit::AddSaturated(orbit::CanvasX(k), -2), w_.form.pic->Left());
        const int top =
            orbit::AddSaturated(orbit::AddSaturated(orbit::CanvasY(k), -2), w_.form.pic->Top());
        if (marker->Left() != left || marker->Top() != top) {
            return QString("marker %1 is at %2,%3, not at %4,%5")
                .arg(k)
                .arg(marker->Left())
                .arg(marker->Top())
                .arg(left)
                .arg(top);
        }
    }
    return {};
}

void Checks::Count(const Snapshot& b, const Snapshot& a, const Event& e) {
    for (int k = 1; k <= 3; ++k) {
        // Counts units of gauge lost, so 30 to 28 is two thrusts; the floor of 0 keeps a refill
        // from subtracting. A refill counts once, however large.
        tally.thrusts += std::max(0, b.gauge[k] - a.gauge[k]);
        tally.refills += a.gauge[k] > b.gauge[k] ? 1 : 0;
        tally.launches += b.flag[k] == 0 && a.flag[k] == 1 ? 1 : 0;
        // A flag cleared during an event on comraz is not taken for a crash.
        tally.crashes += b.flag[k] == 1 && a.flag[k] == 0 && e.button != w_.form.comraz ? 1 : 0;
        tally.selections += !b.selected[k] && a.selected[k] ? 1 : 0;
    }
    tally.focusMoves += e.focusKnown && a.focus != b.focus ? 1 : 0;
    tally.keysToWindow += e.keyToWindow ? 1 : 0;
    tally.minimised += e.minimised ? 1 : 0;
    tally.logo += a.links - b.links;
}

}  // namespace random_input
