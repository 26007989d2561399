// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control.h"

#include <QWidget>
#include <algorithm>

#include "toolkit/accessible.h"
#include "toolkit/application.h"
#include "toolkit/changewatch.h"
#include "toolkit/display.h"
#include "toolkit/form.h"
#include "toolkit/qtbridge.h"

namespace toolkit {

// Keeps the state of controls and carries it to their Qt widgets by two routes. Bounds and
// visibility are only stored: Changed marks the open ChangeWatch and schedules the control, and
// Sync later pushes the values. Fonts, cursors and accessible names go to the widget at once.
// TWinControl owns its children and passes palette changes down the tree, while a control painted
// by a host has that host scheduled along with it. Each control owns its widget and deletes it
// last, after the host, the display and the screen reader side have let go.
TControl::TControl(TWinControl* parent, std::string name, QWidget* widget)
    : parent_(parent), name_(std::move(name)), widget_(widget) {
    widget_->setObjectName(QString::fromStdString(name_));
    Accessibility::Attach(this);
    if (parent_) {
        font_ = parent_->Font();  // a control without a font of its own uses its parent's
        // The keys that reach the control are the form's to handle first.
        if (TForm* form = Form()) {
            form->KeyboardHandling().Watch(widget_);
        }
    }
    // Scheduled even if no setter is ever called, so that the new widget gets its bounds and
    // visibility at the next refresh.
    Changed();
}

TControl::~TControl() {
    // The derived part of the control is already destroyed here, so the host may use the pointer
    // it is given only as a plain TControl.
    if (host_) {
        host_->OverlayGone(this);
    }
    if (Application) {
        Application->Display().Forget(this);
    }
    // For a TWinControl this is the second Detach, as its own destructor has already made one.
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
    // Setting the bounds a control already has must not count as a change, or a handler that
    // repeats them would mark the watch.
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    left_ = left;
    top_ = top;
    // A negative size is stored as 0, so Width() and Height() never return less: a width of -3
    // reads back as 0.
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

// A child copies its parent's font only while it is constructed, so a parent's font has to be set
// before the children that are to take it are added.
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

TAccessibleKind TControl::AccessibleKind() const {
    switch (accessibleRole_) {
        case TAccessibleRole::Decoration:
            return TAccessibleKind::None;
        case TAccessibleRole::Link:
            return TAccessibleKind::Link;
        case TAccessibleRole::Automatic:
            break;
    }
    return OwnAccessibleKind();
}

std::string TControl::AccessibleShownName() const {
    return accessibleName_.empty() ? AccessibleCaption() : accessibleName_;
}

TAccessibleState TControl::AccessibleState() const {
    TAccessibleState state;
    // The same test as in AccessiblePress, so that the state told to screen readers and the effect
    // of their Press agree. A control that is pressable for another reason, such as a button,
    // overrides both.
    state.Pressable = AccessibleKind() == TAccessibleKind::Link;
    return state;
}

void TControl::AccessiblePress() {
    if (AccessibleKind() == TAccessibleKind::Link) {
        Click();
    }
}

bool TControl::ShownWithParents() const {
    for (const TControl* c = this; c; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

TForm* TControl::Form() const {
    // The climb starts at the parent, which is why a form itself gets null. So does a control
    // whose topmost ancestor is not a form.
    TWinControl* root = parent_;
    while (root && root->parent_) {
        root = root->parent_;
    }
    return root ? root->AsForm() : nullptr;
}

std::string TControl::AccessibleDescription() const {
    // A source function, once set, takes precedence over the stored text.
    return descriptionSource_ ? descriptionSource_() : accessibleDescription_;
}

void TControl::SetAccessibleDescription(std::function<std::string()> source) {
    descriptionSource_ = std::move(source);
    AccessibleDescriptionChanged();
}

void TControl::AccessibleDescriptionChanged() {
    Accessibility::DescriptionChanged(this);
}

void TControl::SetAccessibleText(std::function<std::string()> source) {
    textSource_ = std::move(source);
}

std::optional<TAccessibleText> TControl::AccessibleText() const {
    if (!textSource_) {
        return std::nullopt;
    }
    return TAccessibleText{textSource_(), 0};
}

void TControl::Click() {
    TApplication::Dispatch(OnClick, this);
}

void TControl::Changed() {
    ChangeWatch::Note();
    ScheduleSync();
}

void TControl::ScheduleSync() {
    // Without an application object there is no display to schedule with; the new state then stays
    // in the control's fields.
    if (Application) {
        Application->Display().Schedule(this);
        if (host_) {
            Application->Display().Schedule(host_);
        }
    }
}

void TControl::SetHost(TControl& overlay, TControl* host) {
    if (overlay.host_ == host) {
        return;
    }
    if (TControl* before = overlay.host_) {
        // Cleared before the old host is told, so that a change made to the overlay inside
        // OverlayGone no longer schedules that host.
        overlay.host_ = nullptr;
        before->OverlayGone(&overlay);
    }
    overlay.host_ = host;
    // ScheduleSync rather than Changed: handing an overlay to another host is not noted in the
    // watch. As `host_` is already set, the new host is scheduled too.
    overlay.ScheduleSync();
}

void TControl::Sync() {
    // The clamped position goes to the widget alone; Left() and Top() keep returning what was set.
    // Geometry comes before visibility, so that a widget being shown appears in its place.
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
    // Deleting a Qt widget deletes its child widgets too, so the child controls, which delete
    // their own, must be gone before ~TControl deletes this one. `order_` is emptied first so that
    // Controls() never lists a freed child.
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

QWidget* TWinControl::ClientWidget() const {
    return Widget();
}

std::vector<TWinControl*> TWinControl::InTabOrder() const {
    std::vector<TWinControl*> windowed;
    for (TControl* c : order_) {
        if (TWinControl* w = c->AsWinControl()) {
            windowed.push_back(w);
        }
    }
    // The sort must be stable to keep creation order among equals: children A, B, C with tab
    // orders 2, 0, 0 come out as B, C, A.
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return windowed;
}

void TWinControl::PaletteChanged() {
    ApplyColours();
    for (TControl* child : order_) {
        // A container recolours itself at the start of its own PaletteChanged, so only the other
        // children need ApplyColours here.
        if (TWinControl* container = child->AsWinControl()) {
            container->PaletteChanged();
        } else {
            child->ApplyColours();
        }
    }
}

void TWinControl::Adopt(std::unique_ptr<TControl> child) {
    // A child is listed only after its constructor has finished, so during construction Controls()
    // holds just its older siblings.
    order_.push_back(child.get());
    owned_.push_back(std::move(child));
}

TGraphicControl::TGraphicControl(TWinControl* parent, std::string name, QWidget* widget)
    : TControl(parent, std::move(name), widget) {
    // Windowless controls lie beneath every windowed control of the same parent, whatever the
    // order in which they were made.
    for (TControl* sibling : parent->Controls()) {
        // The first windowed sibling found is the oldest. Going just under it keeps the new widget
        // above earlier graphic ones: with G1, W1, W2 present, a new G2 lands between G1 and W1.
        if (sibling->AsWinControl()) {
            widget->stackUnder(WidgetOf(*sibling));
            break;
        }
    }
}

}  // namespace toolkit
