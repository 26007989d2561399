// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the flight, through Qt's accessibility events as a screen
// reader's bridge receives them: the messages spoken as things happen (each kind at most once a
// second, none while no screen reader listens, none for a tick that changes nothing), the orbit
// view's description of each satellite, the commands' description of the chosen one, the fuel in
// units, and the texts' language; in French, and again in English. What Orca makes of them is
// tested with Orca itself (tests/e2e/tst_e2e_orca.py).

#include <QAccessible>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "orbit/state.h"
#include "platform/language.h"
#include "tests/program.h"
#include "tests/qtwarnings.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

// What the bridge is handed: the notifications shown and the descriptions said to change.
struct Heard {
    QStringList notifications;
    int descriptionChanges = 0;
};
Heard* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (!heard) {
        return;
    }
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface() &&
        event->accessibleInterface()->role() == QAccessible::Notification) {
        heard->notifications << event->accessibleInterface()->text(QAccessible::Name);
    } else if (event->type() == QAccessible::DescriptionChanged) {
        ++heard->descriptionChanges;
    }
}

// A screen reader listening for as long as it lives.
struct ScreenReader {
    Heard got;
    explicit ScreenReader(bool listening = true) {
        heard = &got;
        // Without a listener nothing is told, and what Qt is handed reaches no one here.
        QAccessible::installUpdateHandler(Listen);
        if (listening) {
            TestAccess::ListenAsScreenReader(Listen);
        }
    }
    ~ScreenReader() {
        TestAccess::ListenAsScreenReader(nullptr);
        QAccessible::installUpdateHandler(nullptr);
        heard = nullptr;
    }
};

// Whether the program speaks English, as it does when the test runs again in English
// (tests/program.h).
bool English() {
    return !UserLanguage().Translation.empty();
}

// What is expected in French, or in English.
QString Said(const char* french, const char* english) {
    return QString::fromUtf8(English() ? english : french);
}

QAccessibleInterface* Of(TControl* control) {
    return QAccessible::queryAccessibleInterface(TestAccess::Widget(*control));
}

QString Description(TControl* control) {
    return Of(control)->text(QAccessible::Description);
}

QString TextOf(TControl* control) {
    QAccessibleTextInterface* text = Of(control)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// Every object below `node`, itself included.
void Collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all) {
    all.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        Collect(node->child(i), all);
    }
}

// What the user does before the command is pressed, and the command.
using Steps = std::function<void(TForm1&)>;

}  // namespace

Q_DECLARE_METATYPE(Steps)

