#include "tools/cli/holdup_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/field_arguments.h"

#include "engine/holdup_bank.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace cap::cli {
namespace {

constexpr int kMaxPoints = 1'000'000;

struct AnalysisOption {
    std::string_view name;
    void (*apply)(HoldupRequest& request, double value);
};

constexpr std::array kAnalysisOptions{
    AnalysisOption{"--power", [](HoldupRequest& r, double v) { r.inputs.options.loadPower = v; }},
    AnalysisOption{"--efficiency",
                   [](HoldupRequest& r, double v) { r.inputs.options.efficiencyPercent = v; }},
    AnalysisOption{"--from", [](HoldupRequest& r, double v) { r.inputs.options.startVoltage = v; }},
    AnalysisOption{"--to", [](HoldupRequest& r, double v) { r.inputs.options.cutoffVoltage = v; }},
    AnalysisOption{"--time", [](HoldupRequest& r, double v) { r.inputs.options.requiredTime = v; }},
    AnalysisOption{"--cap-loss",
                   [](HoldupRequest& r, double v) { r.inputs.options.capacitanceLossPercent = v; }},
    AnalysisOption{"--esr-factor",
                   [](HoldupRequest& r, double v) { r.inputs.options.esrFactor = v; }},
    AnalysisOption{"--rth",
                   [](HoldupRequest& r, double v) { r.inputs.options.thermalResistance = v; }},
    AnalysisOption{"--volt-factor",
                   [](HoldupRequest& r, double v) { r.inputs.options.voltageLifeFactor = v; }},
    AnalysisOption{"--current-limit",
                   [](HoldupRequest& r, double v) { r.inputs.options.currentLimit = v; }},
    AnalysisOption{"--rated-voltage", [](HoldupRequest& r, double v) { r.ratedVoltage = v; }},
};

// The options that only act on a load.
constexpr std::array<std::string_view, 4> kLoadOptions{"--efficiency", "--to", "--time",
                                                       "--current-limit"};

int PointCount(const std::string& text) {
    const double value = ReadValue(text);
    if (value != std::floor(value) || value < 2 || value > kMaxPoints) {
        throw BadInput("--points " + Quoted(text) + " is not a whole number from 2 to " +
                       std::to_string(kMaxPoints));
    }
    return static_cast<int>(value);
}

const AnalysisOption* FindOption(std::string_view name) {
    for (const AnalysisOption& option : kAnalysisOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Takes the analysis options out of the arguments before "--" and returns the rest, with
// the "--" and what follows it, for the field arguments.
std::vector<std::string> TakeAnalysisOptions(CommandArgs args, PointsOption points,
                                             PowerOption power, HoldupRequest& request) {
    const SplitArguments split = SplitAtDoubleDash(args);
    std::vector<std::string> rest;
    std::string_view loadOption;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        const std::string name = OptionName(arg);
        const AnalysisOption* option = arg.starts_with("--") ? FindOption(name) : nullptr;
        const bool isPoints = name == "--points" && points == PointsOption::Taken;
        if (option == nullptr && !isPoints) {
            rest.push_back(arg);
            continue;
        }
        const std::string value = TakeOptionValue(split.beforeDash, i);
        if (isPoints) {
            request.points = PointCount(value);
            request.pointsGiven = true;
        } else {
            option->apply(request, ReadValue(value));
            request.powerGiven = request.powerGiven || option->name == "--power";
            if (std::find(kLoadOptions.begin(), kLoadOptions.end(), option->name) !=
                kLoadOptions.end()) {
                loadOption = option->name;
            }
        }
    }
    if (!request.powerGiven && power == PowerOption::Required) {
        throw BadInput("option \"--power\" (the load power in W) is required");
    }
    if (request.powerGiven && power == PowerOption::Unused) {
        throw BadInput("option \"--power\" is not taken here: each step gives its own load");
    }
    if (!request.powerGiven && !loadOption.empty() && power != PowerOption::Unused) {
        throw BadInput("option " + Quoted(loadOption) + " needs \"--power\" (the load power in W)");
    }
    rest.push_back("--");
    rest.insert(rest.end(), split.afterDash.begin(), split.afterDash.end());
    return rest;
}

} // namespace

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
    const FieldSetup read = ReadFieldArguments(fieldArgs, f, NoneChoice::Allowed, start);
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

} // namespace cap::cli
