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
#include <functional>
#include <optional>

#include "platform/frameextents.h"
#include "toolkit/application.h"
#include "toolkit/display.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

namespace {
// How long the window waits before it is first shown for the window manager to say what frame it
// will have; a window manager that has not answered by then has its frame fitted at first show.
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
            form_->DesktopPaletteChanged();
        }
        return handled;
    }
};

// Watches the platform window until it is first on the screen. By then the window system has
// put its frame around it (on X11 the window manager has published the frame's extents; on
// Wayland Qt has made its own decorations), which it may not have done when the window was placed.
class TForm::FirstExposure : public QObject {
public:
    FirstExposure(TForm* form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            form_->Exposed();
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
}

TForm::~TForm() {
    keyboard_.reset();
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

void TForm::DesktopPaletteChanged() {
    const std::function<void(TControl*)> apply = [&apply](TControl* control) {
        control->ApplyColours();
        if (auto* container = dynamic_cast<TWinControl*>(control)) {
            for (TControl* child : container->Controls()) {
                apply(child);
            }
        }
    };
    apply(this);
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
    if (!shown_) {
        shown_ = true;
        QWindow* handle = w->windowHandle();
        // On X11 the window manager is asked for the frame it will put around the window, so
        // that the window is placed for its frame before it is first mapped.
        const std::optional<QMargins> frame = RequestFrameExtents(handle, kFrameAnswerTime);
        PlaceFrame(frame ? *frame : handle ? handle->frameMargins() : QMargins());
        if (handle) {
            fitPending_ = true;
            handle->installEventFilter(new FirstExposure(this, w));
        }
    }
    w->show();
    WatchExposure();
}

void TForm::Exposed() {
    // Fitted at most once, and only if the frame is not the one the window was placed for: every
    // later move, resize, maximise or restore is the user's or the window system's and is left
    // as it is.
    if (!fitPending_) {
        return;
    }
    fitPending_ = false;
    QWidget* w = Widget();
    // The frame as the window manager has published it, read afresh: Qt's may still be the one
    // it worked out before the window was managed.
    const QMargins frame =
        PublishedFrameExtents(w->windowHandle()).value_or(w->windowHandle()->frameMargins());
    if (frame != placedFor_ && w->windowState() == Qt::WindowNoState) {
        PlaceFrame(frame);
    }
}

void TForm::PlaceFrame(const QMargins& frame) {
    QWidget* w = Widget();
    placedFor_ = frame;
    const QSize client(std::max(Width() - frame.left() - frame.right(), 1),
                       std::max(Height() - frame.top() - frame.bottom(), 1));
    QPoint outer(0, 0);
    if (const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        outer = QPoint(area.left() + (area.width() - Width()) / 2,
                       area.top() + (area.height() - Height()) / 2);
    }
    // The client area's geometry, worked out from the frame here: Qt's own idea of the frame
    // lags behind the window system's until the window has been moved or resized once.
    w->setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), client));
}

}  // namespace toolkit
