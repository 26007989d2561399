// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which scale settings are usable numbers: a usable one is left for Qt, any other removed with a
// warning before Qt reads it (the end-to-end tests start the program with them).

#include <QtTest>
#include <cstdlib>
#include <string>

#include "platform/scalesettings.h"

namespace {

// The environment variables the test touches. init saves and unsets each of these and cleanup puts
// each back, so a variable that a new row sets must be listed here too, or its value would stay
// set for the rows after it.
const char* const kSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

}  // namespace

// QtTest runs init, scaleSetting and cleanup once for each data row, so every row starts with none
// of the settings present and a failed row leaves nothing behind for the next.
class TestScaleSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scaleSetting_data();
    void scaleSetting();

private:
    // Values found by init, by variable name. A variable that was not set has no entry, which is
    // how cleanup tells "unset" from "set to an empty value".
    QMap<QByteArray, QByteArray> saved_;
};

void TestScaleSettings::init() {
    saved_.clear();
    for (const char* name : kSettings) {
        if (qEnvironmentVariableIsSet(name)) {
            saved_[name] = qgetenv(name);
        }
        // Unset even when saved: a setting inherited from the shell could add a warning of its own
        // and break the count of one.
        qunsetenv(name);
    }
}

void TestScaleSettings::cleanup() {
    for (const char* name : kSettings) {
        if (saved_.contains(name)) {
            qputenv(name, saved_[name]);
        } else {
            qunsetenv(name);
        }
    }
}

void TestScaleSettings::scaleSetting_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("factor 1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1") << true;
    QTest::newRow("factor 2.5") << QByteArray("QT_SCALE_FACTOR") << QByteArray("2.5") << true;
    QTest::newRow("factor 8") << QByteArray("QT_SCALE_FACTOR") << QByteArray("8") << true;
    // The range includes its ends: 8 is kept and 8.001 is not, as 0.125 below is kept and 0.124 is
    // not.
    QTest::newRow("factor just above 8")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray("8.001") << false;
    QTest::newRow("factor 0") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0") << false;
    QTest::newRow("factor -0") << QByteArray("QT_SCALE_FACTOR") << QByteArray("-0") << false;
    // Every ordered comparison with nan is false, so a check that only looks for values too small
    // or too large would let it through.
    QTest::newRow("factor nan") << QByteArray("QT_SCALE_FACTOR") << QByteArray("nan") << false;
    QTest::newRow("factor -inf") << QByteArray("QT_SCALE_FACTOR") << QByteArray("-inf") << false;
    QTest::newRow("factor 1e308") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1e308") << false;
    QTest::newRow("factor 0.125") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.125") << true;
    QTest::newRow("factor below 0.125")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.124") << false;
    QTest::newRow("factor denormal")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray("1e-320") << false;
    QTest::newRow("factor with trailing text")
        << QByteArray("QT_SCALE_FACTOR") << QByteArray("2x") << false;
    QTest::newRow("factor empty") << QByteArray("QT_SCALE_FACTOR") << QByteArray("") << true;
    QTest::newRow("screens plain")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1;2") << true;
    QTest::newRow("screens named")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=1.5;HDMI-1=2") << true;
    // One bad entry condemns the whole variable: DP-1=1.5 is usable by itself, but goes with
    // HDMI-1=inf.
    QTest::newRow("screens one bad")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=1.5;HDMI-1=inf") << false;
    QTest::newRow("screens name without factor")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("DP-1=") << false;
    // The limits match the factor's at 96 dpi: 96 × 0.125 = 12 and 96 × 8 = 768.
    QTest::newRow("dpi 96") << QByteArray("QT_FONT_DPI") << QByteArray("96") << true;
    QTest::newRow("dpi 768") << QByteArray("QT_FONT_DPI") << QByteArray("768") << true;
    QTest::newRow("dpi 769") << QByteArray("QT_FONT_DPI") << QByteArray("769") << false;
    QTest::newRow("dpi 12") << QByteArray("QT_FONT_DPI") << QByteArray("12") << true;
    QTest::newRow("dpi 11") << QByteArray("QT_FONT_DPI") << QByteArray("11") << false;
    QTest::newRow("dpi 0") << QByteArray("QT_FONT_DPI") << QByteArray("0") << false;
    QTest::newRow("dpi fraction") << QByteArray("QT_FONT_DPI") << QByteArray("96.5") << false;
    // Too large for a 64-bit integer, so the conversion itself overflows before a range can be
    // compared.
    QTest::newRow("dpi huge") << QByteArray("QT_FONT_DPI") << QByteArray("99999999999999999999")
                              << false;
}

// A usable setting is left for Qt without a word; any other is removed with one warning that
// names it and its value.
void TestScaleSettings::scaleSetting() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    qputenv(name.constData(), value);
    const std::vector<std::string> warnings = toolkit::DropUnusableScaleSettings();
    if (kept) {
        QVERIFY(warnings.empty());
        QCOMPARE(qgetenv(name.constData()), value);
    } else {
        // Checked before front() is called below: QCOMPARE leaves the function on a failure, so an
        // empty list is never read.
        QCOMPARE(warnings.size(), std::size_t{1});
        // For "2x" the warning must begin QT_SCALE_FACTOR="2x" ignored: it must be, and the rest,
        // which gives the limits, is free to change.
        QVERIFY2(QString::fromStdString(warnings.front())
                     .startsWith(name + "=\"" + value + "\" ignored: it must be "),
                 warnings.front().c_str());
        QVERIFY(!qEnvironmentVariableIsSet(name.constData()));
    }
}

int main(int argc, char** argv) {
    // The messages are read in English, their translation built into the program; the French of
    // the source is read by the test of the languages.
    qputenv("LANGUAGE", "en");
    // A core application is enough, and it does not start QtGui, which reads these variables
    // itself.
    QCoreApplication app(argc, argv);
    TestScaleSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scalesettings.moc"
