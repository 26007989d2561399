// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toolkit application with one form of the test's own, made the way the program makes its
// window (layout, then creation handler): for the toolkit's tests, which need no program.

#include "toolkit/application.h"

namespace testing {

template <class Window>
struct FormFixture {
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    toolkit::TApplication app{argc, argv};
    Window* window = nullptr;

    FormFixture() {
        app.Initialize();
        app.SetTitle("Test");
        app.CreateForm(window);
    }
};

}  // namespace testing
