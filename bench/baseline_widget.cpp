// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The straightforward way to show the same thing, as the yardstick for the program's CPU use: a
// plain Qt window with a 633 × 537 picture widget and three 5 × 5 marker widgets, driven by a
// 1 ms precise Qt timer. Each tick steps the three satellites with the program's own orbit step,
// sets one pixel per satellite in the picture with update() of that pixel, and moves each marker
// with move(). Qt is left to paint as it sees fit.
//
//   vostrelle_bench_baseline [seconds] [--server-pid=N] [--trace]
//
// The satellites fly the flights of flightplan.h, their burns applied by the tick itself during
// the warm-up, so that the markers move as often as the program's do.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/flightplan.h"
#include "bench/meter.h"
#include "orbit/state.h"
#include "orbit/step.h"

namespace {

constexpr int kShownMs = 300;
constexpr int kSettleMs = 500;
constexpr int kWarmUpLimitMs = 30000;
constexpr QPoint kFieldAt(8, 8);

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

protected:
    void paintEvent(QPaintEvent* event) override {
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
        : field_(new Field(this)),
          markers_{new Marker(this, Qt::yellow), new Marker(this, Qt::green),
                   new Marker(this, Qt::red)},
          meter_("baseline", options, [this] { return ticks_; }) {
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
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    }

    bool ok() const { return ok_; }

    void Launch() {
        for (int k = 1; k <= 3; ++k) {
            Unit2::actsat[k] = 1;
        }
        timer_.start();
        QTimer::singleShot(kWarmUpLimitMs, this, [this] {
            if (!measuring_) {
                Fail("the warm-up did not end");
            }
        });
    }

private:
    void Tick() {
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
            markers_[k - 1]->move(kFieldAt + QPoint(x - 2, y - 2));
        }
    }

    void Burns() {
        for (int k = 1; k <= 3; ++k) {
            if (!hasBurnt_[k - 1] && bench::PastTopOfArc(k)) {
                hasBurnt_[k - 1] = true;
                Unit2::vxsat[k] = Unit2::vxsat[k] + bench::kFlights[k - 1].burnRight;
                Unit2::vysat[k] = Unit2::vysat[k] + bench::kFlights[k - 1].burnDown;
                if (++burnt_ == 3) {
                    QTimer::singleShot(kSettleMs, this, [this] { Measure(); });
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
        std::printf("baseline: warm-up over after %lld ticks\n", ticks_);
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
        std::fprintf(stderr, "baseline: %s\n", why);
        ok_ = false;
        close();
    }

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
    const bench::Options options =
        bench::ParseOptions(argc, argv, "[seconds] [--server-pid=N] [--trace]");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    Baseline window(options);
    window.show();
    QTimer::singleShot(kShownMs, &window, [&window] { window.Launch(); });
    const int status = QApplication::exec();
    return window.ok() ? status : 2;
}
