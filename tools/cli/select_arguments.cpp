/*
 * Builds the requirement of a selection from the command line, on top of a design when one is
 * given. ReadSelectArguments peels the arguments in layers: the bank's reader, the profile's
 * reader, then its own loop, each working on what the one before left. The loop applies values one
 * by one and collects their names; ChooseLoad judges those names together, as options may stand in
 * any order. The engine's check comes last, and ProblemMessage puts its answer in terms of the
 * options typed.
 */
#include "tools/cli/select_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/bank_arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/input_options.h"
#include "tools/cli/profile_arguments.h"

#include "engine/selection_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cap::cli {
namespace {

// Small enough for a double to hold exactly and for a 32-bit size_t, so RowLimit can compare and
// cast without loss.
constexpr std::size_t kMaxLimit = 1'000'000'000;

constexpr OptionHelp kSortHelp{"--sort", "cells|volume",
                               "the rank: fewest cells, then smallest volume; or volume first", ""};
// A word, as the hold-up analysis's; without a ripple current it leaves the life as it is.
constexpr OptionHelp kFadeHelp{"--fade", "linear|sqrt",
                               "the fade to end of life: in proportion to the life used, or as "
                               "its square root",
                               ""};
constexpr OptionHelp kLimitHelp{"--limit", "N", "the rows of the rank that are printed", ""};
// Takes the place of the profile reader's own help for --repeat, which also offers max.
constexpr OptionHelp kRepeatHelp{"--repeat", "N", "run the profile N times", ""};

// The bank design's options that a selection takes: those of the string and its cold corner.
constexpr std::array<std::string_view, 6> kBankNames{"--cap-tolerance",   "--leakage",
                                                     "--balancing",       "--surge",
                                                     "--cold-esr-factor", "--cold-cap-factor"};
// The load profile's options that a selection takes: not its curve.
constexpr std::array<std::string_view, 4> kProfileNames{"--step", "--steps-file", "--repeat",
                                                        "--charge-efficiency"};

// Runs the check again to learn the problem, so it needs the same requirement that failed. Bank
// and profile problems are only named as a group by that check; their own checkers are asked for
// the exact reason.
std::string ProblemMessage(const cap::SelectionRequirement& requirement) {
    const cap::SelectionProblem problem = cap::CheckRequirement(requirement);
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
    case cap::SelectionProblem::BankOptions:
        return BankProblemMessage(cap::CheckBankOptions(requirement.bank));
    case cap::SelectionProblem::Profile:
        // A profile that repeats until failure gets a message of its own, as it is wrong for a
        // selection even where its steps are right.
        return requirement.profile->repeatUntilFailure
                   ? "select takes --repeat N: a profile repeated until the cut-off fails at last"
                   : LoadProfileProblemMessage(cap::CheckProfile(*requirement.profile));
    }
    return "the requirement cannot be used";
}

// Refuses 0, 2.5 and a NaN, which the floor comparison catches because it is unequal to itself.
// The message names the range, so it follows kMaxLimit by itself.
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

// A profile's steps are the load, and its duration the time.
void CheckProfileLoad(const std::set<std::string>& given, const cap::Design* design) {
    for (const char* name : {"power", "current", "time"}) {
        if (given.contains(name)) {
            throw BadInput("--" + std::string(name) +
                           " does not apply with a profile: its steps are the load");
        }
    }
    // The required options are asked for as without a profile, except time, which the steps give.
    // A design answers for all of them.
    for (const cap::SelectionOption& option : cap::SelectionOptions()) {
        if (option.required && !design && option.key != "time" &&
            !given.contains(std::string(option.key))) {
            throw BadInput("option \"--" + std::string(option.key) + "\" is required");
        }
    }
}

// The load kind from which of --power and --current were given, or the design's.
void ChooseLoad(const std::set<std::string>& given, const cap::Design* design,
                cap::SelectionRequirement& requirement) {
    // Returns before requirement.load is set: with a profile that member keeps the value it had.
    if (requirement.profile) {
        CheckProfileLoad(given, design);
        return;
    }
    bool power = given.contains("power");
    bool current = given.contains("current");
    // The design's kind counts only when neither option was given. A --current beside a design of
    // a power load therefore switches the load to current instead of clashing with it.
    if (design && !power && !current) {
        power = design->load.kind == cap::SelectionLoad::Power;
        current = !power;
    }
    // Equal flags mean both or neither: both true is a clash, both false a missing load. Past this
    // line exactly one is true, which the choice of the load below depends on.
    if (power == current) {
        throw BadInput(power ? "--power and --current exclude each other"
                             : "a load is required: --power W or --current A");
    }
    // Tests the names given, not the requirement, so an efficiency that comes from a design does
    // not stop a --current.
    if (current && given.contains("efficiency")) {
        throw BadInput("--efficiency applies to a --power load only");
    }
    requirement.load = power ? cap::SelectionLoad::Power : cap::SelectionLoad::Current;
    for (const cap::SelectionOption& option : cap::SelectionOptions()) {
        if (option.required && !design && !given.contains(std::string(option.key))) {
            throw BadInput("option \"--" + std::string(option.key) + "\" is required");
        }
    }
}

