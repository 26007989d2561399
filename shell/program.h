// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as its entry makes it, on an application object: the entry, the tests and the
// benchmarks all build it through this one function.

#include "toolkit/application.h"

namespace Unit2 {

// In this order: initialises the application with the program's identity and the faces of its
// layout, sets the title "Vostrelle", and creates the window Form1 (its layout, then FormCreate).
// Running the event loop is left to the caller.
void BuildProgram(toolkit::TApplication& application);

}  // namespace Unit2
