// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes a picture control is told to paint over itself are drawn by the picture's own widget
// while they all lie within it, and by widgets of their own otherwise; either way the window shows
// the same: the picture, then each visible shape over it in order, at its place. Which shapes the
// picture paints is what it is told, whatever else the layout makes around them.

#include <QImage>
#include <QWidget>
#include <QtTest>

#include "tests/formfixture.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"
#include "toolkit/testaccess.h"

using namespace toolkit;

namespace {

// Which layout a row of a test uses: a picture made first, with the three shapes it paints right
// after it; the shapes made before the picture, with another picture between two of them; or a
// fourth shape over the picture, made after the others, that the picture is not told of.
enum class Layout { Plain, Between, Unnamed };
// The layout the next window is made with.
Layout nextLayout = Layout::Plain;

class Window : public TForm {
public:
    TImage* image = nullptr;
    TShape* a = nullptr;
    TShape* b = nullptr;
    TShape* c = nullptr;
    TShape* other = nullptr;
    void CreateLayout() {
        const bool between = nextLayout == Layout::Between;
        const bool unnamed = nextLayout == Layout::Unnamed;
        SetBounds(0, 0, 200, 120);
        if (!between) {
            MakeImage();
        }
        a = Add<TShape>("a");
        a->SetBounds(10, 10, 9, 9);
        a->SetBrushColor(clRed);
        if (between) {
            Add<TImage>("elsewhere")->SetBounds(120, 60, 20, 20);
        }
        b = Add<TShape>("b");
        b->SetBounds(14, 14, 9, 9);
        b->SetBrushColor(clLime);
        c = Add<TShape>("c");
        c->SetBounds(30, 20, 5, 5);
        c->SetBrushColor(clYellow);
        if (between) {
            MakeImage();
        }
        if (unnamed) {
            other = Add<TShape>("other");
            other->SetBounds(40, 8, 7, 7);
            other->SetBrushColor(clAqua);
        }
        image->PaintsOver({a, b, c});
    }

private:
    void MakeImage() {
        image = Add<TImage>("image");
        image->SetBounds(5, 5, 60, 40);
    }
};

struct Fixture : testing::FormFixture<Window> {
    Fixture() {
        TCanvas* canvas = window->image->Canvas();
        canvas->Brush.Color = clNavy;
        canvas->Rectangle(0, 0, 60, 40);
        for (int x = 0; x < 60; x += 3) {
            canvas->SetPixel(x, x % 40, clAqua);
        }
    }
};

// What the picture's box should show: the picture, then each visible shape in stacking order.
QImage Expected(Window& w) {
    QImage expected(w.image->Width(), w.image->Height(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            expected.setPixel(x, y, 0xFF000000u | w.image->Canvas()->Pixel(x, y));
        }
    }
    // The shape it is not told of shows in its own widget, made last and so over the others.
    for (const TShape* s : {w.a, w.b, w.c, w.other}) {
        if (!s || !s->Visible()) {
            continue;
        }
        for (int y = 0; y < s->Height(); ++y) {
            for (int x = 0; x < s->Width(); ++x) {
                const QPoint at(s->Left() - w.image->Left() + x, s->Top() - w.image->Top() + y);
                if (expected.rect().contains(at) && TestAccess::Covers(*s, x, y)) {
                    expected.setPixel(at, TestAccess::OnOutline(*s, x, y)
                                              ? 0xFF000000u
                                              : 0xFF000000u | s->BrushColor());
                }
            }
        }
    }
    return expected;
}

}  // namespace

Q_DECLARE_METATYPE(Layout)

class TestShapesOnPicture : public QObject {
    Q_OBJECT

private slots:
    void windowShowsThePictureWithTheShapesOverIt_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QPoint>("bAt");
        QTest::addColumn<bool>("cShown");
        QTest::addColumn<bool>("byThePicture");
        QTest::newRow("all within the picture") << Layout::Plain << QPoint(14, 14) << false << true;
        QTest::newRow("a hidden one within, shown")
            << Layout::Plain << QPoint(14, 14) << true << true;
        QTest::newRow("one across the picture's edge")
            << Layout::Plain << QPoint(60, 38) << true << false;
        QTest::newRow("one at the picture's last pixels")
            << Layout::Plain << QPoint(56, 36) << true << true;
        QTest::newRow("made before it, another picture between them")
            << Layout::Between << QPoint(14, 14) << true << true;
        QTest::newRow("a shape over it that it is not told of")
            << Layout::Unnamed << QPoint(14, 14) << true << true;
    }

    void windowShowsThePictureWithTheShapesOverIt() {
        QFETCH(Layout, layout);
        QFETCH(QPoint, bAt);
        QFETCH(bool, cShown);
        QFETCH(bool, byThePicture);
        nextLayout = layout;
        Fixture f;
        Window& w = *f.window;
        w.c->SetVisible(false);
        QWidget* top = TestAccess::Widget(w);
        w.ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        // Moved and shown after the first paint, as markers are.
        w.b->SetLeft(bAt.x());
        w.b->SetTop(bAt.y());
        w.c->SetVisible(cShown);
        TestAccess::ProcessMessages(f.app);
        QCOMPARE(TestAccess::Widget(*w.a)->isVisible(), !byThePicture);
        if (w.other) {
            QVERIFY(TestAccess::Widget(*w.other)->isVisible());
        }
        QWidget* picture = TestAccess::Widget(*w.image);
        const QImage shown = TestAccess::Widget(w)
                                 ->grab(QRect(picture->mapTo(top, QPoint(0, 0)), picture->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, Expected(w));
    }
};

QTEST_MAIN(TestShapesOnPicture)
#include "tst_shapes_on_picture.moc"
