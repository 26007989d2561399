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

#include "toolkit/qtbridge.h"

namespace toolkit {

// The top-level widget. Once the window system has put its frame around the window, the client
// area is sized again so that the outer size stays the one the layout asks for.
class TForm::Window : public QWidget {
public:
    explicit Window(TForm* form) : form_(form) {}
    TForm* form_;

protected:
    bool event(QEvent* e) override {
        const bool handled = QWidget::event(e);
        if (e->type() == QEvent::Move && form_->placed_) {
            form_->FitFrame();
        }
        return handled;
    }
};

TForm::TForm() : TWinControl(nullptr, "Form", new Window(this)) {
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
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color, palette));
    client_->setPalette(palette);
}

void TForm::SetFormFont(const TFont& font) {
    SetFont(font);
    client_->setFont(ToQFont(font));
}

void TForm::CreateHandle() {
    Widget()->winId();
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
    FitFrame();
    Widget()->show();
}

void TForm::FitFrame() {
    QWidget* w = Widget();
    QMargins frame;
    if (QWindow* handle = w->windowHandle()) {
        frame = handle->frameMargins();
    }
    // Placed once at first show, and once more when the window system's frame becomes known;
    // after that, position and size are the user's.
    if (placed_ && (frame == frame_ || !frame_.isNull())) {
        return;
    }
    placed_ = true;
    frame_ = frame;
    const int clientWidth = Width() - frame.left() - frame.right();
    const int clientHeight = Height() - frame.top() - frame.bottom();
    w->resize(std::max(clientWidth, 1), std::max(clientHeight, 1));
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        w->move(area.left() + (area.width() - Width()) / 2,
                area.top() + (area.height() - Height()) / 2);
    }
}

}  // namespace toolkit
