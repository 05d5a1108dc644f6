#include "tools/cli/holdup_arguments.h"

#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/out_target.h"

#include "engine/holdup_bank.h"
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

struct AnalysisOption {
    OptionHelp help;
    void (*apply)(HoldupRequest& request, double value);
    // The value an analysis holds; nothing for an optional value not given, which the help
    // then calls by `absent`.
    std::optional<double> (*get)(const cap::HoldupOptions& options);
    std::string_view absent;
};

template <double cap::HoldupOptions::*Member> constexpr AnalysisOption Plain(OptionHelp help) {
    return {help, [](HoldupRequest& r, double v) { r.inputs.options.*Member = v; },
            [](const cap::HoldupOptions& o) { return std::optional<double>(o.*Member); }, ""};
}

template <std::optional<double> cap::HoldupOptions::*Member>
constexpr AnalysisOption Optional(OptionHelp help, std::string_view absent) {
    return {help, [](HoldupRequest& r, double v) { r.inputs.options.*Member = v; },
            [](const cap::HoldupOptions& o) { return o.*Member; }, absent};
}

using O = cap::HoldupOptions;

constexpr std::array kAnalysisOptions{
    Plain<&O::loadPower>(
        {"--power", "W", "the load's constant power at the converter's output", "W"}),
    Plain<&O::efficiencyPercent>(
        {"--efficiency", "PCT", "the converter's efficiency, in percent (90 for 90 %)", "%"}),
    Optional<&O::startVoltage>({"--from", "V", "the bank's internal voltage at the start", "V"},
                               "the cell voltage txtV_c, or the module voltage txtMv"),
    Optional<&O::cutoffVoltage>(
        {"--to", "V", "the converter's lowest input voltage (cut-off, terminal)", "V"},
        "the lowest discharge voltage txtFdv"),
    Optional<&O::requiredTime>({"--time", "S", "the required hold-up time", "s"}, "none"),
    Plain<&O::capacitanceLossPercent>(
        {"--cap-loss", "PCT", "the capacitance lost at end of life, in percent", "%"}),
    Plain<&O::esrFactor>({"--esr-factor", "K", "the ESR's factor at end of life", ""}),
    Optional<&O::thermalResistance>(
        {"--rth", "K_PER_W", "one cell's thermal resistance, for its self-heating", "K/W"},
        "none (no self-heating)"),
    Plain<&O::voltageLifeFactor>(
        {"--volt-factor", "K",
         "the life's factor per 0.1 V below the rated cell voltage (its inverse above)", ""}),
    Optional<&O::currentLimit>({"--current-limit", "A", "the converter's input current limit", "A"},
                               "none"),
    // The cell's rating is no option of the analysis: the bank takes it from the window's values.
    AnalysisOption{
        {"--rated-voltage", "V", "the cell's rated voltage, where it is not txtV_c", "V"},
        [](HoldupRequest& r, double v) { r.ratedVoltage = v; },
        [](const cap::HoldupOptions&) { return std::optional<double>(); },
        "the working voltage txtV_c"},
};

constexpr OptionHelp kPointsHelp{"--points", "N", "the points of each curve", ""};
// A word, not a number: how the bank fades towards its end of life.
constexpr OptionHelp kFadeHelp{"--fade", "linear|sqrt",
                               "the fade to end of life: in proportion to the life used, or as "
                               "its square root (faster early)",
                               ""};

void ApplyFade(HoldupRequest& request, const std::string& word) {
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
    if (value != std::floor(value) || value < 2 || value > kMaxPoints) {
        throw BadInput("--points " + Quoted(text) + " is not a whole number from 2 to " +
                       std::to_string(kMaxPoints));
    }
    return static_cast<int>(value);
}

