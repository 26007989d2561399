// A seeded random stream of what a person can do with the window: clicks on every control and on
// the places between them, double clicks, the keys the layout answers to, resizing and minimising,
// interleaved with clock ticks. After every event:
// - every gauge reads 0 to 30 and moves only as the event's presses move it: down by exactly 1
//   for each thrust of its own, selected satellite while fuel lasts, up to 30 only at a reset;
// - flags hold 0 or 1, set only by Start for the selected satellite, cleared only by a tick's
//   crash or a reset; velocities change only by thrusts, positions only by ticks and resets;
// - at most one radio button is checked, and once one is, always one; the selection changes only
//   to the radio button the event aimed at; the label names the selected satellite, and reads
//   "No Sat" only until the first one is chosen;
// - the clock, once on, stays on; the focus is only ever on the panel's controls, a click on
//   anything else leaves it where it was, and Tab, Shift+Tab and the cursor keys put it where
//   the layout's order says; the markers stand on their satellites' pixels; resizing moves no
//   control; no error box opens and Qt gives no warning.
//
// VOSTRELLE_SEED replays a run (its seed is printed at the start and with every failure);
// VOSTRELLE_EVENTS sets the number of events.

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "orbit/reals.h"
#include "orbit/step.h"
#include "tests/program.h"
#include "toolkit/testaccess.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

// Stands in for the desktop's browser: the logo's address is counted, not opened.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    LinkCatcher() {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    ~LinkCatcher() override {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }

    int opened = 0;

public slots:
    void open(const QUrl& /*url*/) { ++opened; }
};

namespace {

constexpr long long kDefaultEvents = 100000;

// Every warning Qt gives while the test runs.
QStringList qtWarnings;
QtMessageHandler previousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform that the tests run on says this whenever a window is shown: it is
    // that platform's own limitation, not something the program does.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        qtWarnings << message;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

// The same numbers from the same seed on every platform: the engine's output is fixed by the
// standard, and the reduction to a range is our own.
class Random {
public:
    explicit Random(quint64 seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::mt19937_64 engine_;
};

// What a person can see and what the program holds, before and after one event.
struct Snapshot {
    std::array<int, 4> gauge{};  // indexed by satellite number, 1 to 3
    std::array<int, 4> flag{};
    std::array<bool, 4> selected{};
    std::array<Extended, 4> x{}, y{}, vx{}, vy{};
    std::string label;
    bool clock = false;
    bool crashShown = false;
    QWidget* focus = nullptr;
    long long clockTicks = 0;
    int links = 0;
};

// One event of the stream and what it may do.
struct Event {
    QString what;
    // The push button the event presses, and how often: at least `least`, at most `most` times
    // (a click on the rim of a button may or may not count).
    TButton* button = nullptr;
    int least = 0, most = 0;
    // The radio button the event may check, and whether it surely does.
    TRadioButton* radio = nullptr;
    bool radioSure = false;
    // Clicks on the logo, at least and at most.
    int logoLeast = 0, logoMost = 0;
    // Where the keyboard focus must be afterwards, when the event says.
    bool focusKnown = false;
    QWidget* focusAfter = nullptr;
    // Program ticks (the clock's own ticks, when events are processed, are counted apart).
    int ticks = 0;
    // Resized, minimised or restored.
    bool window = false;
};

// The launch state of every satellite slot.
constexpr Extended kLaunchX = 0, kLaunchY = -20, kLaunchVx = 40, kLaunchVy = -80;

class Session {
public:
    Session(Program& program, Random& random, LinkCatcher& links)
        : p_(program), f_(program.form()), random_(random), links_(links) {
        window_ = toolkit::TestAccess::Widget(f_);
        order_ = {f_.comup,   f_.comdown, f_.comleft, f_.comright, f_.comstart,
                  f_.sat1rad, f_.sat2rad, f_.sat3rad, f_.comcls,   f_.comraz,
                  f_.pow1,    f_.pow2,    f_.pow3};
        radios_ = {nullptr, f_.sat1rad, f_.sat2rad, f_.sat3rad};
        gauges_ = {nullptr, f_.pow1, f_.pow2, f_.pow3};
        markers_ = {nullptr, f_.sat1, f_.sat2, f_.sat3};
    }

