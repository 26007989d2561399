// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the painted scene: how long a fresh process takes from its start until its window
// has been painted for the first time, for three programs, each started many times in turn and
// judged by its fastest run (the runs in between carry the noise of the machine):
//
// - window: the program's own window, made as the program's entry makes it;
// - plain: the straightforward Qt window with the same controls: a picture label, a panel, four
//   arrow buttons with the built-in pictures as icons, three command buttons, three radio buttons,
//   a label, three progress bars, the colour keys and markers as small painted widgets, the logo
//   and the window icon;
// - empty: an empty Qt window of the same size.
//
//   vostrelle_bench_startup [runs] [--trace]
//
// Each run forks and starts this program again as `--child=MODE`, with the monotonic time just
// before the start in its environment; the child prints the time from there to the end of its
// first paint (the first expose event of its window handled) and exits.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "shell/program.h"
#include "toolkit/application.h"

extern char** environ;

namespace {

constexpr const char* kStartVariable = "VOSTRELLE_BENCH_T0_NS";
const char* const kModes[] = {"window", "plain", "empty"};

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The processor time the whole process (all its threads) has used so far, in ms.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Ends the process once the first expose event of a window has been handled, which in Qt's
// widgets includes painting the window and handing it to the display.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long t0) : t0_(t0) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Expose && qobject_cast<QWindow*>(object) &&
            static_cast<QWindow*>(object)->isExposed()) {
            done_ = true;
            // The expose event is handled after this filter; the zero timer runs after it.
            QTimer::singleShot(0, [this] {
                const double ms = static_cast<double>(NowNs() - t0_) / 1e6;
                if (std::getenv("VOSTRELLE_BENCH_PHASES")) {
                    std::fprintf(stderr, "  painted: %.3f ms (cpu %.3f ms)\n", ms, CpuMs());
                }
                std::printf("%.3f\n", ms);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long t0_;
    bool done_ = false;
};

// A marker, colour key or crash marker of the plain window: a small painted circle.
class Dot : public QWidget {
public:
    Dot(QWidget* parent, QRect box, QColor colour) : QWidget(parent), colour_(colour) {
        setGeometry(box);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(colour_);
        const int d = std::min(width(), height()) - 1;
        painter.drawEllipse((width() - 1 - d) / 2, (height() - 1 - d) / 2, d, d);
    }

private:
    QColor colour_;
};

void BuildPlain(QWidget& window) {
    window.setWindowTitle("Vostrelle");
    window.resize(780, 580);
    QApplication::setWindowIcon(QIcon(":/icons/vostrelle.ico"));

    QImage field(633, 537, QImage::Format_RGB32);
    {
        QPainter painter(&field);
        painter.fillRect(field.rect(), QColor(0, 0, 128));
        painter.setPen(Qt::white);
        painter.drawRect(0, 0, 631, 535);
        painter.drawImage(296, 248, QImage(":/pictures/terre.bmp"));
    }
    auto* pic = new QLabel(&window);
    pic->setGeometry(8, 8, 633, 537);
    pic->setPixmap(QPixmap::fromImage(field));
    for (const auto& [box, colour] : {std::pair{QRect(560, 32, 5, 5), QColor(Qt::yellow)},
                                      {QRect(568, 40, 5, 5), QColor(Qt::green)},
                                      {QRect(576, 48, 5, 5), QColor(Qt::red)}}) {
        new Dot(&window, box, colour);
    }
    auto* logo = new QLabel(&window);
    logo->setGeometry(720, 496, 46, 45);
    logo->setPixmap(QPixmap(":/pictures/zorlin.bmp"));

    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(648, 8, 121, 305);
    const struct {
        const char* picture;
        QRect box;
    } arrows[] = {{":/pictures/up.bmp", {45, 8, 33, 25}},
                  {":/pictures/down.bmp", {45, 48, 33, 25}},
                  {":/pictures/left.bmp", {20, 24, 25, 33}},
                  {":/pictures/right.bmp", {78, 24, 25, 33}}};
    for (const auto& arrow : arrows) {
        auto* button = new QPushButton(panel);
        button->setGeometry(arrow.box);
        button->setIcon(QIcon(QPixmap(arrow.picture)));
    }
    auto* start = new QPushButton("Start", panel);
    start->setGeometry(45, 32, 33, 17);
    start->setDefault(true);
    const struct {
        const char* caption;
        int top;
        QColor colour;
    } sats[] = {{"Sat 1", 88, Qt::yellow}, {"Sat2", 112, Qt::green}, {"sat3", 136, Qt::red}};
    for (const auto& sat : sats) {
        auto* radio = new QRadioButton(sat.caption, panel);
        radio->setGeometry(16, sat.top, 49, 17);
        new Dot(panel, QRect(64, sat.top + 6, 9, 5), sat.colour);
        auto* gauge = new QProgressBar(panel);
        gauge->setGeometry(77, sat.top + 3, 39, 11);
        gauge->setRange(0, 30);
        gauge->setValue(30);
        gauge->setTextVisible(false);
    }
    auto* label = new QLabel("No Sat", panel);
    label->setGeometry(40, 168, 42, 17);
    (new QPushButton("Efface orbites", panel))->setGeometry(21, 216, 81, 33);
    (new QPushButton("Réinitialisation", panel))->setGeometry(21, 256, 81, 33);
}

int Child(const std::string& mode, char* program) {
    const char* t0Text = std::getenv(kStartVariable);
    const long long t0 = t0Text ? std::atoll(t0Text) : NowNs();
    FirstPaint watcher(t0);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {program, nullptr};
    // With --trace, each phase's end is told on standard error.
    const bool phases = std::getenv("VOSTRELLE_BENCH_PHASES") != nullptr;
    auto phase = [&](const char* what) {
        if (phases) {
            std::fprintf(stderr, "  %s %s: %.3f ms (cpu %.3f ms)\n", mode.c_str(), what,
                         static_cast<double>(NowNs() - t0) / 1e6, CpuMs());
        }
    };
    phase("main");
    if (mode == "window") {
        // As the program's entry does it.
        toolkit::TApplication application(toolkitArgc, toolkitArgv);
        qApp->installEventFilter(&watcher);
        phase("application");
        Unit2::BuildProgram(application);
        phase("form made");
        QTimer::singleShot(0, [&] { phase("shown"); });
        return application.Run();
    }
    QApplication app(toolkitArgc, toolkitArgv);
    app.installEventFilter(&watcher);
    phase("application");
    QWidget window;
    if (mode == "plain") {
        BuildPlain(window);
    } else {
        window.resize(780, 580);
    }
    phase("form made");
    window.show();
    QTimer::singleShot(0, [&] { phase("shown"); });
    return QApplication::exec();
}

// Starts this program as a child in `mode` and returns its time to the painted scene in ms, or a
// negative number when it failed.
double RunChild(const char* self, const char* mode) {
    int out[2];
    if (pipe(out) != 0) {
        return -1;
    }
    const std::string child = std::string("--child=") + mode;
    char* childArgv[] = {const_cast<char*>(self), const_cast<char*>(child.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The start time goes into the child's environment, taken as late as this side allows.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, kStartVariable, std::strlen(kStartVariable)) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back();
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    env.back() = std::string(kStartVariable) + "=" + std::to_string(NowNs());
    envp[env.size() - 1] = env.back().data();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, childArgv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        return -1;
    }
    return std::atof(text.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 20;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--child=", 0) == 0) {
            return Child(arg.substr(8), argv[0]);
        }
        if (arg == "--trace") {
            trace = true;
            setenv("VOSTRELLE_BENCH_PHASES", "1", 1);
        } else if (const int n = std::atoi(arg.c_str()); n > 0) {
            runs = n;
        } else {
            std::fprintf(stderr, "usage: %s [runs] [--trace]\n", argv[0]);
            return 64;
        }
    }
    const char* self = "/proc/self/exe";
    char path[4096];
    const ssize_t len = readlink(self, path, sizeof path - 1);
    if (len > 0) {
        path[len] = '\0';
        self = path;
    }
    std::map<std::string, std::vector<double>> times;
    // One warm-up round fills the page cache and the font cache for all three.
    for (int round = -1; round < runs; ++round) {
        for (const char* mode : kModes) {
            const double ms = RunChild(self, mode);
            if (ms < 0) {
                std::fprintf(stderr, "startup: the %s run failed\n", mode);
                return 2;
            }
            if (trace) {
                std::fprintf(stderr, "startup: round %d %s %.3f ms\n", round, mode, ms);
            }
            if (round >= 0) {
                times[mode].push_back(ms);
            }
        }
    }
    std::printf("RESULT name=startup runs=%d", runs);
    for (const char* mode : kModes) {
        auto& t = times[mode];
        std::sort(t.begin(), t.end());
        std::printf(" %s_fastest_ms=%.3f %s_median_ms=%.3f", mode, t.front(), mode,
                    t[t.size() / 2]);
    }
    std::printf("\n");
    return 0;
}
