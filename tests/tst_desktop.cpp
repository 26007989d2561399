// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a desktop: the system colours follow the desktop's palette, live, while the
// colours the layout gives stay; the texts are drawn with the built-in fonts and fit their
// controls whatever fonts the machine has; "Start" is drawn as the default button.
//
// Run twice by CTest: with the machine's fonts, and with a font configuration that lists DejaVu
// alone, as on a machine without the Liberation fonts.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "tests/program.h"
#include "toolkit/testaccess.h"

using namespace toolkit;
using testing::Program;

namespace {

// A dark palette of the kind a desktop switches to, made the way Qt derives one from a button
// colour, with light text.
QPalette DarkPalette() {
    QPalette dark(QColor(53, 56, 60));
    dark.setColor(QPalette::Window, QColor(45, 48, 52));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(220, 224, 228));
    return dark;
}

// Places on the window that show its face and the panel's face, away from every control.
constexpr QPoint kFormFace{700, 400};
constexpr QPoint kPanelFace{648 + 5, 8 + 200};

QColor At(const QImage& image, QPoint p) {
    return QColor(image.pixel(p));
}

// Pixels of `image` that are clearly red, as the text of "Start" is.
int RedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    return n;
}

QImage Shot(Program& p) {
    p.refresh();
    return TestAccess::Widget(p.form())->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

template <class W = QWidget>
W* WidgetOf(Program& p, const char* name) {
    return TestAccess::Widget(p.form())->findChild<W*>(name);
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { light_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(light_); }

    // The window's face and the panel's are the desktop's button face, and its texts its window
    // text, before and after the desktop's palette changes.
    void systemColoursFollowTheDesktopLive() {
        Program p;
        p.show();
        const QPalette dark = DarkPalette();
        for (const QPalette& desktop : {light_, dark, light_}) {
            QApplication::setPalette(desktop);
            const QImage s = Shot(p);
            const QColor face = desktop.color(QPalette::Button);
            QCOMPARE(At(s, kFormFace), face);
            QCOMPARE(At(s, kPanelFace), face);
            const QColor text = desktop.color(QPalette::WindowText);
            for (const char* name : {"etiqsat", "sat1rad", "sat2rad", "sat3rad"}) {
                QCOMPARE(WidgetOf(p, name)->palette().color(QPalette::WindowText), text);
            }
            QCOMPARE(WidgetOf(p, "comcls")->palette().color(QPalette::ButtonText), text);
        }
    }

    // Colours the layout gives keep their values through a change of the desktop's palette:
    // the red of "Start", the orbit view, the markers and the colour keys.
    void explicitColoursStayThroughAPaletteChange() {
        Program p;
        p.show();
        const QImage before = Shot(p);
        QApplication::setPalette(DarkPalette());
        const QImage after = Shot(p);

        auto* start = WidgetOf(p, "comstart");
        QCOMPARE(start->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QVERIFY2(RedPixels(start->grab().toImage()) > 10, "\"Start\" lost its red text");
        const QRect view(8, 8, 633, 537);
        QCOMPARE(after.copy(view), before.copy(view));
        // The keys' circles; the face around them is the desktop's.
        const struct {
            const char* name;
            QColor fill;
        } keys[] = {{"Shape1", Qt::yellow}, {"Shape2", Qt::green}, {"Shape3", Qt::red}};
        for (const auto& key : keys) {
            const QPoint centre = WidgetOf(p, key.name)->geometry().translated(648, 8).center();
            QCOMPARE(At(after, centre), key.fill);
            QCOMPARE(At(after, centre + QPoint(0, 2)), QColor(Qt::black));
        }
    }

    // A window started under a palette looks exactly like one that was switched to it.
    void startingUnderAPaletteMatchesSwitchingToIt_data() {
        QTest::addColumn<bool>("toDark");
        QTest::newRow("light to dark") << true;
        QTest::newRow("dark to light") << false;
    }
    void startingUnderAPaletteMatchesSwitchingToIt() {
        QFETCH(bool, toDark);
        const QPalette from = toDark ? light_ : DarkPalette();
        const QPalette to = toDark ? DarkPalette() : light_;
        QImage switched, started;
        {
            QApplication::setPalette(from);
            Program p;
            p.show();
            QApplication::setPalette(to);
            switched = Shot(p);
        }
        {
            QApplication::setPalette(to);
            Program p;
            p.show();
            started = Shot(p);
        }
        QCOMPARE(switched.size(), started.size());
        QVERIFY2(switched == started, "the switched window differs from the one started so");
    }

    // Each text of the layout is drawn with the built-in face of its font, at its pixel height.
    void textsUseTheBuiltInFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("height");
        QTest::newRow("radio button, window font") << "sat3rad"
                                                   << "Liberation Sans" << false << false << 11;
        QTest::newRow("command button, window font") << "comraz"
                                                     << "Liberation Sans" << false << false << 11;
        QTest::newRow("Start, bold") << "comstart"
                                     << "Liberation Sans" << true << false << 11;
        QTest::newRow("label, serif italic") << "etiqsat"
                                             << "Liberation Serif" << false << true << 15;
    }
    void textsUseTheBuiltInFonts() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, height);
        Program p;
        p.refresh();
        const QFontInfo info(WidgetOf(p, qPrintable(name))->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        QCOMPARE(info.pixelSize(), height);
    }

    // Once the program is built, Qt knows the built-in fonts and none of the machine's: it neither
    // read nor listed them. Beside them it lists only the generic names it always defines.
    void machineFontsAreHidden() {
#ifdef Q_OS_WIN
        QSKIP("Qt for Windows finds fonts without fontconfig, which is what hides the machine's");
#endif
        Program p;
        QStringList families = QFontDatabase::families();
        families.sort();
        QCOMPARE(families, QStringList({"Liberation Sans", "Liberation Serif", "Monospace",
                                        "Sans Serif", "Serif"}));
    }

    // Every caption fits inside its control: a radio button's beside its indicator and short of
    // its colour key, a push button's inside its bevel.
    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Sat 1") << "sat1rad";
        QTest::newRow("Sat2") << "sat2rad";
        QTest::newRow("sat3 (41 wide)") << "sat3rad";
        QTest::newRow("Start") << "comstart";
        QTest::newRow("Efface orbites") << "comcls";
        QTest::newRow("Réinitialisation") << "comraz";
    }
    void captionsFitTheirControls() {
        QFETCH(QString, name);
        Program p;
        p.refresh();
        auto* button = WidgetOf<QAbstractButton>(p, qPrintable(name));
        QVERIFY(button);
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        const QStyle* style = button->style();
        int room = button->width();
        if (qobject_cast<QPushButton*>(button)) {
            room -= 2 * 2;  // the bevel
        } else {
            room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        }
        QVERIFY2(text <= room, qPrintable(QString("\"%1\" is %2 pixels wide, in room for %3")
                                              .arg(button->text())
                                              .arg(text)
                                              .arg(room)));
    }

    // "Start" is drawn as the style draws a default button, and it alone.
    void startIsDrawnAsTheDefaultButton() {
        Program p;
        p.show();
        for (auto* button : TestAccess::Widget(p.form())->findChildren<QPushButton*>()) {
            QCOMPARE(button->isDefault(), button->objectName() == "comstart");
        }
        auto* start = WidgetOf<QPushButton>(p, "comstart");
        const QImage asDefault = start->grab().toImage();
        start->setDefault(false);
        QVERIFY2(start->grab().toImage() != asDefault, "the style draws no default button");
    }

private:
    QPalette light_;
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
