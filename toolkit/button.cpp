#include "toolkit/button.h"

#include <QPushButton>

namespace toolkit {

TButton::TButton(TWinControl* parent, std::string name)
    : TButton(parent, std::move(name), new QPushButton(parent->ClientWidget())) {}

TButton::TButton(TWinControl* parent, std::string name, QWidget* widget)
    : TWinControl(parent, std::move(name), widget) {
    auto* button = static_cast<QPushButton*>(widget);
    button->setAutoDefault(false);
    SetTabStop(true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption));
}

}  // namespace toolkit
