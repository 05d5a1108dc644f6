/*
 * Takes the load profile's options out of a command line and builds the profile that the engine
 * runs. TakeProfileArguments walks the arguments before "--" once: a --step goes through Fields
 * and StepOf, a steps file through ReadStepsFile and the same StepOf, so both spellings obey one
 * table of kinds. Arguments it does not know go on in rest for the next reader. Malformed text
 * ends in BadInput here; StepOf does not test whether a value is above 0, and
 * LoadProfileProblemMessage words the engine's answer to that.
 */
#include "tools/cli/profile_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/holdup_arguments.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace cap::cli {
namespace {

// One row of the step table. StepOf matches the name exactly, in lower case, and checks the field
// count against least and most before it reads a number.
struct KindName {
    std::string_view name;
    cap::StepKind kind;
    std::size_t least; // fields, the seconds and the kind included
    std::size_t most;
};

constexpr OptionHelp kStepHelp{
    "--step", "SECONDS,KIND[,VALUE[,VALUE]]",
    "a step of the profile, in order: power W, current A, charge A[,W] or rest", ""};
constexpr OptionHelp kStepsFileHelp{
    "--steps-file", "FILE.csv",
    "the steps from a CSV file: a header, then seconds,kind,value,value2", ""};
constexpr OptionHelp kRepeatHelp{"--repeat", "N|max", "run the profile N times, or until it fails",
                                 ""};
constexpr OptionHelp kProfileCurveHelp{
    "--curve", "",
    "print the terminal and internal voltage and the current against time instead, as CSV", ""};
constexpr OptionHelp kChargeEfficiencyHelp{"--charge-efficiency", "PCT",
                                           "the charge steps' charger efficiency, in percent", "%"};

// The counts include seconds and kind: "10,charge,2" has 3 fields and "10,charge,2,50" has 4, both
// allowed for a charge, while a rest takes exactly 2. A kind added here must also go into the
// message at the end of StepOf, which lists the names by hand.
constexpr KindName kKinds[]{
    {"power", cap::StepKind::Power, 3, 3},
    {"current", cap::StepKind::Current, 3, 3},
    {"charge", cap::StepKind::Charge, 3, 4},
    {"rest", cap::StepKind::Rest, 2, 2},
};

// Splits at the commas, with no quoting. An empty text gives no fields at all.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    // getline reports no empty field after a final comma, so it is added by hand: "5,power," gives
    // three fields, the last one empty.
    if (!text.empty() && text.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

// The carriage return counts as blank too, since the steps file is read in binary and lines ending
// in CR LF keep their CR.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One number of a step, named by where it stands when it is not one.
double StepNumber(const std::string& text, const std::string& where) {
    try {
        return ReadOptionNumber("--step", Trimmed(text));
    } catch (const BadInput&) {
        throw BadInput(where + ": " + Quoted(text) + " is not a number");
    }
}

// The file's rows after its header: seconds,kind,value,value2; an empty value2 is left out.
void ReadStepsFile(const std::string& path, cap::LoadProfile& profile) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw BadInput("--steps-file " + Quoted(path) + " cannot be read");
    }
    std::string line;
    std::getline(file, line); // the header
    for (std::size_t number = 2; std::getline(file, line); ++number) {
        if (Trimmed(line).empty()) {
            continue;
        }
        std::vector<std::string> fields = Fields(line);
        // Spreadsheets pad short rows with commas: "5,rest,," splits into four fields and is cut
        // back to two, which a rest needs. Seconds and kind are never dropped, and an empty field
        // before a filled one stays.
        while (fields.size() > 2 && Trimmed(fields.back()).empty()) {
            fields.pop_back();
        }
        profile.steps.push_back(
            StepOf(fields, "--steps-file " + Quoted(path) + " line " + std::to_string(number)));
    }
    // The loop ends alike at the end of the file and on a read error; only bad() tells them apart,
    // and without it a file read halfway would pass as a shorter profile.
    if (file.bad()) {
        throw BadInput("--steps-file " + Quoted(path) + " cannot be read");
    }
}

// Clears both forms of repeat first, as the profile may come from a design that has one set;
// afterwards either the count or the until-failure flag is set, not both.
void ReadRepeat(const std::string& text, cap::LoadProfile& profile) {
    profile.repeat.reset();
    profile.repeatUntilFailure = false;
    if (text == "max") {
        profile.repeatUntilFailure = true;
        return;
    }
    const double value = ReadOptionNumber(kRepeatHelp.name, text);
    // The floor comparison refuses 2.5 and also a NaN, which is unequal to itself; the upper bound
    // refuses infinity. Up to 1e15 a double holds each whole number exactly, so the cast below
    // changes nothing.
    if (value != std::floor(value) || value < 1 || value > 1e15) {
        throw BadInput("--repeat " + Quoted(text) + " is not a whole number of passes or max");
    }
    profile.repeat = static_cast<std::int64_t>(value);
}

} // namespace

OptionLines ProfileOptionLines() {
    return {{kStepHelp, "none; --step or --steps-file is required"},
            {kStepsFileHelp, "none"},
            {kRepeatHelp, "1"},
            {kChargeEfficiencyHelp, "100"},
            {kProfileCurveHelp, "off"},
            PointsLine(cap::kDefaultCurvePoints)};
}

