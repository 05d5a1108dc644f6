/*
 * Builds the input of a hold-up analysis from field arguments and analysis options.
 * ReadHoldupArguments lays down a design's values first, if there is one; TakeAnalysisOptions then
 * writes its own options into the request and passes the remaining arguments to
 * ReadFieldArguments. One calculator pass turns the fields into the window values that complete
 * the request. AnalyseOrThrow runs the analysis and reports its problems as bad input. The help
 * lines come from the same records that the parser searches, so an option added there appears in
 * both.
 */
#include "tools/cli/holdup_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/out_target.h"

#include "engine/holdup_bank.h"
#include "engine/holdup_inputs.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace cap::cli {
namespace {

constexpr int kMaxPoints = 1'000'000;

// The cell's rating is no input of the analysis: the bank takes it from the window's values.
constexpr OptionHelp kRatedVoltageHelp{"--rated-voltage", "V",
                                       "the cell's rated voltage, where it is not txtV_c", "V"};

std::span<const cap::InputRecord<cap::HoldupOptions>> Records() {
    return cap::HoldupInputRecords();
}

constexpr OptionHelp kPointsHelp{"--points", "N", "the points of each curve", ""};
// A word, not a number: how the bank fades towards its end of life.
constexpr OptionHelp kFadeHelp{"--fade", "linear|sqrt",
                               "the fade to end of life: in proportion to the life used, or as "
                               "its square root (faster early)",
                               ""};

void ApplyFade(HoldupRequest& request, const std::string& word) {
    // The word is looked up before the request is touched, so an unknown one leaves the fade
    // unchanged.
    const std::optional<cap::Fade> fade = cap::FadeNamed(word);
    if (!fade) {
        throw BadInput(std::string(kFadeHelp.name) + ' ' + Quoted(word) + " is not linear or sqrt");
    }
    request.inputs.options.fade = *fade;
}

// The options that only act on a load.
constexpr std::array<std::string_view, 4> kLoadOptions{"--efficiency", "--to", "--time",
                                                       "--current-limit"};

int PointCount(const std::string& text) {
    const double value = ReadOptionNumber(kPointsHelp.name, text);
    // The first test refuses fractions (2.5 against 2) and also NaN, which differs from itself.
    // Infinity equals its own floor but fails the upper limit. What passes is a whole number that
    // fits an int, so the cast below loses nothing.
    if (value != std::floor(value) || value < 2 || value > kMaxPoints) {
        throw BadInput("--points " + Quoted(text) + " is not a whole number from 2 to " +
                       std::to_string(kMaxPoints));
    }
    return static_cast<int>(value);
}

// Takes the analysis options out of the arguments before "--" and returns the rest, with
// the "--" and what follows it, for the field arguments.
// Where each step of a profile gives its own load and time, the analysis's are refused by
// name, as the parser meets them.
void RefuseUnused(std::string_view option) {
    // Other options, such as "--efficiency", pass through here without a word and are then read as
    // usual.
    if (option == "--power") {
        throw BadInput("option \"--power\" is not taken here: each step gives its own load");
    }
    if (option == "--time") {
        throw BadInput("option \"--time\" is not taken here: the profile's steps give the times");
    }
}

std::vector<std::string> TakeAnalysisOptions(CommandArgs args, PointsOption points,
                                             PowerOption power, HoldupRequest& request) {
    const SplitArguments split = SplitAtDoubleDash(args);
    std::vector<std::string> rest;
    std::string_view loadOption;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        const std::string name = OptionName(arg);
        const cap::InputRecord<cap::HoldupOptions>* record = FindOption(Records(), name);
        const bool isRated = name == kRatedVoltageHelp.name;
        // Where the caller takes no points, "--points" is left in the rest, and the field parser
        // refuses it as an unknown option. "--fade" goes the same way when the power is unused.
        const bool isPoints = name == kPointsHelp.name && points == PointsOption::Taken;
        const bool isFade = name == kFadeHelp.name && power != PowerOption::Unused;
        if (record == nullptr && !isRated && !isPoints && !isFade) {
            // Arguments not recognised here move on one at a time and in order, so "--unit F"
            // arrives whole. The analysis options are gone before the pairs are read, so they may
            // stand anywhere before the "--", even after a pair.
            rest.push_back(arg);
            continue;
        }
        // Refused before the value is taken, so that a bare "--power" gets this explanation and
        // not a complaint about a missing value.
        if (power == PowerOption::Unused && (record != nullptr || isRated)) {
            RefuseUnused(name);
        }
        const std::string value = TakeOptionValue(split.beforeDash, i);
        if (isPoints) {
            request.points = PointCount(value);
            request.pointsGiven = true;
        } else if (isFade) {
            ApplyFade(request, value);
        } else if (isRated) {
            request.ratedVoltage = ReadOptionNumber(kRatedVoltageHelp.name, value);
        } else {
            record->set(request.inputs.options, ReadInputOption(*record, value));
            // Once true it stays true, whether a design or an earlier option set it.
            request.powerGiven = request.powerGiven || record->key == "power";
            const auto load = std::find(kLoadOptions.begin(), kLoadOptions.end(), name);
            // Keeps the view from kLoadOptions and not one of name, a local string that ends with
            // this turn of the loop. Of several load options, the last is the one that
            // CheckPowerGiven names.
            if (load != kLoadOptions.end()) {
                loadOption = *load;
            }
        }
    }
    request.loadOption = loadOption;
    // Added even when none was typed: {"txtMc=1", "--power", "5"} becomes {"txtMc=1", "--"}, which
    // the field parser reads as a pair with nothing after the dash. Texts that did follow a "--"
    // stay behind it and keep their looser rules.
    rest.push_back("--");
    rest.insert(rest.end(), split.afterDash.begin(), split.afterDash.end());
    return rest;
}

