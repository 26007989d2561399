// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Vostrelle: a small orbit simulator. The program builds its application and its one window and
// runs the event loop until the window is closed.

#include "shell/program.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
    toolkit::TApplication application(argc, argv);
    if (!application.Started()) {
        return 1;
    }
    Unit2::BuildProgram(application);
    return application.Run();
}