// Used for both --step and the rows of a file; where is the caller's name for the place and opens
// each message. The first table row whose name matches decides, and the values left out of the
// text keep the defaults of ProfileStep.
cap::ProfileStep StepOf(const std::vector<std::string>& fields, const std::string& where) {
    if (fields.size() < 2) {
        throw BadInput(where + ": a step is SECONDS,KIND[,VALUE[,VALUE]]");
    }
    const std::string kind = Trimmed(fields[1]);
    for (const KindName& k : kKinds) {
        if (k.name != kind) {
            continue;
        }
        if (fields.size() < k.least || fields.size() > k.most) {
            // Seconds and kind are subtracted, so the message counts values alone: a charge takes
            // "1 or 2 value(s)", a rest "0 value(s)".
            throw BadInput(where + ": a " + kind + " step takes " + std::to_string(k.least - 2) +
                           (k.most > k.least ? " or " + std::to_string(k.most - 2) : "") +
                           " value(s)");
        }
        cap::ProfileStep step;
        step.duration = StepNumber(fields[0], where);
        step.kind = k.kind;
        if (fields.size() > 2) {
            step.value = StepNumber(fields[2], where);
        }
        if (fields.size() > 3) {
            step.value2 = StepNumber(fields[3], where);
        }
        return step;
    }
    throw BadInput(where + ": the kind " + Quoted(kind) +
                   " is not one of power, current, charge, rest");
}

// Starts from a copy of start and lets the options change it in the order they stand. Arguments
// that are not the profile's keep their order in rest.
ProfileArguments TakeProfileArguments(CommandArgs args, const cap::LoadProfile& start) {
    const SplitArguments split = SplitAtDoubleDash(args);
    ProfileArguments taken;
    taken.profile = start;
    bool stepsGiven = false;
    std::set<std::string> given;
    std::size_t stepNumber = 0;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        const std::string name = OptionName(arg);
        if (arg == kProfileCurveHelp.name) {
            taken.curve = true;
            continue;
        }
        const bool ours = name == kStepHelp.name || name == kStepsFileHelp.name ||
                          name == kRepeatHelp.name || name == kChargeEfficiencyHelp.name;
        if (!ours) {
            taken.rest.push_back(arg);
            continue;
        }
        // Only --step may come again, each one adding a step; the set catches a second use of the
        // other options that take a value.
        if (name != kStepHelp.name && !given.insert(name).second) {
            throw BadInput("option " + Quoted(name) + " is given twice");
        }
        const std::string value = TakeOptionValue(split.beforeDash, i);
        const bool steps = name == kStepHelp.name || name == kStepsFileHelp.name;
        // The first step option of either kind empties the steps taken from start, and later ones
        // append. So --step, --steps-file and --step together run in exactly that order.
        if (steps && !stepsGiven) {
            taken.profile.steps.clear();
            stepsGiven = true;
        }
        if (name == kStepHelp.name) {
            // The number counts the --step options alone, not the rows a file has added in
            // between.
            taken.profile.steps.push_back(
                StepOf(Fields(value), "--step " + std::to_string(++stepNumber)));
        } else if (name == kStepsFileHelp.name) {
            ReadStepsFile(value, taken.profile);
        } else if (name == kRepeatHelp.name) {
            ReadRepeat(value, taken.profile);
        } else {
            const double efficiency = ReadOptionNumber(kChargeEfficiencyHelp.name, value);
            CheckPercent(kChargeEfficiencyHelp.name, value, efficiency);
            taken.profile.chargeEfficiencyPercent = efficiency;
        }
    }
    // The "--" is added even where the arguments had none, so with nothing taken rest is one
    // longer than such an input. ReadSelectArguments relies on that to see whether a profile was
    // given.
    taken.rest.push_back("--");
    taken.rest.insert(taken.rest.end(), split.afterDash.begin(), split.afterDash.end());
    return taken;
}

// Holdup gives an empty text because the reason lies in the result's own hold-up problem, so a
// caller must handle that case before asking here.
std::string LoadProfileProblemMessage(cap::LoadProfileProblem problem) {
    switch (problem) {
    case cap::LoadProfileProblem::None:
    case cap::LoadProfileProblem::Holdup:
        return "";
    case cap::LoadProfileProblem::NoSteps:
        return "the profile has no steps: give --step SECONDS,KIND[,VALUE] or --steps-file";
    case cap::LoadProfileProblem::StepNotPositive:
        return "a step's seconds must be above 0";
    case cap::LoadProfileProblem::ValueNotPositive:
        return "a power, current or charge step's value must be above 0";
    case cap::LoadProfileProblem::ChargePowerNotPositive:
        return "a charge step's power limit must be above 0";
    case cap::LoadProfileProblem::ChargeEfficiencyOutOfRange:
        return "--charge-efficiency must be above 0 and at most 100";
    case cap::LoadProfileProblem::RepeatNotPositive:
        return "--repeat must be at least 1";
    }
    // Reached only by a value outside the enumerators listed above.
    return "the profile cannot be run";
}

OptionLines ProfileCommandOptions() {
    OptionLines lines = FieldOptionLines();
    AppendLines(lines, AnalysisOptionLines(PowerOption::Unused));
    AppendLines(lines, ProfileOptionLines());
    return lines;
}

} // namespace cap::cli
