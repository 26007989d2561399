// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as its entry point makes it, for tests: the application object, the title and the
// main window with its layout and creation handler run. One Program per test keeps each test's
// window, canvas and pen fresh.

#include <QApplication>
#include <QTranslator>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "orbit/state.h"
#include "platform/language.h"
#include "shell/program.h"
#include "shell/unit2.h"
#include "tests/errorboxes.h"
#include "toolkit/application.h"
#include "toolkit/testaccess.h"

namespace testing {

// The language the tests see the window in, whatever the machine's (on Windows the user's display
// language, which no variable of the test's environment changes): French, the program's own, or
// English where VOSTRELLE_TEST_LANGUAGE=en asks for it. The choice from the user's settings is
// tst_languages' matter.
inline void UseTestLanguage() {
    static QTranslator english;
    if (qEnvironmentVariable("VOSTRELLE_TEST_LANGUAGE") == QLatin1String("en")) {
        if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/vostrelle_en.qm"))) {
            qFatal("the English translation is not built into the program");
        }
        toolkit::UseTranslationForTests(&english, "en");
    } else {
        toolkit::UseTranslationForTests(nullptr, "fr-FR");
    }
}

class Program {
public:
    // The clock's time runs, or it stands still: its ticks then come from tick() alone, and none
    // runs before a click of the test's (as the ticks due would), so that what the test sees
    // after it is the click's doing.
    enum class Time { Runs, Held };

    // In the tests' language, or, with `testLanguage` false, in the language the program has.
    explicit Program(bool testLanguage = true, Time time = Time::Runs)
        : app_(argc_, argv_, Sources(time)) {
        if (testLanguage) {
            UseTestLanguage();
        }
        Unit2::BuildProgram(app_);
    }
    ~Program() { Unit2::Form1 = nullptr; }

    Unit2::TForm1& form() { return *Unit2::Form1; }
    toolkit::TApplication& app() { return app_; }

    // Shows the window as the event loop first shows it.
    void show() {
        form().ShowCentred();
        QVERIFY(QTest::qWaitForWindowExposed(toolkit::TestAccess::Widget(form())));
        refresh();
    }

    // Brings every widget up to date with its control, as the next screen refresh would.
    void refresh() { toolkit::TestAccess::ProcessMessages(app_); }

    // One tick of the clock, run the way the clock runs it.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            toolkit::TApplication::Dispatch(Unit2::Form1->Timer1->OnTimer, Unit2::Form1->Timer1);
        }
    }

    toolkit::TColor pixel(int x, int y) { return form().pic->Canvas()->Pixel(x, y); }

private:
    class StillTime : public toolkit::TimerSource {
    public:
        toolkit::MonotonicTime Now() const override { return toolkit::MonotonicTime(); }
        void WakeAt(toolkit::MonotonicTime) override {}
        void Stop() override {}
    };
    static toolkit::FrameSources Sources(Time time) {
        toolkit::FrameSources sources;
        if (time == Time::Held) {
            sources.timer = [](std::function<void()>) { return std::make_unique<StillTime>(); };
        }
        return sources;
    }

    int argc_ = 1;
    char name_[10] = "vostrelle";
    char* argv_[2] = {name_, nullptr};
    toolkit::TApplication app_;
};

}  // namespace testing