    Snapshot Take() const {
        Snapshot s;
        for (int k = 1; k <= 3; ++k) {
            s.gauge[k] = gauges_[k]->Position();
            s.flag[k] = actsat[k];
            s.selected[k] = radios_[k]->Checked();
            s.x[k] = xsat[k];
            s.y[k] = ysat[k];
            s.vx[k] = vxsat[k];
            s.vy[k] = vysat[k];
        }
        s.label = f_.etiqsat->Caption();
        s.clock = f_.Timer1->Enabled();
        s.crashShown = f_.crashpic->Visible();
        s.focus = KeyTarget();
        s.clockTicks = toolkit::TestAccess::Ticks(*f_.Timer1);
        s.links = links_.opened;
        return s;
    }

    // Picks the next event, carries it out and says what it may have done.
    Event Next() {
        if (minimised_) {
            return random_.OneIn(4) ? Restore() : Ticks();
        }
        const int roll = random_.Below(1000);
        if (roll < 330) {
            return Mouse(PickControl(), false);
        }
        if (roll < 370) {
            return Mouse(PickControl(), true);
        }
        if (roll < 440) {
            return MouseAnywhere(random_.OneIn(5));
        }
        if (roll < 720) {
            return Key();
        }
        if (roll < 990) {
            return Ticks();
        }
        if (roll < 997) {
            return Resize();
        }
        return Minimise();
    }

    // Everything the event may not have broken; an empty text when all holds.
    QString Check(const Snapshot& b, const Snapshot& a, const Event& e) {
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
            return QString("the focus is on %1, not on %2").arg(Name(a.focus), Name(e.focusAfter));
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
        Count(b, a, e);
        return {};
    }

    // How much of what the window can do the stream did, so that a stream that stops reaching
    // the controls does not pass unnoticed.
    struct Tally {
        long long thrusts = 0, refills = 0, launches = 0, selections = 0, focusMoves = 0,
                  keysToWindow = 0, logo = 0, minimised = 0, crashes = 0;
    } tally;

