// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web link: what the logo and openurl hand to the desktop's "open" action. The desktop is
// stood in for by a handler of the http scheme, which records each address it is given.

#include <QDesktopServices>
#include <QList>
#include <QUrl>
#include <QtTest>
#include <string>

#include "shell/unit2.h"
#include "tests/program.h"
#include "toolkit/testaccess.h"

class TestWeblink : public QObject {
    Q_OBJECT

public slots:
    // The stand-in for the desktop's browser.
    void open(const QUrl& url) { opened_ << url; }

private slots:
    void init();
    void cleanup();

    void addressReachesTheDesktop_data();
    void addressReachesTheDesktop();
    void tooLongAddressIsRefused();
    void logoOpensTheHomePage();

private:
    QList<QUrl> opened_;
};

void TestWeblink::init() {
    opened_.clear();
    QDesktopServices::setUrlHandler("http", this, "open");
}

void TestWeblink::cleanup() {
    QDesktopServices::unsetUrlHandler("http");
}

void TestWeblink::addressReachesTheDesktop_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("handed");
    QTest::newRow("no scheme") << "example.org/page"
                               << "http://example.org/page";
    QTest::newRow("scheme in front") << "http://example.org/page"
                                     << "http://example.org/page";
    QTest::newRow("scheme in front, any case") << "HtTp://Example.org/Page"
                                               << "HtTp://Example.org/Page";
    QTest::newRow("scheme only further on") << "example.org/?next=http://other.org"
                                            << "http://example.org/?next=http://other.org";
    QTest::newRow("empty") << ""
                           << "http://";
    // 255 characters with the scheme: as many as the shell's buffer holds.
    const QString longest = "example.org/" + QString(236, 'a');
    QTest::newRow("longest that fits") << longest << "http://" + longest;
}

void TestWeblink::addressReachesTheDesktop() {
    QFETCH(QString, address);
    QFETCH(QString, handed);
    QVERIFY(Unit2::openurl(address.toStdString()));
    QCOMPARE(opened_.size(), 1);
    QCOMPARE(opened_.front(), QUrl(handed, QUrl::TolerantMode));
}

// 256 characters with the scheme: one more than the shell's buffer holds.
void TestWeblink::tooLongAddressIsRefused() {
    QVERIFY(!Unit2::openurl("example.org/" + std::string(237, 'a')));
    QVERIFY(opened_.isEmpty());
}

// Each click on the logo hands the home page, with its scheme, to the desktop once.
void TestWeblink::logoOpensTheHomePage() {
    testing::Program program;
    program.form().onzorclick(nullptr);
    program.form().onzorclick(nullptr);
    QCOMPARE(opened_.size(), 2);
    QCOMPARE(opened_.front(), QUrl("http://vostrelle.sourceforge.io"));
    QCOMPARE(opened_.back(), opened_.front());
}

QTEST_MAIN(TestWeblink)
#include "tst_weblink.moc"
