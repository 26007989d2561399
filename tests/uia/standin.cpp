// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the UI Automation core, for tests under Wine, whose own core says that no client
// listens, raises nothing, and whose client cannot walk a Qt program's window. It offers the calls
// that Qt's Windows platform looks up, says that a client listens, and writes to the file that
// VOSTRELLE_UIA_LOG names, one line each, tab-separated:
//
//   loaded                                   as the process loads it
//   element  window                          the window's element, as a client asks for it,
//   tree     DEPTH TYPE NAME HELP DESCRIPTION STATE   then every element below it (State())
//   notification ELEMENT KIND PROCESSING TEXT ACTIVITY
//   event    ELEMENT EVENT-ID
//   property ELEMENT PROPERTY-ID VALUE
//
// An element is "window" for the window itself (its host provider, or a provider whose host is
// the window), else its control type and name. Line breaks in texts are written as "\n".
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// COM objects are deleted by their own Release, never through a base: their interfaces have no
// virtual destructor.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The patterns' interfaces, as far as they are read here. Outside the unnamed namespace: the
// compiler, seeing no class that implements an interface of that namespace, would take every call
// of one for a call that never happens.
struct RangeValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(double) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(double*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Maximum(double*) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Minimum(double*) = 0;
};
struct SelectionItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL*) = 0;
};

