// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The straightforward ways to show the same thing, as the yardsticks for the program's CPU use: a
// plain Qt window with a 633 × 537 picture widget and three 5 × 5 marker widgets. Each tick steps
// the three satellites with the program's own orbit step and sets one pixel per satellite in the
// picture with update() of that pixel. Qt is left to paint as it sees fit.
//
// - tick (the default): a 1 ms precise Qt timer runs one tick a timeout and moves each marker with
//   move() in every tick;
// - paced: as Qt programs pace an animation, a 16 ms precise Qt timer (the period of Qt's own
//   animation driver) whose timeout runs every tick due since the start at 1 ms a tick, that is
//   that many ticks' pixels, then moves the three markers once.
//
//   vostrelle_bench_baseline [tick|paced] [seconds] [--server-pid=N] [--trace] [--warm-up=S]
//                            [--name=NAME]
//
// The satellites fly the flights of flightplan.h, their burns applied by the tick itself during
// the warm-up, so that the markers move as often as the program's do. With --warm-up the
// measuring window starts no earlier than S seconds after the start, so that the yardstick
// measures the same seconds as a window started beside it. The paints of the picture widget are
// counted as its frames.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/flightplan.h"
#include "bench/meter.h"
#include "orbit/state.h"
#include "orbit/step.h"

namespace {

constexpr int kShownMs = 300;
constexpr int kSettleMs = 500;
constexpr int kWarmUpLimitMs = 30000;
constexpr int kFrameMs = 16;
constexpr QPoint kFieldAt(8, 8);
constexpr const char* kUsage =
    "[tick|paced] [seconds] [--server-pid=N] [--trace] [--warm-up=S] [--name=NAME]";

class Field : public QWidget {
public:
    explicit Field(QWidget* parent) : QWidget(parent), image(633, 537, QImage::Format_RGB32) {
        image.fill(QColor(0, 0, 128));
        QPainter painter(&image);
        painter.setBrush(QColor(0, 128, 255));
        painter.drawEllipse(QPoint(316, 268), 20, 20);
        setGeometry(QRect(kFieldAt, image.size()));
    }

    QImage image;
    long long paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QPainter painter(this);
        painter.drawImage(event->rect(), image, event->rect());
    }
};

class Marker : public QWidget {
public:
    Marker(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) { resize(5, 5); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(colour_);
        painter.drawEllipse(0, 0, 4, 4);
    }

private:
    QColor colour_;
};

class Baseline : public QWidget {
public:
    explicit Baseline(const bench::Options& options)
        : paced_(options.mode == "paced"),
          warmUpMs_(options.warmUp > 0 ? static_cast<qint64>(options.warmUp * 1000.0 + 0.5) : 0),
          field_(new Field(this)),
          markers_{new Marker(this, Qt::yellow), new Marker(this, Qt::green),
                   new Marker(this, Qt::red)},
          meter_(paced_ ? "paced" : "baseline", options, [this] { return ticks_; }) {
        sinceStart_.start();
        meter_.CountFrames([this] { return field_->paints; });
        resize(780, 580);
        Unit2::gm = 100000;
        Unit2::dt = 0.005;
        Unit2::cx = 316;
        Unit2::cy = 268;
        for (int k = 1; k <= 3; ++k) {
            Unit2::xsat[k] = 0;
            Unit2::ysat[k] = -20;
            Unit2::vxsat[k] = 40 + bench::kFlights[k - 1].launchRight;
            Unit2::vysat[k] = -80;
            Unit2::distsat[k] = 20;
        }
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(paced_ ? kFrameMs : 1);
        connect(&timer_, &QTimer::timeout, this, [this] { paced_ ? Frame() : Tick(); });
    }

    bool ok() const { return ok_; }

