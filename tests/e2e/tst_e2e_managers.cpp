// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of the window as it opens under the window managers that desktops run: GNOME's
// mutter and KDE's KWin (compositing off and on) on X11, and openbox. Each run starts the one that
// VOSTRELLE_TEST_MANAGER names in its own X server and launches the program many times, some starts
// fast and some slowed: with the window manager held while the program starts, so that the
// frame is known only after the window is mapped, and with the program held while the window
// manager maps and frames its window, so that it sees the window's exposure, its frame and the
// user's first move all at once. Every check is of the X server's own geometry: the frame that
// the window manager publishes, the outer size, the centring, the client area.

#include <signal.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "e2e_support.h"

using namespace e2e;

namespace {

// How long the program runs alone, its window manager held, before the window manager goes on:
// past the time the program gives a window manager to say what frame it will put around the
// window.
constexpr int kHeldStart = 300;

// Where the user puts the window right after it opens (client area, on the screen).
constexpr QRect kUsersPlace{100, 90, 600, 400};

enum class Pace {
    Fast,         // as on an idle desktop
    ManagerLate,  // the window manager answers after the program has shown its window
    ProgramLate,  // the program sees nothing of its window until it is mapped and framed
};

// What the window should be as it opens inside the frame the window manager has published.
QString CheckOpened(const Placement& p, const QRect& area) {
    if (!p.framed || p.frame.isNull()) {
        return "the window has no frame";
    }
    const QSize client = OpeningClientSize(p.frame);
    if (p.client.size() != client) {
        return QString("the client is %1 inside the frame %2,%3,%4,%5; it should be %6x%7")
            .arg(Describe(p.client))
            .arg(p.frame.left())
            .arg(p.frame.top())
            .arg(p.frame.right())
            .arg(p.frame.bottom())
            .arg(client.width())
            .arg(client.height());
    }
    if (!CentredOn(p.outer(), area)) {
        return QString("the frame is %1, not centred on %2")
            .arg(Describe(p.outer()), Describe(area));
    }
    return {};
}

// Asks the window manager to move and resize the window as the user's own tools do (a pager or
// taskbar acting for the user: _NET_MOVERESIZE_WINDOW from source 2), to `client` on the screen.
bool MoveAsTheUser(quint32 window, const QRect& client) {
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(nullptr, nullptr),
                                                                     xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
        return false;
    }
    const char name[] = "_NET_MOVERESIZE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 0, sizeof name - 1, name), nullptr);
    if (!atom) {
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom->atom;
    std::free(atom);
    // Static gravity (the client area's own corner), x, y, width and height given, from the user.
    message.data.data32[0] = XCB_GRAVITY_STATIC | 0xf00u | (2u << 12);
    message.data.data32[1] = static_cast<uint32_t>(client.x());
    message.data.data32[2] = static_cast<uint32_t>(client.y());
    message.data.data32[3] = static_cast<uint32_t>(client.width());
    message.data.data32[4] = static_cast<uint32_t>(client.height());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    xcb_generic_error_t* error =
        xcb_request_check(c.get(), xcb_send_event_checked(c.get(), 0, root,
                                                          XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                                              XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                                          reinterpret_cast<const char*>(&message)));
    const bool sent = error == nullptr;
    std::free(error);
    return sent;
}

}  // namespace

class TestE2EManagers : public QObject, public Session {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void opensCentredWithTheWholeLayout_data();
    void opensCentredWithTheWholeLayout();
    void usersMoveAndResizeRightAfterOpeningStay_data();
    void usersMoveAndResizeRightAfterOpeningStay();
    void largerThanTheScreenOpensWithItsTitleBarOnIt_data();
    void largerThanTheScreenOpensWithItsTitleBarOnIt();

private:
    // Starts the program at `pace`, with `extra` in its environment, and finds its window. With
    // the program held, `whileHeld` runs once its window is on the screen in its frame.
    void launch(Pace pace, const std::function<void()>& whileHeld = {},
                const QProcessEnvironment& extra = {});
    // Waits for the window to open as it should and for the scene to be painted in full.
    void checkOpened();
    void moveAsTheUser();
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    WindowManager manager_;
    qint64 held_ = 0;  // the program's process, while it is held
};

