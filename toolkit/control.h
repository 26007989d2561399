// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every visible component. A control keeps its own state. Its position, size and
// visibility reach its Qt widget when the display is next brought up to date, so that handlers can
// move and show controls as often as they like at the cost of a few stores; its font reaches the
// widget at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/types.h"

class QWidget;

namespace toolkit {

class TForm;
class TWinControl;

// What a screen reader is told a control is, where its kind alone does not say.
enum class TAccessibleRole {
    Automatic,   // as its kind says: a button, a radio button, a gauge, a picture...
    Link,        // a picture that stands for a link: its one action is its click
    Decoration,  // left out of what screen readers see
};

// The kind of object a screen reader is shown for a control.
enum class TAccessibleKind {
    None,  // decoration: left out
    Window,
    Pane,
    Button,
    RadioButton,
    Label,
    Gauge,
    Picture,
    Link,
};

// What a screen reader is told of a control's state besides its visibility and focus.
struct TAccessibleState {
    bool Checkable = false;
    bool Checked = false;
    bool DefaultButton = false;
    bool ReadOnly = false;
    bool Pressable = false;  // a screen reader's Press does what a click does
};

// A position within a range that only the program sets (a gauge's).
struct TAccessibleValue {
    int Min = 0;
    int Max = 0;
    int Position = 0;
};

// Text that a screen reader reads character by character, and where it starts from the
// control's left edge.
struct TAccessibleText {
    std::string Text;
    int Left = 0;
};

// A font as the layout gives it: a face name, a character height in pixels, a style and a colour.
// A font that names no face is drawn in Qt's default family.
struct TFont {
    std::string Name;
    int Height = 11;  // character height in pixels
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
};

class TControl : public TObject {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // What a screen reader calls the control, what it says the control does, and what kind of
    // control it presents; nothing on the screen changes. Without a name of its own, a control
    // with a caption is called by its caption.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name);
    std::string AccessibleDescription() const;
    void SetAccessibleDescription(const std::string& description);
    // A description worked out each time a screen reader asks, for one that follows what the
    // program does. Screen readers keep what they were told: AccessibleDescriptionChanged tells
    // them to ask again.
    void SetAccessibleDescription(std::function<std::string()> source);
    void AccessibleDescriptionChanged();
    // Text that screen readers read as the control's own (line by line, as in a review of the
    // screen), worked out each time they ask.
    void SetAccessibleText(std::function<std::string()> source);
    TAccessibleRole AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) { accessibleRole_ = role; }

    // What a screen reader is shown, asked of the control each time: its kind (the role set on it
    // first, else its own), the name it is called by, its states, its value and its text.
    TAccessibleKind AccessibleKind() const;
    std::string AccessibleShownName() const;
    virtual TAccessibleState AccessibleState() const;
    virtual std::optional<TAccessibleValue> AccessibleValue() const { return std::nullopt; }
    virtual std::optional<TAccessibleText> AccessibleText() const;

    // Whether the control and every parent of it are visible.
    bool ShownWithParents() const;
    // The form the control is placed on, if any (none for a form itself).
    TForm* Form() const;
    // The control as one that can hold others and take the focus, if it is one.
    virtual TWinControl* AsWinControl() { return nullptr; }
    virtual const TWinControl* AsWinControl() const { return nullptr; }
    // The control as a top-level window, if it is one.
    virtual TForm* AsForm() { return nullptr; }

    // Fired by a mouse click, or for buttons by the keyboard too.
    TNotifyEvent OnClick;

protected:
    TControl(TWinControl* parent, std::string name, QWidget* widget);

    // The widget that shows this control. Other parts of the toolkit reach it through WidgetOf
    // (toolkit/qtbridge.h); the program never does.
    QWidget* Widget() const { return widget_; }

    // Pushes the control's state to its widget now. The display does this for every changed
    // control at the screen's next refresh.
    virtual void Sync();

    // Gives the widget the colours of the control, with the desktop's palette as it is now for
    // the system colours among them. Run when they are set and whenever the desktop's palette
    // changes; colours given explicitly stay as given.
    virtual void ApplyColours();

    // Runs OnClick the way every handler runs: an error that escapes it is reported, not thrown.
    void Click();
    // Asks for a Sync at the display's next refresh.
    void Changed();
    // Asks for a Sync at the display's next refresh for a change that the control has already
    // told the change watch about (a canvas tells its pixels itself). A control painted by a
    // host has its host synced at the same refresh.
    void ScheduleSync();

