/*
 * Builds the request of the life analysis in layers and turns the analysis's problems into
 * messages. A design's values go in first, the life's own options overwrite them, and what is left
 * of the arguments goes to ReadHoldupArguments, whose window and options are then copied into the
 * same request. The own options must be taken out before that call, since it reads every argument
 * it gets. The help lines come from the same records and names as the parsing.
 */
#include "tools/cli/life_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/input_options.h"

#include "engine/design_file.h"
#include "engine/holdup_inputs.h"
#include "engine/life_inputs.h"

#include <array>
#include <string_view>

namespace cap::cli {
namespace {

constexpr std::string_view kRowForm = "SHARE,AMBIENT,CELL_V,RMS_A";
// The unit stays empty because the four numbers differ in theirs; the meaning names each one.
constexpr OptionHelp kRowHelp{
    "--row", kRowForm,
    "a condition of the profile: its share of the service hours (%), the ambient temperature "
    "(°C), the cell voltage (V) and the cell's rms current (A); once a row",
    ""};
// The life's own records but those it shares with the hold-up analysis, which that reads.
bool OwnRecord(const cap::InputRecord<cap::LifeInputs>& record) {
    // The parser, the design's values and the help all use this test, so a key in both tables is
    // handled once, on the hold-up side.
    return cap::FindInput(cap::HoldupInputRecords(), record.key) == nullptr;
}
constexpr OptionHelp kCurveHelp{"--curve", "", "print the hold-up time against the years instead",
                                ""};

// Cuts the text at every comma and keeps empty parts: "60,40,2.5" has three parts and is refused,
// and a decimal comma as in "60,40,2,5,1" makes five and is refused too.
cap::ProfileRow ReadRow(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos;
         comma = text.find(',', begin)) {
        parts.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    // The last part has no comma after it. After a trailing comma begin equals the text's size,
    // which substr accepts, giving an empty part.
    parts.push_back(text.substr(begin));
    if (parts.size() != 4) {
        throw BadInput("--row " + Quoted(text) + " is not four numbers " + std::string(kRowForm));
    }
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The parts keep the order of kRowForm, which the braces below hand to ProfileRow by
        // position. Signs and sums are not checked here; the analysis reports them and
        // ProfileMessage words them.
        values[i] = ReadOptionNumber(kRowHelp.name, parts[i]);
    }
    return {values[0], values[1], values[2], values[3]};
}

// Takes the rows, "--service-life" and "--curve" out of the arguments before "--" and returns the
// rest, with the "--" and what follows it, for the arguments of holdup.
std::vector<std::string> TakeLifeOptions(CommandArgs args, LifeRequest& request) {
    const SplitArguments split = SplitAtDoubleDash(args);
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        // A flag has no value, so the whole argument is compared: "--curve=1" is not taken as the
        // flag.
        if (arg == kCurveHelp.name) {
            request.curve = true;
        } else if (const auto* record = FindOption(cap::LifeInputRecords(), OptionName(arg));
                   record != nullptr && OwnRecord(*record)) {
            // A repeated option overwrites its earlier value, whereas each "--row" below adds a
            // row to the profile.
            record->set(request.inputs,
                        ReadInputOption(*record, TakeOptionValue(split.beforeDash, i)));
        } else if (OptionName(arg) == kRowHelp.name) {
            request.inputs.profile.push_back(ReadRow(TakeOptionValue(split.beforeDash, i)));
        } else {
            rest.push_back(arg);
        }
    }
    // Added even where the arguments had none, so that a field text that looks like an option is
    // still read as a field.
    rest.push_back("--");
    rest.insert(rest.end(), split.afterDash.begin(), split.afterDash.end());
    return rest;
}

std::string RowName(int row) {
    return "row " + std::to_string(row);
}

// Rows are named only where problemRow points at one; a wrong sum belongs to the rows together, so
// its message names none.
std::string ProfileMessage(const cap::LifeResult& result) {
    const std::string row = RowName(result.problemRow);
    switch (result.profileProblem) {
    case cap::ProfileProblem::None:
        return "";
    case cap::ProfileProblem::ShareNotPositive:
        return row + ": the share must be above 0";
    case cap::ProfileProblem::SharesNotHundred:
        return "the rows' shares must add up to 100 (within 0.01)";
    case cap::ProfileProblem::NegativeVoltage:
        return row + ": the cell voltage must not be negative";
    case cap::ProfileProblem::NegativeCurrent:
        return row + ": the rms current must not be negative";
    case cap::ProfileProblem::CurrentWithoutThermalResistance:
        return row + ": a current heats the cell only with its thermal resistance: give --rth "
                     "(K/W)";
    case cap::ProfileProblem::ServiceLifeNotPositive:
        return "--service-life must be above 0";
    case cap::ProfileProblem::NoLife:
        // A problemRow above 0 is the row at fault; otherwise it is the rows combined that give no
        // life.
        return result.problemRow > 0 ? row + ": no life that can be computed (is the base life "
                                             "txtLo above 0, and the cell's rating sensible?)"
                                     : "the rows give no life that can be computed";
    }
    return "the analysis failed";
}

} // namespace

