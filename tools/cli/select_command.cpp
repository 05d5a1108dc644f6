/*
 * Runs the select command. The arguments are taken apart in three passes (the design, the row
 * choice, the requirement), each working on what the one before left over, and only then are the
 * settings loaded and the parts fetched. The parts are prepared once; the selection runs on them,
 * and so does the search for a suggestion when nothing is listed. The CSV goes to the given stream
 * and the notes to standard error, so that the output can be piped on its own.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/catalogue_session.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/out_target.h"
#include "tools/cli/output_text.h"
#include "tools/cli/select_arguments.h"

#include "catalogue/catalogue_source.h"
#include "engine/selection_results.h"
#include "settings/settings.h"

#include <cmath>
#include <iostream>

namespace cap::cli {
namespace {

// Every CSV of the command line ends its lines with LF alone, as line-based tools expect.
constexpr std::string_view kRecordEnd = "\n";

// Text alone goes through CsvField; the other kinds are written as plain numbers or names. A value
// that holds none of the four types gives an empty field, which keeps the later columns of the row
// in place.
std::string CsvValue(const cap::SelectionValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        return CsvField(*text);
    }
    if (const auto* count = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*count);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return FormatNumber(*number, kExactFormat);
    }
    if (const auto* end = std::get_if<cap::HoldupEnd>(&value)) {
        return std::string(cap::HoldupEndName(*end));
    }
    return {};
}

// The header and the rows use one filtered column list, so they line up field for field. A row
// names its part by index, so parts must be the same vector, in the same order, that the result
// was selected from. Without rows the header is still printed.
void PrintRows(const cap::SelectionResult& result, const std::vector<cap::CataloguePart>& parts,
               std::ostream& out) {
    std::vector<const cap::SelectionColumn*> columns;
    for (const cap::SelectionColumn& column : cap::SelectionColumns()) {
        if (column.inCsv) {
            columns.push_back(&column);
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out << (i == 0 ? "" : ",") << columns[i]->key;
    }
    out << kRecordEnd;
    for (const cap::SelectionRow& row : result.rows) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out << (i == 0 ? "" : ",") << CsvValue(columns[i]->value(row, parts[row.part]));
        }
        out << kRecordEnd;
    }
}

// A local file's parts come prepared as they were read; the server's are prepared here.
cap::PreparedParts PreparedOf(FetchOutcome& fetch) {
    // The prepared data is moved out, so call this once for a fetch. The parts themselves stay in
    // place, because RunSelect still looks up rows in them afterwards.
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
            // A fraction such as 2.5 differs from its floor, and so does NaN, which is unequal to
            // everything; 0 and negative numbers fail the second test. Infinity equals its own
            // floor and is caught by the upper bound, which also keeps the cast below within the
            // range of size_t.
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
    // Throws when just one of the two was given: "--choose 3" alone compares true with false. An
    // empty file name counts as not given.
    if (choice.row.has_value() != !choice.designOut.empty()) {
        throw BadInput("\"--choose N\" and \"--design-out FILE\" go together");
    }
    if (!choice.designOut.empty()) {
        // Checked while the arguments are read, ahead of the fetch and the selection in RunSelect.
        CheckOutTarget(choice.designOut);
    }
    return choice;
}

void Note(const std::string& text) {
    std::cerr << "capcalc-cli select: " << text << '\n';
}

// Why nothing is listed: each limit with the parts it ruled out, then the smallest change
// that lists parts, if there is one.
void ExplainNothingListed(const cap::PreparedParts& prepared,
                          const cap::SelectionRequirement& requirement,
                          const cap::SelectionResult& result) {
    const auto ruledOut = [](std::size_t count, const std::string& limit) {
        if (count > 0) {
            Note(limit + " ruled out " + std::to_string(count) + " parts");
        }
    };
    ruledOut(result.tooManySeries,
             "the bus voltage (--bus, more cells in series than a bank holds)");
    ruledOut(result.cellsOverLimits, "the cells' limits (--cap-tolerance, --leakage, "
                                     "--balancing, --surge: no string keeps its worst cell "
                                     "within them)");
    ruledOut(result.lifeTooShort, "the required life (--life at --ambient)");
    const std::string strings = std::to_string(cap::kMaxSelectionStrings) + " strings";
    ruledOut(result.holdupNotMet,
             requirement.profile ? "the profile (--step, not even " + strings + " ride through)"
                                 : "the hold-up (--time, not even " + strings + ")");
    // The suggestion comes from a new search over the same prepared parts. Without one, the last
    // note is given only if some part was really tried: with 40 read and 40 skipped, the derating
    // had no say and nothing is printed about it.
    if (const std::optional<cap::SelectionSuggestion> suggestion =
            cap::SuggestChange(prepared, requirement)) {
        Note("--derating " + FormatNumber(suggestion->deratingPercent, kExactFormat) +
             " would list " + std::to_string(suggestion->listed) + " parts, the first with " +
             std::to_string(suggestion->series) + " cells in series");
    } else if (result.read > result.skipped) {
        Note("no derating down to 1 % lists parts");
    }
}

} // namespace

// Returns 0 also when nothing is listed, since an empty list is a valid answer; a failed fetch
// returns the code of ReportFetchFailure. Wrong input leaves as BadInput.
int RunSelect(CommandArgs args, std::ostream& out) {
    // The order matters: ReadSelectArguments refuses options it does not know, so the design's and
    // the row choice's own options must be gone from the list before it runs.
    const DesignTaken taken = TakeDesign(args);
    const RowChoice choice = TakeRowChoice(taken.rest);
    const cap::SelectionRequirement requirement =
        ReadSelectArguments(choice.rest, taken.design ? &*taken.design : nullptr);

    // Never used by name: it is held for its lifetime, which spans everything down to the return.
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
    // A reference into outcome, which therefore has to outlive the selection, the chosen design
    // and the printing.
    const std::vector<cap::CataloguePart>& parts = outcome.fetch.parts;
    const cap::PreparedParts prepared = PreparedOf(outcome.fetch);
    const cap::SelectionResult result = cap::SelectParts(prepared, requirement);
    if (choice.row) {
        // Counted against the rows kept, not against all parts that met the requirement: with 57
        // met and 20 rows kept, "--choose 21" is refused. This and the writing of the design come
        // before the CSV, so a throw here leaves no partial output.
        if (*choice.row > result.rows.size()) {
            throw BadInput("--choose " + std::to_string(*choice.row) + ": " +
                           std::to_string(result.rows.size()) + " rows are listed");
        }
        const cap::SelectionRow& row = result.rows[*choice.row - 1];
        // Without a design in the arguments, the row is applied to a default one.
        WriteDesignOrThrow(choice.designOut,
                           cap::DesignOfSelectionRow(taken.design.value_or(cap::Design{}),
                                                     parts[row.part], row, requirement));
    }
    PrintRows(result, parts, out);
    Note("read " + std::to_string(result.read) + " parts, skipped " +
         std::to_string(result.skipped) + ", met " + std::to_string(result.listed) + ", printed " +
         std::to_string(result.rows.size()));
    if (result.listed == 0) {
        ExplainNothingListed(prepared, requirement, result);
    }
    if (result.volumeUnknown > 0) {
        Note("volume unknown for " + std::to_string(result.volumeUnknown) + " parts");
    }
    return 0;
}

} // namespace cap::cli
