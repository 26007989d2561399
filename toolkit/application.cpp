// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdio>

#include "platform/endsignals.h"
#include "platform/language.h"
#include "platform/scalesettings.h"
#include "platform/screenreaderstart.h"
#include "platform/startcheck.h"
#include "platform/windowgone.h"
#include "toolkit/accessible.h"
#include "toolkit/display.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/frameclock.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

TApplication* Application = nullptr;

namespace {

// A setting of the environment that Qt reads once, as it starts: given for that time alone, then
// taken back to what it was, so that nothing the program starts inherits it.
class WhileQtStarts {
public:
    WhileQtStarts(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~WhileQtStarts() {
        if (had_) {
            qputenv(name_, was_);
        } else {
            qunsetenv(name_);
        }
    }
    WhileQtStarts(const WhileQtStarts&) = delete;
    WhileQtStarts& operator=(const WhileQtStarts&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray was_;
};

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv) {
    // Before it paints over an area it sent the X server through shared memory, Qt's X11 backing
    // store waits for the server to be done with it: a round trip in nearly every frame that
    // makes the clock late. The window's repaints are a few small rectangles, which go cheaper
    // through the connection itself.
    const WhileQtStarts noSharedMemory("QT_XCB_NO_MITSHM", "1");
    // No control of the program takes text, so an input method would have nothing to do: none
    // is loaded or connected to, and keys come straight from the window system.
    const WhileQtStarts noInputMethod("QT_IM_MODULE", "none");
    return std::make_unique<QApplication>(argc, argv);
}

// Every picture of an icon file, read by Qt's ICO reader, the one image plugin loaded: named as
// the reader, without the search of every image plugin for another, and read here rather than by
// QIcon's own constructor, which would first look among Qt's icon engines for the file's suffix.
QIcon LoadIcon(const QString& path) {
    QIcon icon;
    QImageReader reader(path, "ico");
    reader.setAutoDetectImageFormat(false);
    do {
        const QImage picture = reader.read();
        if (picture.isNull()) {
            break;
        }
        icon.addPixmap(QPixmap::fromImage(picture));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : TApplication(argc, argv, FrameSources{}) {}

TApplication::TApplication(int& argc, char** argv, FrameSources sources)
    : display_(std::make_unique<DisplaySync>()) {
    if (!QApplication::instance()) {
        Start(argc > 0 && argv ? argv[0] : nullptr);
    }
    if (Started()) {
        frames_ = std::make_unique<FrameClock>(*display_, handlerDepth_, std::move(sources));
        Accessibility::Install();
        screenReaderStart_ = WatchScreenReaderStart();
    }
    Application = this;
}

void TApplication::Start(const char* program) {
    program_ = program && *program ? program : "vostrelle";
    program_ = program_.substr(program_.find_last_of('/') + 1);
    // From the very start, so that a request to end during start-up waits for the loop.
    CatchEndSignals();
    for (const std::string& warning : DropUnusableScaleSettings()) {
        Complain(warning);
    }
    if (const std::string unnamed = UnnamedWaylandSocket(); !unnamed.empty()) {
        Complain(unnamed);
        return;
    }
    {
        const StartWatch watch([this](const std::string& why) { Complain(why); });
        // Qt sees the program's name and nothing else of its command line.
        argv_[0] = program_.data();
        ownApp_ = MakeQtApplication(argc_, argv_);
    }
    if (const std::string unusable = UnusableScreenScale(); !unusable.empty()) {
        Complain(unusable);
        ownApp_.reset();
        return;
    }
    endSignals_ = WatchEndSignals([this] { End(); });
}

bool TApplication::Started() const {
    return QApplication::instance() != nullptr;
}

void TApplication::Complain(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), message.c_str());
}

void TApplication::End() {
    // Also when the request comes in a loop that runs before the main one (an error box during
    // start-up): the main loop then does not start.
    ending_ = true;
    if (mainForm_) {
        WidgetOf(*mainForm_)->close();
    }
    QCoreApplication::exit(0);
}

namespace {
// The Qt application kept to the end of the process on Wayland (see ~TApplication).
QApplication* keptToTheEnd = nullptr;
}  // namespace

TApplication::~TApplication() {
    windowGone_.reset();
    endSignals_.reset();
    while (!forms_.empty()) {
        forms_.pop_back();
    }
    frames_.reset();
    if (Application == this) {
        Application = nullptr;
    }
    // Qt 6.4's Wayland platform can deadlock while it is torn down: its event thread waits in
    // libwayland for a read the main thread will never make, and the application's destructor
    // waits for that thread for ever, leaving a process without a window. The program's own
    // objects are all gone by now; the Qt application is kept, still reachable, and the end of
    // the process closes the compositor's connection.
    if (ownApp_ && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        keptToTheEnd = ownApp_.release();
    }
}

void TApplication::BuiltInFace(const std::string& face, const std::vector<std::string>& files) {
    RegisterFontFaces({{face, files}});
}

void TApplication::Initialize() {
    if (!identity_.Name.empty()) {
        QApplication::setApplicationName(QString::fromStdString(identity_.Name));
    }
    if (!identity_.Version.empty()) {
        QApplication::setApplicationVersion(QString::fromStdString(identity_.Version));
    }
    if (!identity_.DesktopId.empty()) {
        QGuiApplication::setDesktopFileName(QString::fromStdString(identity_.DesktopId));
    }
    if (!identity_.IconResource.empty()) {
        QApplication::setWindowIcon(LoadIcon(QString::fromStdString(identity_.IconResource)));
    }
    if (!identity_.Language.empty()) {
        // The locale Qt tells screen readers the texts are in.
        QLocale::setDefault(QLocale(QString::fromStdString(identity_.Language)));
    }
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm* raw = form.get();
    if (!mainForm_) {
        mainForm_ = raw;
        // However the main window goes, the program ends with it.
        windowGone_ = WatchWindowGone(
            [widget = QPointer<QWidget>(WidgetOf(*raw))]() -> const QWindow* {
                return widget ? widget->windowHandle() : nullptr;
            },
            [this] { End(); });
    }
    forms_.push_back(std::move(form));
    if (raw == mainForm_ && frames_) {
        frames_->SetWindow(WidgetOf(*raw));
    }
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
    if (ending_) {
        return 0;
    }
    display_->Flush();
    mainForm_->ShowCentred();
    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, &QApplication::quit);
    return QApplication::exec();
}

bool TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    return DispatchTick(handler, sender, false);
}

