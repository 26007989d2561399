// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it owns the Qt application, the display's refresh, the frame clock that
// paces the display and the clocks (toolkit/frameclock.h), and the count of running handlers,
// creates the main window, runs the event loop and reports the errors that escape the program's
// handlers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/types.h"

class QAbstractNativeEventFilter;
class QApplication;
class QObject;

namespace toolkit {

class DisplaySync;
class FrameClock;
struct FrameSources;
class TForm;

// What the desktop knows the program by: its name, version, desktop entry and icon.
struct TIdentity {
    std::string Name;
    std::string Version;
    std::string DesktopId;     // the desktop entry's name without ".desktop"
    std::string IconResource;  // a built-in icon's resource path
    std::string Language;      // the language of the program's texts, as a tag such as "fr-FR"
};

class TApplication : public TObject {
public:
    // Uses the Qt application that already exists (as in tests) or makes one. A Qt application
    // of its own is made from the program's name alone, so that no command-line argument reaches
    // Qt; where Qt cannot start on any window system, the process ends with status 1 and one
    // line on standard error that says what is missing. From then on SIGTERM, SIGINT and SIGHUP,
    // and the main window's destruction by another client, end the event loop as closing the window
    // does.
    TApplication(int& argc, char** argv);
    // The same, the frame clock's wakeups coming from `sources` (tests give their own).
    TApplication(int& argc, char** argv, FrameSources sources);
    ~TApplication() override;

    // False when the Qt application could not be made; the program then ends with status 1.
    bool Started() const;

    // Who the program is, for the desktop; applied by Initialize.
    void SetIdentity(const TIdentity& identity) { identity_ = identity; }
    // Draws every font that names `face` with the built-in font `files` (resource paths, one per
    // style), whatever fonts the machine has.
    void BuiltInFace(const std::string& face, const std::vector<std::string>& files);

    void Initialize();

    // The language of the program's texts, which screen readers are told.
    const std::string& Language() const { return identity_.Language; }

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Makes a form owned by the application and stores it in `ref` before its layout is built;
    // then builds the layout and runs the form's creation handler. The first form made this way
    // is the main form. An error while the layout is built ends the program; one in the creation
    // handler is reported and start-up goes on.
    template <class F>
    void CreateForm(F*& ref) {
        auto form = std::make_unique<F>();
        ref = form.get();
        BuildLayout([&form] { form->CreateLayout(); });
        if (!layoutFailed_) {
            AddForm(std::move(form));
        } else {
            ref = nullptr;
        }
    }

    // Shows the main form and runs the event loop until the main form is closed.
    int Run();

    TForm* MainForm() const { return mainForm_; }

    // The frame clock, the toolkit's own; none when the Qt application could not be made.
    FrameClock* Frames() const { return frames_.get(); }

    // Runs a handler. An error that escapes it ends the handler and is shown in the error box;
    // the caller, and the event loop above it, go on. False when an error escaped. Any handler
    // but a clock's tick wakes the clocks that rest.
    static bool Dispatch(const TNotifyEvent& handler, TObject* sender);

    // Shows the standard error box: the message, the title as caption, an error icon, one OK.
    void ShowException(const std::string& message);

    // True while a handler of the application runs.
    static bool InHandler();

private:
    friend class TControl;
    friend class TForm;
    friend class TTimer;  // its ticks are dispatched as the frame clock says
    friend class TestAccess;

    void Start(const char* program);
    // Prints "program: message" as one line on standard error.
    void Complain(const std::string& message) const;
    // Ends the event loop, nested ones included, as closing the main window does.
    void End();
    void BuildLayout(const std::function<void()>& build);
    void AddForm(std::unique_ptr<TForm> form);
    // Brings the widgets up to date with their controls, once per screen frame.
    DisplaySync& Display() { return *display_; }
    // Dispatch for a clock's tick: with `boxWaits`, an error that escapes is shown from the loop.
    static bool DispatchTick(const TNotifyEvent& handler, TObject* sender, bool boxWaits);

    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::string program_;
    std::unique_ptr<QApplication> ownApp_;
    std::unique_ptr<QObject> endSignals_;
    std::unique_ptr<QObject> screenReaderStart_;
    std::unique_ptr<QAbstractNativeEventFilter> windowGone_;
    std::unique_ptr<DisplaySync> display_;
    std::unique_ptr<FrameClock> frames_;  // after the forms, before the display, it goes
    TIdentity identity_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool layoutFailed_ = false;
    bool ending_ = false;
    int handlerDepth_ = 0;
};

// The program's one application object, set while it exists.
extern TApplication* Application;

// Asked on every tick of a clock, so defined where the clock sees it.
inline bool TApplication::InHandler() {
    return Application && Application->handlerDepth_ > 0;
}

}  // namespace toolkit
