/*
 * Generates a CSV of kBenchParts made-up parts, imports it into a database file in the caller's
 * folder, and gives settings that read that file. The main window is built with those settings,
 * then shown and left to settle before anything is timed. The files last only as long as the
 * caller's QTemporaryDir.
 */
#include "selection_bench_catalogue.h"

#include "keystroke_timing.h"

#include "catalogue/csv_import.h"
#include "window/main/form1.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <random>

namespace cap::test {
namespace {

// Parts of many sizes, voltages and suppliers, a few of them unusable, as a large
// catalogue holds them.
QByteArray PartsCsv() {
    const std::array<const char*, 12> caps = {"1",   "3.3", "10",   "22",   "47",   "100",
                                              "350", "650", "1200", "3000", "0.47", "abc"};
    const std::array<const char*, 6> volts = {"2.5", "2.7", "3.0", "5.5", "16", "48"};
    // The fixed seed gives the same sequence of numbers on every run, so runs of one build rank
    // the same parts.
    std::mt19937 random(18);
    QByteArray csv = "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,vipclass\n";
    for (int i = 0; i < kBenchParts; ++i) {
        const char* cap = caps[random() % caps.size()];
        // From 0.0002 to 0.10019: a remainder of 9999 adds 0.09999.
        const double esr = 0.0002 + double(random() % 10000) / 1e5;
        const int diameter = 8 + int(random() % 60);
        csv += QByteArray::number(i + 1) + ",M" + QByteArray::number(i) + ",S" +
               QByteArray::number(random() % 50) + ',' + cap + ",F," +
               volts[random() % volts.size()] + ',' + QByteArray::number(esr) + ',' +
               QByteArray::number(diameter) + 'x' + QByteArray::number(diameter * 2) +
               ",10,1000,65," + QByteArray::number(random() % 30) + '\n';
    }
    return csv;
}

} // namespace

QString MakeBenchCatalogue(const QTemporaryDir& folder) {
    const QString csvPath = folder.filePath(QStringLiteral("parts.csv"));
    const QString file = folder.filePath(QStringLiteral("parts.sqlite"));
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly) || csv.write(PartsCsv()) < 0) {
        std::fprintf(stderr, "the parts could not be written\n");
        return {};
    }
    // Closing flushes what QFile still buffers; the import opens the file by its path and would
    // otherwise miss the last rows.
    csv.close();
    if (!ImportCatalogueCsv(csvPath, file).errors.isEmpty()) {
        std::fprintf(stderr, "the catalogue could not be made\n");
        return {};
    }
    return file;
}

CatalogueSettings BenchCatalogueSettings(const QString& file) {
    CatalogueSettings catalogue;
    catalogue.file = file;
    catalogue.source = CatalogueSource::File;
    return catalogue;
}

bool ShownWithWebEngineStarted(Form1& window) {
    bool panelStarted = false;
    // Connected before the window is shown, so that a start signalled while it is being shown is
    // not missed.
    QObject::connect(&window, &Form1::webPanelStarted, [&] { panelStarted = true; });
    if (!ShownForBench(window) || !WaitFor([&] { return panelStarted; }, 30'000)) {
        std::fprintf(stderr, "the web panel did not start\n");
        return false;
    }
    // The condition never holds, so this waits out the full 2 seconds.
    WaitFor([] { return false; }, 2000);
    return true;
}

} // namespace cap::test
