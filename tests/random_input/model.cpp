// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/random_input/model.h"

#include <QApplication>
#include <QDesktopServices>
#include <QWidget>

#include "orbit/state.h"

using namespace toolkit;
using namespace Unit2;

namespace random_input {

// Turns the live window into plain values that can be compared. Window collects pointers to the
// controls once, Take copies what they and the program's global arrays hold at one moment, Pressed
// works out on such a copy what button presses should change, and Describe puts a copy into words.
// LinkCatcher takes over web links for as long as it lives, and Take records its count with the
// rest.
LinkCatcher::LinkCatcher() {
    // Qt finds the slot by this name at run time, so renaming open without changing the string
    // still compiles.
    QDesktopServices::setUrlHandler("http", this, "open");
    QDesktopServices::setUrlHandler("https", this, "open");
}

// The handlers are registered for the whole process; from here on web links go to the desktop
// again.
LinkCatcher::~LinkCatcher() {
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
}

void LinkCatcher::open(const QUrl& /*url*/) {
    ++opened;
}

Window::Window(testing::Program& p, LinkCatcher& l)
    : program(p), form(p.form()), widget(WidgetOf(&p.form())), links(l) {
    for (TWinControl* c : form.KeyboardHandling().TabOrderList()) {
        // Keeps only direct children of Panel1, in list order, which NextTabStop and the arrow
        // keys in Key rely on.
        if (c->Parent() == form.Panel1) {
            panel.push_back(c);
        }
    }
    // Slot 0 stays null so that the index is the satellite number; loops over these arrays start
    // at 1.
    radios = {nullptr, form.sat1rad, form.sat2rad, form.sat3rad};
    gauges = {nullptr, form.pow1, form.pow2, form.pow3};
    markers = {nullptr, form.sat1, form.sat2, form.sat3};
}

QWidget* Window::KeyTarget() const {
    if (QWidget* w = QApplication::focusWidget()) {
        return w;
    }
    return widget->focusWidget();
}

TWinControl* Window::ControlOf(const QWidget* w) const {
    for (TWinControl* c : panel) {
        if (WidgetOf(c) == w) {
            return c;
        }
    }
    return nullptr;
}

QString Window::Name(const QWidget* w) const {
    if (!w) {
        return "nothing";
    }
    if (w->objectName().isEmpty()) {
        return w->metaObject()->className();
    }
    return w->objectName();
}

int Window::SatelliteOf(const TRadioButton* radio) const {
    for (int k = 1; k <= 3; ++k) {
        if (radios[k] == radio) {
            return k;
        }
    }
    return 0;
}

Snapshot Take(const Window& w) {
    Snapshot s;
    for (int k = 1; k <= 3; ++k) {
        s.gauge[k] = w.gauges[k]->Position();
        s.flag[k] = actsat[k];
        s.selected[k] = w.radios[k]->Checked();
        // Positions, speeds and flags come from global arrays, not through w, so w must show the
        // program that is running.
        s.x[k] = xsat[k];
        s.y[k] = ysat[k];
        s.vx[k] = vxsat[k];
        s.vy[k] = vysat[k];
    }
    s.label = w.form.etiqsat->Caption();
    s.clock = w.form.Timer1->Enabled();
    s.crashShown = w.form.crashpic->Visible();
    s.focus = w.KeyTarget();
    s.clockTicks = toolkit::TestAccess::Ticks(*w.form.Timer1);
    s.links = w.links.opened;
    return s;
}

QString Describe(const Window& w, const Snapshot& s) {
    QString text =
        QString("label \"%1\", clock %2, focus %3")
            .arg(QString::fromStdString(s.label), s.clock ? "on" : "off", w.Name(s.focus));
    for (int k = 1; k <= 3; ++k) {
        text += QString("; sat %1: %2 gauge %3 flag %4 at (%5, %6) v (%7, %8)")
                    .arg(k)
                    .arg(s.selected[k] ? "selected," : "")
                    .arg(s.gauge[k])
                    .arg(s.flag[k])
                    .arg(static_cast<double>(s.x[k]))
                    .arg(static_cast<double>(s.y[k]))
                    .arg(static_cast<double>(s.vx[k]))
                    .arg(static_cast<double>(s.vy[k]));
    }
    return text;
}

// Replays the presses one by one on a copy, so a gauge can run dry in between: with gauge 1 and vy
// -80, two presses of comup give vy -81 and gauge 0, the second having no effect. With no presses,
// or a button not handled here, the result equals b.
Snapshot Pressed(const Window& w, const Snapshot& b, const TButton* button, int presses) {
    const TForm1& f = w.form;
    Snapshot m = b;
    for (int i = 0; i < presses; ++i) {
        if (button == f.comup || button == f.comdown || button == f.comleft ||
            button == f.comright) {
            for (int k = 1; k <= 3; ++k) {
                if (!m.selected[k] || m.gauge[k] <= 0) {
                    continue;
                }
                if (button == f.comup) {
                    m.vy[k] = m.vy[k] - 1;
                } else if (button == f.comdown) {
                    m.vy[k] = m.vy[k] + 1;
                } else if (button == f.comleft) {
                    m.vx[k] = m.vx[k] - 1;
                } else {
                    m.vx[k] = m.vx[k] + 1;
                }
                m.gauge[k] -= 1;
            }
        } else if (button == f.comstart) {
            m.crashShown = false;
            for (int k = 1; k <= 3; ++k) {
                m.flag[k] = m.selected[k] ? 1 : m.flag[k];
            }
            // The clock starts even when no satellite is selected.
            m.clock = true;
        } else if (button == f.comcls) {
            m.crashShown = false;
        } else if (button == f.comraz) {
            // Resets all three satellites, selected or not, but leaves the selection, the label
            // and the clock as they were.
            m.crashShown = false;
            for (int k = 1; k <= 3; ++k) {
                m.flag[k] = 0;
                m.gauge[k] = 30;
                m.x[k] = kLaunchX;
                m.y[k] = kLaunchY;
                m.vx[k] = kLaunchVx;
                m.vy[k] = kLaunchVy;
            }
        }
    }
    return m;
}

}  // namespace random_input
