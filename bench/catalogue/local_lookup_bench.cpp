// A lookup from a local catalogue file of 100,000 parts, from the click on Command2 to
// the filled lists, in the window as the program makes it. Beside it, in the same run: the
// file's lookup alone, and as the baseline the same lookup on the same rows without the
// index on the four filter columns. Goal: under 5 ms from click to filled lists.
//
// usage: local_lookup_bench [lookups] [parts]   (default 50 lookups, 100000 parts)

#include "bench_window.h"
#include "catalogue/local_catalogue.h"
#include "catalogue/local_catalogue_writer.h"
#include "settings/settings.h"
#include "webengine_test_environment.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using Clock = std::chrono::steady_clock;

// Parts spread over many capacitance, voltage and unit triples, about twenty each, so that
// the wanted one is a needle among them; 3000 F at 2.7 V has 25, of which 20 are shown.
bool WriteCatalogue(const QString& file, int parts) {
    // Every writer call answers with a text that is empty on success, so the first non-empty one
    // ends the function with false. The order is begin, suppliers, parts, finish.
    LocalCatalogueWriter writer(file);
    if (!writer.begin().isEmpty()) {
        return false;
    }
    const char* units[] = {"F", "uF", "nF", "pF"};
    for (int s = 1; s <= 50; ++s) {
        if (!writer.addSupplier(s, QStringLiteral("供应商 %1").arg(s)).isEmpty()) {
            return false;
        }
    }
    for (int i = 0; i < parts; ++i) {
        // With 100,000 parts the step is 4,000, so parts 0, 4,000 and so on to 96,000 are the 25
        // wanted ones. The division needs at least 25 parts, or the modulo would be by zero; main
        // asks for no fewer than 1,000.
        const bool wanted = i % (parts / 25) == 0;
        // Twenty neighbours share a group and so a triple: parts 40 to 59 are group 2, giving "3",
        // "4" and "nF". The capacitance text of a group ends at 997, so none can match the wanted
        // "3000".
        const int group = i / 20;
        LocalPartValues v;
        v[0] = 100000 + i;                                                         // capid
        v[1] = wanted ? QStringLiteral("3000") : QString::number(group % 997 + 1); // cap
        v[2] = wanted ? QStringLiteral("2.7") : QString::number(group % 13 + 2);   // RatedVoltage
        v[3] = wanted ? QStringLiteral("F") : QLatin1String(units[group % 4]);     // danwei
        v[4] = QStringLiteral("TYPE-%1").arg(i);
        v[5] = QStringLiteral("60.7x138");
        // Stays within 1 to 50, the numbers given to addSupplier above.
        v[6] = i % 50 + 1;
        v[7] = 150.0 + i % 7;
        v[8] = 65;
        v[9] = QStringLiteral("0.00029");
        v[10] = 1000.0;
        v[11] = i % 10 == 9 ? 0 : 1;
        v[12] = i % 1000;
        if (!writer.addPart(v).isEmpty()) {
            return false;
        }
    }
    return writer
        .finish(
            {QStringLiteral("bench"), QStringLiteral("filedown"), QDateTime::currentDateTimeUtc()})
        .isEmpty();
}

bool DropIndex(const QString& file) {
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
        db.setDatabaseName(file);
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("DROP INDEX cap_lookup"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    return ok;
}

struct Figures {
    double median = 0;
    double worst = 0;
};

// Takes its own copy to sort, so the caller's order is kept. The list must not be empty. For an
// even count the median is the upper of the middle two: of 50 times, the 26th smallest.
Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

double Ms(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> Times(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        run();
        // The time is taken before push_back runs, so growth of the vector is not counted.
        ms.push_back(Ms(start));
    }
    return ms;
}

AppSettings WriteSettings(const QString& catalogue) {
    const QString path = DefaultSettingsPath();
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("AppTitle"), QStringLiteral("capcalc"));
        ini.setValue(QStringLiteral("CatalogueFile"), catalogue);
    }
    return LoadSettings(path);
}

void Print(const char* what, const Figures& f) {
    std::printf("%-58s median %7.3f ms   worst %7.3f ms\n", what, f.median, f.worst);
}

} // namespace

int main(int argc, char** argv) {
    // A platform chosen by the caller is kept. The variable has to be set before QApplication is
    // constructed, which picks the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    WebEngineTestEnvironment environment;
    QApplication app(argc, argv);
    const int lookups = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    // Text that is no number reads as 0 and is raised to the minimum of 1,000.
    const int parts = argc > 2 ? std::max(1000, atoi(argv[2])) : 100000;
    const QString home = environment.homePath();
    if (!environment.isReady() || !QDir().mkpath(home + QStringLiteral("/config/capcalc")) ||
        !qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"))) {
        std::fprintf(stderr, "could not prepare a temporary home\n");
        return 1;
    }
    const QString indexed = home + QStringLiteral("/indexed.sqlite");
    const QString unindexed = home + QStringLiteral("/unindexed.sqlite");
    // The copy is made before the index is dropped, so both files hold the same rows and differ
    // only in cap_lookup.
    if (!WriteCatalogue(indexed, parts) || !QFile::copy(indexed, unindexed) ||
        !DropIndex(unindexed)) {
        std::fprintf(stderr, "could not write the catalogue files\n");
        return 1;
    }

    const AppSettings settings = WriteSettings(indexed);
    const std::unique_ptr<Form1> made = WindowFor3000F(settings);
    Form1& window = *made;
    auto* lookup = window.findChild<CatalogueLookup*>();
    auto* cmbID = window.findChild<QComboBox*>(QStringLiteral("cmbID"));
    auto* command2 = window.findChild<QPushButton*>(QStringLiteral("Command2"));

    int shown = 0;
    const auto click = [&] {
        // The spy is connected before the click, so a lookup that ends within click() is already
        // counted and the wait is skipped. Otherwise the event loop runs until the signal comes,
        // for at most 10 seconds.
        QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
        command2->click();
        if (ended.count() == 0) {
            ended.wait(10'000);
        }
        shown = cmbID->count();
    };
    click(); // loads the SQLite driver, once a process
    const std::vector<double> clicks = Times(lookups, click);
    const LookupQuery query{QStringLiteral("3000"), QStringLiteral("2.7"), QStringLiteral("F")};
    const std::vector<double> fileAlone =
        Times(lookups, [&] { FetchLocalCatalogue(indexed, query); });
    // A tenth of the lookups but at least three: 5 runs for the default 50.
    const std::vector<double> baseline =
        Times(std::max(3, lookups / 10), [&] { FetchLocalCatalogue(unindexed, query); });

    std::printf("local catalogue of %d parts, %d lookups after one to load the driver, %d parts "
                "in the lists\n",
                parts, lookups, shown);
    Print("click on Command2 to filled lists (indexed file)", Summarise(clicks));
    Print("the file's lookup alone (indexed file)", Summarise(fileAlone));
    Print("baseline: the file's lookup alone, no index", Summarise(baseline));
    std::printf("goal: under 5 ms from click to filled lists\n");
    // The exit code checks the count left by the last click, 20 of the 25 matches, and not the
    // time goal.
    return shown == 20 ? 0 : 1;
}
