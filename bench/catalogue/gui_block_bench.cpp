// How long the GUI thread can be kept from its events while a lookup waits for a slow
// server: a 1 ms timer ticks throughout, and the longest gap between two ticks is the
// longest time the window could not paint or take a key. Measured over lookups that wait
// for a server holding every answer back, beside the same window left idle for as long
// (the baseline). Goal: no gap over 20 ms during a lookup.
//
// The same run times the lookups themselves beside FreeTDS's tsql running the same query on
// the same server (process start, pre-login, login, query): first lookups, each on a new
// connection (CatalogueIdleSeconds=0), and repeated lookups on the kept connection. Goals
// at a server delay of 50 ms: a first lookup within 1.1x of tsql, a repeated one within
// 0.45x.
//
// With "tls" the server encrypts everything (--tls all, throw-away certificates made with the
// openssl command), the window checks its certificate against the test CA, and tsql asks
// for encryption too. Goal: a first lookup within 1.1x of tsql.
//
// usage: lookup_gui_block_bench [lookups] [delay-ms] [tls]   (default 10 lookups, 100 ms)

#include "bench_window.h"
#include "catalogue_test_server.h"
#include "settings/settings.h"
#include "test_certificates.h"
#include "webengine_test_environment.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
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

struct Tls {
    bool on = false;
    TestCertificates certificates;
    QString tsqlConfiguration; // a freetds.conf asking tsql for encryption
};

