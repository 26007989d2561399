// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icons installed in the hicolor theme are the application icon as Qt reads it for the
// program's window, every pixel repeated into a square of the size's scale and transparent where
// the icon's mask is.

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

constexpr int kIconSize = 32;

// Two pixels look the same when both are fully transparent or both are the same colour.
bool samePixel(QRgb a, QRgb b) {
    return (qAlpha(a) == 0 && qAlpha(b) == 0) || a == b;
}

}  // namespace

class TestPackagingIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizes();
    void pixels_data();
    void pixels();

private:
    QImage icon_;
};

void TestPackagingIcons::initTestCase() {
    QVERIFY2(icon_.load(VOSTRELLE_ICON), VOSTRELLE_ICON);
    QCOMPARE(icon_.size(), QSize(kIconSize, kIconSize));
    icon_ = icon_.convertToFormat(QImage::Format_ARGB32);
    // The mask has been read: the corners show the desktop and the middle does not.
    QCOMPARE(qAlpha(icon_.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon_.pixel(kIconSize / 2, kIconSize / 2)), 255);
}

void TestPackagingIcons::sizes() {
    // The theme's own size of the icon and at least one larger one for launchers and stores.
    const QStringList dirs =
        QDir(VOSTRELLE_THEME_ICONS).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(dirs.contains("32x32"));
    QVERIFY(dirs.contains("64x64") || dirs.contains("128x128") || dirs.contains("256x256"));
}

void TestPackagingIcons::pixels_data() {
    QTest::addColumn<int>("size");
    const QStringList dirs =
        QDir(VOSTRELLE_THEME_ICONS).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!dirs.isEmpty());
    for (const QString& dir : dirs) {
        const QStringList sides = dir.split('x');
        QCOMPARE(sides.size(), 2);
        QCOMPARE(sides[0], sides[1]);
        bool ok = false;
        const int size = sides[0].toInt(&ok);
        QVERIFY2(ok && size > 0, qPrintable(dir));
        QTest::newRow(qPrintable(dir)) << size;
    }
}

void TestPackagingIcons::pixels() {
    QFETCH(int, size);
    QCOMPARE(size % kIconSize, 0);
    const int scale = size / kIconSize;
    const QString path =
        QString("%1/%2x%2/apps/%3.png").arg(VOSTRELLE_THEME_ICONS).arg(size).arg(VOSTRELLE_APP_ID);
    QImage png;
    QVERIFY2(png.load(path, "PNG"), qPrintable(path));
    QCOMPARE(png.size(), QSize(size, size));
    QVERIFY(png.hasAlphaChannel());
    png = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb want = icon_.pixel(x / scale, y / scale);
            const QRgb got = png.pixel(x, y);
            if (!samePixel(want, got)) {
                QFAIL(qPrintable(QString("pixel (%1, %2) is #%3, the icon's (%4, %5) is #%6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16, QChar('0'))
                                     .arg(x / scale)
                                     .arg(y / scale)
                                     .arg(want, 8, 16, QChar('0'))));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestPackagingIcons)
#include "tst_packaging_icons.moc"
