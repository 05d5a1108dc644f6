#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/output_text.h"

#include "app/settings.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/freetds_conf.h"
#include "catalogue/password_source.h"
#include "catalogue/timed_fetch.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <iostream>
#include <optional>

namespace cap::cli {
namespace {

// Cap, Volt and UnitName as the window's pass would leave them for these texts.
LookupQuery QueryForArguments(CommandArgs args) {
    cap::TableFieldStore fields;
    const FieldSetup setup = ReadFieldArguments(args, fields, NoneChoice::Refused);
    cap::Calculator calculator(fields);
    RecalculateWith(setup, fields, calculator);
    return QueryFor(calculator.inputs());
}

// Qt SQL and the ODBC driver warn on stderr about every failed statement; the command
// line shows the lookup's own message instead.
void QuietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

PasswordOutcome ReadPassword(const CatalogueSettings& settings) {
    PasswordReader reader;
    std::optional<PasswordOutcome> outcome;
    QEventLoop loop;
    reader.read(settings, kKeyringTimeoutMs, [&](const PasswordOutcome& o) {
        outcome = o;
        loop.quit();
    });
    if (!outcome) {
        loop.exec();
    }
    return outcome.value_or(PasswordOutcome{{}, LookupFailure::NoPassword});
}

FetchOutcome LookUp(const CatalogueSettings& settings, const LookupQuery& query) {
    if (FirstSettingProblem(settings)) {
        return {{}, LookupFailure::BadSetting, {}};
    }
    const PasswordOutcome password = ReadPassword(settings);
    if (password.failure != LookupFailure::None) {
        return {{}, password.failure, {}};
    }
    return TimedFetch({settings, password.password, query}).wait();
}

const char* Separator(const CatalogueColumn& column) {
    return &column == &kCatalogueColumns.front() ? "" : "\t";
}

// The result lists' order.
void PrintParts(const QList<CatalogueRecord>& records, std::ostream& out) {
    for (const CatalogueColumn& column : kCatalogueColumns) {
        out << Separator(column) << column.name;
    }
    out << '\n';
    for (const CatalogueRecord& r : records) {
        for (const CatalogueColumn& column : kCatalogueColumns) {
            out << Separator(column) << OutputText((r.*column.member).toStdString());
        }
        out << '\n';
    }
}

} // namespace

int RunLookup(CommandArgs args, std::ostream& out) {
    const LookupQuery query = QueryForArguments(args);

    // Changes the environment, so before any thread.
    PrepareFreeTdsConfiguration();
    int argc = 1;
    char program[] = "capcalc-cli";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(QuietQtWarnings);

    const AppSettings settings = LoadSettings();
    const FetchOutcome outcome = LookUp(settings.catalogue, query);
    if (outcome.failure != LookupFailure::None) {
        const FailureContext context = FailureContextOf(settings.catalogue, outcome.uncarriable);
        std::cerr << FailureMessage(outcome.failure, context).toStdString() << '\n';
        ExitNowIfFetchThreadsBusy(1);
        return 1;
    }
    PrintParts(outcome.records, out);
    return 0;
}

} // namespace cap::cli
