// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/frameclock.h"
#include "toolkit/qtbridge.h"

namespace toolkit {
namespace {

// The control that each toolkit widget presents.
std::unordered_map<const QObject*, TControl*>& Controls() {
    static std::unordered_map<const QObject*, TControl*> controls;
    return controls;
}

TControl* ControlOf(const QObject* object) {
    const auto& controls = Controls();
    const auto found = controls.find(object);
    return found == controls.end() ? nullptr : found->second;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Whether the mouse or the keyboard could act on the control now: it and its window are shown, no
// handler is running and no modal box (an error box) holds the application.
bool Reachable(TControl* c) {
    if (!c || TApplication::InHandler() || QApplication::activeModalWidget()) {
        return false;
    }
    const QWidget* widget = WidgetOf(*c);
    return c->ShownWithParents() && widget->isEnabled() && widget->window()->isVisible();
}

// The control as Tab could stop at it now, if it could.
TWinControl* TabStopOf(TControl* c) {
    TWinControl* w = c->AsWinControl();
    return w && w->TabStop() && c->ShownWithParents() ? w : nullptr;
}

bool IsRadio(const TControl* c) {
    return c->AccessibleKind() == TAccessibleKind::RadioButton;
}

std::vector<TControl*> RadiosOf(const TWinControl* parent) {
    std::vector<TControl*> radios;
    for (TControl* c : parent->InTabOrder()) {
        if (IsRadio(c)) {
            radios.push_back(c);
        }
    }
    return radios;
}

QAccessibleInterface* InterfaceOf(const TControl* c) {
    return QAccessible::queryAccessibleInterface(WidgetOf(*c));
}

QAccessibleInterface* GroupOf(TWinControl* parent);

// What a screen reader finds in a control: its windowed children in tab order, the radio buttons
// as one group where the first of them stands, then its windowless children in creation order;
// decoration left out.
std::vector<QAccessibleInterface*> ChildrenOf(TWinControl* parent) {
    std::vector<QAccessibleInterface*> children;
    bool grouped = false;
    for (TControl* c : parent->InTabOrder()) {
        if (IsRadio(c)) {
            if (!grouped) {
                children.push_back(GroupOf(parent));
                grouped = true;
            }
        } else if (c->AccessibleKind() != TAccessibleKind::None) {
            children.push_back(InterfaceOf(c));
        }
    }
    for (TControl* c : parent->Controls()) {
        if (!c->AsWinControl() && c->AccessibleKind() != TAccessibleKind::None) {
            children.push_back(InterfaceOf(c));
        }
    }
    return children;
}

int IndexIn(const std::vector<QAccessibleInterface*>& list, const QAccessibleInterface* item) {
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// The radio buttons of one parent: an object of its own, named by the parent's RadioGroupName,
// that holds them.
class RadioGroup : public QAccessibleInterface {
public:
    explicit RadioGroup(TWinControl* parent) : parent_(parent), widget_(WidgetOf(*parent)) {}

    bool isValid() const override { return widget_ && ControlOf(widget_) == parent_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? widget_->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return isValid() ? InterfaceOf(parent_) : nullptr;
    }
    int childCount() const override { return isValid() ? static_cast<int>(Radios().size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> radios = Radios();
        return index >= 0 && index < static_cast<int>(radios.size()) ? radios[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(Radios(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* radio : Radios()) {
            if (radio->rect().contains(x, y)) {
                return radio;
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Text(parent_->RadioGroupName()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect area;
        for (QAccessibleInterface* radio : Radios()) {
            area |= radio->rect();
        }
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid() || !parent_->ShownWithParents();
        return s;
    }

private:
    std::vector<QAccessibleInterface*> Radios() const {
        std::vector<QAccessibleInterface*> radios;
        if (isValid()) {
            for (TControl* radio : RadiosOf(parent_)) {
                radios.push_back(InterfaceOf(radio));
            }
        }
        return radios;
    }

    TWinControl* parent_;
    QPointer<QWidget> widget_;
};

// The group of each parent that has radio buttons, made when first asked for; the accessibility
// cache owns it and it is deleted with the parent.
std::unordered_map<const TControl*, QAccessible::Id>& Groups() {
    static std::unordered_map<const TControl*, QAccessible::Id> groups;
    return groups;
}

QAccessibleInterface* GroupOf(TWinControl* parent) {
    auto& groups = Groups();
    const auto found = groups.find(parent);
    if (found != groups.end()) {
        if (QAccessibleInterface* group = QAccessible::accessibleInterface(found->second)) {
            return group;
        }
    }
    auto* group = new RadioGroup(parent);
    groups[parent] = QAccessible::registerAccessibleInterface(group);
    return group;
}

QAccessible::Role RoleOf(TAccessibleKind kind) {
    switch (kind) {
        case TAccessibleKind::Window:
            return QAccessible::Window;
        case TAccessibleKind::Pane:
            return QAccessible::Pane;
        case TAccessibleKind::Button:
            return QAccessible::PushButton;
        case TAccessibleKind::RadioButton:
            return QAccessible::RadioButton;
        case TAccessibleKind::Label:
            return QAccessible::StaticText;
        case TAccessibleKind::Gauge:
            return QAccessible::ProgressBar;
        case TAccessibleKind::Picture:
            return QAccessible::Graphic;
        case TAccessibleKind::Link:
            return QAccessible::Link;
        case TAccessibleKind::None:
            break;
    }
    return QAccessible::NoRole;
}

}  // namespace

// Every toolkit control as a screen reader sees it. One class for all kinds: what it shows is
// asked of the control each time, since an interface may be asked for while its control is still
// being built.
class ControlInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleValueInterface {
public:
    explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    // Every request of a screen reader asks it first: the ticks due by then run before it is
    // answered, so that it reads the state a click would act on.
    TControl* control() const {
        if (Application && Application->Frames()) {
            Application->Frames()->CatchUp(true);
        }
        return ControlOf(object());
    }

    bool isValid() const override {
        const TControl* c = control();
        return QAccessibleWidget::isValid() && c && c->AccessibleKind() != TAccessibleKind::None;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        const TControl* c = control();
        if (t == QAccessible::TextInterface) {
            return c && c->AccessibleText() ? static_cast<QAccessibleTextInterface*>(this)
                                            : nullptr;
        }
        if (t == QAccessible::ValueInterface) {
            return c && c->AccessibleValue() ? static_cast<QAccessibleValueInterface*>(this)
                                             : nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::Role role() const override {
        const TControl* c = control();
        return c ? RoleOf(c->AccessibleKind()) : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override {
        const TControl* c = control();
        if (!c) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return Text(c->AccessibleShownName());
            // The description is also the help text, which is where Windows screen readers
            // read it through UI Automation (its HelpText; NVDA reads its FullDescription,
            // Qt's description, first, and the help text where that is empty).
            case QAccessible::Description:
            case QAccessible::Help:
                return Text(c->AccessibleDescription());
            case QAccessible::Value: {
                const std::optional<TAccessibleValue> value = c->AccessibleValue();
                return value ? QString::number(value->Position) : QString();
            }
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const TControl* c = control();
        if (!c) {
            return s;
        }
        const TAccessibleState own = c->AccessibleState();
        s.checkable = own.Checkable;
        s.checked = own.Checked;
        s.defaultButton = own.DefaultButton;
        s.readOnly = own.ReadOnly;
        s.invisible = s.invisible || !c->ShownWithParents();
        return s;
    }

    // The form's parent is the application; any other control's is its parent control, or the
    // group of a radio button. The containers that Qt puts between a form and its controls (the
    // scroll area and its viewport) are not shown.
    QAccessibleInterface* parent() const override {
        TControl* c = control();
        if (!c || !c->Parent()) {
            return QAccessibleWidget::parent();
        }
        if (IsRadio(c)) {
            return GroupOf(c->Parent());
        }
        return InterfaceOf(c->Parent());
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> children = Children();
        return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(Children(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* child : Children()) {
            if (!child->state().invisible && child->rect().contains(x, y)) {
                return child;
            }
        }
        return nullptr;
    }

    // Actions: what the control says is pressable is pressed as a click; a control that Tab stops
    // at can also be given the focus.
    QStringList actionNames() const override {
        QStringList names;
        TControl* c = control();
        if (!c) {
            return names;
        }
        if (c->AccessibleState().Pressable) {
            names << pressAction();
        }
        if (TabStopOf(c)) {
            names << setFocusAction();
        }
        return names;
    }

    // The action runs as an event of its own once the screen reader has its answer, as a click
    // arrives from the window system: never inside another handler, and only if the control can
    // still be reached then.
    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) {
            return;
        }
        const bool press = name == pressAction();
        QPointer<QObject> target = object();
        QMetaObject::invokeMethod(
            qApp,
            [target, press] {
                if (Application && Application->Frames()) {
                    Application->Frames()->CatchUp();
                }
                TControl* c = target ? ControlOf(target) : nullptr;
                if (!Reachable(c)) {
                    return;
                }
                if (press) {
                    Accessibility::Press(c);
                } else if (TWinControl* stop = TabStopOf(c)) {
                    if (TForm* form = c->Form()) {
                        form->KeyboardHandling().Focus(stop);
                    }
                }
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The control's text, read-only.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = OwnText().first;
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(OwnText().first.size()); }
    QRect characterRect(int offset) const override {
        const auto [all, left] = OwnText();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        // Text of several lines stands line under line from the control's top.
        const QFontMetrics metrics(ToQFont(control()->Font()));
        const int lineStart = static_cast<int>(all.lastIndexOf('\n', offset - 1)) + 1;
        const int row = static_cast<int>(all.left(lineStart).count('\n'));
        const int start = left + metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const int width = metrics.horizontalAdvance(all.mid(offset, 1));
        const QPoint origin = widget()->mapToGlobal(QPoint(start, row * metrics.height()));
        return {origin, QSize(width, metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) {
                return i;
            }
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // The whole text is in the program's language.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        const std::string language = Application ? Application->Language() : std::string();
        return language.empty() ? QString() : "language:" + Text(language);
    }

    // The control's value, which only the program sets.
    QVariant currentValue() const override { return OwnValue().Position; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return OwnValue().Max; }
    QVariant minimumValue() const override { return OwnValue().Min; }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::vector<QAccessibleInterface*> Children() const {
        TControl* c = control();
        TWinControl* parent = c ? c->AsWinControl() : nullptr;
        return parent ? ChildrenOf(parent) : std::vector<QAccessibleInterface*>{};
    }

    // The text and where it starts within the control.
    std::pair<QString, int> OwnText() const {
        const TControl* c = control();
        const std::optional<TAccessibleText> text = c ? c->AccessibleText() : std::nullopt;
        return text ? std::pair{Text(text->Text), text->Left} : std::pair{QString(), 0};
    }

    TAccessibleValue OwnValue() const {
        const TControl* c = control();
        return c ? c->AccessibleValue().value_or(TAccessibleValue{}) : TAccessibleValue{};
    }
};

namespace {

// Widgets of a form that are not controls (the scroll area that holds the layout, its viewport
// and scroll bars): no object of the tree, and no events from them reach a screen reader.
class Hidden : public QAccessibleWidget {
public:
    explicit Hidden(QWidget* widget) : QAccessibleWidget(widget) {}
    bool isValid() const override { return false; }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (ControlOf(widget)) {
        return new ControlInterface(widget);
    }
    QWidget* window = widget->window();
    const TControl* owner = window != widget ? ControlOf(window) : nullptr;
    if (owner && owner->AccessibleKind() == TAccessibleKind::Window) {
        return new Hidden(widget);
    }
    return nullptr;
}

}  // namespace

void Accessibility::Install() {
    static bool installed = false;
    if (!installed) {
        // Factories installed later are asked first, Qt's own for its widgets among those before.
        QAccessible::installFactory(Factory);
        installed = true;
    }
}

void Accessibility::Attach(TControl* control) {
    Controls()[WidgetOf(*control)] = control;
}

void Accessibility::Detach(TControl* control) {
    auto& controls = Controls();
    const auto found = controls.find(WidgetOf(*control));
    if (found == controls.end() || found->second != control) {
        return;
    }
    controls.erase(found);
    auto& groups = Groups();
    const auto group = groups.find(control);
    if (group != groups.end()) {
        const QAccessible::Id id = group->second;
        groups.erase(group);
        if (QAccessible::accessibleInterface(id)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

void Accessibility::TextChanged(TControl* control, const std::string& before,
                                const std::string& after) {
    QWidget* widget = WidgetOf(*control);
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleTextUpdateEvent text(widget, 0, Text(before), Text(after));
    QAccessible::updateAccessibility(&text);
}

bool Accessibility::Listening() {
    return testListener_ || QAccessible::isActive();
}

void Accessibility::Notify(QAccessibleEvent* event) {
    if (testListener_) {
        testListener_(event);
    } else {
        QAccessible::updateAccessibility(event);
    }
}

void Accessibility::DescriptionChanged(TControl* control) {
    if (!Listening()) {
        return;
    }
    QAccessibleEvent event(WidgetOf(*control), QAccessible::DescriptionChanged);
    Notify(&event);
}

void Accessibility::Press(TControl* control) {
    control->AccessiblePress();
}

}  // namespace toolkit
