/*
 * Finds the catalogue's parts for the given field texts and prints them as a tab-separated table
 * with a header line. The texts go through one calculation pass, whose inputs form the query, and
 * the query goes to the source chosen in the settings. The table goes to out and the note about a
 * local copy to stderr, so a script that reads the output sees the table alone.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/output_text.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"
#include "settings/settings.h"

#include <iostream>

namespace cap::cli {
namespace {

// Cap, Volt and UnitName as the window's pass would leave them for these texts.
LookupQuery QueryForArguments(CommandArgs args) {
    cap::TableFieldStore fields;
    const FieldSetup setup = ReadFieldArguments(args, fields, NoneChoice::Refused);
    // The calculator works on this store, so the texts must be in it before the pass runs.
    cap::Calculator calculator(fields);
    RecalculateWith(setup, fields, calculator);
    return QueryFor(calculator.inputs());
}

const char* Separator(const CatalogueColumn& column) {
    // Compares addresses, not contents: the callers must loop by reference, since a copy of the
    // first column would get a tab in front.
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
            // OutputText escapes tabs and line breaks, which keeps each record on one line with as
            // many columns as the header.
            out << Separator(column) << OutputText((r.*column.member).toStdString());
        }
        out << '\n';
    }
}

} // namespace

int RunLookup(CommandArgs args, std::ostream& out) {
    // Comes before the session and the settings, so that a bad argument ends the run before either
    // is touched.
    const LookupQuery query = QueryForArguments(args);

    const CatalogueSession session;
    const AppSettings settings = LoadSettings();
    const SourcedOutcome outcome =
        FetchFromChosenSource(settings.catalogue, query, FetchScope::Lookup);
    if (outcome.fetch.failure != LookupFailure::None) {
        return ReportFetchFailure(settings.catalogue, outcome);
    }
    if (outcome.fromFile) {
        std::cerr << LocalCopyNote(settings.catalogue.file, *outcome.fromFile).toStdString()
                  << '\n';
    }
    PrintParts(outcome.fetch.records, out);
    return 0;
}

} // namespace cap::cli
