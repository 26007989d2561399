// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window that cannot be seen paints nothing: unmapped as a window manager unmaps a minimised
// window, the program's window keeps its canvas and its markers' places while the satellites fly
// on, paints nothing and sends nothing; mapped again, it paints once, showing everything that
// changed meanwhile. Run in an X server, in the test's own process, so that its paints can be
// counted.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

#include "orbit/state.h"
#include "orbit/step.h"
#include "tests/program.h"
#include "toolkit/testaccess.h"

using testing::Program;
using toolkit::TestAccess;

namespace {

// Counts the paint events of every widget of a window.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* top) {
        top->installEventFilter(this);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            w->installEventFilter(this);
        }
    }
    std::map<QObject*, int> paints;
    int Total() const {
        int total = 0;
        for (const auto& [widget, count] : paints) {
            total += count;
        }
        return total;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints[watched];
        }
        return false;
    }
};

xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Lets the event loop run for `ms`, as long as several screen frames.
void Run(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace

class TestUnseenWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!Connection()) {
            QSKIP("needs the X11 platform");
        }
    }

    void unmappedPaintsNothingAndMappedAgainPaintsOnce() {
        Program p;
        p.show();
        Unit2::TForm1& f = p.form();
        QWidget* top = TestAccess::Widget(f);
        QWindow* window = top->windowHandle();
        // Satellite 1 flies, ticked by hand; the clock stays off so that only these ticks count.
        Unit2::actsat[1] = 1;
        p.tick(100);
        Run(100);

        QImage before(633, 537, QImage::Format_RGB32);
        for (int yy = 0; yy < 537; ++yy) {
            for (int xx = 0; xx < 633; ++xx) {
                before.setPixel(xx, yy, p.pixel(xx, yy));
            }
        }
        xcb_unmap_window(Connection(), static_cast<xcb_window_t>(top->winId()));
        xcb_flush(Connection());
        QTRY_VERIFY(!window->isExposed());
        Run(50);
        PaintCounter counter(top);
        for (int i = 0; i < 10; ++i) {
            p.tick(50);
            Run(20);
        }
        QCOMPARE(counter.Total(), 0);
        // The controls hold their state meanwhile: the marker follows the satellite.
        const int x = orbit::CanvasX(1), y = orbit::CanvasY(1);
        QCOMPARE(f.sat1->Left(), x - 2 + 8);
        QCOMPARE(p.pixel(x, y), toolkit::clYellow);

        xcb_map_window(Connection(), static_cast<xcb_window_t>(top->winId()));
        xcb_flush(Connection());
        QTRY_VERIFY(window->isExposed());
        Run(200);
        QWidget* canvas = TestAccess::Widget(*f.pic);
        QCOMPARE(counter.paints[canvas], 1);
        for (const auto& [widget, paints] : counter.paints) {
            QVERIFY2(paints <= 1, qPrintable(widget->objectName()));
        }
        QCOMPARE(TestAccess::Widget(*f.sat1)->geometry(), QRect(x - 2 + 8, y - 2 + 8, 5, 5));

        // What the screen shows is the canvas as it is now, the trail painted while the window
        // could not be seen included.
        const QImage screen = window->screen()
                                  ->grabWindow(top->winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QPoint origin = canvas->mapTo(top, QPoint(0, 0));
        std::vector<QRect> markers;
        for (const toolkit::TControl* c : {f.sat1, f.sat2, f.sat3, f.crashpic}) {
            const QWidget* w = TestAccess::Widget(*c);
            if (c->Visible()) {  // drawn by the canvas or by a widget of its own
                markers.emplace_back(w->mapTo(top, QPoint(0, 0)), w->size());
            }
        }
        int paintedUnseen = 0;
        for (int yy = 0; yy < 537; ++yy) {
            for (int xx = 0; xx < 633; ++xx) {
                const QPoint at = origin + QPoint(xx, yy);
                if (std::any_of(markers.begin(), markers.end(),
                                [at](const QRect& r) { return r.contains(at); })) {
                    continue;
                }
                const QRgb shown = screen.pixel(at) & 0xFFFFFF;
                QCOMPARE(shown, static_cast<QRgb>(p.pixel(xx, yy)));
                paintedUnseen += (before.pixel(xx, yy) & 0xFFFFFF) != shown;
            }
        }
        QVERIFY(paintedUnseen > 10);
    }
};

QTEST_MAIN(TestUnseenWindow)
#include "tst_e2e_unseen.moc"