namespace {

// Identifiers of UI Automation, as Windows numbers them.
constexpr PROPERTYID kName = 30005, kControlType = 30003, kHelpText = 30013,
                     kFullDescription = 30159, kIsEnabled = 30010, kHasFocus = 30008;
constexpr PATTERNID kInvoke = 10000, kRangeValue = 10003, kSelectionItem = 10010, kToggle = 10015;

const char* TypeName(int type) {
    switch (type) {
        case 50000:
            return "button";
        case 50005:
            return "hyperlink";
        case 50006:
            return "image";
        case 50012:
            return "progressbar";
        case 50013:
            return "radiobutton";
        case 50020:
            return "text";
        case 50025:
            return "custom";
        case 50026:
            return "group";
        case 50032:
            return "window";
        case 50033:
            return "pane";
        default:
            return "other";
    }
}

const IID kRangeValueIid = {
    0x36dc7aef, 0x33e6, 0x4691, {0xaf, 0xe1, 0x2b, 0xe7, 0x27, 0x4b, 0x3d, 0x33}};
const IID kSelectionItemIid = {
    0x2acad808, 0xb2d4, 0x452d, {0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2}};
const IID kFragmentIid = {
    0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};
const IID kSimpleIid = {
    0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
// The host providers made here answer to this one too, so that they are known again.
const IID kHostIid = {0x5e1f6c1a, 0x0d3b, 0x4f7e, {0x9a, 0x61, 0x3c, 0x52, 0x7b, 0x10, 0x2e, 0x44}};

std::string Utf8(const wchar_t* text, int length) {
    std::string out;
    if (!text || length <= 0) {
        return out;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    for (char c : bytes) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Utf8(BSTR text) {
    return text ? Utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
}

void Write(const std::string& line) {
    const char* path = std::getenv("VOSTRELLE_UIA_LOG");
    if (!path) {
        return;
    }
    if (FILE* f = std::fopen(path, "ab")) {
        std::fputs((line + "\n").c_str(), f);
        std::fclose(f);
    }
}

// The provider of a window itself.
class Host : public IRawElementProviderSimple {
public:
    explicit Host(HWND window) : window_(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == kSimpleIid || iid == kHostIid) {
            *out = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (!left) {
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** out) override {
        *out = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* out) override {
        VariantInit(out);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** out) override {
        *out = nullptr;
        return S_OK;
    }

private:
    virtual ~Host() = default;
    HWND window_;
    ULONG refs_ = 1;
};

bool IsHost(IUnknown* provider) {
    void* host = nullptr;
    if (provider && SUCCEEDED(provider->QueryInterface(kHostIid, &host)) && host) {
        static_cast<IUnknown*>(host)->Release();
        return true;
    }
    return false;
}

std::string StringProperty(IRawElementProviderSimple* p, PROPERTYID id) {
    VARIANT v;
    VariantInit(&v);
    std::string text;
    if (SUCCEEDED(p->GetPropertyValue(id, &v)) && v.vt == VT_BSTR) {
        text = Utf8(v.bstrVal);
    }
    VariantClear(&v);
    return text;
}

int IntProperty(IRawElementProviderSimple* p, PROPERTYID id) {
    VARIANT v;
    VariantInit(&v);
    int value = -1;
    if (SUCCEEDED(p->GetPropertyValue(id, &v))) {
        if (v.vt == VT_I4) {
            value = v.lVal;
        } else if (v.vt == VT_BOOL) {
            value = v.boolVal ? 1 : 0;
        }
    }
    VariantClear(&v);
    return value;
}

std::string Describe(IRawElementProviderSimple* p) {
    if (!p) {
        return "none";
    }
    if (IsHost(p)) {
        return "window";
    }
    IRawElementProviderSimple* host = nullptr;
    if (SUCCEEDED(p->get_HostRawElementProvider(&host)) && host) {
        const bool window = IsHost(host);
        host->Release();
        if (window) {
            return "window";
        }
    }
    return std::string(TypeName(IntProperty(p, kControlType))) + " " + StringProperty(p, kName);
}

IUnknown* Pattern(IRawElementProviderSimple* p, PATTERNID id) {
    IUnknown* pattern = nullptr;
    return SUCCEEDED(p->GetPatternProvider(id, &pattern)) ? pattern : nullptr;
}

// What a reader reads of an element's state: enabled, focused, and its patterns with their
// values: "invoke", "selected" or "unselected", "value=29/0..30", "toggle".
std::string State(IRawElementProviderSimple* p) {
    std::string state = IntProperty(p, kIsEnabled) == 0 ? "disabled" : "enabled";
    if (IntProperty(p, kHasFocus) == 1) {
        state += " focused";
    }
    if (IUnknown* invoke = Pattern(p, kInvoke)) {
        state += " invoke";
        invoke->Release();
    }
    if (IUnknown* pattern = Pattern(p, kSelectionItem)) {
        SelectionItemProvider* item = nullptr;
        BOOL selected = FALSE;
        if (SUCCEEDED(
                pattern->QueryInterface(kSelectionItemIid, reinterpret_cast<void**>(&item)))) {
            item->get_IsSelected(&selected);
            item->Release();
        }
        state += selected ? " selected" : " unselected";
        pattern->Release();
    }
    if (IUnknown* pattern = Pattern(p, kRangeValue)) {
        RangeValueProvider* range = nullptr;
        double value = -1, low = -1, high = -1;
        if (SUCCEEDED(pattern->QueryInterface(kRangeValueIid, reinterpret_cast<void**>(&range)))) {
            range->get_Value(&value);
            range->get_Minimum(&low);
            range->get_Maximum(&high);
            range->Release();
        }
        char text[64];
        std::snprintf(text, sizeof text, " value=%g/%g..%g", value, low, high);
        state += text;
        pattern->Release();
    }
    if (IUnknown* toggle = Pattern(p, kToggle)) {
        state += " toggle";
        toggle->Release();
    }
    return state;
}

void Walk(IRawElementProviderFragment* node, int depth) {
    IRawElementProviderSimple* simple = nullptr;
    if (SUCCEEDED(node->QueryInterface(kSimpleIid, reinterpret_cast<void**>(&simple)))) {
        Write("tree\t" + std::to_string(depth) + "\t" +
              TypeName(IntProperty(simple, kControlType)) + "\t" + StringProperty(simple, kName) +
              "\t" + StringProperty(simple, kHelpText) + "\t" +
              StringProperty(simple, kFullDescription) + "\t" + State(simple));
        simple->Release();
    }
    IRawElementProviderFragment* child = nullptr;
    node->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        Walk(child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        Write("loaded");
    }
    return TRUE;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** out) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = window ? new Host(window) : nullptr;
    return window ? S_OK : E_INVALIDARG;
}

// The window's element, handed over as the window answers WM_GETOBJECT: written down with all
// that lies below it, as a screen reader would read it.
__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* root) {
    Write("element\t" + Describe(root));
    IRawElementProviderFragment* fragment = nullptr;
    if (root &&
        SUCCEEDED(root->QueryInterface(kFragmentIid, reinterpret_cast<void**>(&fragment)))) {
        Walk(fragment, 0);
        fragment->Release();
    }
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationEvent(IRawElementProviderSimple* provider, EVENTID id) {
    Write("event\t" + Describe(provider) + "\t" + std::to_string(id));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* provider, PROPERTYID id,
                                           VARIANT, VARIANT after) {
    std::string value;
    if (after.vt == VT_BSTR) {
        value = Utf8(after.bstrVal);
    } else if (after.vt == VT_I4) {
        value = std::to_string(after.lVal);
    } else if (after.vt == VT_R8) {
        value = std::to_string(after.dblVal);
    }
    Write("property\t" + Describe(provider) + "\t" + std::to_string(id) + "\t" + value);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind, int processing,
                              BSTR text, BSTR activity) {
    Write("notification\t" + Describe(provider) + "\t" + std::to_string(kind) + "\t" +
          std::to_string(processing) + "\t" + Utf8(text) + "\t" + Utf8(activity));
    return S_OK;
}

}  // extern "C"
