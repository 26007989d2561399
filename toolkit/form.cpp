// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/frameextents.h"
#include "toolkit/application.h"
#include "toolkit/display.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

namespace {
// How long the window waits before it is first shown for the window manager to say what frame it
// will have; a window manager that has not answered by then has its frame fitted once the window
// is on the screen.
constexpr std::chrono::milliseconds kFrameAnswerTime(200);
}  // namespace

// The top-level widget.
class TForm::Window : public QWidget {
public:
    explicit Window(TForm* form) : form_(form) {}
    TForm* form_;

protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::ApplicationPaletteChange) {
            form_->PaletteChanged();
        }
        return handled;
    }
};

// Watches the platform window until the form has fitted it to its frame: the window's first
// exposure, and each move or resize of it until then. By the first exposure the window system has
// put its frame around the window, or is doing so (on X11 the window manager publishes the frame's
// extents and moves the window into its frame; on Wayland Qt makes its own decorations), which it
// may not have done when the window was placed.
class TForm::FitWatch : public QObject {
public:
    FitWatch(TForm* form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Expose:
                if (static_cast<QWindow*>(watched)->isExposed()) {
                    form_->exposed_ = true;
                    form_->Fit();
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
                form_->Fit();
                break;
            default:
                break;
        }
        if (!form_->fitPending_ && form_->exposed_) {
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    TForm* form_;
};

// Brings the display up to date as the window is exposed, before the window paints what the
// exposure asks for: what changed while it could not be seen is painted in that same paint.
class TForm::ExposeWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            Application) {
            Application->Display().Flush();
        }
        return false;
    }
};

TForm::TForm()
    : TWinControl(nullptr, "Form", new Window(this)),
      exposeWatch_(std::make_unique<ExposeWatch>()) {
    QWidget* w = Widget();
    scroll_ = new QScrollArea(w);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // the layout's controls alone take the focus
    scroll_->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setAutoFillBackground(true);
    scroll_->setWidget(client_);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    SetColor(clBtnFace);
    keyboard_ = std::make_unique<Keyboard>(this);
    // The keys that reach the window itself, its scroll area or the client area (when no control
    // has the focus) are the form's too; each control's widget is watched as it is made.
    for (QWidget* part : {w, static_cast<QWidget*>(scroll_), scroll_->viewport(),
                          static_cast<QWidget*>(scroll_->horizontalScrollBar()),
                          static_cast<QWidget*>(scroll_->verticalScrollBar()), client_}) {
        keyboard_->Watch(part);
    }
    announcer_ = std::make_unique<Announcer>(this);
}

TForm::~TForm() {
    announcer_.reset();
    keyboard_.reset();
}

void TForm::Announce(const std::string& kind, const std::string& text) {
    announcer_->Say(kind, text);
}

QWidget* TForm::ClientWidget() const {
    return client_;
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    ApplyColours();
}

void TForm::ApplyColours() {
    TWinControl::ApplyColours();
    // The client area's background is the form's colour: the desktop's button face unless the
    // layout gives another.
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    client_->setPalette(palette);
}

void TForm::SetFormFont(const TFont& font) {
    SetFont(font);
    client_->setFont(ToQFont(font));
}

void TForm::CreateHandle() {
    Widget()->winId();
    WatchExposure();
}

void TForm::WatchExposure() {
    if (QWindow* window = Widget()->windowHandle()) {
        window->installEventFilter(exposeWatch_.get());  // once, however often it is asked
    }
}

void TForm::Sync() {
    // The window's own position and size are the window system's once it is shown.
}

void TForm::ShowCentred() {
    // The scroll range covers the layout as designed.
    int right = 0, bottom = 0;
    for (const TControl* c : Controls()) {
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    client_->setMinimumSize(right, bottom);
    QWidget* w = Widget();
    switch (showing_) {
        case Showing::NotYet:
            if (QWindow* handle = w->windowHandle()) {
                frameWatch_ = std::make_unique<FrameWatch>(handle, [this] {
                    if (showing_ == Showing::AwaitingFrame) {
                        ShowPlaced();
                    } else {
                        Fit();
                    }
                });
                handle->installEventFilter(new FitWatch(this, w));
                // On X11 the window manager is asked for the frame it will put around the
                // window, so that the window is placed for its frame before it is first mapped.
                // The window is shown when the answer comes, from the event loop.
                if (!frameWatch_->Frame() && frameWatch_->Request()) {
                    showing_ = Showing::AwaitingFrame;
                    answerTime_.setSingleShot(true);
                    answerTime_.callOnTimeout(w, [this] { ShowPlaced(); });
                    answerTime_.start(kFrameAnswerTime);
                    return;
                }
            }
            ShowPlaced();
            break;
        case Showing::AwaitingFrame:
            break;
        case Showing::Shown:
            w->show();
            WatchExposure();
            break;
    }
}

void TForm::ShowPlaced() {
    QWidget* w = Widget();
    answerTime_.stop();
    showing_ = Showing::Shown;
    // Placed for the frame known now; one not known yet (on X11, with a window manager that has
    // not answered) is taken for none, and the window fitted to it once it is known.
    PlaceFrame(frameWatch_ ? frameWatch_->Frame().value_or(QMargins()) : QMargins());
    fitPending_ = frameWatch_ != nullptr;
    w->show();
    WatchExposure();
}

void TForm::Fit() {
    // Fitted at most once, once the window is on the screen and its frame is known, and only if
    // the frame is not the one the window was placed for: every later move, resize, maximise or
    // restore is the user's or the window system's and is left as it is.
    if (!fitPending_ || !exposed_) {
        return;
    }
    const std::optional<QMargins> frame = frameWatch_->Frame();
    if (!frame) {
        return;  // fitted when the window manager publishes the frame
    }
    QWidget* w = Widget();
    if (*frame == placedFor_ || w->windowState() != Qt::WindowNoState) {
        fitPending_ = false;
        return;
    }
    // Only a window still where the form put it is fitted. On its way into the window manager's
    // frame it may be elsewhere for a moment (and is fitted as it arrives); one that the user has
    // moved or resized before its frame was known stays as the user left it.
    if (const std::optional<QRect> now = frameWatch_->ClientGeometry(); now && *now != placedAt_) {
        return;
    }
    fitPending_ = false;
    PlaceFrame(*frame);
}

void TForm::PlaceFrame(const QMargins& frame) {
    QWidget* w = Widget();
    placedFor_ = frame;
    // The layout's outer size where the frame leaves the client area room for every control;
    // where it does not (a tall caption bar, say), the client area the controls need, so that the
    // window opens without scroll bars, and the outer size that much larger.
    const QSize needed = client_->minimumSize();
    const QSize client(std::max({Width() - frame.left() - frame.right(), needed.width(), 1}),
                       std::max({Height() - frame.top() - frame.bottom(), needed.height(), 1}));
    const QSize outerSize = client.grownBy(frame);
    QPoint outer(0, 0);
    if (const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        outer = QPoint(area.left() + (area.width() - outerSize.width()) / 2,
                       area.top() + (area.height() - outerSize.height()) / 2);
    }
    // The client area's geometry, worked out from the frame here: Qt's own idea of the frame
    // lags behind the window system's until the window has been moved or resized once.
    placedAt_ = QRect(outer + QPoint(frame.left(), frame.top()), client);
    w->setGeometry(placedAt_);
}

}  // namespace toolkit
