#include "toolkit/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/progressbar.h"
#include "toolkit/qtbridge.h"
#include "toolkit/radiobutton.h"
#include "toolkit/shape.h"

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

// What a control is to a screen reader. Worked out at each question rather than once, since an
// interface may be asked for while its control is still being built.
enum class Kind { Form, Panel, Button, Radio, Label, Gauge, Picture, Link, Decoration };

Kind KindOf(const TControl* c) {
    switch (c->AccessibleRole()) {
        case TAccessibleRole::Decoration:
            return Kind::Decoration;
        case TAccessibleRole::Link:
            return Kind::Link;
        case TAccessibleRole::Automatic:
            break;
    }
    if (dynamic_cast<const TForm*>(c)) {
        return Kind::Form;
    }
    if (dynamic_cast<const TButton*>(c)) {
        return Kind::Button;
    }
    if (dynamic_cast<const TRadioButton*>(c)) {
        return Kind::Radio;
    }
    if (dynamic_cast<const TLabel*>(c)) {
        return Kind::Label;
    }
    if (dynamic_cast<const TProgressBar*>(c)) {
        return Kind::Gauge;
    }
    // A shape shows no text: without a name it says nothing a reader could use.
    if (dynamic_cast<const TShape*>(c)) {
        return c->AccessibleName().empty() ? Kind::Decoration : Kind::Picture;
    }
    if (dynamic_cast<const TImage*>(c)) {
        return Kind::Picture;
    }
    return Kind::Panel;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The text a control shows, which names it when it has no name of its own.
QString CaptionOf(const TControl* c) {
    if (const auto* form = dynamic_cast<const TForm*>(c)) {
        return Text(form->Caption());
    }
    if (const auto* button = dynamic_cast<const TButton*>(c)) {
        return Text(button->Caption());
    }
    if (const auto* radio = dynamic_cast<const TRadioButton*>(c)) {
        return Text(radio->Caption());
    }
    if (const auto* label = dynamic_cast<const TLabel*>(c)) {
        return Text(label->Caption());
    }
    return {};
}

TForm* FormOf(TControl* c) {
    while (c->Parent()) {
        c = c->Parent();
    }
    return dynamic_cast<TForm*>(c);
}

bool ShownWithParents(const TControl* c) {
    for (; c; c = c->Parent()) {
        if (!c->Visible()) {
            return false;
        }
    }
    return true;
}

// Whether the mouse or the keyboard could act on the control now: it and its window are shown, no
// handler is running and no modal box (an error box) holds the application.
bool Reachable(TControl* c) {
    if (!c || TApplication::InHandler() || QApplication::activeModalWidget()) {
        return false;
    }
    const QWidget* widget = WidgetOf(*c);
    return ShownWithParents(c) && widget->isEnabled() && widget->window()->isVisible();
}

// Whether Tab could stop at the control now.
bool IsTabStop(const TControl* c) {
    const auto* w = dynamic_cast<const TWinControl*>(c);
    return w && w->TabStop() && ShownWithParents(c);
}

// The windowed children in tab order (creation order among equals).
std::vector<TControl*> InTabOrder(const TWinControl* parent) {
    std::vector<TWinControl*> windowed;
    for (TControl* c : parent->Controls()) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            windowed.push_back(w);
        }
    }
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return {windowed.begin(), windowed.end()};
}

