// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures and the icon, read directly, are exactly what Qt's own image readers make
// of them; what the direct reader does not handle gives no picture, so that Qt's readers are used.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include "toolkit/bitmap.h"
#include "toolkit/dib.h"

using namespace toolkit;

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A minimal bitmap file: `width` × 2 pixels at `depth` bits with the given compression.
QByteArray Bitmap(int width, int depth, int compression, int truncateBy = 0) {
    QByteArray header(54, '\0');
    auto put32 = [&header](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) {
            header[at + i] = static_cast<char>(v >> (8 * i));
        }
    };
    header[0] = 'B';
    header[1] = 'M';
    const int stride = ((width * depth + 31) / 32) * 4;
    const int table = depth <= 8 ? 4 << depth : 0;
    put32(10, 54 + table);
    put32(14, 40);
    put32(18, width);
    put32(22, 2);
    header[26] = 1;
    header[28] = static_cast<char>(depth);
    put32(30, compression);
    QByteArray file = header + QByteArray(table, '\x40') + QByteArray(2 * stride, '\x11');
    put32(2, file.size());
    file.replace(0, 54, header);
    return file.left(file.size() - truncateBy);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void bitmapsReadDirectlyMatchQtsReader_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"up", "down", "left", "right", "terre", "zorlin"}) {
            QTest::newRow(name) << QString(name);
        }
    }

    void bitmapsReadDirectlyMatchQtsReader() {
        QFETCH(QString, name);
        const QString path = ":/pictures/" + name + ".bmp";
        const QImage direct = DecodeBitmapFile(Read(path));
        QVERIFY(!direct.isNull());
        QImage byQt;
        QVERIFY(byQt.load(path, "BMP"));
        QCOMPARE(direct.convertToFormat(QImage::Format_RGB32),
                 byQt.convertToFormat(QImage::Format_RGB32));
        // And the picture the program loads by name is that one.
        TBitmap picture;
        picture.LoadFromResourceName(name.toUpper().toStdString());
        QCOMPARE(picture.Image(), direct.convertToFormat(QImage::Format_RGB32));
    }

    void iconReadDirectlyMatchesQtsReader() {
        const QByteArray file = Read(":/icons/vostrelle.ico");
        const std::vector<QImage> direct = DecodeIconFile(file);
        QCOMPARE(direct.size(), std::size_t(1));
        QImageReader reader(":/icons/vostrelle.ico", "ICO");
        const QImage byQt = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (byQt.isNull()) {
            QSKIP("Qt's icon reader is not installed");
        }
        const QImage& mine = direct.front();
        QCOMPARE(mine.size(), byQt.size());
        for (int y = 0; y < mine.height(); ++y) {
            for (int x = 0; x < mine.width(); ++x) {
                const QRgb a = mine.pixel(x, y), b = byQt.pixel(x, y);
                QCOMPARE(qAlpha(a), qAlpha(b));
                if (qAlpha(a) != 0) {
                    QCOMPARE(a, b);
                }
            }
        }
    }

    void whatTheDirectReaderDoesNotHandleGivesNoPicture_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("read");
        QTest::newRow("4 bits") << Bitmap(5, 4, 0) << true;
        QTest::newRow("24 bits") << Bitmap(5, 24, 0) << true;
        QTest::newRow("8 bits, run-length coded") << Bitmap(5, 8, 1) << false;
        QTest::newRow("16 bits") << Bitmap(5, 16, 0) << false;
        QTest::newRow("pixels cut short") << Bitmap(5, 24, 0, 1) << false;
        QTest::newRow("header cut short") << Bitmap(5, 24, 0).left(40) << false;
        QTest::newRow("no bitmap") << QByteArray("GIF89a") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void whatTheDirectReaderDoesNotHandleGivesNoPicture() {
        QFETCH(QByteArray, file);
        QFETCH(bool, read);
        QCOMPARE(!DecodeBitmapFile(file).isNull(), read);
        QVERIFY(DecodeIconFile(file).empty());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
