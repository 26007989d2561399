#pragma once
// The program as its entry point makes it, for tests: the application object, the title and the
// main window with its layout and creation handler run. One Program per test keeps each test's
// window, canvas and pen fresh.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "orbit/state.h"
#include "shell/unit2.h"
#include "toolkit/application.h"
#include "toolkit/display.h"

namespace testing {

class Program {
public:
    Program() : app_(argc_, argv_) {
        app_.Initialize();
        app_.SetTitle("Vostrelle");
        app_.CreateForm(Unit2::Form1);
    }
    ~Program() { Unit2::Form1 = nullptr; }

    Unit2::TForm1& form() { return *Unit2::Form1; }
    toolkit::TApplication& app() { return app_; }

    // Shows the window as the event loop first shows it.
    void show() {
        form().ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(form().Widget()));
        refresh();
    }

    // Brings every widget up to date with its control, as the next screen refresh would.
    void refresh() { app_.ProcessMessages(); }

    // One tick of the clock, run the way the clock runs it.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            toolkit::TApplication::Dispatch(Unit2::Form1->Timer1->OnTimer, Unit2::Form1->Timer1);
        }
    }

    toolkit::TColor pixel(int x, int y) { return form().pic->Canvas()->Pixel(x, y); }

private:
    int argc_ = 1;
    char name_[10] = "vostrelle";
    char* argv_[2] = {name_, nullptr};
    toolkit::TApplication app_;
};

// Closes every error box that opens while it lives, and remembers what each said.
class ErrorBoxes {
public:
    struct Box {
        std::string title, text;
        QMessageBox::Icon icon;
        int buttons;
    };

    ErrorBoxes() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                                 box->icon(), static_cast<int>(box->buttons().size())});
                box->accept();
            }
        });
        timer_.start();
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

// The seed of a randomised test: VOSTRELLE_SEED when it is set (decimal, or hexadecimal with 0x),
// else a fresh one. False when the variable holds no number.
inline bool SeedFromEnvironment(quint64& seed) {
    const QString text = qEnvironmentVariable("VOSTRELLE_SEED");
    if (text.isEmpty()) {
        std::random_device device;
        seed = (static_cast<quint64>(device()) << 32) ^ device();
        return true;
    }
    bool ok = false;
    seed = text.toULongLong(&ok, 0);
    return ok;
}

// A count that the environment variable `name` may set; `count` keeps its default when it is
// unset. False when it holds no positive number.
inline bool CountFromEnvironment(const char* name, long long& count) {
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty()) {
        return true;
    }
    bool ok = false;
    count = text.toLongLong(&ok);
    return ok && count > 0;
}

}  // namespace testing
