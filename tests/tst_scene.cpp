// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the program opens it, and the scene that its creation handler paints.

#include <QAccessible>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QtTest>
#include <utility>

#include "tests/accessibletree.h"
#include "tests/program.h"
#include "toolkit/bitmap.h"
#include "toolkit/exception.h"
#include "toolkit/testaccess.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

// Opens the program's window afresh in each test and compares its controls, its painted field and
// the starting flight state with fixed values. Pixels are read in two ways: Program::pixel gives
// the field's own canvas, without the markers that lie over it, while this function grabs a widget
// as it is drawn, child controls included. The grab is converted to RGB32, whose pixels read as
// opaque, so they compare equal to qRgb values; its pixel (0, 0) is the top left of the area asked
// for. The flight state is held in variables outside the form, which the creation handler sets
// again for every window.
QImage Shot(QWidget* widget, const QRect& area) {
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The field painted by the set-up: outline in `pen`, navy inside, the Earth at (296, 248).
void VerifyField(Program& p, TColor pen) {
    TBitmap earth;
    earth.LoadFromResourceName("terre");
    // Stops one short of the 633 × 537 canvas both ways: column 632 and row 536 lie outside the
    // painted outline, and the callers check them on their own.
    for (int y = 0; y < 536; ++y) {
        for (int x = 0; x < 632; ++x) {
            TColor expected;
            // The Earth is 40 × 40, so it ends before 336 and 288. Its corner is the centre (316,
            // 268) less half its size: 316 - 20 = 296 and 268 - 20 = 248.
            if (x >= 296 && x < 336 && y >= 248 && y < 288) {
                expected = earth.Pixel(x - 296, y - 248);
            } else if (x == 0 || x == 631 || y == 0 || y == 535) {
                expected = pen;
            } else {
                expected = clNavy;
            }
            if (p.pixel(x, y) != expected) {
                // QFAIL returns from this helper only: the test is marked as failed, but the
                // calling function carries on with its next line.
                QFAIL(qPrintable(QString("pixel %1,%2 is %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(p.pixel(x, y), 6, 16, QChar('0'))));
            }
        }
    }
}

}  // namespace

class TestScene : public QObject {
    Q_OBJECT

private slots:
    void firstSceneIsTheNavyFieldWithABlackOutlineAndTheEarth() {
        Program p;
        // The halves come from the canvas size, 633 / 2 and 537 / 2. Rounding them up would give
        // (317, 269) and no longer match the Earth's place.
        QCOMPARE(cx, 316);  // 316.5 and 268.5 go to the even neighbour
        QCOMPARE(cy, 268);
        VerifyField(p, clBlack);
        // The column and the row that the field leaves out keep the canvas's white; both loops
        // take in the shared corner (632, 536).
        for (int y = 0; y < 537; ++y) {
            QCOMPARE(p.pixel(632, y), clWhite);
        }
        for (int x = 0; x < 633; ++x) {
            QCOMPARE(p.pixel(x, 536), clWhite);
        }
    }

    void launchStateForEverySatellite() {
        Program p;
        // Satellites are numbered from 1, so element 0 of these arrays is not looked at.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(actsat[k], 0);
            QVERIFY(xsat[k] == 0 && ysat[k] == -20 && vxsat[k] == 40 && vysat[k] == -80);
            // The distance agrees with the position above: from (0, -20) to the centre is the root
            // of 0² + 20², which is 20.
            QCOMPARE(distsat[k], 20.0f);
        }
        QCOMPARE(gm, 100000);
        QCOMPARE(dt, 0.005);
    }

    void markersStandOnTheLaunchPointWithSatelliteThreeInFront() {
        Program p;
        TForm1& f = p.form();
        for (TShape* marker : {f.sat1, f.sat2, f.sat3}) {
            // The launch point is 20 above the centre, canvas pixel (316, 248). The canvas starts
            // at (8, 8) in the window, which makes it (324, 256), and a 5 × 5 marker centred there
            // starts 2 pixels earlier, at (322, 254).
            QCOMPARE(QRect(marker->Left(), marker->Top(), marker->Width(), marker->Height()),
                     QRect(322, 254, 5, 5));
            QVERIFY(marker->Visible());
        }
        QVERIFY(!f.crashpic->Visible());
        p.show();
        // The centre pixel of the stacked markers is satellite 3's red; the canvas pixel
        // beneath them is navy.
        const QImage shot = Shot(f.ClientWidget(), QRect(322, 254, 5, 5));
        QCOMPARE(shot.pixel(2, 2), qRgb(255, 0, 0));
        QCOMPARE(shot.pixel(0, 2), qRgb(0, 0, 0));  // the outline
    }

    void crashMarkerCoversSatelliteOneButNotTwoAndThree() {
        Program p;
        TForm1& f = p.form();
        // Covers 300 to 316 both ways, with its middle at 308, which is also the middle of sat1 as
        // placed below.
        f.crashpic->SetBounds(300, 300, 17, 17);
        f.crashpic->Show();
        f.sat1->SetBounds(306, 306, 5, 5);  // under the crash marker's middle
        // Rows 296 to 300, so only the last row of sat2 lies on the crash marker. In the same way
        // only the last column of sat3 does.
        f.sat2->SetBounds(306, 296, 5, 5);  // half over its top edge
        f.sat3->SetBounds(296, 306, 5, 5);  // half over its left edge
        p.show();
        const QImage shot = Shot(f.ClientWidget(), QRect(290, 290, 40, 40));
        // Subtracting 290 turns window coordinates into those of the grabbed area: 306 + 2 - 290 =
        // 18.
        QCOMPARE(shot.pixel(306 + 2 - 290, 306 + 2 - 290), qRgb(255, 0, 0));  // crash marker
        // Row 300 is the one that sat2 shares with the crash marker, so this pixel depends on
        // which of the two is in front; row 299, checked next, is above the marker.
        QCOMPARE(shot.pixel(306 + 2 - 290, 296 + 4 - 290), qRgb(0, 0, 0));    // sat2 outline
        QCOMPARE(shot.pixel(306 + 2 - 290, 296 + 3 - 290), qRgb(0, 255, 0));  // sat2 on top
        QCOMPARE(shot.pixel(296 + 3 - 290, 306 + 2 - 290), qRgb(255, 0, 0));  // sat3
        // Column 300 is shared with the crash marker, so sat3's outline must be in front here.
        QCOMPARE(shot.pixel(296 + 4 - 290, 306 + 2 - 290), qRgb(0, 0, 0));    // sat3 outline
    }

    void panelStartsWithNoSelectionFullGaugesAndTheClockOff() {
        Program p;
        TForm1& f = p.form();
        QCOMPARE(f.etiqsat->Caption(), std::string("No Sat"));
        QCOMPARE(f.etiqsat->Left(), 40);
        for (TRadioButton* r : {f.sat1rad, f.sat2rad, f.sat3rad}) {
            QVERIFY(!r->Checked());
        }
        for (TProgressBar* g : {f.pow1, f.pow2, f.pow3}) {
            QCOMPARE(g->Position(), 30);
            QCOMPARE(g->Max(), 30);
        }
        QVERIFY(!f.Timer1->Enabled());
        QCOMPARE(f.Timer1->Interval(), 1);
        QCOMPARE(f.Caption(), std::string("Vostrelle"));
        QCOMPARE(f.Width(), 780);
        QCOMPARE(f.Height(), 580);
    }

    // Bounds are relative to each control's parent, as QWidget::geometry gives them. Some
    // neighbours overlap: comup covers rows 8 to 32 and comstart rows 32 to 48. The gauges are not
    // quite in line either, with pow1 one column to the left of the other two.
    void layoutPutsEveryControlAtItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("pic") << "pic" << QRect(8, 8, 633, 537);
        QTest::newRow("Image1") << "Image1" << QRect(720, 496, 45, 45);
        QTest::newRow("Panel1") << "Panel1" << QRect(648, 8, 121, 305);
        QTest::newRow("comup") << "comup" << QRect(45, 8, 33, 25);
        QTest::newRow("comdown") << "comdown" << QRect(45, 48, 33, 25);
        QTest::newRow("comleft") << "comleft" << QRect(20, 24, 25, 33);
        QTest::newRow("comright") << "comright" << QRect(78, 24, 25, 33);
        QTest::newRow("comstart") << "comstart" << QRect(45, 32, 33, 17);
        QTest::newRow("sat1rad") << "sat1rad" << QRect(16, 88, 49, 17);
        QTest::newRow("sat2rad") << "sat2rad" << QRect(16, 112, 49, 17);
        QTest::newRow("sat3rad") << "sat3rad" << QRect(16, 136, 41, 17);
        QTest::newRow("Shape1") << "Shape1" << QRect(64, 94, 9, 5);
        QTest::newRow("Shape2") << "Shape2" << QRect(64, 118, 9, 5);
        QTest::newRow("Shape3") << "Shape3" << QRect(64, 142, 9, 5);
        QTest::newRow("comcls") << "comcls" << QRect(21, 216, 81, 33);
        QTest::newRow("comraz") << "comraz" << QRect(21, 256, 81, 33);
        QTest::newRow("pow1") << "pow1" << QRect(76, 91, 39, 11);
        QTest::newRow("pow2") << "pow2" << QRect(77, 115, 39, 11);
        QTest::newRow("pow3") << "pow3" << QRect(77, 139, 39, 11);
    }
    void layoutPutsEveryControlAtItsPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        Program p;
        p.refresh();
        // Searches the whole tree by object name, so the names in the rows must be the object
        // names of the widgets.
        auto* widget = toolkit::TestAccess::Widget(p.form())->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), bounds);
        // isVisible would also depend on every parent being shown; isHidden asks about the control
        // alone.
        QVERIFY(!widget->isHidden());
    }

    void captionsAreTheLayoutsOwn() {
        Program p;
        TForm1& f = p.form();
        QCOMPARE(f.comstart->Caption(), std::string("Start"));
        QVERIFY(f.comstart->Default());
        QVERIFY(f.comstart->Font().Bold);
        QCOMPARE(f.comstart->Font().Color, clRed);
        // The three radio buttons differ in spacing and capitals, and each caption is pinned as it
        // stands.
        QCOMPARE(f.sat1rad->Caption(), std::string("Sat 1"));
        QCOMPARE(f.sat2rad->Caption(), std::string("Sat2"));
        QCOMPARE(f.sat3rad->Caption(), std::string("sat3"));
        QCOMPARE(f.comcls->Caption(), std::string("Efface orbites"));
        // Strings are compared byte by byte, so the é must be encoded in the same way here and in
        // the caption.
        QCOMPARE(f.comraz->Caption(), std::string("Réinitialisation"));
        QCOMPARE(f.etiqsat->Font().Height, 15);
        QVERIFY(f.etiqsat->Font().Italic);
    }

    // Each row gives the colour of the glyph's bottom left pixel, which the button must treat as
    // transparent. Where that is black, the outline goes and the silver box stays; where it is
    // silver, the box goes and the black outline stays.
    void arrowGlyphsLeaveOutTheirBottomLeftColour_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<uint>("transparent");
        QTest::newRow("up: silver box, no outline") << "comup"
                                                    << "up" << uint(clBlack);
        QTest::newRow("down: black outline on the face") << "comdown"
                                                         << "down" << uint(clSilver);
        QTest::newRow("left: black outline on the face") << "comleft"
                                                         << "left" << uint(clSilver);
        QTest::newRow("right: silver box, no outline") << "comright"
                                                       << "right" << uint(clBlack);
    }
    void arrowGlyphsLeaveOutTheirBottomLeftColour() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(uint, transparent);
        Program p;
        p.refresh();
        auto* widget = toolkit::TestAccess::Widget(p.form())->findChild<QWidget*>(button);
        TBitBtn* control = nullptr;
        // The glyph and its position belong to the toolkit's button, the drawn pixels to its Qt
        // widget, so the button is looked up by its widget. If the name finds no widget, nothing
        // matches and the check after the loop fails.
        for (TBitBtn* b : {p.form().comup, p.form().comdown, p.form().comleft, p.form().comright}) {
            if (toolkit::TestAccess::Widget(*b) == widget) {
                control = b;
            }
        }
        QVERIFY(control);
        TBitmap glyph;
        glyph.LoadFromResourceName(picture.toStdString());
        QCOMPARE(control->Glyph().Pixel(0, glyph.Height() - 1), TColor(transparent));
        QCOMPARE(control->GlyphLeft(), 2);  // against the inner left edge
        const QImage shot = Shot(widget, widget->rect());
        int shown = 0, leftOut = 0;
        for (int y = 0; y < glyph.Height(); ++y) {
            for (int x = 0; x < glyph.Width(); ++x) {
                const QPoint at(control->GlyphLeft() + x, control->GlyphTop() + y);
                // QImage can't read outside its bounds, so a part of the glyph that falls beyond
                // the button is passed over.
                if (!shot.rect().contains(at)) {
                    continue;
                }
                // The grabbed pixel carries an alpha of 255 that the glyph's colours lack: black
                // reads as 0xFF000000 and becomes 0.
                const QRgb seen = shot.pixel(at) & 0xFFFFFF;
                if (glyph.Pixel(x, y) == transparent) {
                    // For the silver rows this also requires a button face that is not exactly
                    // clSilver.
                    QVERIFY(seen != transparent);
                    ++leftOut;
                } else {
                    QCOMPARE(seen, QRgb(glyph.Pixel(x, y)));
                    ++shown;
                }
            }
        }
        // Keeps the loops from passing with little or nothing compared, for example with a glyph
        // placed mostly outside the button.
        QVERIFY(shown > 100 && leftOut > 50);
    }

    void pictureOnlyControlsHaveNamesForScreenReaders_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::pair<const char*, const char*> controls[] = {
            {"up arrow", "comup"},       {"down arrow", "comdown"},  {"left arrow", "comleft"},
            {"right arrow", "comright"}, {"colour key 1", "Shape1"}, {"colour key 3", "Shape3"},
            {"gauge 2", "pow2"},         {"logo", "Image1"},
        };
        for (const auto& [row, control] : controls) {
            const QString name = testing::AccessibleNameOf(control);
            // An empty expected name would match a control that has no name at all, so it is
            // refused before the row is made.
            QVERIFY(!name.isEmpty());
            QTest::newRow(row) << control << name;
        }
    }
    void pictureOnlyControlsHaveNamesForScreenReaders() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Program p;
        p.show();
        auto* widget = toolkit::TestAccess::Widget(p.form())->findChild<QWidget*>(control);
        QVERIFY(widget);
        // Qt keeps the interface it returns in a cache of its own, so the test must not delete it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    void gaugesTellScreenReadersTheirFuel() {
        Program p;
        p.show();
        // Any value other than the starting 30 will do: it tells the current value apart from the
        // maximum.
        p.form().pow1->SetPosition(17);
        QAccessibleInterface* a =
            QAccessible::queryAccessibleInterface(toolkit::TestAccess::Widget(*p.form().pow1));
        QVERIFY(a && a->valueInterface());
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 17);
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), 30);
    }

    void logoShowsItsLeftFortyFiveColumns() {
        Program p;
        TBitmap logo;
        logo.LoadFromResourceName("zorlin");
        QCOMPARE(logo.Width(), 46);
        TCanvas* canvas = p.form().Image1->Canvas();
        // The control is one column narrower than the 46-pixel logo, so columns 0 to 44 show,
        // unscaled, and column 45 is cut off.
        QCOMPARE(canvas->Width(), 45);
        QCOMPARE(canvas->Height(), 45);
        for (int y = 0; y < 45; ++y) {
            for (int x = 0; x < 45; ++x) {
                QCOMPARE(canvas->Pixel(x, y), logo.Pixel(x, y));
            }
        }
        QCOMPARE(p.form().Image1->Cursor(), TCursor::crHandPoint);
    }

    void setUpAgainPaintsAWhiteOutlineAndSparesTheLastColumnAndRow() {
        Program p;
        TForm1& f = p.form();
        // These marks show how far the second painting reaches: the red one lies inside the field
        // and must turn navy, while the other two lie just beyond the outline and must stay.
        f.pic->Canvas()->SetPixel(632, 100, clYellow);
        f.pic->Canvas()->SetPixel(200, 536, clLime);
        f.pic->Canvas()->SetPixel(100, 100, clRed);
        // Values that differ from the launch state, so that the checks at the end can tell a reset
        // from variables left alone.
        actsat[2] = 1;
        xsat[2] = 55;
        vysat[1] = -81;
        // Opening the window has already run this handler once, so this is the second painting,
        // where VerifyField expects white instead of black.
        f.FormCreate(nullptr);
        VerifyField(p, clWhite);
        QCOMPARE(p.pixel(632, 100), clYellow);
        QCOMPARE(p.pixel(200, 536), clLime);
        QCOMPARE(actsat[2], 0);
        QVERIFY(xsat[2] == 0 && vysat[1] == -80);
    }

    void windowIsShownCentredWithItsOuterSize() {
        Program p;
        p.form().ShowCentred();
        QWidget* w = toolkit::TestAccess::Widget(p.form());
        // The frame's size is known only once the window is on the screen, so the measurements
        // below have to wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect screen = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        // The 780 × 580 of the form includes the title bar and borders, hence frameGeometry and
        // not the size of the widget.
        QCOMPARE(frame.size(), QSize(780, 580));
        QCOMPARE(frame.center(), screen.center());
        // Smaller than its layout, the window scrolls; nothing moves.
        w->resize(300, 200);
        p.refresh();
        QCOMPARE(toolkit::TestAccess::Widget(*p.form().pic)->geometry(), QRect(8, 8, 633, 537));
        auto* scroll = w->findChild<QAbstractScrollArea*>();
        // The field alone reaches column 640 and row 544, beyond 300 × 200 both ways, so both
        // scroll bars are needed.
        QVERIFY(scroll && scroll->horizontalScrollBar()->isVisible() &&
                scroll->verticalScrollBar()->isVisible());
    }
};

// Makes the QApplication that widgets need before any test opens a window.
QTEST_MAIN(TestScene)
#include "tst_scene.moc"