    // Makes `host` paint `overlay` over itself (or, with none, makes the overlay show itself
    // again): each change of the overlay brings the host up to date at the same refresh, and the
    // host is told when the overlay goes.
    static void SetHost(TControl& overlay, TControl* host);
    // Asks for a Sync of another control at the display's next refresh (in a refresh under way,
    // within it).
    static void ScheduleSyncOf(TControl& control) { control.ScheduleSync(); }
    // Whether the control is painted by its host now, rather than by its own widget.
    bool ShownByHost() const { return host_ && host_->ShowsOverlays(); }
    // For a host: whether it paints its overlays now, and that one of them is going.
    virtual bool ShowsOverlays() const { return false; }
    virtual void OverlayGone(TControl* /*overlay*/) {}
    virtual void FontChanged() {}

    // The kind of object the control is to a screen reader, where no role is set on it.
    virtual TAccessibleKind OwnAccessibleKind() const { return TAccessibleKind::Pane; }
    // The text the control shows, which names it where it has no name of its own.
    virtual std::string AccessibleCaption() const { return {}; }
    // A screen reader's Press on a control whose state says it is pressable: what a click does.
    // A link runs its click.
    virtual void AccessiblePress();

private:
    // Each reaches what the program must not: the widget, the push to it, the click.
    friend class TWinControl;  // gives its children their colours again (PaletteChanged)
    friend class DisplaySync;  // runs Sync at the screen's refresh
    friend class TestAccess;   // the tests' hooks
    // The rest of the toolkit's way to the widget.
    friend QWidget* WidgetOf(const TControl& control);
    friend class Accessibility;  // a screen reader's Press runs AccessiblePress

    TWinControl* parent_;
    std::string name_;
    QWidget* widget_;
    TControl* host_ = nullptr;  // the control that paints this one over itself, if any
    bool scheduled_ = false;    // waits in the display for its next sync
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    TCursor cursor_ = TCursor::crDefault;
    TFont font_;
    bool ownFont_ = false;  // a font set on this control, not the one it took from its parent
    std::string accessibleName_, accessibleDescription_;
    std::function<std::string()> descriptionSource_, textSource_;
    TAccessibleRole accessibleRole_ = TAccessibleRole::Automatic;
};

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The widget that children of this control are placed in.
    virtual QWidget* ClientWidget() const;

    const std::vector<TControl*>& Controls() const { return order_; }
    // The children that can hold others and take the focus, in tab order (creation order among
    // equals): the order in which Tab and the cursor keys visit them and screen readers list them.
    std::vector<TWinControl*> InTabOrder() const;

    TWinControl* AsWinControl() override { return this; }
    const TWinControl* AsWinControl() const override { return this; }

    // What the form's keyboard (toolkit/keyboard.h) asks of the control it acts on. Enter with
    // the focus on this control: a push button presses itself and says that it took the key;
    // other controls leave Enter to the default button.
    virtual bool EnterPressed() { return false; }
    // Whether Enter presses this control when the focus is on none that takes the key: the
    // default button.
    virtual bool EnterDefault() const { return false; }
    // The cursor keys have moved the focus to this control: a radio button is checked.
    virtual void ReachedByCursorKeys() {}
    // A radio button among this control's siblings has been checked: a radio button unchecks
    // itself.
    virtual void SiblingRadioChecked() {}

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool stop) { tabStop_ = stop; }

    // What a screen reader calls the group that this control's radio buttons form.
    const std::string& RadioGroupName() const { return radioGroupName_; }
    void SetRadioGroupName(const std::string& name) { radioGroupName_ = name; }

    // Creates a child control owned by this one; children are freed with their parent.
    template <class C, class... Args>
    C* Add(std::string name, Args&&... args) {
        auto child = std::make_unique<C>(this, std::move(name), std::forward<Args>(args)...);
        C* raw = child.get();
        Adopt(std::move(child));
        return raw;
    }

protected:
    TWinControl(TWinControl* parent, std::string name, QWidget* widget);

    // The desktop's palette has changed: this control and every control within it take their
    // colours again.
    void PaletteChanged();

private:
    void Adopt(std::unique_ptr<TControl> child);
    std::vector<std::unique_ptr<TControl>> owned_;
    std::vector<TControl*> order_;  // creation order
    int tabOrder_ = 0;
    bool tabStop_ = false;
    std::string radioGroupName_;
};

// A control without a window of its own: painted on its parent in creation order, beneath the
// parent's windowed controls.
class TGraphicControl : public TControl {
protected:
    TGraphicControl(TWinControl* parent, std::string name, QWidget* widget);
};

}  // namespace toolkit
