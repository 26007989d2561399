// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/endsignals.h"

#include <QObject>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace toolkit {

#ifdef Q_OS_UNIX

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's read and write ends; both close on exec, so no child inherits them.
int endPipe[2] = {-1, -1};

void OnEndSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void CatchEndSignals() {
    if (endPipe[0] >= 0 || ::pipe(endPipe) != 0) {
        return;
    }
    for (const int fd : endPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler is used once; a second signal finds the default action again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kEndSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

std::unique_ptr<QObject> WatchEndSignals(std::function<void()> end) {
    if (endPipe[0] < 0) {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(endPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [end = std::move(end)] {
                         unsigned char bytes[16];
                         while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
                         }
                         end();
                     });
    return notifier;
}

#else

void CatchEndSignals() {}

std::unique_ptr<QObject> WatchEndSignals(std::function<void()> /*end*/) {
    return nullptr;
}

#endif

}  // namespace toolkit
