// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Error boxes, for tests: a fixture that closes each one as it opens and remembers what it said.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace testing {

// Closes every error box that opens while it lives, and remembers what each said.
class ErrorBoxes {
public:
    struct Box {
        std::string title, text;
        QMessageBox::Icon icon;
        int buttons;
        QStringList labels;  // the buttons' texts
    };

    ErrorBoxes() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QStringList labels;
                for (const QAbstractButton* button : box->buttons()) {
                    labels << button->text();
                }
                boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString(),
                                 box->icon(), static_cast<int>(box->buttons().size()), labels});
                box->accept();
            }
        });
        timer_.start();
    }

    std::vector<Box> boxes;

private:
    QTimer timer_;
};

// The seed of a randomised test: VOSTRELLE_SEED when it is set (decimal, or hexadecimal with 0x),
// else a fresh one. False when the variable holds no number.
inline bool SeedFromEnvironment(quint64& seed) {
    const QString text = qEnvironmentVariable("VOSTRELLE_SEED");
    if (text.isEmpty()) {
        std::random_device device;
        seed = (static_cast<quint64>(device()) << 32) ^ device();
        return true;
    }
    bool ok = false;
    seed = text.toULongLong(&ok, 0);
    return ok;
}

// A count that the environment variable `name` may set; `count` keeps its default when it is
// unset. False when it holds no positive number.
inline bool CountFromEnvironment(const char* name, long long& count) {
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty()) {
        return true;
    }
    bool ok = false;
    count = text.toLongLong(&ok);
    return ok && count > 0;
}

}  // namespace testing
