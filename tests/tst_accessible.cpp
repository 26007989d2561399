// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of the window, through Qt's accessibility interfaces: the tree with its
// roles and names, the states, the label's text, the read-only gauges, and actions that do what
// the mouse does, no more. What reaches a screen reader as events is tested through a real one
// (tests/e2e/tst_e2e_a11y.py): Qt sends no events where no screen reader listens.

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "orbit/state.h"
#include "tests/accessibletree.h"
#include "tests/program.h"
#include "tests/qtwarnings.h"
#include "toolkit/exception.h"

using namespace toolkit;
using namespace Unit2;
using testing::Program;

namespace {

QAccessibleInterface* Of(TControl* control) {
    return QAccessible::queryAccessibleInterface(TestAccess::Widget(*control));
}

QString RoleName(QAccessible::Role role) {
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}

// The tree below an object, one line per object: its depth as indentation, role and name.
void Walk(QAccessibleInterface* node, int depth, QStringList& lines) {
    lines << QString(depth * 2, ' ') + RoleName(node->role()) + " " + node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i) {
        Walk(node->child(i), depth + 1, lines);
    }
}

// Every object below `node`, itself included.
void Collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all) {
    all.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        Collect(node->child(i), all);
    }
}

QStringList Actions(QAccessibleInterface* node) {
    return node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
}

