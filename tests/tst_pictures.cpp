// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures and the icon, as the program reads them, pixel for pixel: each picture's
// pixels and the icon's are pinned by a digest, so that any change in how they are read (a
// reader, a conversion, a palette) shows.

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "toolkit/application.h"
#include "toolkit/bitmap.h"

using namespace toolkit;

namespace {

QByteArray Digest(const QImage& image, bool withAlpha) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb pixel = image.pixel(x, y);
            // The colour under a transparent pixel is nobody's.
            pixel = !withAlpha ? pixel & 0xFFFFFF : qAlpha(pixel) == 0 ? 0 : pixel;
            const char bytes[4] = {static_cast<char>(pixel >> 24), static_cast<char>(pixel >> 16),
                                   static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
            hash.addData(QByteArrayView(bytes, 4));
        }
    }
    return hash.result().toHex().left(16);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_LINUX
    // The pictures are read by QtGui's own reader, with no image plugin loaded for them (the
    // icon's reader is the one plugin the program loads, in the test after this one).
    void picturesLoadNoImagePlugin() {
        for (const char* name : {"up", "down", "left", "right", "terre", "zorlin"}) {
            TBitmap picture;
            picture.LoadFromResourceName(name);
        }
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
    }
#endif

    void picturesAreReadPixelForPixel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("up") << "UP" << 30 << 20 << QByteArray("a769f4bc888d9369");
        QTest::newRow("down") << "down" << 30 << 20 << QByteArray("d9790889d6dd9dc8");
        QTest::newRow("left") << "Left" << 20 << 30 << QByteArray("f69a51da6c881103");
        QTest::newRow("right") << "right" << 20 << 30 << QByteArray("ded2d42e28913843");
        QTest::newRow("terre") << "terre" << 40 << 40 << QByteArray("e61522d67e713e53");
        QTest::newRow("zorlin") << "Zorlin" << 46 << 45 << QByteArray("d921cfb461c7fb94");
    }

    void picturesAreReadPixelForPixel() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, digest);
        TBitmap picture;
        picture.LoadFromResourceName(name.toStdString());
        QCOMPARE(picture.Width(), width);
        QCOMPARE(picture.Height(), height);
        QImage pixels(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.setPixel(x, y, picture.Pixel(x, y));
            }
        }
        QCOMPARE(Digest(pixels, false), digest);
    }

    // The window icon is the built-in icon's one picture, 32 × 32, transparent where its mask
    // says.
    void theWindowIconIsTheBuiltInIcon() {
        int argc = 1;
        char name[] = "vostrelle";
        char* argv[] = {name, nullptr};
        TApplication application(argc, argv);
        application.SetIdentity({"vostrelle", "1", "", ":/icons/vostrelle.ico", ""});
        application.Initialize();
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32)}));
        const QImage image =
            icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
        QCOMPARE(Digest(image, true), QByteArray("3b036fa2efde3108"));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
