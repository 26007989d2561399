// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toolkit application with one form of the test's own, made the way the program makes its
// window (layout, then creation handler): for the toolkit's tests, which need no program.

#include "toolkit/application.h"
#include "toolkit/frameclock.h"

namespace testing {

template <class Window>
struct FormFixture {
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    toolkit::TApplication app;
    Window* window = nullptr;

    // The frame clock's wakeups come from `sources`, the platform's own where they are unset.
    explicit FormFixture(toolkit::FrameSources sources = {}) : app(argc, argv, std::move(sources)) {
        app.Initialize();
        app.SetTitle("Test");
        app.CreateForm(window);
    }
};

}  // namespace testing
