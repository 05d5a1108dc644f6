// How long the GUI thread can be kept from its events while a lookup waits for a slow
// server: a 1 ms timer ticks throughout, and the longest gap between two ticks is the
// longest time the window could not paint or take a key. Measured over lookups that wait
// for a server holding every answer back, beside the same window left idle for as long
// (the baseline). Goal: no gap over 20 ms during a lookup.
//
// usage: lookup_gui_block_bench [lookups] [delay-ms]   (default 10 lookups, 100 ms)

#include "app/settings.h"
#include "bench_window.h"
#include "catalogue_test_server.h"
#include "webengine_test_environment.h"
#include "window/catalogue_lookup.h"
#include "window/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using Clock = std::chrono::steady_clock;

// Ticks every millisecond and keeps the gaps between ticks while it is recording.
class Ticker : public QObject {
public:
    Ticker() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::tick);
        m_timer.start();
    }
    void record() {
        m_gaps.clear();
        m_last = Clock::now();
        m_recording = true;
    }
    std::vector<double> stop() {
        m_recording = false;
        return m_gaps;
    }

private:
    void tick() {
        const Clock::time_point now = Clock::now();
        if (m_recording) {
            m_gaps.push_back(std::chrono::duration<double, std::milli>(now - m_last).count());
        }
        m_last = now;
    }

    QTimer m_timer;
    Clock::time_point m_last;
    std::vector<double> m_gaps;
    bool m_recording = false;
};

struct Figures {
    double longest = 0;
    double p99 = 0;
};

Figures Summarise(std::vector<double> gaps) {
    if (gaps.empty()) {
        return {};
    }
    std::sort(gaps.begin(), gaps.end());
    return {gaps.back(), gaps[gaps.size() * 99 / 100]};
}

AppSettings WriteSettings(const CatalogueTestServer& server) {
    const QString path = DefaultSettingsPath();
    const CatalogueSettings c = server.settings();
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("AppTitle"), QStringLiteral("capcalc"));
        ini.setValue(QStringLiteral("CatalogueServer"), c.server);
        ini.setValue(QStringLiteral("CataloguePort"), c.port);
        ini.setValue(QStringLiteral("CatalogueUser"), c.user);
        ini.setValue(QStringLiteral("CataloguePassword"), server.password());
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return LoadSettings(path);
}

void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No session bus: the settings file's password serves, as on a headless machine.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    WebEngineTestEnvironment environment;
    QApplication app(argc, argv);
    const int lookups = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int delayMs = argc > 2 ? std::max(0, atoi(argv[2])) : 100;
    if (!environment.isReady() ||
        !QDir().mkpath(environment.homePath() + QStringLiteral("/config/capcalc")) ||
        !qputenv("XDG_CONFIG_HOME", QFile::encodeName(environment.homePath() + "/config"))) {
        std::fprintf(stderr, "could not prepare a temporary home\n");
        return 1;
    }
    CatalogueTestServer server;
    if (!server.start({"--delay-ms", QString::number(delayMs)})) {
        std::fprintf(stderr, "TDS test server: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    const AppSettings settings = WriteSettings(server);
    const std::unique_ptr<Form1> made = WindowFor3000F(settings);
    Form1& window = *made;
    auto* lookup = window.findChild<CatalogueLookup*>();
    Idle(3000); // the start page loads

    Ticker ticker;
    std::vector<double> lookupMs;
    std::vector<double> lookupGaps;
    std::vector<double> idleGaps;
    int partsShown = 0;
    for (int i = 0; i < lookups; ++i) {
        QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
        ticker.record();
        const Clock::time_point start = Clock::now();
        window.lookupButton()->click();
        if (!ended.wait(60'000)) {
            std::fprintf(stderr, "lookup %d did not end\n", i + 1);
            return 1;
        }
        lookupMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        Idle(300); // the part's page loads in the web panel, on this thread too
        const std::vector<double> gaps = ticker.stop();
        lookupGaps.insert(lookupGaps.end(), gaps.begin(), gaps.end());
        partsShown += window.resultLists().lists()[0]->count() == 20 ? 1 : 0;

        ticker.record();
        Idle(static_cast<int>(lookupMs.back()) + 300);
        const std::vector<double> idle = ticker.stop();
        idleGaps.insert(idleGaps.end(), idle.begin(), idle.end());
    }

    std::sort(lookupMs.begin(), lookupMs.end());
    const Figures during = Summarise(lookupGaps);
    const Figures idle = Summarise(idleGaps);
    std::printf("lookups: %d with 20 parts of %d, server delay %d ms per answer, "
                "median lookup %.0f ms\n",
                partsShown, lookups, delayMs, lookupMs[lookupMs.size() / 2]);
    std::printf("GUI thread, longest gap between 1 ms ticks: during lookups %.1f ms "
                "(p99 %.1f ms), idle baseline %.1f ms (p99 %.1f ms); goal <= 20 ms\n",
                during.longest, during.p99, idle.longest, idle.p99);
    return partsShown == lookups ? 0 : 1;
}
