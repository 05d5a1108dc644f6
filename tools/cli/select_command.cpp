#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/out_target.h"
#include "tools/cli/output_text.h"
#include "tools/cli/select_arguments.h"

#include "catalogue/catalogue_source.h"
#include "engine/selection_columns.h"
#include "settings/settings.h"

#include <cmath>
#include <iostream>

namespace cap::cli {
namespace {

// Every CSV of the command line ends its lines with LF alone, as line-based tools expect.
constexpr std::string_view kRecordEnd = "\n";

std::string CsvValue(const cap::SelectionValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return CsvField(*text);
    }
    if (const auto* count = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*count);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return ShortestText(*number);
    }
    if (const auto* end = std::get_if<cap::HoldupEnd>(&value)) {
        return std::string(cap::HoldupEndName(*end));
    }
    return {};
}

void PrintRows(const cap::SelectionResult& result, const std::vector<cap::CataloguePart>& parts,
               std::ostream& out) {
    const std::span<const cap::SelectionColumn> columns = cap::SelectionColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out << (i == 0 ? "" : ",") << columns[i].key;
    }
    out << kRecordEnd;
    for (const cap::SelectionRow& row : result.rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out << (i == 0 ? "" : ",") << CsvValue(columns[i].value(row, parts[row.part]));
        }
        out << kRecordEnd;
    }
}

// A local file's parts come prepared as they were read; the server's are prepared here.
cap::PreparedParts PreparedOf(FetchOutcome& fetch) {
    if (fetch.prepared) {
        return cap::PreparedFrom(fetch.parts, std::move(*fetch.prepared));
    }
    return cap::PrepareParts(fetch.parts);
}

// "--choose N --design-out FILE": the design of the Nth listed row, as choosing it in the
// window makes it.
struct RowChoice {
    std::optional<std::size_t> row; // from 1
    std::string designOut;
    std::vector<std::string> rest;
};

RowChoice TakeRowChoice(CommandArgs args) {
    RowChoice choice;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        if (name == "--choose") {
            const std::string text = TakeOptionValue(args, i);
            const double value = ReadValue(text);
            if (value != std::floor(value) || value < 1 || value > 1e9) {
                throw BadInput("--choose " + Quoted(text) + " is not a row number from 1");
            }
            choice.row = static_cast<std::size_t>(value);
        } else if (name == "--design-out") {
            choice.designOut = TakeOptionValue(args, i);
        } else {
            choice.rest.push_back(args[i]);
        }
    }
    if (choice.row.has_value() != !choice.designOut.empty()) {
        throw BadInput("\"--choose N\" and \"--design-out FILE\" go together");
    }
    if (!choice.designOut.empty()) {
        CheckOutTarget(choice.designOut);
    }
    return choice;
}

} // namespace

int RunSelect(CommandArgs args, std::ostream& out) {
    const DesignTaken taken = TakeDesign(args);
    const RowChoice choice = TakeRowChoice(taken.rest);
    const cap::SelectionRequirement requirement =
        ReadSelectArguments(choice.rest, taken.design ? &*taken.design : nullptr);

    const CatalogueSession session;
    const AppSettings settings = LoadSettings();
    SourcedOutcome outcome =
        FetchFromChosenSource(settings.catalogue, {}, FetchScope::ApprovedParts);
    if (outcome.fetch.failure != LookupFailure::None) {
        return ReportFetchFailure(settings.catalogue, outcome);
    }
    // The file answered for a server that could not be reached: the user should know.
    if (outcome.fromFile && AsksServer(SourceOf(settings.catalogue))) {
        std::cerr << LocalCopyNote(settings.catalogue.file, *outcome.fromFile).toStdString()
                  << '\n';
    }
    const std::vector<cap::CataloguePart>& parts = outcome.fetch.parts;
    const cap::SelectionResult result = cap::SelectParts(PreparedOf(outcome.fetch), requirement);
    if (choice.row) {
        if (*choice.row > result.rows.size()) {
            throw BadInput("--choose " + std::to_string(*choice.row) + ": " +
                           std::to_string(result.rows.size()) + " rows are listed");
        }
        const cap::SelectionRow& row = result.rows[*choice.row - 1];
        WriteDesignOrThrow(choice.designOut,
                           cap::DesignOfSelectionRow(taken.design.value_or(cap::Design{}),
                                                     parts[row.part], row, requirement));
    }
    PrintRows(result, parts, out);
    std::cerr << "capcalc-cli select: read " << result.read << " parts, skipped " << result.skipped
              << ", listed " << result.listed << '\n';
    return 0;
}

} // namespace cap::cli
