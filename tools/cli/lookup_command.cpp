#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"

#include "app/settings.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/password_source.h"
#include "engine/cap_units.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <array>
#include <iostream>
#include <optional>

namespace cli {
namespace {

struct LookupOptions {
    int unitIndex = 1;      // uF, as the window chooses at start
    bool singleCell = true; // Option1(0), as the window selects at start
};

int UnitIndex(const std::string& name) {
    for (const cap::CapUnit& unit : cap::CapUnits()) {
        if (unit.UnitName == name)
            return unit.option;
    }
    throw BadInput("unknown unit " + Quoted(name) + "; expected F, uF, nF or pF");
}

bool SingleCellMode(const std::string& name) {
    if (name == "cell" || name == "module")
        return name == "cell";
    throw BadInput("unknown mode " + Quoted(name) + "; expected cell or module");
}

// "--unit X", "--unit=X", "--mode X", "--mode=X", then NAME=TEXT pairs, as for pass.
LookupOptions ReadArguments(CommandArgs args, cap::TableFieldStore& fields) {
    const SplitArguments split = SplitAtDoubleDash(args);
    const std::vector<std::string>& before = split.beforeDash;
    LookupOptions options;
    std::size_t i = 0;
    while (i < before.size() && before[i].starts_with("--")) {
        const std::string& arg = before[i++];
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name != "--unit" && name != "--mode")
            throw BadInput("unknown option " + Quoted(arg));
        if (equals == std::string::npos && i == before.size())
            throw BadInput("option " + Quoted(name) + " needs a value");
        const std::string value =
            equals != std::string::npos ? arg.substr(equals + 1) : before[i++];
        if (name == "--unit")
            options.unitIndex = UnitIndex(value);
        else
            options.singleCell = SingleCellMode(value);
    }
    std::vector<std::string> pairs(before.begin() + static_cast<std::ptrdiff_t>(i), before.end());
    pairs.insert(pairs.end(), split.afterDash.begin(), split.afterDash.end());
    for (const std::string& pair : pairs) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos)
            throw BadInput("expected NAME=TEXT, got " + Quoted(pair));
        const std::string name = pair.substr(0, equals);
        if (!fields.hasField(name))
            throw BadInput("unknown field name " + Quoted(name));
        fields.setText(name, pair.substr(equals + 1));
    }
    return options;
}

// Cap, Volt and UnitName as the window's pass would leave them for these texts.
LookupQuery QueryForArguments(CommandArgs args) {
    cap::TableFieldStore fields;
    cap::Calculator calculator(fields);
    const LookupOptions options = ReadArguments(args, fields);
    calculator.ChooseUnit(options.unitIndex);
    fields.setSingleCellSelected(options.singleCell);
    calculator.Recalculate();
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
    reader.read(settings, 60'000, [&](const PasswordOutcome& o) {
        outcome = o;
        loop.quit();
    });
    if (!outcome)
        loop.exec();
    return outcome.value_or(PasswordOutcome{{}, LookupFailure::NoPassword});
}

FetchOutcome LookUp(const CatalogueSettings& settings, const LookupQuery& query) {
    if (settings.server.isEmpty() || settings.user.isEmpty())
        return {{}, LookupFailure::NotConfigured, {}};
    const PasswordOutcome password = ReadPassword(settings);
    if (password.failure != LookupFailure::None)
        return {{}, password.failure, {}};
    return FetchCatalogue({settings, password.password, query});
}

// A tab or a line break in a value would split the line; they are written as \t, \n and
// \r, and a backslash as \\.
std::string Field(const QString& text) {
    std::string field;
    for (const char c : text.toStdString()) {
        switch (c) {
        case '\\':
            field += "\\\\";
            break;
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        default:
            field += c;
        }
    }
    return field;
}

// The result lists' order.
void PrintParts(const QList<CatalogueRecord>& records, std::ostream& out) {
    out << "cap\tRatedVoltage\tTYPE\tSupplier\tesr\tsize\tcapid\tio\tlo\tto\n";
    for (const CatalogueRecord& r : records) {
        const std::array<const QString*, 10> columns = {
            &r.cap,  &r.RatedVoltage, &r.TYPE, &r.Supplier, &r.esr,
            &r.size, &r.capid,        &r.io,   &r.lo,       &r.to};
        for (std::size_t i = 0; i < columns.size(); ++i)
            out << (i ? "\t" : "") << Field(*columns[i]);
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
        const FailureContext context{settings.catalogue.database, settings.catalogue.settingsFile};
        std::cerr << FailureMessage(outcome.failure, context).toStdString() << '\n';
        return 1;
    }
    PrintParts(outcome.records, out);
    return 0;
}

} // namespace cli