class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::UseTestLanguage();
        QCOMPARE(English(), qEnvironmentVariable("VOSTRELLE_TEST_LANGUAGE") == QLatin1String("en"));
    }
    void init() { testing::FailOnQtWarnings(); }

    // Each command says what it did, or why it did nothing.
    void commandsAreSpoken_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("said");
        const QString choose = Said(
            "Aucun satellite n'est choisi. Depuis Start, la flèche droite choisit Sat 1, puis "
            "les flèches passent d'un satellite à l'autre.",
            "No satellite is selected. From the Start button, press the Right arrow key to select "
            "Sat 1. The arrow keys then move from one satellite to the next.");
        QTest::newRow("thrust, none chosen")
            << Steps([](TForm1& f) { f.comup->Press(); }) << choose;
        QTest::newRow("Start, none chosen")
            << Steps([](TForm1& f) { f.comstart->Press(); }) << choose;
        QTest::newRow("Start") << Steps([](TForm1& f) {
            f.sat1rad->UserCheck();
            f.comstart->Press();
        }) << Said("Sat 1 est lancé.", "Sat 1 has been launched.");
        QTest::newRow("Start, in flight already") << Steps([](TForm1& f) {
            f.sat2rad->UserCheck();
            actsat[2] = 1;
            f.comstart->Press();
        }) << Said("Sat 2 est déjà en vol.", "Sat 2 is already in flight.");
        QTest::newRow("thrust") << Steps([](TForm1& f) {
            f.sat2rad->UserCheck();
            f.comleft->Press();
        }) << Said("Sat 2, 29 unités de carburant.", "Sat 2, 29 units of fuel left.");
        QTest::newRow("thrust, last unit") << Steps([](TForm1& f) {
            f.sat3rad->UserCheck();
            f.pow3->SetPosition(2);
            f.comdown->Press();
        }) << Said("Sat 3, 1 unité de carburant.", "Sat 3, 1 unit of fuel left.");
        QTest::newRow("thrust, tank empty") << Steps([](TForm1& f) {
            f.sat3rad->UserCheck();
            f.pow3->SetPosition(0);
            f.comright->Press();
        }) << Said("Sat 3 n'a plus de carburant.", "Sat 3 is out of fuel.");
        QTest::newRow("Efface orbites")
            << Steps([](TForm1& f) { f.comcls->Press(); })
            << Said("Les traces des orbites sont effacées.", "The orbit trails have been cleared.");
        QTest::newRow("Réinitialisation") << Steps([](TForm1& f) { f.comraz->Press(); })
                                          << Said(
                                                 "Réinitialisation. Les satellites attendent au "
                                                 "point de départ, le carburant plein.",
                                                 "Reset. The satellites are waiting at the "
                                                 "launch point with full tanks.");
    }
    void commandsAreSpoken() {
        QFETCH(Steps, steps);
        QFETCH(QString, said);
        Program p;
        p.show();
        ScreenReader reader;
        steps(p.form());
        QCOMPARE(reader.got.notifications, QStringList{said});
    }

    // A launch alone ends in a crash, 1235 ticks later, just right of the Earth's centre.
    void crashSaysWhereItHappened() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ScreenReader reader;
        f.sat1rad->UserCheck();
        f.comstart->Press();
        p.tick(1234);
        QCOMPARE(reader.got.notifications,
                 QStringList{Said("Sat 1 est lancé.", "Sat 1 has been launched.")});
        p.tick();
        QCOMPARE(reader.got.notifications.size(), 2);
        QCOMPARE(reader.got.notifications.back(),
                 Said("Sat 1 s'est écrasé sur la Terre, à droite.",
                      "Sat 1 has crashed into the Earth on the right."));
        QVERIFY(Description(f.pic).contains(
            Said("Sat 1 s'est écrasé sur la Terre, à droite, 30 unités",
                 "Sat 1 has crashed into the Earth on the right, with 30 units")));
    }

    // A satellite that leaves the view is spoken of, and again as it comes back.
    void leavingAndComingBackAreSpoken() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ScreenReader reader;
        actsat[2] = 1;
        xsat[2] = 400;  // beyond the right edge, 316 + 400 > 632
        ysat[2] = 0;
        vxsat[2] = 0;
        vysat[2] = 0;
        p.tick();
        QCOMPARE(reader.got.notifications,
                 QStringList{Said("Sat 2 sort de la vue, à droite de la Terre.",
                                  "Sat 2 goes out of view, to the right of the Earth.")});
        QVERIFY(Description(f.pic).contains(
            Said("Sat 2 est en vol hors de la vue, à ", "Sat 2 is in flight out of view, ")));
        xsat[2] = -100;
        ysat[2] = -100;
        p.tick(5);
        // Said once the second since the last message of its kind is up.
        QTRY_COMPARE_WITH_TIMEOUT(reader.got.notifications.size(), 2, 3000);
        QCOMPARE(reader.got.notifications.back(),
                 Said("Sat 2 revient dans la vue, au-dessus et à gauche de la Terre.",
                      "Sat 2 is back in view, above and to the left of the Earth."));
    }

    // Messages of one kind come at most once a second: one that comes sooner is said when the
    // second is up, as it then stands; other kinds are said at once.
    void eachKindAtMostOnceASecond() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ScreenReader reader;
        f.sat1rad->UserCheck();
        QElapsedTimer clock;
        clock.start();
        f.comup->Press();
        f.comup->Press();
        f.comup->Press();
        f.comcls->Press();
        QCOMPARE(
            reader.got.notifications,
            (QStringList{Said("Sat 1, 29 unités de carburant.", "Sat 1, 29 units of fuel left."),
                         Said("Les traces des orbites sont effacées.",
                              "The orbit trails have been cleared.")}));
        QTRY_COMPARE_WITH_TIMEOUT(reader.got.notifications.size(), 3, 3000);
        QVERIFY(clock.elapsed() >= 950);
        QCOMPARE(reader.got.notifications.back(),
                 Said("Sat 1, 27 unités de carburant.", "Sat 1, 27 units of fuel left."));
    }

    // No message while no screen reader listens, and none for a tick that changes nothing.
    void silentWhereNothingListensOrChanges() {
        Program p;
        p.show();
        TForm1& f = p.form();
        {
            ScreenReader nobody(false);
            f.sat1rad->UserCheck();
            f.comstart->Press();
            f.comup->Press();
            p.tick(1300);  // through the crash
            QVERIFY(nobody.got.notifications.isEmpty());
            QCOMPARE(nobody.got.descriptionChanges, 0);
        }
        ScreenReader reader;
        f.comraz->Press();
        reader.got = {};
        p.tick(3000);  // nothing in flight
        QVERIFY(reader.got.notifications.isEmpty());
        QCOMPARE(reader.got.descriptionChanges, 0);
    }

    // While something flies, the view's description is said to change about once a second.
    void flightDescriptionFollowsOnceASecond() {
        Program p;
        p.show();
        TForm1& f = p.form();
        ScreenReader reader;
        // Falling from 300 pixels right of the Earth: it reaches it after 3600 ticks.
        f.sat1rad->UserCheck();
        f.comstart->Press();
        xsat[1] = 300;
        ysat[1] = 0;
        vxsat[1] = 0;
        vysat[1] = 0;
        reader.got = {};
        p.tick(1000);
        QCOMPARE(reader.got.descriptionChanges, 1);
        p.tick(1000);
        QCOMPARE(reader.got.descriptionChanges, 2);
        QVERIFY(Description(f.pic).contains(Said("Sat 1 est en vol, à ", "Sat 1 is in flight, ")));
    }

    // The orbit view tells each satellite's state, as its description and as its text, a line
    // each; a command tells the chosen satellite's; a gauge counts units.
    void statesAreDescribed() {
        Program p;
        p.show();
        TForm1& f = p.form();
        const QString waiting = Said(
            "La Terre au centre, les satellites et les traces de leurs orbites.\n"
            "Sat 1 attend au point de départ, 30 unités de carburant.\n"
            "Sat 2 attend au point de départ, 30 unités de carburant.\n"
            "Sat 3 attend au point de départ, 30 unités de carburant.",
            "The Earth at the centre, the satellites and the trails of their orbits.\n"
            "Sat 1 is waiting at the launch point with 30 units of fuel.\n"
            "Sat 2 is waiting at the launch point with 30 units of fuel.\n"
            "Sat 3 is waiting at the launch point with 30 units of fuel.");
        QCOMPARE(Description(f.pic), waiting);
        QCOMPARE(TextOf(f.pic), waiting);
        QVERIFY(Description(f.comup).endsWith(
            Said("Aucun satellite n'est choisi. Depuis Start, la flèche droite choisit Sat 1, "
                 "puis les flèches passent d'un satellite à l'autre.",
                 "No satellite is selected. From the Start button, press the Right arrow key to "
                 "select Sat 1. The arrow keys then move from one satellite to the next.")));
        f.sat3rad->UserCheck();
        f.comup->Press();
        QVERIFY(Description(f.comstart)
                    .endsWith(Said("Sat 3 attend au point de départ, 29 unités de carburant.",
                                   "Sat 3 is waiting at the launch point with 29 units of fuel.")));
        f.comstart->Press();
        p.tick(10);
        QVERIFY(
            Description(f.comup).contains(Said("Sat 3 est en vol, à 2", "Sat 3 is in flight, 2")));
        QVERIFY(Description(f.comup).contains(Said(" pixels du centre de la Terre, au-dessus",
                                                   " pixels from the centre of the Earth, above")));
        QCOMPARE(TextOf(f.pow3), Said("29 unités de carburant", "29 units of fuel"));
        QCOMPARE(Description(f.pow3),
                 Said("29 unités qui restent, 30 au plein. Chaque poussée en prend une.",
                      "29 units left, 30 when full. Each thrust uses one."));
        QCOMPARE(Of(f.pow3)->valueInterface()->currentValue().toInt(), 29);
    }

    // Descriptions read as sentences: no semicolon or colon for a screen reader to read aloud.
    void descriptionsReadNaturally() {
        Program p;
        p.show();
        std::vector<QAccessibleInterface*> all;
        Collect(Of(&p.form()), all);
        for (QAccessibleInterface* node : all) {
            const QString description = node->text(QAccessible::Description);
            QVERIFY2(!description.contains(';') && !description.contains(':'),
                     qPrintable(description));
        }
    }

    // The texts are in the program's language, and screen readers are told so.
    void textsAreInTheProgramsLanguage() {
        Program p;
        p.show();
        QCOMPARE(QLocale().language(), English() ? QLocale::English : QLocale::French);
        for (TControl* control :
             {static_cast<TControl*>(p.form().etiqsat), static_cast<TControl*>(p.form().pic)}) {
            int start = -1, end = -1;
            QCOMPARE(Of(control)->textInterface()->attributes(0, &start, &end),
                     English() ? "language:en" : "language:fr-FR");
            QCOMPARE(start, 0);
            QCOMPARE(end, Of(control)->textInterface()->characterCount());
        }
    }
};

QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
