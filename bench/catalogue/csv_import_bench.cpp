// capcalc-cli catalogue import of a large CSV file as a user runs it, a whole process: the
// wall time and the peak resident memory. Beside it, in the same run and as the baseline,
// the same import of a file of one part: the program's own start and its fixed memory, so
// that what the rows add stands out. Goal: memory that does not grow with the rows.
//
// usage: csv_import_bench [parts]   (default 1000000)

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct Figures {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

enum class Suppliers { Forty, OneEach };

// Rows of the shape a supplier's spreadsheet gives, about 66 bytes each; forty suppliers, or
// (a file made to exhaust memory) one of its own for every part.
bool WriteCsv(const QString& path, long parts, Suppliers suppliers = Suppliers::Forty) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray chunk = "capid,cap,RatedVoltage,danwei,TYPE,Supplier,size,esr,io,to,lo,checked\n";
    for (long i = 1; i <= parts; ++i) {
        chunk += QByteArray::number(i) + ',' + QByteArray::number(i % 997 + 1) + ",2.7,F,K" +
                 QByteArray::number(i % 50) + ",供应商 " +
                 QByteArray::number(suppliers == Suppliers::Forty ? i % 40 : i) +
                 ",60x138,0.00029,150,65,1500,1\n";
        if (chunk.size() > (1 << 20) || i == parts) {
            if (file.write(chunk) != chunk.size()) {
                return false;
            }
            chunk.clear();
        }
    }
    return true;
}

Figures RunImport(const QString& csv, const QString& target) {
    const std::string cli = CAPCALC_CLI_PROGRAM;
    const std::string in = QFile::encodeName(csv).toStdString();
    const std::string out = QFile::encodeName(target).toStdString();
    std::vector<std::string> args = {cli, "catalogue", "import", in, "--out", out};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Figures figures;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, cli.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        return figures;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.peakKiB = usage.ru_maxrss;
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return figures;
}

void Print(const char* what, long parts, const Figures& f) {
    std::printf("%-28s %9ld parts  %8.2f s  peak RSS %8.1f MiB  exit %d\n", what, parts, f.seconds,
                double(f.peakKiB) / 1024.0, f.status);
}

} // namespace

int main(int argc, char** argv) {
    const long parts = argc > 1 ? std::atol(argv[1]) : 1000000;
    const QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("one.csv"));
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    const QString everyOne = dir.filePath(QStringLiteral("suppliers.csv"));
    if (parts < 1 || !WriteCsv(small, 1) || !WriteCsv(large, parts) ||
        !WriteCsv(everyOne, parts, Suppliers::OneEach)) {
        std::fprintf(stderr, "cannot write the CSV files in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("CSV of %ld parts: %.1f MB\n", parts, double(QFile(large).size()) / 1e6);
    const Figures baseline = RunImport(small, dir.filePath(QStringLiteral("one.sqlite")));
    const Figures measured = RunImport(large, dir.filePath(QStringLiteral("large.sqlite")));
    const Figures distinct = RunImport(everyOne, dir.filePath(QStringLiteral("suppliers.sqlite")));
    Print("baseline: import of 1 part", 1, baseline);
    Print("import, 40 suppliers", parts, measured);
    Print("import, a supplier each", parts, distinct);
    std::printf("memory the rows add: %.1f MiB, %.1f MiB\n",
                double(measured.peakKiB - baseline.peakKiB) / 1024.0,
                double(distinct.peakKiB - baseline.peakKiB) / 1024.0);
    return baseline.status == 0 && measured.status == 0 && distinct.status == 0 ? 0 : 1;
}