void CheckPowerGiven(const HoldupRequest& request, PowerOption power) {
    // Required demands a power outright. Optional demands one as soon as a load option is typed:
    // "--time 5" alone is refused, while no load options at all is accepted. Unused demands
    // nothing. A design with a power load counts as having given it.
    if (!request.powerGiven && power == PowerOption::Required) {
        throw BadInput("option \"--power\" (the load power in W) is required");
    }
    if (!request.powerGiven && !request.loadOption.empty() && power != PowerOption::Unused) {
        throw BadInput("option " + Quoted(request.loadOption) +
                       " needs \"--power\" (the load power in W)");
    }
}

} // namespace

OptionLine PointsLine(int defaultPoints) {
    return {kPointsHelp, std::to_string(defaultPoints)};
}

OptionLines AnalysisOptionLines(PowerOption power) {
    const cap::HoldupOptions defaults;
    OptionLines lines;
    for (const cap::InputRecord<cap::HoldupOptions>& record : Records()) {
        // The same two options that RefuseUnused turns away, so the help does not offer them.
        if (power == PowerOption::Unused && (record.key == "power" || record.key == "time")) {
            continue;
        }
        lines.push_back(OptionLineOf(record, defaults));
        // A load power of 0 forms no analysis.
        if (record.key == "power") {
            lines.back().defaultText =
                power == PowerOption::Required ? "none, required" : "none (no hold-up analysis)";
        }
    }
    // Added by hand, because the rated voltage has no record among the analysis options.
    lines.emplace_back(kRatedVoltageHelp, "the working voltage txtV_c");
    if (power != PowerOption::Unused) {
        lines.push_back({kFadeHelp, std::string(cap::FadeName(defaults.fade))});
    }
    return lines;
}

