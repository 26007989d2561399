// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window says to screen readers of its own accord, the way desktop notifications are
// spoken: a short text, heard without the focus moving. Each kind of message is said at most
// once a second; one that comes sooner waits for the end of that second, and a newer one of the
// same kind takes its place. Nothing is done while no screen reader listens.

#include <chrono>
#include <map>
#include <memory>
#include <string>

class QAccessibleInterface;
class QTimer;

namespace toolkit {

class TForm;

class Announcer {
public:
    explicit Announcer(TForm* form);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void Say(const std::string& kind, const std::string& text);

private:
    struct Channel {
        std::chrono::steady_clock::time_point last{};
        bool spoken = false;
        std::string waiting;
        std::unique_ptr<QTimer> timer;
    };
    void Speak(Channel& channel);

    TForm* form_;
    QAccessibleInterface* notification_ = nullptr;  // made when first needed
    std::map<std::string, Channel> channels_;
};

}  // namespace toolkit