    QString Describe(const Snapshot& s) const {
        QString text =
            QString("label \"%1\", clock %2, focus %3")
                .arg(QString::fromStdString(s.label), s.clock ? "on" : "off", Name(s.focus));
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

private:
    // The widget that a key goes to: the one with the focus, or the window's focus widget while
    // the window is not active.
    QWidget* KeyTarget() const {
        if (QWidget* w = QApplication::focusWidget()) {
            return w;
        }
        return window_->focusWidget();
    }

    TWinControl* ControlOf(const QWidget* widget) const {
        for (TWinControl* c : order_) {
            if (toolkit::TestAccess::Widget(*c) == widget) {
                return c;
            }
        }
        return nullptr;
    }

    QString Name(const QWidget* widget) const {
        if (!widget) {
            return "nothing";
        }
        if (widget->objectName().isEmpty()) {
            return widget->metaObject()->className();
        }
        return widget->objectName();
    }

    int SatelliteOf(const TRadioButton* radio) const {
        for (int k = 1; k <= 3; ++k) {
            if (radios_[k] == radio) {
                return k;
            }
        }
        return 0;
    }

    // --- Events ---

    // Lets the event loop run, so that the display catches up and waiting events are handled,
    // but without the clock's own ticks: those fall due at moments of real time, and the stream
    // brings its ticks itself so that a seed replays the very same run. The clock drops a tick
    // that falls due while a handler runs, and this runs as one.
    void Settle(const std::function<void()>& work = {}) {
        TApplication::Dispatch(
            [&](TObject*) {
                if (work) {
                    work();
                }
                p_.refresh();
            },
            nullptr);
    }

    TControl* PickControl() {
        // Every control of the window; the push buttons and radio buttons, which a person mostly
        // aims at, twice.
        const std::array<TControl*, 32> controls = {
            f_.comup,    f_.comdown,  f_.comleft,  f_.comright, f_.comup,   f_.comdown, f_.comleft,
            f_.comright, f_.comstart, f_.comstart, f_.sat1rad,  f_.sat2rad, f_.sat3rad, f_.sat1rad,
            f_.sat2rad,  f_.sat3rad,  f_.comcls,   f_.comraz,   f_.pow1,    f_.pow2,    f_.pow3,
            f_.etiqsat,  f_.Shape1,   f_.Shape2,   f_.Shape3,   f_.sat1,    f_.sat2,    f_.sat3,
            f_.crashpic, f_.pic,      f_.Panel1,   f_.Image1};
        return random_.Pick(controls);
    }

    // A point on a control, in the window's coordinates: inside a push button, at a radio
    // button's indicator, anywhere on the others; now and then anywhere on its box.
    QPoint PointOn(TControl* control) {
        const int w = control->Width(), h = control->Height();
        QPoint local(random_.Below(w), random_.Below(h));
        if (!random_.OneIn(8)) {
            if (dynamic_cast<TButton*>(control)) {
                local = QPoint(random_.Between(3, w - 4), random_.Between(3, h - 4));
            } else if (dynamic_cast<TRadioButton*>(control)) {
                local = QPoint(random_.Between(5, 9), h / 2);
            }
        }
        return toolkit::TestAccess::Widget(*control)->mapTo(window_, local);
    }

    Event Mouse(TControl* control, bool twice) { return MouseAt(PointOn(control), twice); }

    Event MouseAnywhere(bool twice) {
        return MouseAt(QPoint(random_.Below(window_->width()), random_.Below(window_->height())),
                       twice);
    }

    // A click as the window system delivers it: to the widget under the point.
    Event MouseAt(const QPoint& inWindow, bool twice) {
        QWidget* receiver = window_->childAt(inWindow);
        if (!receiver) {
            receiver = window_;
        }
        const QPoint local = receiver->mapFrom(window_, inWindow);
        Event e;
        e.what = QString("%1 at %2,%3 of the window (%4,%5 of %6)")
                     .arg(twice ? "double click" : "click")
                     .arg(inWindow.x())
                     .arg(inWindow.y())
                     .arg(local.x())
                     .arg(local.y())
                     .arg(Name(receiver));
        const int clicks = twice ? 2 : 1;
        TWinControl* control = ControlOf(receiver);
        if (!control || dynamic_cast<TProgressBar*>(control)) {
            // The gauges, the orbit view, the logo, the label, the shapes, the panel's face and
            // the window's empty places take no focus from the mouse: a click there leaves it
            // where it was.
            e.focusKnown = true;
            e.focusAfter = KeyTarget();
        }
        if (auto* button = dynamic_cast<TButton*>(control)) {
            e.button = button;
            e.most = clicks;
            e.least = receiver->rect().adjusted(2, 2, -2, -2).contains(local) ? clicks : 0;
        } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
            e.radio = radio;
            e.radioSure = local.x() >= 5 && local.x() <= 9 && local.y() == radio->Height() / 2;
        } else if (receiver == toolkit::TestAccess::Widget(*f_.Image1)) {
            e.logoMost = clicks;
            e.logoLeast = clicks;
        }
        QTest::mouseClick(receiver, Qt::LeftButton, {}, local);
        if (twice) {
            QTest::mouseDClick(receiver, Qt::LeftButton, {}, local);
            QTest::mouseRelease(receiver, Qt::LeftButton, {}, local);
        }
        return e;
    }

