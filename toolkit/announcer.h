// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window says to screen readers of its own accord, the way desktop notifications are
// spoken: a short text, heard without the focus moving. Each kind of message is said at most
// once a second; one that comes sooner waits for the end of that second, and a newer one of the
// same kind takes its place. Nothing is done while no screen reader listens.
//
// Through AT-SPI (Linux) the text is the name of a notification object that is shown again with
// each message. Under UI Automation (Windows) it is a notification raised on the window itself,
// whose kind and processing come from what the message is, so that Narrator, NVDA and JAWS never
// drop a message that must be heard for a later one, and drop the stale ones of a run.

#include <chrono>
#include <map>
#include <memory>
#include <string>

class QAccessibleInterface;
class QTimer;

namespace toolkit {

class TForm;

// What a message is to the user, which tells a screen reader how to present it beside others.
enum class TAnnouncement {
    Event,    // something the user did not do and must hear; no later message drops it
    Done,     // a command carried out
    Refused,  // a command that could not be carried out; only the latest of a run matters
    Count,    // the answer to a command given again and again; only the latest matters
    Change,   // a change the user did not make; only the latest of its kind matters
};

// A kind of message: its name, which also names it to screen readers, and what it is.
struct TAnnouncementKind {
    const char* Name;
    TAnnouncement Announcement;
};

class Announcer {
public:
    explicit Announcer(TForm* form);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void Say(const TAnnouncementKind& kind, const std::string& text);

private:
    struct Channel {
        TAnnouncement message = TAnnouncement::Done;
        std::chrono::steady_clock::time_point last{};
        bool spoken = false;
        std::string waiting;
        std::unique_ptr<QTimer> timer;
    };
    void Speak(const std::string& name, Channel& channel);
    void ShowNotification(const std::string& text);
    void RaiseOnWindow(const std::string& name, TAnnouncement message, const std::string& text);

    TForm* form_;
    QAccessibleInterface* notification_ = nullptr;  // made when first needed
    std::map<std::string, Channel> channels_;
};

}  // namespace toolkit
