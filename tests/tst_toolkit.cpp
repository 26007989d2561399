// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's components on their own: exact drawing, shapes, the radio group, the gauge, the
// clock, pictures by name, and the display's deferred sync.

#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <climits>
#include <thread>
#include <vector>

#include "tests/errorboxes.h"
#include "tests/formfixture.h"
#include "tests/waitfor.h"
#include "toolkit/application.h"
#include "toolkit/bitmap.h"
#include "toolkit/button.h"
#include "toolkit/canvas.h"
#include "toolkit/exception.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/placement.h"
#include "toolkit/progressbar.h"
#include "toolkit/radiobutton.h"
#include "toolkit/shape.h"
#include "toolkit/testaccess.h"
#include "toolkit/timer.h"

using namespace toolkit;

namespace {

// A bare window to put components in.
class Window : public TForm {
public:
    void CreateLayout() { SetBounds(0, 0, 300, 200); }
};

using Fixture = testing::FormFixture<Window>;

// A running clock of the fixture's window that counts its ticks.
TTimer* CountingClock(Fixture& f, int& ticks, int interval) {
    TTimer* clock = f.window->AddComponent<TTimer>();
    clock->OnTimer = [&ticks](TObject*) { ++ticks; };
    clock->SetInterval(interval);
    clock->SetEnabled(true);
    return clock;
}

// A window whose creation handler fails half-way, as it would if a built-in picture were missing.
class FailingWindow : public TForm {
public:
    TShape* done = nullptr;
    TShape* notReached = nullptr;
    void CreateLayout() {
        done = Add<TShape>("done");
        notReached = Add<TShape>("notReached");
        done->Hide();
        notReached->Hide();
        OnCreate = [this](TObject*) {
            done->Show();
            TBitmap picture;
            picture.LoadFromResourceName("lune");
            notReached->Show();
        };
    }
};

}  // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void canvasIsMadeWhiteAtTheControlsSizeOnFirstUse() {
        Fixture f;
        TImage* image = f.window->Add<TImage>("image");
        image->SetBounds(0, 0, 7, 5);
        QVERIFY(!TestAccess::HasPicture(*image));
        TCanvas* canvas = image->Canvas();
        QCOMPARE(canvas->Width(), 7);
        QCOMPARE(canvas->Height(), 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                QCOMPARE(canvas->Pixel(x, y), clWhite);
            }
        }
        QCOMPARE(canvas->Pen.Color, clBlack);  // the default pen
        QCOMPARE(image->Canvas(), canvas);     // and it lasts
    }

    void rectangleLeavesOutItsRightColumnAndBottomRow_data() {
        QTest::addColumn<QRect>("corners");  // x1, y1 as left/top; x2, y2 as right/bottom
        QTest::newRow("inside the canvas") << QRect(QPoint(1, 1), QPoint(6, 5));
        QTest::newRow("whole canvas") << QRect(QPoint(0, 0), QPoint(10, 8));
        QTest::newRow("past the edges") << QRect(QPoint(-3, -2), QPoint(14, 12));
        QTest::newRow("two pixels wide") << QRect(QPoint(2, 2), QPoint(4, 6));
        QTest::newRow("one pixel") << QRect(QPoint(3, 3), QPoint(4, 4));
        QTest::newRow("empty") << QRect(QPoint(3, 3), QPoint(3, 6));
    }
    void rectangleLeavesOutItsRightColumnAndBottomRow() {
        QFETCH(QRect, corners);
        const int x1 = corners.left(), y1 = corners.top(), x2 = corners.right(),
                  y2 = corners.bottom();
        Fixture f;
        TImage* image = f.window->Add<TImage>("image");
        image->SetBounds(0, 0, 10, 8);
        TCanvas* canvas = image->Canvas();
        canvas->Pen.Color = clRed;
        canvas->Brush.Color = clNavy;
        canvas->Rectangle(x1, y1, x2, y2);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= x1 && x < x2 && y >= y1 && y < y2;
                const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                const TColor expected = !inside ? clWhite : edge ? clRed : clNavy;
                QVERIFY2(canvas->Pixel(x, y) == expected,
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void pictureIsCopiedOpaqueAndClippedAtTheEdges_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("inside") << QPoint(3, 2);
        QTest::newRow("over the top left") << QPoint(-20, -25);
        QTest::newRow("over the bottom right") << QPoint(40, 30);
        QTest::newRow("wholly outside") << QPoint(100, 100);
    }
    void pictureIsCopiedOpaqueAndClippedAtTheEdges() {
        QFETCH(QPoint, at);
        Fixture f;
        TImage* image = f.window->Add<TImage>("image");
        image->SetBounds(0, 0, 60, 50);
        TBitmap earth;
        earth.LoadFromResourceName("terre");
        TCanvas* canvas = image->Canvas();
        canvas->Draw(at.x(), at.y(), earth);
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 60; ++x) {
                const int px = x - at.x(), py = y - at.y();
                const bool covered = px >= 0 && py >= 0 && px < 40 && py < 40;
                const TColor expected = covered ? earth.Pixel(px, py) : clWhite;
                QVERIFY2(canvas->Pixel(x, y) == expected,
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void pixelOutsideTheCanvasIsNotDrawn() {
        Fixture f;
        TImage* image = f.window->Add<TImage>("image");
        image->SetBounds(0, 0, 4, 3);
        TCanvas* canvas = image->Canvas();
        for (const QPoint p : {QPoint(-1, 0), QPoint(4, 0), QPoint(0, 3), QPoint(INT_MIN, INT_MAX),
                               QPoint(INT_MAX, 1)}) {
            canvas->SetPixel(p.x(), p.y(), clRed);
        }
        canvas->SetPixel(3, 2, clLime);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                QCOMPARE(canvas->Pixel(x, y), (x == 3 && y == 2) ? clLime : clWhite);
            }
        }
    }

    // A picture's data may be shared with a copy of it (Qt shares images until one is written):
    // a pixel set writes the canvas's own picture alone, and reports the changes it made.
    void pixelWritesTheCanvasPictureAloneNeverACopy_data() {
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<bool>("changes");
        QTest::newRow("another colour") << clRed << true;
        QTest::newRow("the colour it holds") << clWhite << false;
    }
    void pixelWritesTheCanvasPictureAloneNeverACopy() {
        QFETCH(TColor, colour);
        QFETCH(bool, changes);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(qRgb(255, 255, 255));
        const QImage copy = picture;  // shares the data
        std::vector<QRect> changed;
        TCanvas canvas(picture, [&changed](const QRect& r) { changed.push_back(r); });
        canvas.SetPixel(2, 1, colour);
        QCOMPARE(canvas.Pixel(2, 1), colour);
        QCOMPARE(copy.pixel(2, 1), qRgb(255, 255, 255));
        QCOMPARE(changed.size(), changes ? std::size_t{1} : std::size_t{0});
        if (changes) {
            QCOMPARE(changed.front(), QRect(2, 1, 1, 1));
        }
    }

    void shapeIsACircleOfTheSmallerSideCentredInItsBox_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("rows");  // '#' outline, 'o' fill, '.' shows through
        QTest::newRow("marker 5 x 5")
            << 5 << 5 << QStringList{".###.", "#ooo#", "#ooo#", "#ooo#", ".###."};
        QTest::newRow("colour key 9 x 5")
            << 9 << 5
            << QStringList{"...###...", "..#ooo#..", "..#ooo#..", "..#ooo#..", "...###..."};
    }
    void shapeIsACircleOfTheSmallerSideCentredInItsBox() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, rows);
        Fixture f;
        // A lime field beneath shows where the shape lets it through.
        TImage* field = f.window->Add<TImage>("field");
        field->SetBounds(0, 0, 20, 20);
        field->Canvas()->Brush.Color = clLime;
        field->Canvas()->Pen.Color = clLime;
        field->Canvas()->Rectangle(0, 0, 20, 20);
        TShape* shape = f.window->Add<TShape>("shape");
        shape->SetBounds(4, 4, width, height);
        shape->SetBrushColor(clYellow);
        toolkit::TestAccess::FlushDisplay();
        const QImage shot = f.window->ClientWidget()
                                ->grab(QRect(4, 4, width, height))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const char want = rows[y].at(x).toLatin1();
                const QRgb expected = want == '#'   ? qRgb(0, 0, 0)
                                      : want == 'o' ? qRgb(255, 255, 0)
                                                    : qRgb(0, 255, 0);
                QVERIFY2(shot.pixel(x, y) == expected,
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void crashMarkerCircleIsSymmetricAndTouchesItsBox() {
        Fixture f;
        TShape* shape = f.window->Add<TShape>("shape");
        shape->SetBounds(0, 0, 17, 17);
        int covered = 0;
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 17; ++x) {
                const bool c = toolkit::TestAccess::Covers(*shape, x, y);
                covered += c;
                QCOMPARE(c, toolkit::TestAccess::Covers(*shape, 16 - x, y));
                QCOMPARE(c, toolkit::TestAccess::Covers(*shape, y, x));
            }
        }
        QVERIFY(toolkit::TestAccess::Covers(*shape, 8, 0) &&
                toolkit::TestAccess::Covers(*shape, 0, 8));
        QVERIFY(!toolkit::TestAccess::Covers(*shape, 0, 0));
        QVERIFY(toolkit::TestAccess::OnOutline(*shape, 8, 0) &&
                !toolkit::TestAccess::OnOutline(*shape, 8, 8));
        QVERIFY(covered > 200 && covered < 17 * 17);
    }

    void autoSizedLabelKeepsItsLeftEdge() {
        Fixture f;
        TLabel* label = f.window->Add<TLabel>("label");
        label->SetBounds(40, 20, 42, 17);
        label->SetAutoSize(true);
        label->SetCaption("No Sat");
        const int narrow = label->Width();
        label->SetCaption("No Sat at all");
        QCOMPARE(label->Left(), 40);
        QCOMPARE(label->Top(), 20);
        QVERIFY(label->Width() > narrow);
        QVERIFY(label->Height() > 0);
    }

    void radioButtonsOfOneParentFormOneGroup() {
        Fixture f;
        TRadioButton* radios[3];
        int clicks[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            radios[i] = f.window->Add<TRadioButton>("radio" + std::to_string(i));
            radios[i]->SetBounds(10, 10 + 24 * i, 60, 17);
            radios[i]->OnClick = [&clicks, i](TObject*) { ++clicks[i]; };
        }
        // Another parent's radio button is a group of its own.
        TRadioButton* other = f.window->Add<TPanel>("panel")->Add<TRadioButton>("other");
        other->SetChecked(true);
        toolkit::TestAccess::FlushDisplay();
        toolkit::TestAccess::Widget(*f.window)->show();

        const auto click = [&](int i) {
            QTest::mouseClick(toolkit::TestAccess::Widget(*radios[i]), Qt::LeftButton, {},
                              QPoint(7, 8));
        };
        click(0);
        click(1);
        QCOMPARE(clicks[0], 1);
        QCOMPARE(clicks[1], 1);
        QVERIFY(!radios[0]->Checked() && radios[1]->Checked() && !radios[2]->Checked());
        QVERIFY(!static_cast<QRadioButton*>(toolkit::TestAccess::Widget(*radios[0]))->isChecked());

        // A click on the checked one fires nothing and leaves it checked.
        click(1);
        QCOMPARE(clicks[1], 1);
        QVERIFY(radios[1]->Checked());
        QVERIFY(static_cast<QRadioButton*>(toolkit::TestAccess::Widget(*radios[1]))->isChecked());

        // Setting from code keeps the group but fires no event.
        radios[2]->SetChecked(true);
        QCOMPARE(clicks[2], 0);
        QVERIFY(!radios[1]->Checked() && radios[2]->Checked());
        QVERIFY(other->Checked());
    }

    void radioClickHandlerSeesItsSiblingsAlreadyUnchecked() {
        Fixture f;
        TRadioButton* a = f.window->Add<TRadioButton>("a");
        TRadioButton* b = f.window->Add<TRadioButton>("b");
        a->SetChecked(true);
        bool aCheckedDuringClick = true;
        b->OnClick = [&](TObject*) { aCheckedDuringClick = a->Checked(); };
        b->UserCheck();
        QVERIFY(!aCheckedDuringClick);
    }

    void gaugeKeepsItsPositionWithinItsRange_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 12 << 12;
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("full") << 30 << 30;
        QTest::newRow("below") << -1 << 0;
        QTest::newRow("above") << 31 << 30;
    }
    void gaugeKeepsItsPositionWithinItsRange() {
        QFETCH(int, set);
        QFETCH(int, expected);
        Fixture f;
        TProgressBar* gauge = f.window->Add<TProgressBar>("gauge");
        gauge->SetRange(0, 30);
        gauge->SetPosition(set);
        QCOMPARE(gauge->Position(), expected);
    }

    void picturesAreFoundByNameWithCaseIgnored_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("up") << "up" << QSize(30, 20);
        QTest::newRow("DOWN") << "DOWN" << QSize(30, 20);
        QTest::newRow("Left") << "Left" << QSize(20, 30);
        QTest::newRow("right") << "right" << QSize(20, 30);
        QTest::newRow("Terre") << "Terre" << QSize(40, 40);
        QTest::newRow("zorlin") << "zorlin" << QSize(46, 45);
    }
    void picturesAreFoundByNameWithCaseIgnored() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        TBitmap picture;
        picture.LoadFromResourceName(name.toStdString());
        QCOMPARE(QSize(picture.Width(), picture.Height()), size);
    }

    void missingPictureRaisesAnErrorThatNamesIt() {
        TBitmap picture;
        try {
            picture.LoadFromResourceName("lune");
            QFAIL("no error raised");
        } catch (const EResNotFound& e) {
            QVERIFY(QString(e.what()).contains("lune"));
        }
        QVERIFY(picture.Empty());
    }

    void errorInTheCreationHandlerIsShownAndStartUpGoesOn() {
        int argc = 1;
        char name[5] = "test";
        char* argv[2] = {name, nullptr};
        TApplication app(argc, argv);
        app.Initialize();
        app.SetTitle("Vostrelle");
        testing::ErrorBoxes boxes;
        FailingWindow* window = nullptr;
        app.CreateForm(window);
        QVERIFY(window);
        QCOMPARE(app.MainForm(), window);
        QCOMPARE(boxes.boxes.size(), size_t(1));
        const auto& box = boxes.boxes.front();
        QCOMPARE(box.title, std::string("Vostrelle"));
        QVERIFY(QString::fromStdString(box.text).contains("lune"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QVERIFY(window->done->Visible());
        QVERIFY(!window->notReached->Visible());
    }

    void errorInAHandlerIsShownAndTheLoopGoesOn() {
        Fixture f;
        testing::ErrorBoxes boxes;
        TButton* button = f.window->Add<TButton>("button");
        button->SetBounds(10, 10, 80, 25);
        int clicks = 0;
        button->OnClick = [&](TObject*) {
            if (++clicks == 1) {
                throw Exception("first click fails");
            }
        };
        TTimer* clock = f.window->AddComponent<TTimer>();
        int ticks = 0;
        clock->OnTimer = [&](TObject*) {
            if (++ticks == 1) {
                throw std::runtime_error("first tick fails");
            }
        };
        toolkit::TestAccess::FlushDisplay();
        toolkit::TestAccess::Widget(*f.window)->show();
        QTest::mouseClick(toolkit::TestAccess::Widget(*button), Qt::LeftButton);
        QTest::mouseClick(toolkit::TestAccess::Widget(*button), Qt::LeftButton);
        QCOMPARE(clicks, 2);
        clock->SetInterval(1);
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(boxes.boxes.size(), size_t(2));
        QCOMPARE(boxes.boxes[0].text, std::string("first click fails"));
        QCOMPARE(boxes.boxes[1].text, std::string("first tick fails"));
        QCOMPARE(boxes.boxes[1].title, std::string("Test"));
    }

    void changesReachTheWidgetAtTheNextRefresh() {
        Fixture f;
        TShape* shape = f.window->Add<TShape>("shape");
        shape->SetBounds(10, 10, 5, 5);
        toolkit::TestAccess::FlushDisplay();
        for (int i = 0; i < 100; ++i) {
            shape->SetLeft(20 + i);
        }
        shape->Hide();
        QCOMPARE(shape->Left(), 119);  // the control answers at once
        QCOMPARE(toolkit::TestAccess::Widget(*shape)->x(), 10);
        toolkit::TestAccess::FlushDisplay();
        QCOMPARE(toolkit::TestAccess::Widget(*shape)->geometry(), QRect(119, 10, 5, 5));
        QVERIFY(toolkit::TestAccess::Widget(*shape)->isHidden());
    }

    // What a tick changes is refreshed in the wakeup that ran it, whether the clock ticks on or
    // stops in that tick.
    void whatATickChangesReachesTheWidgetWithNoOtherHelp_data() {
        QTest::addColumn<bool>("clockGoesOn");
        QTest::newRow("the clock ticks on") << true;
        QTest::newRow("the clock stops in that tick") << false;
    }

    void whatATickChangesReachesTheWidgetWithNoOtherHelp() {
        QFETCH(bool, clockGoesOn);
        Fixture f;
        TShape* shape = f.window->Add<TShape>("shape");
        shape->SetBounds(10, 10, 5, 5);
        toolkit::TestAccess::FlushDisplay();
        TTimer* clock = f.window->AddComponent<TTimer>();
        int ticks = 0;
        clock->OnTimer = [&](TObject*) {
            if (++ticks == 1) {
                shape->SetLeft(40);
                clock->SetEnabled(clockGoesOn);
            }
        };
        clock->SetInterval(1);
        clock->SetEnabled(true);
        QVERIFY(testing::WaitFor([&] { return ticks > 0; }, 5000));
        // Refreshed in the tick's own wakeup, and nothing refreshed before the tick.
        QCOMPARE(toolkit::TestAccess::Widget(*shape)->x(), 40);
    }

    void farAwayControlsKeepTheirPositionButStayOffScreen() {
        Fixture f;
        TShape* shape = f.window->Add<TShape>("shape");
        shape->SetBounds(INT_MAX, INT_MIN, 5, 5);
        toolkit::TestAccess::FlushDisplay();
        QCOMPARE(shape->Left(), INT_MAX);
        QCOMPARE(shape->Top(), INT_MIN);
        QVERIFY(toolkit::TestAccess::Widget(*shape)->x() > 1000000);
        QVERIFY(toolkit::TestAccess::Widget(*shape)->y() < -1000000);
    }

    // The ticks due within a tenth of a second of the wakeup planned (the first tick's, 1 ms after
    // the start) all run; those due later are one.
    void clockMergesTicksThatFallDueWhileTheLoopIsBusy() {
        Fixture f;
        int ticks = 0;
        CountingClock(f, ticks, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the loop is busy
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 101);
    }

    void clockNeverTicksInsideAnotherHandler() {
        Fixture f;
        int ticks = 0;
        TTimer* clock = CountingClock(f, ticks, 1);
        int ticksSeenInside = -1;
        // A handler that lets the loop run while it works.
        TApplication::Dispatch(
            [&](TObject*) {
                const int before = ticks;
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < 30) {
                    QCoreApplication::processEvents();
                }
                ticksSeenInside = ticks - before;
            },
            nullptr);
        QCOMPARE(ticksSeenInside, 0);
        clock->SetEnabled(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 0);
    }

    void enablingAnEnabledClockChangesNothing() {
        Fixture f;
        int ticks = 0;
        TTimer* clock = CountingClock(f, ticks, 20);
        // Re-enabling every few milliseconds must not push the first tick back.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200 && ticks == 0) {
            clock->SetEnabled(true);
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        QVERIFY(ticks > 0);
    }

    // A window opens centred on the screen's work area each way it fits; each way it is larger,
    // its frame starts at the area's edge, so that its title bar and close box are within reach.
    // Sizes are given from the area's (Qt's offscreen screen, with no frame around the window).
    void windowIsCentredWhereItFitsWithItsCornerOnTheScreen_data() {
        QTest::addColumn<QSize>("outer");     // beyond the area's size
        QTest::addColumn<QSize>("contents");  // the same
        QTest::addColumn<QPoint>("at");       // the frame's top-left corner, from the area's
        QTest::newRow("fits") << QSize(-20, -20) << QSize(-31, -55) << QPoint(10, 10);
        QTest::newRow("as large as the area") << QSize(0, 0) << QSize(-31, -55) << QPoint(0, 0);
        QTest::newRow("one pixel larger each way")
            << QSize(1, 1) << QSize(-31, -55) << QPoint(0, 0);
        QTest::newRow("wider") << QSize(200, -200) << QSize(-500, -500) << QPoint(0, 100);
        QTest::newRow("taller") << QSize(-200, 300) << QSize(-500, -500) << QPoint(100, 0);
        QTest::newRow("twice as large") << QSize(800, 600) << QSize(-31, -55) << QPoint(0, 0);
        QTest::newRow("contents larger than the area")
            << QSize(-20, -20) << QSize(100, 100) << QPoint(0, 0);
    }
    void windowIsCentredWhereItFitsWithItsCornerOnTheScreen() {
        QFETCH(QSize, outer);
        QFETCH(QSize, contents);
        QFETCH(QPoint, at);
        QWidget window;
        window.winId();  // placed as the program's window is, with its platform window
        const QRect area = window.screen()->availableGeometry();
        QVERIFY(area.width() > 500 && area.height() > 500);
        Placement placement(&window, [&window] { window.show(); });
        placement.Show(area.size() + outer, area.size() + contents);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.frameGeometry().topLeft(), area.topLeft() + at);
        // The frame has the outer size, or more where the contents need a larger client area.
        const QSize frame = window.frameGeometry().size() - window.size();
        QCOMPARE(window.size(), (area.size() + outer - frame).expandedTo(area.size() + contents));
    }
};

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