bool TApplication::DispatchTick(const TNotifyEvent& handler, TObject* sender, bool boxWaits) {
    if (!handler) {
        return true;
    }
    TApplication* const app = Application;
    std::string error;
    bool failed = false;
    if (app) {
        ++app->handlerDepth_;
    }
    try {
        handler(sender);
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
        error = Tr("toolkit", "Erreur inconnue");
    }
    if (app) {
        --app->handlerDepth_;
    }
    if (!app) {
        return !failed;
    }
    // The box is shown once the handler has ended, so the clock may tick while it is open; one
    // for a tick run inside a screen reader's request is shown from the loop.
    const auto report = [&] {
        if (!failed) {
            return;
        }
        if (!boxWaits) {
            app->ShowException(error);
            return;
        }
        QMetaObject::invokeMethod(
            qApp,
            [error] {
                if (Application && Application->frames_) {
                    Application->frames_->ReportLater(
                        [&error] { Application->ShowException(error); });
                }
            },
            Qt::QueuedConnection);
    };
    if (app->frames_) {
        app->frames_->HandlerEnded(sender, report);
    } else {
        report();
    }
    return !failed;
}

void TApplication::ShowException(const std::string& message) {
    QWidget* owner = mainForm_ ? WidgetOf(*mainForm_) : nullptr;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                    QString::fromStdString(message), QMessageBox::Ok,
                    owner && owner->isVisible() ? owner : nullptr);
    box.exec();
}

}  // namespace toolkit