// Runs an action as a screen reader asks for it, then lets the loop run what it queued.
void Act(QAccessibleInterface* node, const QString& action) {
    QVERIFY(node->actionInterface());
    node->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

void Press(TControl* control) {
    Act(Of(control), QAccessibleActionInterface::pressAction());
}

// Counts the runs of a control's click handler and still runs it.
struct ClickCounter {
    int clicks = 0;
    explicit ClickCounter(TControl* control) {
        TNotifyEvent handler = control->OnClick;
        control->OnClick = [this, handler](TObject* sender) {
            ++clicks;
            if (handler) {
                handler(sender);
            }
        };
    }
};

// What a command has done to the window.
using Outcome = std::function<bool(TForm1&)>;

bool Checked(TControl* control) {
    return Of(control)->state().checked;
}

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::FailOnQtWarnings(); }

    void treeShowsEveryControlWithItsRoleAndName() {
        Program p;
        p.show();
        QStringList lines;
        Walk(Of(&p.form()), 0, lines);
        QStringList expected;
        for (const testing::AccessibleNode& node : testing::AccessibleTree()) {
            expected << QString(node.depth * 2, ' ') + node.role + " " + node.name;
        }
        QCOMPARE(lines, expected);
    }

    // Each object is the child of its parent at the index it says, so a screen reader finds the
    // same tree walking up as walking down.
    void everyObjectIsWhereItsParentSays() {
        Program p;
        p.show();
        std::vector<QAccessibleInterface*> all;
        Collect(Of(&p.form()), all);
        for (QAccessibleInterface* node : all) {
            QVERIFY(node->isValid());
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QCOMPARE(child->parent(), node);
                QCOMPARE(node->indexOfChild(child), i);
            }
        }
        QCOMPARE(Of(&p.form())->parent()->role(), QAccessible::Application);
    }

    void markersAreDecorationOutOfTheTree() {
        Program p;
        p.show();
        TForm1& f = p.form();
        f.crashpic->Show();
        p.refresh();
        std::vector<QAccessibleInterface*> all;
        Collect(Of(&f), all);
        for (TShape* marker : {f.sat1, f.crashpic, f.sat2, f.sat3}) {
            QVERIFY(marker->Visible());
            QAccessibleInterface* a = Of(marker);
            QVERIFY(!a || !a->isValid());
            QVERIFY(std::find(all.begin(), all.end(), a) == all.end());
        }
    }

    // The actions a screen reader offers: a press for what a click works, the focus for what Tab
    // stops at, nothing for what only shows something.
    void actionsAreThoseTheMouseAndKeyboardHave_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("actions");
        const QString press = QAccessibleActionInterface::pressAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();
        QTest::newRow("arrow button") << "comleft" << QStringList{press, focus};
        QTest::newRow("Start") << "comstart" << QStringList{press, focus};
        QTest::newRow("unchecked radio button, no tab stop") << "sat2rad" << QStringList{press};
        QTest::newRow("logo") << "Image1" << QStringList{press};
        QTest::newRow("gauge") << "pow1" << QStringList{};
        QTest::newRow("label") << "etiqsat" << QStringList{};
        QTest::newRow("colour key") << "Shape2" << QStringList{};
        QTest::newRow("orbit view") << "pic" << QStringList{};
        QTest::newRow("panel") << "Panel1" << QStringList{};
    }
    void actionsAreThoseTheMouseAndKeyboardHave() {
        QFETCH(QString, control);
        QFETCH(QStringList, actions);
        Program p;
        p.show();
        auto* widget = TestAccess::Widget(p.form())->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(Actions(QAccessible::queryAccessibleInterface(widget)), actions);
    }

    void everyControlWithAnActionSaysWhatItDoes() {
        Program p;
        p.show();
        std::vector<QAccessibleInterface*> all;
        Collect(Of(&p.form()), all);
        for (QAccessibleInterface* node : all) {
            if (!Actions(node).isEmpty()) {
                QVERIFY2(!node->text(QAccessible::Description).isEmpty(),
                         qPrintable(node->text(QAccessible::Name)));
            }
        }
    }

    void radioButtonsShowTheirCheckedState() {
        Program p;
        p.show();
        TForm1& f = p.form();
        for (TRadioButton* radio : {f.sat1rad, f.sat2rad, f.sat3rad}) {
            QVERIFY(Of(radio)->state().checkable);
            QVERIFY(!Checked(radio));
        }
        f.sat3rad->UserCheck();
        QVERIFY(!Checked(f.sat1rad) && !Checked(f.sat2rad) && Checked(f.sat3rad));
        // Once checked, the radio button is a tab stop and can be given the focus.
        QVERIFY(Actions(Of(f.sat3rad)).contains(QAccessibleActionInterface::setFocusAction()));
    }

    // A press on a radio button is a click: the others unchecked, this one checked, its click
    // handler run once, so that the label follows; a press on the checked one fires nothing.
    void pressOnARadioButtonDoesWhatAClickDoes_data() {
        QTest::addColumn<int>("satellite");
        QTest::addColumn<QString>("label");
        QTest::newRow("Sat 1") << 1 << "Sat 1";
        QTest::newRow("Sat2") << 2 << "Sat 2";
        QTest::newRow("sat3") << 3 << "Sat 3";
    }
    void pressOnARadioButtonDoesWhatAClickDoes() {
        QFETCH(int, satellite);
        QFETCH(QString, label);
        Program p;
        p.show();
        TForm1& f = p.form();
        TRadioButton* radios[] = {f.sat1rad, f.sat2rad, f.sat3rad};
        TRadioButton* chosen = radios[satellite - 1];
        // Another one is checked first, so that the press has to uncheck it.
        TRadioButton* before = radios[satellite % 3];
        before->UserCheck();
        ClickCounter counter(chosen);
        Press(chosen);
        for (TRadioButton* radio : radios) {
            QCOMPARE(radio->Checked(), radio == chosen);
            QCOMPARE(Checked(radio), radio == chosen);
        }
        QCOMPARE(counter.clicks, 1);
        QCOMPARE(QString::fromStdString(f.etiqsat->Caption()), label);
        QCOMPARE(Of(f.etiqsat)->text(QAccessible::Name), label);
        Press(chosen);
        QCOMPARE(counter.clicks, 1);
        QVERIFY(chosen->Checked());
    }

    // A press on a button runs its click handler, as a click does.
    void pressOnAButtonRunsItsClickHandler_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Outcome>("done");
        QTest::newRow("right arrow")
            << "comright"
            << Outcome([](TForm1& f) { return vxsat[1] == 41 && f.pow1->Position() == 11; });
        QTest::newRow("up arrow") << "comup" << Outcome([](TForm1& f) {
            return vysat[1] == -81 && f.pow1->Position() == 11;
        });
        QTest::newRow("Start") << "comstart" << Outcome([](TForm1& f) {
            return actsat[1] == 1 && f.Timer1->Enabled();
        });
        QTest::newRow("Efface orbites") << "comcls" << Outcome([](TForm1& f) {
            return !f.crashpic->Visible() && f.pic->Canvas()->Pixel(10, 10) == clNavy;
        });
        QTest::newRow("Réinitialisation") << "comraz" << Outcome([](TForm1& f) {
            return f.pow1->Position() == 30 && f.pic->Canvas()->Pixel(10, 10) == clNavy;
        });
    }
    void pressOnAButtonRunsItsClickHandler() {
        QFETCH(QString, button);
        QFETCH(Outcome, done);
        Program p;
        p.show();
        TForm1& f = p.form();
        Press(f.sat1rad);
        f.pow1->SetPosition(12);
        f.crashpic->Show();
        f.pic->Canvas()->SetPixel(10, 10, clYellow);
        auto* widget = TestAccess::Widget(f)->findChild<QWidget*>(button);
        QVERIFY(widget);
        Act(QAccessible::queryAccessibleInterface(widget),
            QAccessibleActionInterface::pressAction());
        QVERIFY(done(f));
    }

    // The logo's one action runs its click handler, which opens the web page.
    void logoIsALinkThatRunsItsClickHandler() {
        Program p;
        p.show();
        TForm1& f = p.form();
        f.Image1->OnClick = nullptr;  // no browser in a test
        ClickCounter counter(f.Image1);
        QAccessibleInterface* logo = Of(f.Image1);
        QCOMPARE(logo->role(), QAccessible::Link);
        Press(f.Image1);
        Press(f.Image1);
        QCOMPARE(counter.clicks, 2);
    }

    // The action runs once the screen reader has its answer, as an event of the loop of its own.
    void actionRunsAsAnEventOfItsOwn() {
        Program p;
        p.show();
        TForm1& f = p.form();
        Of(f.sat2rad)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!f.sat2rad->Checked());
        QCoreApplication::processEvents();
        QVERIFY(f.sat2rad->Checked());
    }

    // Nothing a screen reader does reaches what the mouse cannot: no action on a window that is
    // not shown, on a control that is hidden, or while an error box holds the application.
    void noActionWhereTheMouseCannotReach() {
        Program p;
        TForm1& f = p.form();
        Press(f.sat1rad);
        QVERIFY(!f.sat1rad->Checked());  // the window is not shown yet
        p.show();
        f.comstart->Hide();
        Press(f.comstart);
        QVERIFY(!f.Timer1->Enabled());
        f.comstart->Show();

        // While the error box of a failed handler is open, a screen reader's presses do nothing.
        bool boxSeen = false;
        f.comcls->OnClick = [&](TObject*) {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box) {
                    boxSeen = true;
                    Press(f.sat2rad);
                    Press(f.comstart);
                    box->accept();
                }
            });
            throw Exception("échec");
        };
        Press(f.comcls);
        QVERIFY(boxSeen);
        QVERIFY(!f.sat2rad->Checked());
        QVERIFY(!f.Timer1->Enabled());
        Press(f.sat2rad);
        QVERIFY(f.sat2rad->Checked());
    }

    void labelTextIsItsCaption() {
        Program p;
        p.show();
        TForm1& f = p.form();
        QAccessibleInterface* label = Of(f.etiqsat);
        QAccessibleTextInterface* text = label->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString("No Sat"));
        QVERIFY(label->state().readOnly);
        Press(f.sat2rad);
        QCOMPARE(text->text(0, text->characterCount()), QString("Sat 2"));
        QCOMPARE(text->text(4, 99), QString("2"));
        QVERIFY(!text->characterRect(0).isEmpty());
        QCOMPARE(text->offsetAtPoint(text->characterRect(4).center()), 4);
    }

    // A gauge tells its fuel, and nothing sets it but the program.
    void gaugesAreReadOnly() {
        Program p;
        p.show();
        TForm1& f = p.form();
        QAccessibleInterface* gauge = Of(f.pow1);
        QAccessibleValueInterface* value = gauge->valueInterface();
        QVERIFY(value);
        QVERIFY(gauge->state().readOnly);
        QCOMPARE(value->currentValue().toInt(), 30);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 30);
        value->setCurrentValue(3);
        QCOMPARE(f.pow1->Position(), 30);
        Press(f.sat1rad);
        Press(f.comdown);
        QCOMPARE(value->currentValue().toInt(), 29);
    }

    // The focus action moves the focus as Tab does, and only to a tab stop.
    void focusActionMovesTheFocusAsTabDoes() {
        Program p;
        p.show();
        TForm1& f = p.form();
        TestAccess::Widget(f)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(TestAccess::Widget(f)));
        Act(Of(f.comraz), QAccessibleActionInterface::setFocusAction());
        QCOMPARE(f.KeyboardHandling().Focused(), f.comraz);
        QVERIFY(Of(f.comraz)->state().focused);
        Act(Of(f.sat1rad), QAccessibleActionInterface::setFocusAction());
        QCOMPARE(f.KeyboardHandling().Focused(), f.comraz);
    }

    // What a screen reader holds or asked for outlives the window safely: the radio group goes
    // with its parent, and an action still waiting when the window goes does nothing.
    void nothingOutlivesTheWindow() {
        QAccessible::Id group = 0;
        int clicks = 0;
        {
            Program p;
            p.show();
            TForm1& f = p.form();
            QAccessibleInterface* radio = Of(f.sat1rad);
            group = QAccessible::uniqueId(radio->parent());
            QVERIFY(QAccessible::accessibleInterface(group));
            f.sat1rad->OnClick = [&clicks](TObject*) { ++clicks; };
            radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QVERIFY(!QAccessible::accessibleInterface(group));
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