AppSettings WriteSettings(const CatalogueTestServer& server, int idleSeconds, const Tls& tls) {
    const QString path = DefaultSettingsPath();
    const CatalogueSettings c = server.settings();
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("CatalogueIdleSeconds"), idleSeconds);
        if (tls.on) {
            ini.setValue(QStringLiteral("CatalogueEncrypt"), QStringLiteral("require"));
            ini.setValue(QStringLiteral("CatalogueCAFile"), tls.certificates.caFile);
        } else {
            ini.setValue(QStringLiteral("CatalogueEncrypt"), WordOf(c.encrypt));
        }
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// tsql as a whole process on the same query, the baseline; nothing when it fails.
std::optional<double> TsqlMs(const CatalogueTestServer& server, const Tls& tls) {
    const CatalogueSettings c = server.settings();
    QProcess tsql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TDSVER"), QStringLiteral("7.4"));
    if (tls.on) {
        environment.insert(QStringLiteral("FREETDSCONF"), tls.tsqlConfiguration);
    }
    tsql.setProcessEnvironment(environment);
    const Clock::time_point start = Clock::now();
    tsql.start(QStringLiteral("tsql"), {"-H", c.server, "-p", QString::number(c.port), "-U", c.user,
                                        "-P", server.password(), "-D", c.database, "-o", "q"});
    tsql.write("SELECT TOP 20 * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id "
               "WHERE cap = '3000' AND RatedVoltage = '2.7' AND danwei = 'F' AND checked = 1 "
               "ORDER BY vipclass\ngo\n");
    tsql.closeWriteChannel();
    if (!tsql.waitForFinished(60'000) || tsql.exitCode() != 0) {
        return std::nullopt;
    }
    const double ms = MsSince(start);
    return tsql.readAllStandardOutput().count("\n10") == 20 ? std::optional(ms) : std::nullopt;
}

struct Run {
    std::vector<double> lookupMs;
    std::vector<double> lookupGaps;
    std::vector<double> idleGaps;
    int partsShown = 0;
};

// Lookups in a window of their own; with a kept connection its first lookup opens it and
// is not counted.
Run LookUpInWindow(const CatalogueTestServer& server, int idleSeconds, int lookups,
                   const Tls& tls) {
    const AppSettings settings = WriteSettings(server, idleSeconds, tls);
    const std::unique_ptr<Form1> made = WindowFor3000F(settings);
    Form1& window = *made;
    auto* lookup = window.findChild<CatalogueLookup*>();
    auto* command2 = window.findChild<QPushButton*>(QStringLiteral("Command2"));
    const auto* cmbC = window.findChild<QComboBox*>(QStringLiteral("cmbC"));
    Idle(3000); // the start page loads

    Run run;
    Ticker ticker;
    const int uncounted = idleSeconds > 0 ? 1 : 0;
    for (int i = 0; i < lookups + uncounted; ++i) {
        QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
        ticker.record();
        const Clock::time_point start = Clock::now();
        command2->click();
        if (!ended.wait(60'000)) {
            std::fprintf(stderr, "lookup %d did not end\n", i + 1);
            return run;
        }
        const double ms = MsSince(start);
        Idle(300); // the part's page loads in the web panel, on this thread too
        const std::vector<double> gaps = ticker.stop();
        run.lookupGaps.insert(run.lookupGaps.end(), gaps.begin(), gaps.end());
        if (i < uncounted) {
            continue;
        }
        run.lookupMs.push_back(ms);
        run.partsShown += cmbC->count() == 20 ? 1 : 0;

        ticker.record();
        Idle(static_cast<int>(ms) + 300);
        const std::vector<double> idle = ticker.stop();
        run.idleGaps.insert(run.idleGaps.end(), idle.begin(), idle.end());
    }
    return run;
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
    Tls tls;
    tls.on = argc > 3 && QByteArray(argv[3]) == "tls";
    QStringList serverArguments = {"--delay-ms", QString::number(delayMs)};
    if (tls.on) {
        QString error;
        tls.tsqlConfiguration = environment.homePath() + QStringLiteral("/tsql.conf");
        QFile configuration(tls.tsqlConfiguration);
        if (!MakeTestCertificates(environment.homePath(), &tls.certificates, &error) ||
            !configuration.open(QIODevice::WriteOnly) ||
            configuration.write("[global]\n\tencryption = require\n") < 0) {
            std::fprintf(stderr, "TLS set-up: %s\n", qPrintable(error));
            return 1;
        }
        configuration.close();
        serverArguments << "--tls"
                        << "all"
                        << "--tls-cert" << tls.certificates.serverCertificate << "--tls-key"
                        << tls.certificates.serverKey;
    }
    CatalogueTestServer server;
    if (!server.start(serverArguments)) {
        std::fprintf(stderr, "TDS test server: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    const Run first = LookUpInWindow(server, 0, lookups, tls);
    const Run repeated = LookUpInWindow(server, 300, lookups, tls);
    std::vector<double> tsqlMs;
    for (int i = 0; i < lookups; ++i) {
        const std::optional<double> ms = TsqlMs(server, tls);
        if (!ms) {
            std::fprintf(stderr, "tsql failed or found other than 20 parts\n");
            return 1;
        }
        tsqlMs.push_back(*ms);
    }

    std::vector<double> lookupGaps = first.lookupGaps;
    lookupGaps.insert(lookupGaps.end(), repeated.lookupGaps.begin(), repeated.lookupGaps.end());
    std::vector<double> idleGaps = first.idleGaps;
    idleGaps.insert(idleGaps.end(), repeated.idleGaps.begin(), repeated.idleGaps.end());
    const Figures during = Summarise(lookupGaps);
    const Figures idle = Summarise(idleGaps);
    const double floor = Median(tsqlMs);
    std::printf("server delay %d ms per answer, %s, %d lookups of each kind, medians:\n", delayMs,
                tls.on ? "TLS for everything (--tls all)" : "no TLS", lookups);
    std::printf("  tsql (process, new connection)      %7.1f ms\n", floor);
    std::printf("  first lookup (new connection)       %7.1f ms  %.2fx tsql (goal <= 1.1x), "
                "%d of %d with 20 parts\n",
                Median(first.lookupMs), Median(first.lookupMs) / floor, first.partsShown, lookups);
    std::printf("  repeated lookup (kept connection)   %7.1f ms  %.2fx tsql (goal <= 0.45x), "
                "%d of %d with 20 parts\n",
                Median(repeated.lookupMs), Median(repeated.lookupMs) / floor, repeated.partsShown,
                lookups);
    std::printf("GUI thread, longest gap between 1 ms ticks: during lookups %.1f ms "
                "(p99 %.1f ms), idle baseline %.1f ms (p99 %.1f ms); goal <= 20 ms\n",
                during.longest, during.p99, idle.longest, idle.p99);
    return first.partsShown == lookups && repeated.partsShown == lookups ? 0 : 1;
}
