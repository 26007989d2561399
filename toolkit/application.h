#pragma once
// The application object: it owns the Qt application, creates the main window, runs the event
// loop and reports the errors that escape the program's handlers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/types.h"

class QApplication;

namespace toolkit {

class TForm;

class TApplication : public TObject {
public:
    // Uses the Qt application that already exists (as in tests) or makes one.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();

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

    // Lets the display catch up with every change and handles the events that are waiting.
    void ProcessMessages();

    TForm* MainForm() const { return mainForm_; }

    // Runs a handler. An error that escapes it ends the handler and is shown in the error box;
    // the caller, and the event loop above it, go on.
    static void Dispatch(const TNotifyEvent& handler, TObject* sender);

    // Shows the standard error box: the message, the title as caption, an error icon, one OK.
    void ShowException(const std::string& message);

    // True while a handler runs.
    static bool InHandler();

private:
    void BuildLayout(const std::function<void()>& build);
    void AddForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> ownApp_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool layoutFailed_ = false;
};

// The program's one application object, set while it exists.
extern TApplication* Application;

}  // namespace toolkit
