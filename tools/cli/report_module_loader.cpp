#include "tools/cli/report_commands.h"
#include "tools/cli/report_module.h"

#include "modules/program_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace cap::cli {
namespace {

ReportEntry LoadReportEntry() {
    QString why;
    QLibrary* library = nullptr;
    {
        // The module is found from the program's folder, which takes an application
        // object; the report then makes a graphical one of its own, so this one goes first.
        int argc = 1;
        char program[] = "capcalc-cli";
        char* argv[] = {program, nullptr};
        const QCoreApplication app(argc, argv);
        library = LoadProgramModule(QStringLiteral(CAPCALC_CLI_REPORT_MODULE_NAME),
                                    QStringLiteral(CAPCALC_CLI_REPORT_BUILD_PATH), &why);
    }
    auto entry =
        library ? reinterpret_cast<ReportEntry>(library->resolve(kReportEntrySymbol)) : nullptr;
    if (!entry) {
        throw std::runtime_error("the report module " CAPCALC_CLI_REPORT_MODULE_NAME
                                 " cannot be loaded: " +
                                 (library ? library->errorString() : why).toStdString());
    }
    return entry;
}

} // namespace

int RunReportModule(CommandArgs args, std::ostream& out) {
    const ReportEntry entry = LoadReportEntry();
    std::string badInput;
    const int status = entry(args, out, badInput);
    if (!badInput.empty()) {
        throw BadInput(badInput);
    }
    return status;
}

} // namespace cap::cli