const AnalysisOption* FindOption(std::string_view name) {
    for (const AnalysisOption& option : kAnalysisOptions) {
        if (option.help.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Takes the analysis options out of the arguments before "--" and returns the rest, with
// the "--" and what follows it, for the field arguments.
// Where each step of a profile gives its own load and time, the analysis's are refused by
// name, as the parser meets them.
void RefuseUnused(std::string_view option) {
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
        const AnalysisOption* option = arg.starts_with("--") ? FindOption(name) : nullptr;
        const bool isPoints = name == kPointsHelp.name && points == PointsOption::Taken;
        const bool isFade = name == kFadeHelp.name && power != PowerOption::Unused;
        if (option == nullptr && !isPoints && !isFade) {
            rest.push_back(arg);
            continue;
        }
        if (option != nullptr && power == PowerOption::Unused) {
            RefuseUnused(option->help.name);
        }
        const std::string value = TakeOptionValue(split.beforeDash, i);
        if (isPoints) {
            request.points = PointCount(value);
            request.pointsGiven = true;
        } else if (isFade) {
            ApplyFade(request, value);
        } else {
            const double number = ReadOptionNumber(option->help.name, value);
            CheckPercent(option->help.name, value, number);
            option->apply(request, number);
            request.powerGiven = request.powerGiven || option->help.name == "--power";
            if (std::find(kLoadOptions.begin(), kLoadOptions.end(), option->help.name) !=
                kLoadOptions.end()) {
                loadOption = option->help.name;
            }
        }
    }
    request.loadOption = loadOption;
    rest.push_back("--");
    rest.insert(rest.end(), split.afterDash.begin(), split.afterDash.end());
    return rest;
}

void CheckPowerGiven(const HoldupRequest& request, PowerOption power) {
    if (!request.powerGiven && power == PowerOption::Required) {
        throw BadInput("option \"--power\" (the load power in W) is required");
    }
    if (!request.powerGiven && !request.loadOption.empty() && power != PowerOption::Unused) {
        throw BadInput("option " + Quoted(request.loadOption) +
                       " needs \"--power\" (the load power in W)");
    }
}

} // namespace

void CheckPercent(std::string_view option, const std::string& text, double value) {
    if (option.ends_with("efficiency") && value <= 1) {
        throw BadInput(std::string(option) + ' ' + Quoted(text) +
                       " is at or below 1 %; efficiencies are in percent: 90 for 90 %");
    }
}

OptionLine PointsLine(int defaultPoints) {
    return {kPointsHelp, std::to_string(defaultPoints)};
}

OptionLines AnalysisOptionLines(PowerOption power) {
    const cap::HoldupOptions defaults;
    OptionLines lines;
    for (const AnalysisOption& option : kAnalysisOptions) {
        const std::optional<double> value = option.get(defaults);
        const bool isPower = option.help.name == "--power";
        if (power == PowerOption::Unused && (isPower || option.help.name == "--time")) {
            continue;
        }
        // A load power of 0 forms no analysis.
        const std::string powerDefault =
            power == PowerOption::Required ? "none, required" : "none (no hold-up analysis)";
        lines.push_back({option.help, isPower ? powerDefault
                                      : value ? FormatNumber(*value, kExactFormat)
                                              : std::string(option.absent)});
    }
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
    return "the analysis failed";
}

HoldupRequest ReadHoldupArguments(CommandArgs args, PointsOption points,
                                  cap::TableFieldStore* fields, FieldSetup* setup,
                                  PowerOption power, const cap::Design* design) {
    HoldupRequest request;
    cap::TableFieldStore ownFields;
    cap::TableFieldStore& f = fields ? *fields : ownFields;
    FieldSetup start;
    if (design) {
        StartFromDesign(*design, f, start);
        request.inputs.options = cap::DesignHoldupOptions(*design);
        request.powerGiven = design->load.kind == cap::SelectionLoad::Power;
        request.ratedVoltage = design->part.ratedVoltage;
    }
    const std::vector<std::string> fieldArgs = TakeAnalysisOptions(args, points, power, request);
    const FieldSetup read = ReadFieldArguments(fieldArgs, f, NoneChoice::Allowed,
                                               design ? std::optional(start) : std::nullopt);
    // After the other arguments, so that a mistyped option is named as unknown rather than
    // taken for a missing power.
    CheckPowerGiven(request, power);
    cap::Calculator calculator(f);
    RecalculateWith(read, f, calculator);
    request.inputs.window = cap::ReadMainWindowValues(f, calculator.inputs().UnitFactor);
    request.inputs.window.ratedCellVoltage = request.ratedVoltage.value_or(0);
    if (setup) {
        *setup = read;
    }
    return request;
}

cap::HoldupResult AnalyseOrThrow(const cap::HoldupInputs& inputs) {
    cap::HoldupResult result = cap::AnalyseHoldup(inputs);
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
    AppendLines(lines, AnalysisOptionLines(PowerOption::Optional));
    return lines;
}

} // namespace cap::cli
