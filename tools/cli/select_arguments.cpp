#include "tools/cli/select_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/holdup_arguments.h"

#include "engine/selection_options.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace cap::cli {
namespace {

constexpr std::size_t kMaxLimit = 1'000'000'000;

constexpr OptionHelp kSortHelp{"--sort", "cells|volume",
                               "the rank: fewest cells, then smallest volume; or volume first", ""};
// A word, as the hold-up analysis's; without a ripple current it leaves the life as it is.
constexpr OptionHelp kFadeHelp{"--fade", "linear|sqrt",
                               "the fade to end of life: in proportion to the life used, or as "
                               "its square root",
                               ""};
constexpr OptionHelp kLimitHelp{"--limit", "N", "the rows of the rank that are printed", ""};

std::string ProblemMessage(cap::SelectionProblem problem) {
    switch (problem) {
    case cap::SelectionProblem::None:
        return "";
    case cap::SelectionProblem::PowerNotPositive:
        return "--power must be above 0";
    case cap::SelectionProblem::EfficiencyOutOfRange:
        return "--efficiency must be above 0 and at most 100";
    case cap::SelectionProblem::CurrentNotPositive:
        return "--current must be above 0";
    case cap::SelectionProblem::TimeNotPositive:
        return "--time must be above 0";
    case cap::SelectionProblem::BusNotPositive:
        return "--bus must be above 0";
    case cap::SelectionProblem::CutoffNotPositive:
        return "--to must be above 0";
    case cap::SelectionProblem::CutoffNotBelowBus:
        return "--to must be below --bus";
    case cap::SelectionProblem::DeratingOutOfRange:
        return "--derating must be above 0 and at most 100";
    case cap::SelectionProblem::CurrentLimitNotPositive:
        return "--current-limit must be above 0";
    case cap::SelectionProblem::CapacitanceLossOutOfRange:
        return "--cap-loss must be at least 0 and below 100";
    case cap::SelectionProblem::EsrFactorBelowOne:
        return "--esr-factor must be at least 1";
    case cap::SelectionProblem::AmbientWithoutLife:
        return "--ambient needs --life";
    case cap::SelectionProblem::LifeWithoutAmbient:
        return "--life needs --ambient";
    case cap::SelectionProblem::LifeNotPositive:
        return "--life must be above 0";
    case cap::SelectionProblem::AmbientNotFinite:
        return "--ambient must be a finite number";
    case cap::SelectionProblem::VoltageFactorBelowOne:
        return "--volt-factor must be at least 1";
    }
    return "the requirement cannot be used";
}

std::size_t RowLimit(const std::string& text) {
    const double value = ReadOptionNumber(kLimitHelp.name, text);
    if (value != std::floor(value) || value < 1 || value > double(kMaxLimit)) {
        throw BadInput("--limit " + Quoted(text) + " is not a whole number from 1 to " +
                       std::to_string(kMaxLimit));
    }
    return static_cast<std::size_t>(value);
}

cap::SelectionSort SortNamed(const std::string& text) {
    if (const std::optional<cap::SelectionSort> sort = cap::SelectionSortNamed(text)) {
        return *sort;
    }
    throw BadInput("--sort " + Quoted(text) + " is not cells or volume");
}

// The load kind from which of --power and --current were given, or the design's.
void ChooseLoad(const std::set<std::string>& given, const cap::Design* design,
                cap::SelectionRequirement& requirement) {
    bool power = given.contains("power");
    bool current = given.contains("current");
    if (design && !power && !current) {
        power = design->load.kind == cap::SelectionLoad::Power;
        current = !power;
    }
    if (power == current) {
        throw BadInput(power ? "--power and --current exclude each other"
                             : "a load is required: --power W or --current A");
    }
    if (current && given.contains("efficiency")) {
        throw BadInput("--efficiency applies to a --power load only");
    }
    requirement.load = power ? cap::SelectionLoad::Power : cap::SelectionLoad::Current;
    for (const cap::SelectionOption& option : cap::SelectionOptions()) {
        if (option.required && !design && !given.contains(std::string(option.name))) {
            throw BadInput("option \"--" + std::string(option.name) + "\" is required");
        }
    }
}

void Apply(const std::string& name, const std::string& value,
           cap::SelectionRequirement& requirement) {
    const std::string option = "--" + name;
    if (option == kSortHelp.name) {
        requirement.sort = SortNamed(value);
    } else if (option == kFadeHelp.name) {
        const std::optional<cap::Fade> fade = cap::FadeNamed(value);
        if (!fade) {
            throw BadInput(option + ' ' + Quoted(value) + " is not linear or sqrt");
        }
        requirement.fade = *fade;
    } else if (option == kLimitHelp.name) {
        requirement.limit = RowLimit(value);
    } else if (const cap::SelectionOption* found = cap::FindSelectionOption(name)) {
        const double number = ReadOptionNumber(option, value);
        CheckPercent(option, value, number);
        found->set(requirement, number);
    } else {
        throw BadInput("unknown option " + Quoted("--" + name));
    }
}

} // namespace

OptionLines SelectOptionLines() {
    const cap::SelectionRequirement defaults;
    OptionLines lines;
    for (const cap::SelectionOption& option : cap::SelectionOptions()) {
        const std::optional<double> value = option.get(defaults);
        const std::string defaultText = !option.defaultWords.empty()
                                            ? std::string(option.defaultWords)
                                        : value ? ShortestText(*value)
                                                : std::string("none");
        OptionLine& line = lines.emplace_back(
            OptionHelp{option.name, option.value, option.meaning, option.unit}, defaultText);
        line.name = "--" + line.name;
    }
    lines.emplace_back(kFadeHelp, std::string(cap::FadeName(defaults.fade)));
    lines.emplace_back(kSortHelp, "cells");
    lines.emplace_back(kLimitHelp, std::to_string(defaults.limit));
    return lines;
}

cap::SelectionRequirement ReadSelectArguments(CommandArgs args, const cap::Design* design) {
    cap::SelectionRequirement requirement;
    if (design) {
        requirement = cap::DesignSelectionRequirement(*design);
    }
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--") || arg == "--") {
            throw BadInput("unexpected argument " + Quoted(arg));
        }
        const auto equals = arg.find('=');
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw BadInput("option " + Quoted("--" + name) + " needs a value");
        }
        if (!given.insert(name).second) {
            throw BadInput("option " + Quoted("--" + name) + " is given twice");
        }
        Apply(name, value, requirement);
    }
    ChooseLoad(given, design, requirement);
    // A required life given beside a design is at the design's ambient.
    if (design && requirement.requiredLife && !requirement.ambientTemperature) {
        requirement.ambientTemperature = design->conditions.ambientTemperature;
    }
    if (const cap::SelectionProblem problem = cap::CheckRequirement(requirement);
        problem != cap::SelectionProblem::None) {
        throw BadInput(ProblemMessage(problem));
    }
    return requirement;
}

OptionLines SelectCommandOptions() {
    return SelectOptionLines();
}

} // namespace cap::cli
