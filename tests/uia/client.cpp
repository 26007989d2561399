// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the program's window for its UI Automation element, as a screen reader does when it meets
// the window: WM_GETOBJECT with UI Automation's root object id. Waits for the window titled by
// the argument (by default "Vostrelle") up to a minute; status 0 once the window has answered.
#include <windows.h>

#include <cstdio>

namespace {

constexpr LPARAM kUiaRootObjectId = -25;

}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "Vostrelle";
    HWND window = nullptr;
    for (int i = 0; i < 600 && !window; ++i) {
        window = FindWindowA(nullptr, title);
        if (!window) {
            Sleep(100);
        }
    }
    if (!window) {
        std::fprintf(stderr, "uia_client: no window\n");
        return 1;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_NORMAL, 30000,
                             &result)) {
        std::fprintf(stderr, "uia_client: the window did not answer\n");
        return 1;
    }
    std::printf("asked\n");
    return 0;
}
