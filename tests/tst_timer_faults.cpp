// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock when the kernel's timer fails it: a timerfd that cannot be set or read gives way to the
// portable Qt timer, and the clock goes on in the state it was in. The failures are brought about
// from outside, as the kernel would report them: the clock's descriptor is replaced by one that is
// not a timerfd (setting it fails) or that cannot be read (reading it fails).

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>
#include <memory>

#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace {

// The descriptors of this process that are timerfds.
QSet<int> TimerFds() {
    QSet<int> fds;
    const QDir dir("/proc/self/fd");
    for (const QString& fd :
         dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(dir.filePath(fd)).endsWith("[timerfd]")) {
            fds << fd.toInt();
        }
    }
    return fds;
}

// Puts a descriptor opened by `open` in the place of `fd`.
bool Replace(int fd, int replacement) {
    const bool done = replacement >= 0 && ::dup2(replacement, fd) == fd;
    if (replacement >= 0) {
        ::close(replacement);
    }
    return done;
}

// A directory can always be polled for reading, and reading it always fails (EISDIR).
int Unreadable() {
    return ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// An eventfd is no timerfd: timerfd_settime refuses it (EINVAL).
int NotATimer() {
    return ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

}  // namespace

class TestTimerFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readErrorWhileTickingFallsBack();
    void refusedStartFallsBack();
    void refusedStopFallsBackStopped();

private:
    // Makes the application and the clock, 1 ms, off, and finds the timerfd of its frame clock.
    void makeTimer();
    // Waits for `more` ticks beyond those counted so far.
    bool ticksGoOn(int more = 5);
    // Switched off, the clock stays silent; switched on again, it ticks.
    void offAndOnAgain();

    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<toolkit::TApplication> app_;  // its frame clock holds the timerfd
    std::unique_ptr<toolkit::TTimer> timer_;
    int fd_ = -1;
    int ticks_ = 0;
};

void TestTimerFaults::init() {
    makeTimer();
}

void TestTimerFaults::cleanup() {
    timer_.reset();
    app_.reset();
}

void TestTimerFaults::makeTimer() {
    const QSet<int> before = TimerFds();
    app_ = std::make_unique<toolkit::TApplication>(argc_, argv_);
    timer_ = std::make_unique<toolkit::TTimer>();
    timer_->SetEnabled(false);
    timer_->SetInterval(1);
    ticks_ = 0;
    timer_->OnTimer = [this](toolkit::TObject*) { ++ticks_; };
    const QSet<int> made = TimerFds() - before;
    QCOMPARE(made.size(), 1);
    fd_ = *made.begin();
}

bool TestTimerFaults::ticksGoOn(int more) {
    const int target = ticks_ + more;
    return QTest::qWaitFor([&] { return ticks_ >= target; }, 5000);
}

void TestTimerFaults::offAndOnAgain() {
    timer_->SetEnabled(false);
    const int stopped = ticks_;
    QTest::qWait(50);
    QCOMPARE(ticks_, stopped);
    timer_->SetEnabled(true);
    QVERIFY(ticksGoOn());
}

void TestTimerFaults::readErrorWhileTickingFallsBack() {
    timer_->SetEnabled(true);
    QVERIFY(ticksGoOn());
    QVERIFY(Replace(fd_, Unreadable()));
    QVERIFY2(ticksGoOn(), "the clock stopped when its timerfd could not be read");
    // The clock is still the user's to switch off and on.
    offAndOnAgain();
}

void TestTimerFaults::refusedStartFallsBack() {
    QVERIFY(Replace(fd_, NotATimer()));
    timer_->SetEnabled(true);
    QVERIFY2(ticksGoOn(), "the clock does not tick when its timerfd cannot be set");
}

void TestTimerFaults::refusedStopFallsBackStopped() {
    timer_->SetEnabled(true);
    QVERIFY(ticksGoOn());
    QVERIFY(Replace(fd_, NotATimer()));
    offAndOnAgain();
}

QTEST_MAIN(TestTimerFaults)
#include "tst_timer_faults.moc"