    void Launch() {
        for (int k = 1; k <= 3; ++k) {
            Unit2::actsat[k] = 1;
        }
        timer_.start();
        flying_.start();
        QTimer::singleShot(kWarmUpLimitMs, this, [this] {
            if (!measuring_) {
                Fail("the warm-up did not end");
            }
        });
    }

private:
    // One timeout of the paced timer: every tick due by now, then the markers moved once.
    void Frame() {
        const qint64 due = flying_.elapsed();
        while (ticks_ < due) {
            Step();
        }
        MoveMarkers();
    }

    void Tick() {
        Step();
        MoveMarkers();
    }

    void MoveMarkers() {
        for (int k = 1; k <= 3; ++k) {
            markers_[k - 1]->move(kFieldAt + QPoint(orbit::CanvasX(k) - 2, orbit::CanvasY(k) - 2));
        }
    }

    // One step of the three satellites and their pixels.
    void Step() {
        ++ticks_;
        for (int k = 1; k <= 3; ++k) {
            if (Unit2::actsat[k] == 1 && orbit::StepSatellite(k)) {
                Unit2::actsat[k] = 0;
            }
        }
        if (burnt_ < 3) {
            Burns();
        }
        static const QRgb colours[] = {qRgb(255, 255, 0), qRgb(0, 255, 0), qRgb(255, 0, 0)};
        for (int k = 1; k <= 3; ++k) {
            const int x = orbit::CanvasX(k), y = orbit::CanvasY(k);
            if (field_->image.rect().contains(x, y)) {
                field_->image.setPixel(x, y, colours[k - 1]);
                field_->update(x, y, 1, 1);
            }
        }
    }

    void Burns() {
        for (int k = 1; k <= 3; ++k) {
            if (!hasBurnt_[k - 1] && bench::PastTopOfArc(k)) {
                hasBurnt_[k - 1] = true;
                Unit2::vxsat[k] = Unit2::vxsat[k] + bench::kFlights[k - 1].burnRight;
                Unit2::vysat[k] = Unit2::vysat[k] + bench::kFlights[k - 1].burnDown;
                if (++burnt_ == 3) {
                    const qint64 settle =
                        std::max<qint64>(kSettleMs, warmUpMs_ - sinceStart_.elapsed());
                    QTimer::singleShot(static_cast<int>(settle), Qt::PreciseTimer, this,
                                       [this] { Measure(); });
                }
            }
        }
    }

    void Measure() {
        if (!InFlight()) {
            Fail("a satellite crashed during the warm-up");
            return;
        }
        measuring_ = true;
        if (paced_) {
            meter_.AddNote("frame_ms=" + std::to_string(kFrameMs));
        }
        std::printf("%s: warm-up over after %lld ticks\n", paced_ ? "paced" : "baseline", ticks_);
        meter_.Start([this] {
            if (!InFlight()) {
                Fail("a satellite crashed while measuring");
            }
            close();
        });
    }

    static bool InFlight() {
        return Unit2::actsat[1] == 1 && Unit2::actsat[2] == 1 && Unit2::actsat[3] == 1;
    }

    void Fail(const char* why) {
        std::fprintf(stderr, "%s: %s\n", paced_ ? "paced" : "baseline", why);
        ok_ = false;
        close();
    }

    const bool paced_;
    const qint64 warmUpMs_;
    QElapsedTimer sinceStart_, flying_;
    Field* field_;
    Marker* markers_[3];
    QTimer timer_;
    bench::Meter meter_;
    long long ticks_ = 0;
    bool hasBurnt_[3] = {};
    int burnt_ = 0;
    bool measuring_ = false;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bench::Options options = bench::ParseOptions(argc, argv, kUsage);
    if (!options.mode.empty() && options.mode != "tick" && options.mode != "paced") {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], kUsage);
        return 64;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    Baseline window(options);
    window.show();
    QTimer::singleShot(kShownMs, &window, [&window] { window.Launch(); });
    const int status = QApplication::exec();
    return window.ok() ? status : 2;
}
