// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes made right after a picture control are drawn by the picture's own widget while they all
// lie within it, and by widgets of their own otherwise; either way the window shows the same:
// the picture, then each visible shape over it in stacking order, at its place.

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

class Window : public TForm {
public:
    TImage* image = nullptr;
    TShape* a = nullptr;
    TShape* b = nullptr;
    TShape* c = nullptr;
    void CreateLayout() {
        SetBounds(0, 0, 200, 120);
        image = Add<TImage>("image");
        image->SetBounds(5, 5, 60, 40);
        a = Add<TShape>("a");
        a->SetBounds(10, 10, 9, 9);
        a->SetBrushColor(clRed);
        b = Add<TShape>("b");
        b->SetBounds(14, 14, 9, 9);
        b->SetBrushColor(clLime);
        c = Add<TShape>("c");
        c->SetBounds(30, 20, 5, 5);
        c->SetBrushColor(clYellow);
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
    for (const TShape* s : {w.a, w.b, w.c}) {
        if (!s->Visible()) {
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

class TestShapesOnPicture : public QObject {
    Q_OBJECT

private slots:
    void windowShowsThePictureWithTheShapesOverIt_data() {
        QTest::addColumn<QPoint>("bAt");
        QTest::addColumn<bool>("cShown");
        QTest::addColumn<bool>("byThePicture");
        QTest::newRow("all within the picture") << QPoint(14, 14) << false << true;
        QTest::newRow("a hidden one within, shown") << QPoint(14, 14) << true << true;
        QTest::newRow("one across the picture's edge") << QPoint(60, 38) << true << false;
        QTest::newRow("one at the picture's last pixels") << QPoint(56, 36) << true << true;
    }

    void windowShowsThePictureWithTheShapesOverIt() {
        QFETCH(QPoint, bAt);
        QFETCH(bool, cShown);
        QFETCH(bool, byThePicture);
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