void TestE2EManagers::initTestCase() {
    Prepare();
    const QString name = qEnvironmentVariable("VOSTRELLE_TEST_MANAGER");
    QVERIFY2(!name.isEmpty(), "VOSTRELLE_TEST_MANAGER names no window manager");
    QVERIFY2(!ManagerRuns(), "another window manager runs on this display");
    QVERIFY2(manager_.Start(name),
             qPrintable(name + " did not take over the screen: " + manager_.Log()));
}

void TestE2EManagers::cleanupTestCase() {
    manager_.Stop();
}

void TestE2EManagers::cleanup() {
    if (held_) {
        ::kill(static_cast<pid_t>(held_), SIGCONT);
        held_ = 0;
    }
    manager_.Resume();
    stopProgram();
}

void TestE2EManagers::launch(Pace pace, const std::function<void()>& whileHeld,
                             const QProcessEnvironment& extra) {
    if (pace != Pace::Fast) {
        manager_.Hold();
    }
    launchProgram(extra);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (pace == Pace::Fast) {
        findWindow(kStartTimeout);
        return;
    }
    // Its window is made; with nobody answering, the program shows it for no frame once it has
    // waited its time for an answer.
    findWindow(kStartTimeout, false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::qWait(kHeldStart);
    if (pace == Pace::ProgramLate) {
        held_ = program_.processId();
        QVERIFY(::kill(static_cast<pid_t>(held_), SIGSTOP) == 0);
    }
    manager_.Resume();
    if (pace == Pace::ProgramLate) {
        findWindow(kStartTimeout);
        const QDeadlineTimer deadline(kManagerTimeout);
        while (!PlacementOf(window_).framed && !deadline.hasExpired()) {
            QTest::qWait(kPollInterval);
        }
        QVERIFY2(PlacementOf(window_).framed, "the window manager framed no window");
        if (whileHeld) {
            whileHeld();
        }
        QVERIFY(::kill(static_cast<pid_t>(held_), SIGCONT) == 0);
        held_ = 0;
    }
}

void TestE2EManagers::checkOpened() {
    const QString opened =
        WaitForPlacement(window_, [&](const Placement& p) { return CheckOpened(p, available()); });
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    const Placement p = PlacementOf(window_);
    origin_ = p.client.topLeft();
    size_ = p.client.size();
    // The whole layout is shown as laid out, with no scroll bar over any of it: the orbit view to
    // its last row and column, the logo at the bottom right.
    const QString scene = waitForStartupScene();
    QVERIFY2(scene.isEmpty(), qPrintable(scene));
}

void TestE2EManagers::moveAsTheUser() {
    QVERIFY(MoveAsTheUser(window_, kUsersPlace));
    // Where the window manager puts it: the client area where asked or, for a window manager
    // that places by the frame's corner, the frame there; at the size asked.
    const auto moved = [](const Placement& p) {
        return p.client.size() == kUsersPlace.size() &&
                       (p.client.topLeft() == kUsersPlace.topLeft() ||
                        p.outer().topLeft() == kUsersPlace.topLeft())
                   ? QString()
                   : QString("moved and resized by the user, the client is %1 (frame %2)")
                         .arg(Describe(p.client), Describe(p.outer()));
    };
    const QString wrong = WaitForPlacement(window_, moved);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The frame that the window manager puts around the window leaves the client area either room
// for the whole layout, and then the outer size is the layout's 780 x 580, or too little, and then
// the client area is what the layout needs; either way the frame is centred on the screen's
// available area, and every control is shown without scroll bars, whatever the order in which
// the window manager's answers and the window's first exposure reach the program.
void TestE2EManagers::opensCentredWithTheWholeLayout_data() {
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<int>("launches");
    QTest::newRow("fast") << Pace::Fast << 3;
    QTest::newRow("window manager late") << Pace::ManagerLate << 2;
    QTest::newRow("program late") << Pace::ProgramLate << 2;
}

void TestE2EManagers::opensCentredWithTheWholeLayout() {
    QFETCH(Pace, pace);
    QFETCH(int, launches);
    for (int i = 0; i < launches; ++i) {
        launch(pace);
        if (QTest::currentTestFailed()) {
            return;
        }
        checkOpened();
        if (QTest::currentTestFailed()) {
            qInfo("launch %d of %d", i + 1, launches);
            return;
        }
        if (i == 0) {
            const Placement p = PlacementOf(window_);
            qInfo("frame extents %d,%d,%d,%d (left, top, right, bottom): outer %s, client %s",
                  p.frame.left(), p.frame.top(), p.frame.right(), p.frame.bottom(),
                  qPrintable(Describe(p.outer())), qPrintable(Describe(p.client)));
        }
        stopProgram();
    }
}

// A move and resize by the user right after the window opens are kept: the program never puts
// the window back, neither once it is open nor when it catches up with a window that the user
// has moved before the program had seen it on the screen.
void TestE2EManagers::usersMoveAndResizeRightAfterOpeningStay_data() {
    QTest::addColumn<Pace>("pace");
    QTest::newRow("fast, once open") << Pace::Fast;
    QTest::newRow("window manager late, once open") << Pace::ManagerLate;
    QTest::newRow("program late, before it has seen its window") << Pace::ProgramLate;
}

void TestE2EManagers::usersMoveAndResizeRightAfterOpeningStay() {
    QFETCH(Pace, pace);
    if (pace == Pace::ProgramLate) {
        launch(pace, [this] { moveAsTheUser(); });
    } else {
        launch(pace);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString opened = WaitForPlacement(
            window_, [&](const Placement& p) { return CheckOpened(p, available()); },
            kManagerTimeout, 0);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        moveAsTheUser();
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    // Still where the user put it once the program has caught up.
    const Placement moved = PlacementOf(window_);
    const QString kept = WaitForPlacement(window_, [&](const Placement& p) {
        return p.client == moved.client ? QString()
                                        : QString("the client went on from %1 to %2")
                                              .arg(Describe(moved.client), Describe(p.client));
    });
    QVERIFY2(kept.isEmpty(), qPrintable(kept));
}

// A window larger than the screen (the layout at twice its size on this 1280 x 1024 screen, or
// wider than it at 1.7 times) opens with the top-left corner of its frame on the screen's work
// area, so that its title bar can be reached; each way it fits, it is centred. Within a pixel: at
// these scales a side border of one pixel (openbox's) is half a pixel of the window's. mutter and
// KWin make such a window as large as the work area themselves.
void TestE2EManagers::largerThanTheScreenOpensWithItsTitleBarOnIt_data() {
    QTest::addColumn<Pace>("pace");
    QTest::addColumn<QString>("scale");
    QTest::newRow("larger each way, fast") << Pace::Fast << "2";
    QTest::newRow("larger each way, window manager late") << Pace::ManagerLate << "2";
    QTest::newRow("wider, fast") << Pace::Fast << "1.7";
}

void TestE2EManagers::largerThanTheScreenOpensWithItsTitleBarOnIt() {
    QFETCH(Pace, pace);
    QFETCH(QString, scale);
    QProcessEnvironment scaled;
    scaled.insert("QT_SCALE_FACTOR", scale);
    launch(pace, {}, scaled);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect area = available();
    const QString placed = WaitForPlacement(window_, [&](const Placement& p) -> QString {
        if (!p.framed || p.frame.isNull()) {
            return "the window has no frame";
        }
        const QRect outer = p.outer();
        const QString where = QString("the frame is %1 on %2").arg(Describe(outer), Describe(area));
        if (!area.contains(outer.topLeft())) {
            return where + ": its top-left corner is off the screen";
        }
        if (outer.width() <= area.width()
                ? !CentredOn(QRect(outer.left(), area.top(), outer.width(), area.height()), area)
                : outer.left() - area.left() > 1) {
            return where + ": it is neither centred across nor at the left edge";
        }
        if (outer.height() <= area.height()
                ? !CentredOn(QRect(area.left(), outer.top(), area.width(), outer.height()), area)
                : outer.top() - area.top() > 1) {
            return where + ": it is neither centred up and down nor at the top";
        }
        return {};
    });
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    const Placement p = PlacementOf(window_);
    qInfo("at scale %s: outer %s, client %s", qPrintable(scale), qPrintable(Describe(p.outer())),
          qPrintable(Describe(p.client)));
}

QTEST_MAIN(TestE2EManagers)
#include "tst_e2e_managers.moc"
