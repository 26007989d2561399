// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in a test for something the event loop brings about, at the loop's own pace.
// QTest::qWaitFor sleeps 10 ms between its rounds, so a 1 ms clock ticks about 100 times a second
// under it; this loop never sleeps of its own accord and checks the condition each time the loop
// has handled what was waiting, so a clock ticks at its real rate while a test waits.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace testing {

// Runs the event loop until `done` holds or `timeoutMs` have passed; returns whether it holds.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                            if (done()) {
                                                loop.quit();
                                            }
                                        });
    deadline.start(timeoutMs);
    loop.exec();
    QObject::disconnect(check);
    return done();
}

}  // namespace testing