OptionLines LifeOptionLines() {
    OptionLines lines{{kRowHelp, "the main window's one condition"}};
    // The same PowerOption as in ReadLifeArgumentsOver, so that the help describes the load
    // options as they are parsed.
    AppendLines(lines, AnalysisOptionLines(PowerOption::Optional));
    for (const cap::InputRecord<cap::LifeInputs>& record : cap::LifeInputRecords()) {
        if (OwnRecord(record)) {
            lines.push_back(OptionLineOf(record, cap::LifeInputs{}));
        }
    }
    lines.push_back({kCurveHelp, "off"});
    // The life's own default, with which LifeRequest::points starts too, not the one of the
    // hold-up curve.
    lines.push_back(PointsLine(cap::kDefaultLifePoints));
    return lines;
}

LifeRequest ReadLifeArguments(CommandArgs args) {
    const DesignTaken taken = TakeDesign(args);
    // The design is passed as a pointer into taken, which outlives the call; the request keeps a
    // copy of the profile.
    return ReadLifeArgumentsOver(taken.rest, taken.design ? &*taken.design : nullptr);
}

LifeRequest ReadLifeArgumentsOver(CommandArgs args, const cap::Design* design,
                                  cap::TableFieldStore* fields, FieldSetup* setup) {
    LifeRequest request;
    // The life's own inputs that the design holds (the required service life); options
    // beside it then override them.
    for (const cap::InputRecord<cap::LifeInputs>& record : cap::LifeInputRecords()) {
        // A record without a fileKey has no place in a design, and one that the design leaves out
        // keeps its default.
        if (design && OwnRecord(record) && !record.fileKey.empty()) {
            if (const std::optional<double> value = cap::DesignNumber(*design, record.fileKey)) {
                record.set(request.inputs, *value);
            }
        }
    }
    const std::vector<std::string> rest = TakeLifeOptions(args, request);
    // Rows given replace the design's profile whole: a share of 100 % is the rows' together.
    if (design && request.inputs.profile.empty()) {
        request.inputs.profile = design->mission.profile;
    }
    const HoldupRequest holdup = ReadHoldupArguments(rest, PointsOption::Taken, fields, setup,
                                                     PowerOption::Optional, design);
    // Only here are both known: "--points" is read by the hold-up parser and "--curve" by
    // TakeLifeOptions. The flag pointsGiven also catches a given number that equals the default.
    if (holdup.pointsGiven && !request.curve) {
        throw BadInput("option \"--points\" goes with \"--curve\"");
    }
    if (request.curve && !holdup.powerGiven) {
        throw BadInput("option \"--curve\" needs \"--power\" (the load power in W)");
    }
    request.inputs.window = holdup.inputs.window;
    request.inputs.options = holdup.inputs.options;
    // Without a load power the life is still computed, but no hold-up time.
    request.inputs.withHoldup = holdup.powerGiven;
    // Without "--points", holdup.points holds the hold-up curve's default, which must not replace
    // the life's.
    if (holdup.pointsGiven) {
        request.points = holdup.points;
    }
    return request;
}

cap::LifeResult AnalyseLifeOrThrow(const cap::LifeInputs& inputs) {
    cap::LifeResult result = cap::AnalyseLife(inputs);
    // A bank that cannot be formed is reported before the profile, so a request with both problems
    // gets the bank's message alone.
    if (result.holdupProblem != cap::HoldupProblem::None) {
        throw BadInput(ProblemMessage(result.holdupProblem));
    }
    if (result.profileProblem != cap::ProfileProblem::None) {
        throw BadInput(ProfileMessage(result));
    }
    return result;
}

OptionLines LifeCommandOptions() {
    OptionLines lines = FieldOptionLines();
    AppendLines(lines, LifeOptionLines());
    return lines;
}

} // namespace cap::cli
