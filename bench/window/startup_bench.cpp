// Start-up of the program beside its baselines, in the same run: each is launched N times, in
// turn, under the offscreen platform, and timed from the launch to each line it prints: "shown"
// once its window has been painted, and for the program also "start-page" once its web panel
// has asked for the start page. Goals: the program's first paint within 1.1 times that of a
// bare window with the same forty controls and no web engine, and its start-page request no
// later than the first paint of the window that makes its panel before it is shown (the order
// the program had before). Prints the medians, the ratios and the peak resident memory of
// each process (Linux).
//
// usage: window_startup_bench [runs]   (default 15; one more warm-up run each, not counted)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Launch {
    double ms;      // to "shown"
    double laterMs; // to the second line, where the program prints one
    long peakKb;
};

struct Program {
    const char* name;
    QString path;
    QStringList args;
    int lines; // printed before it quits
    std::vector<Launch> launches;
};

std::optional<Launch> LaunchOnce(const Program& program, const QProcessEnvironment& environment) {
    const QString& path = program.path;
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(path, program.args);
    QByteArray out;
    std::vector<double> at;
    while (static_cast<int>(at.size()) < program.lines && clock.elapsed() < 60000) {
        if (!child.waitForReadyRead(1000) && child.state() == QProcess::NotRunning) {
            break;
        }
        out += child.readAllStandardOutput();
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        while (static_cast<int>(at.size()) <
               std::min<int>(program.lines, static_cast<int>(out.count('\n')))) {
            at.push_back(now);
        }
    }
    child.waitForFinished(30000);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    if (!out.startsWith("shown ") || static_cast<int>(at.size()) < program.lines) {
        std::fprintf(stderr, "%s did not report: %s\n", qPrintable(path),
                     child.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QByteArray> lines = out.split('\n');
    long peakKb = 0;
    for (const QByteArray& line : lines) {
        peakKb = std::max(peakKb, line.mid(line.indexOf(' ') + 1).trimmed().toLong());
    }
    return Launch{at.front(), at.back(), peakKb};
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QProcessEnvironment ChildEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("HOME"), home.path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    return e;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir home;
    const QString runtime = home.path() + QStringLiteral("/runtime");
    if (!home.isValid() || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner)) {
        std::fprintf(stderr, "could not make a temporary home\n");
        return 1;
    }
    const QProcessEnvironment environment = ChildEnvironment(home);

    std::array<Program, 4> programs = {
        Program{"capcalc", QStringLiteral(CAPCALC_STARTUP_PROBE), {}, 2, {}},
        Program{"bare window, same forty controls",
                QStringLiteral(CAPCALC_CONTROLS_BASELINE),
                {},
                1,
                {}},
        Program{"capcalc, panel made before showing",
                QStringLiteral(CAPCALC_PANEL_FIRST_PROBE),
                {},
                1,
                {}},
        Program{"empty window, one web view", QStringLiteral(CAPCALC_STARTUP_BASELINE), {}, 1, {}}};
    for (Program& p : programs) { // warm-up: libraries into the page cache
        if (!LaunchOnce(p, environment)) {
            return 1;
        }
    }
    for (int round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& p = programs[(static_cast<std::size_t>(round) + k) % programs.size()];
            const std::optional<Launch> launch = LaunchOnce(p, environment);
            if (!launch) {
                return 1;
            }
            p.launches.push_back(*launch);
        }
    }

    std::printf("start-up, %d runs each, in turn, QT_QPA_PLATFORM=offscreen\n", runs);
    std::array<double, 4> medians{};
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> ms;
        std::vector<long> kb;
        for (const Launch& l : programs[i].launches) {
            ms.push_back(l.ms);
            kb.push_back(l.peakKb);
        }
        medians[i] = Median(ms);
        std::printf("  %-36s first paint median %7.1f ms  min %7.1f  max %7.1f  peak RSS %4ld MB\n",
                    programs[i].name, medians[i], *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), Median(kb) / 1024);
    }
    std::vector<double> startPage;
    for (const Launch& l : programs[0].launches) {
        startPage.push_back(l.laterMs);
    }
    const double startPageMedian = Median(startPage);
    std::printf("  %-36s start-page request median %7.1f ms\n", programs[0].name, startPageMedian);
    std::printf("  first paint, capcalc / bare window with the same controls: %.2f (goal: at most "
                "1.10)\n",
                medians[0] / medians[1]);
    std::printf("  capcalc's start-page request / first paint with the panel made before showing: "
                "%.2f (goal: at most 1.00)\n",
                startPageMedian / medians[2]);
    std::printf("  first paint, capcalc / empty window with one web view: %.2f\n",
                medians[0] / medians[3]);
    std::printf("  peak RSS is the program's own process; the web engine's helper processes "
                "come on top for those that start it\n");
    return 0;
}