std::vector<TRadioButton*> RadiosOf(const TWinControl* parent) {
    std::vector<TRadioButton*> radios;
    for (TControl* c : InTabOrder(parent)) {
        if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
            radios.push_back(radio);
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
    for (TControl* c : InTabOrder(parent)) {
        if (dynamic_cast<TRadioButton*>(c)) {
            if (!grouped) {
                children.push_back(GroupOf(parent));
                grouped = true;
            }
        } else if (KindOf(c) != Kind::Decoration) {
            children.push_back(InterfaceOf(c));
        }
    }
    for (TControl* c : parent->Controls()) {
        if (!dynamic_cast<TWinControl*>(c) && KindOf(c) != Kind::Decoration) {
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
        s.invisible = !isValid() || !ShownWithParents(parent_);
        return s;
    }

private:
    std::vector<QAccessibleInterface*> Radios() const {
        std::vector<QAccessibleInterface*> radios;
        if (isValid()) {
            for (TRadioButton* radio : RadiosOf(parent_)) {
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

// Every toolkit control as a screen reader sees it. One class for all kinds: the kind is asked of
// the control each time.
class ControlInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleValueInterface {
public:
    explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    TControl* control() const { return ControlOf(object()); }

    bool isValid() const override {
        const TControl* c = control();
        return QAccessibleWidget::isValid() && c && KindOf(c) != Kind::Decoration;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        const TControl* c = control();
        if (t == QAccessible::TextInterface && c && KindOf(c) == Kind::Label) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::ValueInterface && c && KindOf(c) == Kind::Gauge) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        if (t == QAccessible::TextInterface || t == QAccessible::ValueInterface) {
            return nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::Role role() const override {
        const TControl* c = control();
        if (!c) {
            return QAccessible::Client;
        }
        switch (KindOf(c)) {
            case Kind::Form:
                return QAccessible::Window;
            case Kind::Panel:
                return QAccessible::Pane;
            case Kind::Button:
                return QAccessible::PushButton;
            case Kind::Radio:
                return QAccessible::RadioButton;
            case Kind::Label:
                return QAccessible::StaticText;
            case Kind::Gauge:
                return QAccessible::ProgressBar;
            case Kind::Picture:
                return QAccessible::Graphic;
            case Kind::Link:
                return QAccessible::Link;
            case Kind::Decoration:
                break;
        }
        return QAccessible::NoRole;
    }

    QString text(QAccessible::Text t) const override {
        const TControl* c = control();
        if (!c) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return c->AccessibleName().empty() ? CaptionOf(c) : Text(c->AccessibleName());
            case QAccessible::Description:
                return Text(c->AccessibleDescription());
            case QAccessible::Value:
                if (const auto* gauge = dynamic_cast<const TProgressBar*>(c)) {
                    return QString::number(gauge->Position());
                }
                return {};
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
        if (const auto* radio = dynamic_cast<const TRadioButton*>(c)) {
            s.checkable = true;
            s.checked = radio->Checked();
        } else if (const auto* button = dynamic_cast<const TButton*>(c)) {
            s.defaultButton = button->Default();
        }
        const Kind kind = KindOf(c);
        s.readOnly = kind == Kind::Label || kind == Kind::Gauge;
        s.invisible = s.invisible || !ShownWithParents(c);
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
        if (dynamic_cast<TRadioButton*>(c)) {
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

    // Actions: a button and a radio button are pressed, a link is followed, each as a click; a
    // control that Tab stops at can also be given the focus.
    QStringList actionNames() const override {
        QStringList names;
        const TControl* c = control();
        if (!c) {
            return names;
        }
        const Kind kind = KindOf(c);
        if (kind == Kind::Button || kind == Kind::Radio || kind == Kind::Link) {
            names << pressAction();
        }
        if ((kind == Kind::Button || kind == Kind::Radio) && IsTabStop(c)) {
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
                TControl* c = target ? ControlOf(target) : nullptr;
                if (!Reachable(c)) {
                    return;
                }
                if (!press) {
                    if (IsTabStop(c)) {
                        if (TForm* form = FormOf(c)) {
                            form->KeyboardHandling().Focus(static_cast<TWinControl*>(c));
                        }
                    }
                } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
                    radio->UserCheck();
                } else if (auto* button = dynamic_cast<TButton*>(c)) {
                    button->Press();
                } else if (KindOf(c) == Kind::Link) {
                    Accessibility::Click(c);
                }
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A label's text, read-only.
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
        const QString all = Caption();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Caption().size()); }
    QRect characterRect(int offset) const override {
        const QString all = Caption();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        const QFontMetrics metrics(ToQFont(control()->Font()));
        const int start = TextLeft() + metrics.horizontalAdvance(all.left(offset));
        const int width = metrics.horizontalAdvance(all.mid(offset, 1));
        const QPoint origin = widget()->mapToGlobal(QPoint(start, 0));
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
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // A gauge's position, which only the program sets.
    QVariant currentValue() const override {
        const auto* gauge = dynamic_cast<const TProgressBar*>(control());
        return gauge ? gauge->Position() : 0;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override {
        const auto* gauge = dynamic_cast<const TProgressBar*>(control());
        return gauge ? gauge->Max() : 0;
    }
    QVariant minimumValue() const override {
        const auto* gauge = dynamic_cast<const TProgressBar*>(control());
        return gauge ? gauge->Min() : 0;
    }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::vector<QAccessibleInterface*> Children() const {
        auto* parent = dynamic_cast<TWinControl*>(control());
        return parent ? ChildrenOf(parent) : std::vector<QAccessibleInterface*>{};
    }

    QString Caption() const {
        const auto* label = dynamic_cast<const TLabel*>(control());
        return label ? Text(label->Caption()) : QString();
    }

    // Where the text starts within the label, by its alignment.
    int TextLeft() const {
        const auto* label = dynamic_cast<const TLabel*>(control());
        const QFontMetrics metrics(ToQFont(label->Font()));
        const int spare = label->Width() - metrics.horizontalAdvance(Caption());
        switch (label->Alignment()) {
            case TAlignment::taLeftJustify:
                return 0;
            case TAlignment::taCenter:
                return spare / 2;
            case TAlignment::taRightJustify:
                return spare;
        }
        return 0;
    }
};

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
    if (window != widget && dynamic_cast<TForm*>(ControlOf(window))) {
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

void Accessibility::Click(TControl* control) {
    control->Click();
}

}  // namespace toolkit
