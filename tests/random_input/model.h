// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random-input test's model of the window: the parts of it that the stream of events aims at
// and the checks read, what a person can see and what the program holds at one moment, and what
// the panel's commands make of that.

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <string>
#include <vector>

#include "orbit/reals.h"
#include "tests/program.h"
#include "toolkit/testaccess.h"

namespace random_input {

// Stands in for the desktop's browser: the logo's address is counted, not opened.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    LinkCatcher();
    ~LinkCatcher() override;

    int opened = 0;

public slots:
    void open(const QUrl& url);
};

// The widget that shows a control: what clicks and keys go to, and what the screen shows.
inline QWidget* WidgetOf(const toolkit::TControl* control) {
    return toolkit::TestAccess::Widget(*control);
}

// The window under test, by the names the stream and the checks use.
class Window {
public:
    Window(testing::Program& program, LinkCatcher& links);

    testing::Program& program;
    Unit2::TForm1& form;
    QWidget* widget;  // the window itself
    LinkCatcher& links;
    // The panel's controls, in the order in which the form's keyboard handling walks them.
    std::vector<toolkit::TWinControl*> panel;
    // By satellite number, 1 to 3.
    std::array<toolkit::TRadioButton*, 4> radios{};
    std::array<toolkit::TProgressBar*, 4> gauges{};
    std::array<toolkit::TShape*, 4> markers{};

    // The widget that a key goes to: the one with the focus, or the window's focus widget while
    // the window is not active.
    QWidget* KeyTarget() const;
    // The panel's control that `widget` shows, if any.
    toolkit::TWinControl* ControlOf(const QWidget* widget) const;
    QString Name(const QWidget* widget) const;
    int SatelliteOf(const toolkit::TRadioButton* radio) const;
};

// The launch state of every satellite slot.
constexpr orbit::Extended kLaunchX = 0, kLaunchY = -20, kLaunchVx = 40, kLaunchVy = -80;

// What a person can see and what the program holds, before and after one event.
struct Snapshot {
    std::array<int, 4> gauge{};  // indexed by satellite number, 1 to 3
    std::array<int, 4> flag{};
    std::array<bool, 4> selected{};
    std::array<orbit::Extended, 4> x{}, y{}, vx{}, vy{};
    std::string label;
    bool clock = false;
    bool crashShown = false;
    QWidget* focus = nullptr;
    long long clockTicks = 0;
    int links = 0;
};

Snapshot Take(const Window& w);

QString Describe(const Window& w, const Snapshot& s);

// What `presses` presses of `button` make of the state `b`, as the commands are described.
Snapshot Pressed(const Window& w, const Snapshot& b, const toolkit::TButton* button, int presses);

}  // namespace random_input
