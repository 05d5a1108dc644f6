#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/output_text.h"

#include "app/settings.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/password_source.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <array>
#include <iostream>
#include <optional>

namespace cli {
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
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

PasswordOutcome ReadPassword(const CatalogueSettings& settings) {
    PasswordReader reader;
    std::optional<PasswordOutcome> outcome;
    QEventLoop loop;
    reader.read(settings, kKeyringTimeoutMs, [&](const PasswordOutcome& o) {
        outcome = o;
        loop.quit();
    });
    if (!outcome)
        loop.exec();
    return outcome.value_or(PasswordOutcome{{}, LookupFailure::NoPassword});
}

FetchOutcome LookUp(const CatalogueSettings& settings, const LookupQuery& query) {
    if (FirstSettingProblem(settings))
        return {{}, LookupFailure::BadSetting};
    const PasswordOutcome password = ReadPassword(settings);
    if (password.failure != LookupFailure::None)
        return {{}, password.failure};
    return FetchCatalogue({settings, password.password, query});
}

// The result lists' order.
void PrintParts(const QList<CatalogueRecord>& records, std::ostream& out) {
    out << "cap\tRatedVoltage\tTYPE\tSupplier\tesr\tsize\tcapid\tio\tlo\tto\n";
    for (const CatalogueRecord& r : records) {
        const std::array<const QString*, 10> columns = {
            &r.cap,  &r.RatedVoltage, &r.TYPE, &r.Supplier, &r.esr,
            &r.size, &r.capid,        &r.io,   &r.lo,       &r.to};
        for (std::size_t i = 0; i < columns.size(); ++i)
            out << (i ? "\t" : "") << OutputText(columns[i]->toStdString());
        out << '\n';
    }
}

} // namespace

int RunLookup(CommandArgs args, std::ostream& out) {
    const LookupQuery query = QueryForArguments(args);

    int argc = 1;
    char program[] = "capcalc-cli";
    char* argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(QuietQtWarnings);

    const AppSettings settings = LoadSettings();
    const FetchOutcome outcome = LookUp(settings.catalogue, query);
    if (outcome.failure != LookupFailure::None) {
        const FailureContext context = FailureContextOf(settings.catalogue);
        std::cerr << FailureMessage(outcome.failure, context).toStdString() << '\n';
        return 1;
    }
    PrintParts(outcome.records, out);
    return 0;
}

} // namespace cli
