// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/display.h"
#include "toolkit/frameclock.h"
#include "toolkit/placement.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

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

// Brings the clocks and the display up to date as the window is exposed, before the window
// paints what the exposure asks for: the ticks held back while it could not be seen run, and what
// changed meanwhile is painted in that same paint. As it is hidden, the clocks wake no more than
// a window nobody sees needs.
class TForm::ExposeWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose) {
            if (Application && Application->Frames()) {
                Application->Frames()->WindowsChanged();
            }
            if (static_cast<QWindow*>(watched)->isExposed() && Application) {
                Application->Display().Flush();
            }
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
    placement_ = std::make_unique<Placement>(w, [this] {
        Widget()->show();
        WatchExposure();
    });
}

TForm::~TForm() {
    announcer_.reset();
    keyboard_.reset();
}

void TForm::Announce(const TAnnouncementKind& kind, const std::string& text) {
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
    placement_->Show(QSize(Width(), Height()), client_->minimumSize());
}

}  // namespace toolkit
