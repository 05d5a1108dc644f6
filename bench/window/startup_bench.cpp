// Start-up of the program beside a baseline, in the same run: each is launched N times,
// alternately, under the offscreen platform, and timed from the launch to the line "shown"
// that it prints once its window has been painted. Prints the medians, their ratio (goal:
// within 1.3) and the peak resident memory of each process (Linux).
//
// usage: window_startup_bench [runs]   (default 15; one more warm-up run each, not counted)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Launch {
    double ms;
    long peakKb;
};

struct Program {
    const char* name;
    QString path;
    std::vector<Launch> launches;
};

std::optional<Launch> LaunchOnce(const QString& path, const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(path, {});
    QByteArray out;
    while (!out.contains('\n') && clock.elapsed() < 60000) {
        if (!child.waitForReadyRead(1000) && child.state() == QProcess::NotRunning) {
            break;
        }
        out += child.readAllStandardOutput();
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    if (!out.startsWith("shown ")) {
        std::fprintf(stderr, "%s did not report: %s\n", qPrintable(path),
                     child.readAllStandardError().constData());
        return std::nullopt;
    }
    return Launch{ms, out.mid(6).trimmed().toLong()};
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

    std::array<Program, 2> programs = {
        Program{"capcalc", QStringLiteral(CAPCALC_STARTUP_PROBE), {}},
        Program{
            "baseline (empty window, one web view)", QStringLiteral(CAPCALC_STARTUP_BASELINE), {}}};
    for (Program& p : programs) { // warm-up: libraries into the page cache
        if (!LaunchOnce(p.path, environment)) {
            return 1;
        }
    }
    for (int round = 0; round < runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            Program& p = programs[static_cast<std::size_t>((round + k) % 2)];
            const std::optional<Launch> launch = LaunchOnce(p.path, environment);
            if (!launch) {
                return 1;
            }
            p.launches.push_back(*launch);
        }
    }

    std::printf("start-up to first paint, %d runs each, alternating, QT_QPA_PLATFORM=offscreen\n",
                runs);
    std::array<double, 2> medians{};
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> ms;
        std::vector<long> kb;
        for (const Launch& l : programs[i].launches) {
            ms.push_back(l.ms);
            kb.push_back(l.peakKb);
        }
        medians[i] = Median(ms);
        std::printf("  %-40s median %7.1f ms  min %7.1f ms  max %7.1f ms  peak RSS %6ld MB\n",
                    programs[i].name, medians[i], *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), Median(kb) / 1024);
    }
    std::printf("  ratio capcalc / baseline: %.2f (goal: at most 1.30)\n", medians[0] / medians[1]);
    std::printf("  peak RSS is the program's own process; the web engine's helper processes "
                "come on top for both\n");
    return 0;
}
