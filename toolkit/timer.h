#pragma once
// A clock that fires its tick event every `Interval` milliseconds while it is enabled. Ticks are
// events of the loop: a tick never runs inside another handler, and ticks that fall due while the
// loop is busy merge into one. Enabling an enabled clock changes nothing.

#include <memory>

#include "toolkit/types.h"

namespace toolkit {

class TimerSource;

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

private:
    friend class TestAccess;
    void Restart();
    void Fire();

    std::unique_ptr<TimerSource> source_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool firing_ = false;
    long long ticks_ = 0;
};

}  // namespace toolkit