    Event Key() {
        struct Stroke {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        // Enter, Space and Tab come more often than the rest.
        static const std::array<Stroke, 16> strokes = {{
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
            {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter"},
            {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
            {Qt::Key_Return, Qt::AltModifier, "Alt+Enter"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        }};
        Stroke stroke = random_.Pick(strokes);
        if (random_.OneIn(8)) {
            stroke = {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab (as Tab with Shift)"};
        }

        QWidget* target = QApplication::focusWidget();
        QWidget* receiver = KeyTarget();
        TWinControl* focused = ControlOf(receiver);
        Event e;
        e.what = QString("%1 on %2").arg(stroke.name, Name(receiver));
        const bool plain = !(stroke.modifiers & ~Qt::KeypadModifier);
        switch (stroke.key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (plain) {
                    auto* button = dynamic_cast<TButton*>(focused);
                    e.button = button ? button : f_.comstart;
                    e.least = e.most = 1;
                }
                break;
            case Qt::Key_Space:
                if (auto* button = dynamic_cast<TButton*>(focused)) {
                    e.button = button;
                    e.least = e.most = 1;
                } else if (auto* radio = dynamic_cast<TRadioButton*>(focused)) {
                    e.radio = radio;
                    e.radioSure = true;
                }
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                e.focusKnown = true;
                e.focusAfter = NextTabStop(
                    focused, stroke.key == Qt::Key_Tab && !(stroke.modifiers & Qt::ShiftModifier));
                break;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right: {
                e.focusKnown = true;
                e.focusAfter = receiver;
                const auto at = std::find(order_.begin(), order_.end(), focused);
                if (focused && at != order_.end()) {
                    const bool forward = stroke.key == Qt::Key_Down || stroke.key == Qt::Key_Right;
                    const long n = static_cast<long>(order_.size());
                    const long i = ((at - order_.begin()) + (forward ? 1 : -1) + n) % n;
                    e.focusAfter =
                        toolkit::TestAccess::Widget(*order_[static_cast<std::size_t>(i)]);
                    // Whether arriving on a radio button checks it is the platform's choice.
                    e.radio = dynamic_cast<TRadioButton*>(order_[static_cast<std::size_t>(i)]);
                }
                break;
            }
            default:
                break;
        }
        if (target) {
            QTest::keyClick(target, stroke.key, stroke.modifiers);
        } else {
            ++tally.keysToWindow;
            QWindow* handle = window_->windowHandle();
            Settle([&] { QTest::keyClick(handle, stroke.key, stroke.modifiers); });
        }
        return e;
    }

    // Where Tab or Shift+Tab takes the focus from `from`: the next tab stop in tab order, round
    // the end. The push buttons are tab stops, and the radio button that is checked.
    QWidget* NextTabStop(TWinControl* from, bool forward) const {
        const long n = static_cast<long>(order_.size());
        const auto at = std::find(order_.begin(), order_.end(), from);
        long i = at == order_.end() ? (forward ? -1 : n) : at - order_.begin();
        for (long step = 0; step < n; ++step) {
            i = ((forward ? i + 1 : i - 1) % n + n) % n;
            TWinControl* c = order_[static_cast<std::size_t>(i)];
            auto* radio = dynamic_cast<TRadioButton*>(c);
            if (dynamic_cast<TButton*>(c) || (radio && radio->Checked())) {
                return toolkit::TestAccess::Widget(*c);
            }
        }
        return nullptr;
    }

    Event Ticks() {
        Event e;
        e.ticks = random_.Between(1, 30);
        e.what = QString("%1 ticks").arg(e.ticks);
        p_.tick(e.ticks);
        Settle();
        return e;
    }

    Event Resize() {
        const int w = random_.Between(120, 1400), h = random_.Between(100, 1000);
        window_->resize(w, h);
        Settle();
        size_ = QSize(w, h);
        Event e;
        e.what = QString("resize to %1 x %2").arg(w).arg(h);
        e.window = true;
        return e;
    }

    Event Minimise() {
        window_->showMinimized();
        Settle();
        minimised_ = true;
        ++tally.minimised;
        Event e;
        e.what = "minimise";
        e.window = true;
        return e;
    }

    Event Restore() {
        window_->showNormal();
        window_->activateWindow();
        Settle();
        minimised_ = false;
        Event e;
        e.what = "restore";
        e.window = true;
        return e;
    }

    void Count(const Snapshot& b, const Snapshot& a, const Event& e) {
        for (int k = 1; k <= 3; ++k) {
            tally.thrusts += std::max(0, b.gauge[k] - a.gauge[k]);
            tally.refills += a.gauge[k] > b.gauge[k] ? 1 : 0;
            tally.launches += b.flag[k] == 0 && a.flag[k] == 1 ? 1 : 0;
            tally.crashes += b.flag[k] == 1 && a.flag[k] == 0 && e.button != f_.comraz ? 1 : 0;
            tally.selections += !b.selected[k] && a.selected[k] ? 1 : 0;
        }
        tally.focusMoves += e.focusKnown && a.focus != b.focus ? 1 : 0;
        tally.logo += a.links - b.links;
    }

    // --- Checks ---

    QString CheckRanges(const Snapshot& a) const {
        for (int k = 1; k <= 3; ++k) {
            if (a.gauge[k] < 0 || a.gauge[k] > 30) {
                return QString("gauge %1 reads %2").arg(k).arg(a.gauge[k]);
            }
            if (a.flag[k] != 0 && a.flag[k] != 1) {
                return QString("flag %1 holds %2").arg(k).arg(a.flag[k]);
            }
            for (const Extended v : {a.x[k], a.y[k], a.vx[k], a.vy[k]}) {
                if (!(v - v == 0)) {  // an infinity or a NaN
                    return QString("satellite %1 holds a value that is not finite").arg(k);
                }
            }
        }
        // What the window shows is what the controls hold.
        for (int k = 1; k <= 3; ++k) {
            if (static_cast<const QProgressBar*>(toolkit::TestAccess::Widget(*gauges_[k]))
                    ->value() != a.gauge[k]) {
                return QString("gauge %1 shows another value than its position").arg(k);
            }
            if (static_cast<const QAbstractButton*>(toolkit::TestAccess::Widget(*radios_[k]))
                    ->isChecked() != a.selected[k]) {
                return QString("radio button %1 shows another state than it holds").arg(k);
            }
        }
        // Only the panel's controls take the keyboard focus.
        if (a.focus && !ControlOf(a.focus)) {
            return QString("the focus is on %1, which is none of the window's controls")
                .arg(Name(a.focus));
        }
        int checked = 0;
        for (int k = 1; k <= 3; ++k) {
            checked += a.selected[k] ? 1 : 0;
        }
        if (checked > 1) {
            return QString("%1 radio buttons are checked").arg(checked);
        }
        return {};
    }

    QString CheckSelection(const Snapshot& b, const Snapshot& a, const Event& e) {
        int before = 0, after = 0;
        for (int k = 1; k <= 3; ++k) {
            before = b.selected[k] ? k : before;
            after = a.selected[k] ? k : after;
        }
        if (before != 0 && after == 0) {
            return "the selection was lost";
        }
        if (after != before && (!e.radio || after != SatelliteOf(e.radio))) {
            return QString("satellite %1 became selected").arg(after);
        }
        if (e.radioSure && after != SatelliteOf(e.radio)) {
            return QString("%1 did not become checked")
                .arg(Name(toolkit::TestAccess::Widget(*e.radio)));
        }
        static const char* const names[] = {"No Sat", "Sat 1", "Sat 2", "Sat 3"};
        if (a.label != names[after]) {
            return QString("the label reads \"%1\" with satellite %2 selected")
                .arg(QString::fromStdString(a.label))
                .arg(after);
        }
        if (after != 0) {
            everChosen_ = true;
        } else if (everChosen_) {
            return "the label reads \"No Sat\" again";
        }
        return {};
    }

    // What `presses` presses of `button` make of the state `b`, as the commands are described.
    Snapshot Pressed(const Snapshot& b, TButton* button, int presses) const {
        Snapshot m = b;
        for (int i = 0; i < presses; ++i) {
            if (button == f_.comup || button == f_.comdown || button == f_.comleft ||
                button == f_.comright) {
                for (int k = 1; k <= 3; ++k) {
                    if (!m.selected[k] || m.gauge[k] <= 0) {
                        continue;
                    }
                    if (button == f_.comup) {
                        m.vy[k] = m.vy[k] - 1;
                    } else if (button == f_.comdown) {
                        m.vy[k] = m.vy[k] + 1;
                    } else if (button == f_.comleft) {
                        m.vx[k] = m.vx[k] - 1;
                    } else {
                        m.vx[k] = m.vx[k] + 1;
                    }
                    m.gauge[k] -= 1;
                }
            } else if (button == f_.comstart) {
                m.crashShown = false;
                for (int k = 1; k <= 3; ++k) {
                    m.flag[k] = m.selected[k] ? 1 : m.flag[k];
                }
                m.clock = true;
            } else if (button == f_.comcls) {
                m.crashShown = false;
            } else if (button == f_.comraz) {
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

    // The gauges, the flags, the clock and (unless the clock ticked) the motion are what some
    // allowed number of presses of the event's button makes of them; a tick only ever stops a
    // satellite.
    QString CheckCommands(const Snapshot& b, const Snapshot& a, const Event& e) const {
        if (b.clock && !a.clock) {
            return "the clock went off";
        }
        const bool ticked = e.ticks > 0 || a.clockTicks != b.clockTicks;
        QString mismatch;
        for (int presses = e.least; presses <= e.most; ++presses) {
            const Snapshot m = Pressed(b, e.button, presses);
            mismatch.clear();
            for (int k = 1; k <= 3 && mismatch.isEmpty(); ++k) {
                if (a.gauge[k] != m.gauge[k]) {
                    mismatch = QString("gauge %1 went from %2 to %3")
                                   .arg(k)
                                   .arg(b.gauge[k])
                                   .arg(a.gauge[k]);
                } else if (a.flag[k] != m.flag[k] &&
                           !(ticked && m.flag[k] == 1 && a.flag[k] == 0)) {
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
            if (mismatch.isEmpty() && !ticked && a.crashShown != m.crashShown) {
                mismatch = QString("the crash marker is %1").arg(a.crashShown ? "shown" : "hidden");
            }
            if (mismatch.isEmpty()) {
                return {};
            }
        }
        return mismatch;
    }

    // The window keeps the size it was given, and resizing or minimising it moves and shrinks none
    // of its controls.
    QString CheckLayout() const {
        if (size_.isValid() && !minimised_ && window_->size() != size_) {
            return QString("the window is %1x%2, not the %3x%4 it was given")
                .arg(window_->width())
                .arg(window_->height())
                .arg(size_.width())
                .arg(size_.height());
        }
        std::vector<TControl*> fixed(order_.begin(), order_.end());
        fixed.insert(fixed.end(), {f_.pic, f_.Panel1, f_.Image1});
        for (const TControl* c : fixed) {
            const QRect bounds(c->Left(), c->Top(), c->Width(), c->Height());
            if (toolkit::TestAccess::Widget(*c)->geometry() != bounds) {
                const QRect g = toolkit::TestAccess::Widget(*c)->geometry();
                return QString("%1 is shown at %2,%3 %4x%5")
                    .arg(Name(toolkit::TestAccess::Widget(*c)))
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
            }
        }
        return {};
    }

    // Each marker stands where the latest tick or reset put it: its centre on its satellite's
    // canvas pixel, in window coordinates that stop at the ends of the integer range.
    QString CheckMarkers() const {
        for (int k = 1; k <= 3; ++k) {
            const TShape* marker = markers_[k];
            const int left =
                orbit::AddSaturated(orbit::AddSaturated(orbit::CanvasX(k), -2), f_.pic->Left());
            const int top =
                orbit::AddSaturated(orbit::AddSaturated(orbit::CanvasY(k), -2), f_.pic->Top());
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

    Program& p_;
    TForm1& f_;
    Random& random_;
    LinkCatcher& links_;
    QWidget* window_;
    std::vector<TWinControl*> order_;  // the panel's controls in tab order
    std::array<TRadioButton*, 4> radios_;
    std::array<TProgressBar*, 4> gauges_;
    std::array<TShape*, 4> markers_;
    bool minimised_ = false;
    bool everChosen_ = false;  // a satellite has been selected
    QSize size_;               // as the latest resize left it
};

}  // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(RecordWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void everyEventKeepsThePanelAndTheFlightsConsistent() {
        quint64 seed = 0;
        QVERIFY2(testing::SeedFromEnvironment(seed), "VOSTRELLE_SEED is not a number");
        long long events = kDefaultEvents;
        QVERIFY2(testing::CountFromEnvironment("VOSTRELLE_EVENTS", events),
                 "VOSTRELLE_EVENTS is not a positive number");
        qInfo("seed %llu, %lld events (replay with VOSTRELLE_SEED=%llu)", seed, events, seed);

        LinkCatcher links;

        Program p;
        testing::ErrorBoxes boxes;
        p.show();
        toolkit::TestAccess::Widget(p.form())->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(toolkit::TestAccess::Widget(p.form())));
        qtWarnings.clear();

        Random random(seed);
        Session session(p, random, links);
        std::deque<QString> recent;
        QElapsedTimer clock;
        clock.start();
        long long programTicks = 0;
        for (long long i = 0; i < events; ++i) {
            const Snapshot before = session.Take();
            const Event e = session.Next();
            const Snapshot after = session.Take();
            programTicks += e.ticks;
            recent.push_back(QString("%1: %2").arg(i).arg(e.what));
            if (recent.size() > 12) {
                recent.pop_front();
            }
            QString error = session.Check(before, after, e);
            if (error.isEmpty() && !qtWarnings.isEmpty()) {
                error = "Qt warned: " + qtWarnings.join("; ");
            }
            if (error.isEmpty() && !boxes.boxes.empty()) {
                error = "an error box said: " + QString::fromStdString(boxes.boxes.front().text);
            }
            if (!error.isEmpty()) {
                QStringList lines{
                    QString("seed %1, event %2 (%3): %4").arg(seed).arg(i).arg(e.what, error)};
                lines << "before: " + session.Describe(before);
                lines << "after:  " + session.Describe(after);
                lines << "the events up to it:";
                for (const QString& line : recent) {
                    lines << "  " + line;
                }
                QFAIL(qPrintable(lines.join('\n')));
            }
        }
        const auto& t = session.tally;
        qInfo("%lld events, %lld program ticks and %lld clock ticks in %.1f s", events,
              programTicks, toolkit::TestAccess::Ticks(*p.form().Timer1),
              static_cast<double>(clock.elapsed()) / 1000);
        qInfo("final state: %s", qPrintable(session.Describe(session.Take())));
        qInfo(
            "%lld thrusts, %lld gauges refilled, %lld launches, %lld crashes, %lld selections, "
            "%lld focus moves by key, %lld keys to the window, %lld logo clicks, %lld times "
            "minimised",
            t.thrusts, t.refills, t.launches, t.crashes, t.selections, t.focusMoves, t.keysToWindow,
            t.logo, t.minimised);
        if (events >= 10000) {
            QVERIFY(t.thrusts > 0 && t.refills > 0 && t.launches > 0 && t.crashes > 0);
            QVERIFY(t.selections > 0 && t.focusMoves > 0 && t.logo > 0 && t.minimised > 0);
        }
    }
};

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
