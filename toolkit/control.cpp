#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/accessible.h"
#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/display.h"
#include "toolkit/form.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : parent_(parent), name_(std::move(name)), widget_(widget) {
    widget_->setObjectName(QString::fromStdString(name_));
    Accessibility::Attach(this);
    if (parent_) {
        font_ = parent_->Font();  // a control without a font of its own uses its parent's
        // The keys that reach the control are the form's to handle first.
        const TControl* root = parent_;
        while (root->parent_) {
            root = root->parent_;
        }
        if (const auto* form = dynamic_cast<const TForm*>(root)) {
            form->keyboard_->Watch(widget_);
        }
    }
    Changed();
}

TControl::~TControl() {
    if (Application) {
        Application->Display().Forget(this);
    }
    Accessibility::Detach(this);
    delete widget_;
}

void TControl::SetLeft(int left) {
    SetBounds(left, top_, width_, height_);
}
void TControl::SetTop(int top) {
    SetBounds(left_, top, width_, height_);
}
void TControl::SetWidth(int width) {
    SetBounds(left_, top_, width, height_);
}
void TControl::SetHeight(int height) {
    SetBounds(left_, top_, width_, height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    Changed();
}

void TControl::SetVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        Changed();
    }
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    ownFont_ = true;
    widget_->setFont(ToQFont(font_));
    ApplyColours();
    FontChanged();
    Changed();
}

void TControl::ApplyColours() {
    if (!ownFont_) {
        return;  // the widget takes its parent's text colour, as the control takes its font
    }
    // Set again in full each time: Qt keeps a colour once set on a widget, so a system colour
    // set as the value it had would stay behind when the desktop's palette changes.
    QPalette palette = widget_->palette();
    const QColor text = ToQColor(font_.Color);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    widget_->setPalette(palette);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (cursor == TCursor::crHandPoint) {
        widget_->setCursor(Qt::PointingHandCursor);
    } else {
        widget_->unsetCursor();
    }
}

void TControl::SetAccessibleName(const std::string& name) {
    accessibleName_ = name;
    widget_->setAccessibleName(QString::fromStdString(name));  // tells screen readers
}

void TControl::SetAccessibleDescription(const std::string& description) {
    accessibleDescription_ = description;
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

void TControl::Click() {
    TApplication::Dispatch(OnClick, this);
}

void TControl::Changed() {
    ChangeWatch::Note();
    ScheduleSync();
}

void TControl::ScheduleSync() {
    if (Application) {
        Application->Display().Schedule(this);
    }
}

void TControl::Sync() {
    widget_->setGeometry(ClampToScreen(left_), ClampToScreen(top_), width_, height_);
    widget_->setVisible(visible_);
}

TWinControl::TWinControl(TWinControl* parent, std::string name, QWidget* widget)
    : TControl(parent, std::move(name), widget) {}

TWinControl::~TWinControl() {
    // Screen readers stop seeing the control before its children go.
    Accessibility::Detach(this);
    // Children go first, newest first, while this control's widget still exists.
    order_.clear();
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

QWidget* TWinControl::ClientWidget() const {
    return Widget();
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
    order_.push_back(child.get());
    owned_.push_back(std::move(child));
}

TGraphicControl::TGraphicControl(TWinControl* parent, std::string name, QWidget* widget)
    : TControl(parent, std::move(name), widget) {
    // Windowless controls lie beneath every windowed control of the same parent, whatever the
    // order in which they were made.
    for (TControl* sibling : parent->Controls()) {
        if (dynamic_cast<TWinControl*>(sibling)) {
            widget->stackUnder(WidgetOf(*sibling));
            break;
        }
    }
}

}  // namespace toolkit