std::string ProblemMessage(cap::HoldupProblem problem) {
    switch (problem) {
    case cap::HoldupProblem::None:
        return "";
    case cap::HoldupProblem::NoUnit:
        return "no bank: no capacitance unit is chosen";
    case cap::HoldupProblem::NoSeries:
        return "no bank: the series count is 0";
    case cap::HoldupProblem::NoParallel:
        return "no bank: the parallel count is 0";
    case cap::HoldupProblem::NoCapacitance:
        return "no bank: the capacitance is not above 0";
    case cap::HoldupProblem::NegativeEsr:
        return "no bank: the ESR is negative";
    case cap::HoldupProblem::PowerNotPositive:
        return "--power must be above 0";
    case cap::HoldupProblem::EfficiencyOutOfRange:
        return "--efficiency must be above 0 and at most 100";
    case cap::HoldupProblem::NegativeVoltage:
        return "the start and cut-off voltages must not be negative";
    case cap::HoldupProblem::CapacitanceLossOutOfRange:
        return "--cap-loss must be at least 0 and below 100";
    case cap::HoldupProblem::EsrFactorBelowOne:
        return "--esr-factor must be at least 1";
    case cap::HoldupProblem::VoltageFactorBelowOne:
        return "--volt-factor must be at least 1";
    case cap::HoldupProblem::NegativeThermalResistance:
        return "--rth must not be negative";
    case cap::HoldupProblem::NegativeTime:
        return "--time must not be negative";
    case cap::HoldupProblem::CurrentLimitNotPositive:
        return "--current-limit must be above 0";
    }
    // Reached when the value matches none of the cases above.
    return "the analysis failed";
}

HoldupRequest ReadHoldupArguments(CommandArgs args, PointsOption points,
                                  cap::TableFieldStore* fields, FieldSetup* setup,
                                  PowerOption power, const cap::Design* design) {
    HoldupRequest request;
    cap::TableFieldStore ownFields;
    // The caller's store is used when there is one, so the caller can read the fields after the
    // pass; otherwise a local store serves for this call.
    cap::TableFieldStore& f = fields ? *fields : ownFields;
    FieldSetup start;
    // The design goes in before any argument is read, so that typed options and pairs replace its
    // values. Its power load also stands in for "--power".
    if (design) {
        StartFromDesign(*design, f, start);
        request.inputs.options = cap::DesignHoldupOptions(*design);
        request.powerGiven = design->load.kind == cap::SelectionLoad::Power;
        request.ratedVoltage = design->part.ratedVoltage;
    }
    const std::vector<std::string> fieldArgs = TakeAnalysisOptions(args, points, power, request);
    // Without a design start holds the same defaults that an absent one gives, but it is still
    // left out, because a start also silences the notes about module defaults.
    const FieldSetup read = ReadFieldArguments(fieldArgs, f, NoneChoice::Allowed,
                                               design ? std::optional(start) : std::nullopt);
    // After the other arguments, so that a mistyped option is named as unknown rather than
    // taken for a missing power.
    CheckPowerGiven(request, power);
    cap::Calculator calculator(f);
    RecalculateWith(read, f, calculator);
    // Read after the pass, because the unit factor depends on the unit that RecalculateWith
    // chooses.
    request.inputs.window = cap::ReadMainWindowValues(f, calculator.inputs().UnitFactor);
    // Set after the line above, which replaces the whole window. A 0 stands for a rating that was
    // not given.
    request.inputs.window.ratedCellVoltage = request.ratedVoltage.value_or(0);
    if (setup) {
        *setup = read;
    }
    return request;
}

cap::HoldupResult AnalyseOrThrow(const cap::HoldupInputs& inputs) {
    cap::HoldupResult result = cap::AnalyseHoldup(inputs);
    // Range checks made by the analysis end as BadInput too, so they give the same exit status as
    // a mistyped argument.
    if (result.problem != cap::HoldupProblem::None) {
        throw BadInput(ProblemMessage(result.problem));
    }
    return result;
}

OptionLines HoldupCommandOptions() {
    OptionLines lines = FieldOptionLines();
    AppendLines(lines, AnalysisOptionLines(PowerOption::Required));
    return lines;
}

OptionLines CurveCommandOptions() {
    OptionLines lines = HoldupCommandOptions();
    lines.push_back(PointsLine(cap::kDefaultCurvePoints));
    return lines;
}

OptionLines ReportCommandOptions() {
    OptionLines lines{{kOutHelp, "none, required"}};
    AppendLines(lines, FieldOptionLines());
    // With an optional power the help shows "none (no hold-up analysis)" as its default, where
    // holdup and curve show "none, required".
    AppendLines(lines, AnalysisOptionLines(PowerOption::Optional));
    return lines;
}

} // namespace cap::cli
