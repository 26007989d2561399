// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/uianotification.h"

#include <uiautomationcore.h>
#include <windows.h>

namespace platform {
namespace {

using ClientsAreListening = BOOL(WINAPI*)();
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using AllocString = BSTR(WINAPI*)(const OLECHAR*, UINT);
using FreeString = void(WINAPI*)(BSTR);

// A function of a module already in the process, or null.
template <class F>
F Lookup(const wchar_t* module, const char* name) {
    const HMODULE loaded = GetModuleHandleW(module);
    if (!loaded) {
        return nullptr;
    }
    // Through the type that stands for any function, as the compiler asks of such a cast.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}

}  // namespace

bool RaiseUiaNotification(quintptr window, UiaNotificationKind kind,
                          UiaNotificationProcessing processing, const QString& text,
                          const QString& activity) {
    // Qt loads the UI Automation core when a screen reader first asks for a window, and the
    // strings' allocator with its platform plugin; neither is loaded here.
    const auto listening =
        Lookup<ClientsAreListening>(L"uiautomationcore.dll", "UiaClientsAreListening");
    const auto host =
        Lookup<HostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    const auto raise =
        Lookup<RaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    const auto alloc = Lookup<AllocString>(L"oleaut32.dll", "SysAllocStringLen");
    const auto free = Lookup<FreeString>(L"oleaut32.dll", "SysFreeString");
    if (!listening || !host || !raise || !alloc || !free || !listening()) {
        return false;
    }
    // The window's own element: the provider that UI Automation has for the window itself, which
    // it joins with Qt's provider of the window's contents.
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(host(reinterpret_cast<HWND>(window), &provider)) || !provider) {
        return false;
    }
    BSTR said = alloc(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    BSTR id = alloc(reinterpret_cast<const OLECHAR*>(activity.utf16()), UINT(activity.size()));
    const bool raised =
        said && id && SUCCEEDED(raise(provider, int(kind), int(processing), said, id));
    free(said);
    free(id);
    provider->Release();
    return raised;
}

}  // namespace platform