// Sets one option, its name given without the dashes. The options whose value is a word or a row
// count are handled first; the rest are numbers looked up in the engine's table, whose entry knows
// the member to set. A name found nowhere is unknown.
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
        found->set(requirement, ReadInputOption(*found, value));
    } else {
        throw BadInput("unknown option " + Quoted("--" + name));
    }
}

} // namespace

// The defaults shown come from a freshly made requirement, so the help follows the engine when a
// default there changes. The order here is the order of the help.
OptionLines SelectOptionLines() {
    const cap::SelectionRequirement defaults;
    OptionLines lines;
    for (const cap::SelectionOption& option : cap::SelectionOptions()) {
        lines.push_back(OptionLineOf(option, defaults));
    }
    lines.emplace_back(kFadeHelp, std::string(cap::FadeName(defaults.fade)));
    AppendLines(lines, BankOptionLines(kBankNames));
    for (const OptionLine& line : ProfileOptionLines()) {
        // The profile's lines are filtered by name, which leaves out --curve and --points.
        if (std::find(kProfileNames.begin(), kProfileNames.end(), line.name) !=
            kProfileNames.end()) {
            lines.push_back(line);
        }
        // back() is the line just copied only because both names are in kProfileNames. If one were
        // removed there, this would overwrite the line before it.
        if (line.name == "--step") {
            lines.back().defaultText = "none: the load is --power or --current";
        } else if (line.name == "--repeat") {
            lines.back().help = kRepeatHelp; // a selection's profile ends
        }
    }
    lines.emplace_back(kSortHelp, "cells");
    lines.emplace_back(kLimitHelp, std::to_string(defaults.limit));
    return lines;
}

namespace {

// The arguments that the bank's and the profile's readers left, their "--" dropped where
// nothing follows it.
std::vector<std::string> WithoutFinalDash(std::vector<std::string> rest) {
    // A "--" with something after it stays, and the loop in ReadSelectArguments then refuses it as
    // an unexpected argument.
    if (!rest.empty() && rest.back() == "--") {
        rest.pop_back();
    }
    return rest;
}

// The profile, where any of its options was given; the profile's reader also takes its
// curve, which a selection does not draw.
std::optional<cap::LoadProfile> ProfileOf(const ProfileArguments& taken, CommandArgs before) {
    if (taken.curve) {
        throw BadInput("unknown option \"--curve\"");
    }
    // Each option taken shortens the list, and the reader adds one "--". From "--bus 48" it leaves
    // three arguments, 2 + 1, so no profile was given; with "--step 1,rest" added, four arguments
    // also become three, not five, and the profile counts.
    if (taken.rest.size() == before.size() + 1) {
        return std::nullopt; // nothing taken but the "--" added
    }
    return taken.profile;
}

} // namespace

cap::SelectionRequirement ReadSelectArguments(CommandArgs all, const cap::Design* design) {
    cap::SelectionRequirement requirement;
    if (design) {
        requirement = cap::DesignSelectionRequirement(*design);
    }
    const BankArguments bank = TakeBankArguments(all, kBankNames);
    requirement.bank = bank.options;
    // The final "--" goes before the next reader runs, since that one adds its own and ProfileOf
    // compares the two lengths.
    const std::vector<std::string> beforeProfile = WithoutFinalDash(bank.rest);
    const ProfileArguments profile = TakeProfileArguments(beforeProfile);
    requirement.profile = ProfileOf(profile, beforeProfile);
    const std::vector<std::string> rest = WithoutFinalDash(profile.rest);
    const CommandArgs args(rest);
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A selection has no positional arguments, so whatever does not start with two dashes is
        // refused, as is a "--" that was left in.
        if (!arg.starts_with("--") || arg == "--") {
            throw BadInput("unexpected argument " + Quoted(arg));
        }
        const auto equals = arg.find('=');
        // For "--bus=48" the sign is at 5, so the name is the 3 characters from 2, "bus", and the
        // value starts at 6. Without a sign, npos as the length takes the text to its end. Only
        // the first sign splits, so a value may hold another.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, so "--ambient -20" reads as a
            // negative number.
            value = args[++i];
        } else {
            throw BadInput("option " + Quoted("--" + name) + " needs a value");
        }
        // Tested before Apply, so that a second value cannot silently replace the first. The names
        // are kept without dashes, as ChooseLoad looks them up.
        if (!given.insert(name).second) {
            throw BadInput("option " + Quoted("--" + name) + " is given twice");
        }
        Apply(name, value, requirement);
    }
    // Waits for the end of the loop, since whether --efficiency fits depends on a load option that
    // may stand after it.
    ChooseLoad(given, design, requirement);
    // A required life given beside a design is at the design's ambient.
    if (design && requirement.requiredLife && !requirement.ambientTemperature) {
        requirement.ambientTemperature = design->conditions.ambientTemperature;
    }
    // Must follow the filling in of the ambient above, or a --life beside a design would be
    // refused as needing --ambient.
    if (cap::CheckRequirement(requirement) != cap::SelectionProblem::None) {
        throw BadInput(ProblemMessage(requirement));
    }
    return requirement;
}

OptionLines SelectCommandOptions() {
    return SelectOptionLines();
}

} // namespace cap::cli
