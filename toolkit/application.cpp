#include "toolkit/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>

#include "toolkit/display.h"
#include "toolkit/form.h"

namespace toolkit {

TApplication* Application = nullptr;

namespace {
int handlerDepth = 0;
}

TApplication::TApplication(int& argc, char** argv) {
    if (!QApplication::instance()) {
        // Before it paints over an area it sent the X server through shared memory, Qt's X11
        // backing store waits for the server to be done with it: a round trip in nearly every frame
        // that makes the clock late. The window's repaints are a few small rectangles, which go
        // cheaper through the connection itself.
        if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
            qputenv("QT_XCB_NO_MITSHM", "1");
        }
        ownApp_ = std::make_unique<QApplication>(argc, argv);
    }
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) {
        forms_.pop_back();
    }
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::Initialize() {
    // The layout names the faces of its design; where the machine lacks them, metric-compatible
    // faces of the same pixel heights stand in.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Times", "DejaVu Serif"});
    QApplication::setApplicationName("vostrelle");
    // Ties the window to the installed desktop entry (Wayland matches the two by this name).
    QGuiApplication::setDesktopFileName(VOSTRELLE_APP_ID);
    // The application's icon is the built-in MAINICON: the caption bar and the task bar show it.
    QApplication::setWindowIcon(QIcon(":/icons/vostrelle.ico"));
    QApplication::setApplicationVersion("1.0.0.0");
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm* raw = form.get();
    if (!mainForm_) {
        mainForm_ = raw;
    }
    forms_.push_back(std::move(form));
    raw->CreateHandle();
    Dispatch(raw->OnCreate, raw);
}

void TApplication::BuildLayout(const std::function<void()>& build) {
    try {
        build();
    } catch (const std::exception& e) {
        ShowException(e.what());
        layoutFailed_ = true;
    }
}

int TApplication::Run() {
    if (layoutFailed_ || !mainForm_) {
        return 1;
    }
    DisplaySync::Flush();
    mainForm_->ShowCentred();
    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, &QApplication::quit);
    return QApplication::exec();
}

void TApplication::ProcessMessages() {
    DisplaySync::Flush();
    QApplication::processEvents();
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) {
        return;
    }
    std::string error;
    bool failed = false;
    ++handlerDepth;
    try {
        handler(sender);
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
        error = "Unknown error";
    }
    --handlerDepth;
    // The box is shown once the handler has ended, so the clock may tick while it is open.
    if (failed && Application) {
        Application->ShowException(error);
    }
}

bool TApplication::InHandler() {
    return handlerDepth > 0;
}

void TApplication::ShowException(const std::string& message) {
    QWidget* owner = mainForm_ ? mainForm_->Widget() : nullptr;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                    QString::fromStdString(message), QMessageBox::Ok,
                    owner && owner->isVisible() ? owner : nullptr);
    box.exec();
}

}  // namespace toolkit
