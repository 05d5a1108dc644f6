/*
 * Reads the bank design's options from a command line, lists them for the help and words the
 * problems that the design analysis reports. One constant table holds a row per option with its
 * help, the text of its default and a function that writes the value into cap::BankOptions, so
 * parsing and help draw on the same rows. TakeBankArguments applies the options it finds in that
 * table and passes the other arguments on in their order for the next reader. Most range limits
 * are not tested while parsing: they come back from the analysis as a cap::BankProblem, which
 * BankProblemMessage turns into a line naming the option.
 */
#include "tools/cli/bank_arguments.h"

#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"
#include "tools/cli/holdup_arguments.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace cap::cli {
namespace {

// Brings options given in mA and mV to amperes and volts: "--leakage 13,7" is stored as 0.013 and
// 0.007.
constexpr double kMilli = 1e-3;

// "A,B" as two numbers; the second may be left out where `second` is optional.
std::vector<double> NumberPair(std::string_view option, const std::string& text,
                               bool secondOptional) {
    // Only the first comma splits: "1,2,3" gives "1" and "2,3", and the latter goes to
    // ReadOptionNumber as it stands. Without a comma, substr(0, npos) takes the whole text as the
    // one part.
    const std::size_t comma = text.find(',');
    std::vector<std::string> parts{text.substr(0, comma)};
    if (comma != std::string::npos) {
        parts.push_back(text.substr(comma + 1));
    }
    // Counts parts, not numbers: "13," has two parts, the second empty, so it passes here and is
    // left to ReadOptionNumber.
    if (parts.size() == 1 && !secondOptional) {
        throw BadInput(std::string(option) + " " + Quoted(text) + " needs two numbers: A,B");
    }
    std::vector<double> values;
    for (const std::string& part : parts) {
        values.push_back(ReadOptionNumber(option, part));
    }
    // Holds one number or two, so a caller that passes secondOptional as true must look at the
    // size before it reads the second.
    return values;
}

// Splits at the first colon into a kind and its value: "resistor:50" gives 50 ohms, "active:10" an
// accuracy of 0.01 V. A kind that needs a value is refused without one, as "resistor" or
// "resistor:". The result is a whole new Balancing that knows nothing of --balancer-current, so
// the caller has to carry that over.
cap::Balancing BalancingOf(const std::string& text) {
    const std::size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : text.substr(colon + 1);
    // The colon is tested as well because `kind` is also "none" for "none:5", which must not pass
    // as "none".
    if (kind == "none" && colon == std::string::npos) {
        return {};
    }
    if (kind == "resistor" && !value.empty()) {
        return {cap::BalancingKind::Resistor, ReadOptionNumber("--balancing", value)};
    }
    if (kind == "active" && !value.empty()) {
        // The 0 fills the place where the resistor branch puts its ohms; the accuracy comes after
        // it.
        return {cap::BalancingKind::Active, 0, ReadOptionNumber("--balancing", value) * kMilli};
    }
    throw BadInput("--balancing " + Quoted(text) + " is not one of none, resistor:OHM, active:MV");
}

// Makes the charger on first use, so that its options may come in any order: with "--charge-power
// 50 --charge-current 10" the first creates it and the second fills in the current. A charger that
// is already there keeps its other values. That a charger exists therefore does not show that a
// current was given; TakeBankArguments checks this at the end.
cap::Charger& ChargerOf(cap::BankOptions& o) {
    if (!o.charger) {
        o.charger = cap::Charger{};
    }
    return *o.charger;
}

// `apply` is a plain function pointer, so the lambdas in the table can capture nothing and get all
// they need as parameters. `defaultText` is only shown in the help; the default in force is the
// one in cap::BankOptions, and the two have to be changed together.
struct BankOption {
    OptionHelp help;
    std::string_view defaultText;
    void (*apply)(cap::BankOptions& o, const std::string& value);
};

// A row added here is both parsed and listed in the help. The synopsis in command_table.cpp is
// separate text, and a further charger option also has to join the check at the end of
// TakeBankArguments.
constexpr std::array kBankOptions{
    BankOption{
        {"--cap-tolerance", "MINUS,PLUS", "the cells' capacitance tolerance below and above", "%"},
        "none (cells alike)",
        [](cap::BankOptions& o, const std::string& v) {
            // Both elements exist, since `false` makes NumberPair refuse a single number.
            const std::vector<double> pair = NumberPair("--cap-tolerance", v, false);
            o.tolerance = {pair[0], pair[1]};
        }},
    BankOption{
        {"--leakage", "MAX_MA[,MIN_MA]", "the cells' leakage current, most and least", "mA"},
        "none",
        [](cap::BankOptions& o, const std::string& v) {
            const std::vector<double> pair = NumberPair("--leakage", v, true);
            // The maximum comes first, and a lone number leaves the minimum at 0: "13" gives 0.013
            // and 0.
            o.leakage = cap::CellLeakage{pair[0] * kMilli, pair.size() > 1 ? pair[1] * kMilli : 0};
        }},
    BankOption{{"--balancing", "none|resistor:OHM|active:MV",
                "the cells' balancing: none, a resistor across each cell, or an active balancer "
                "of that accuracy",
                ""},
               "none",
               [](cap::BankOptions& o, const std::string& v) {
                   // BalancingOf replaces the whole struct, so the current is kept aside and put
                   // back. Without this, "--balancer-current 2 --balancing active:10" would lose
                   // the 2 mA, while the opposite order would keep them.
                   const double quiescent = o.balancing.quiescentCurrent;
                   o.balancing = BalancingOf(v);
                   o.balancing.quiescentCurrent = quiescent;
               }},
    BankOption{{"--balancer-current", "MA", "the current an active balancer draws per cell", "mA"},
               "0",
               [](cap::BankOptions& o, const std::string& v) {
                   o.balancing.quiescentCurrent =
                       ReadOptionNumber("--balancer-current", v) * kMilli;
               }},
    BankOption{
        {"--surge", "V", "the cell's surge voltage, a limit for the charging transient", "V"},
        "none",
        [](cap::BankOptions& o, const std::string& v) {
            o.surgeVoltage = ReadOptionNumber("--surge", v);
        }},
    BankOption{{"--standby-from", "V", "the bank's voltage the standby starts from", "V"},
               "the start voltage",
               [](cap::BankOptions& o, const std::string& v) {
                   o.standbyFrom = ReadOptionNumber("--standby-from", v);
               }},
    BankOption{{"--standby-to", "V", "the bank's voltage the standby ends at", "V"},
               "none (no standby time)",
               [](cap::BankOptions& o, const std::string& v) {
                   o.standbyTo = ReadOptionNumber("--standby-to", v);
               }},
    BankOption{{"--charge-current", "A", "the charger's current limit", "A"},
               "none (no charge times)",
               [](cap::BankOptions& o, const std::string& v) {
                   ChargerOf(o).current = ReadOptionNumber("--charge-current", v);
               }},
    BankOption{{"--charge-power", "W", "the charger's input power limit", "W"},
               "none",
               [](cap::BankOptions& o, const std::string& v) {
                   ChargerOf(o).powerLimit = ReadOptionNumber("--charge-power", v);
               }},
    BankOption{{"--charge-efficiency", "PCT", "the charger's efficiency, in percent", "%"},
               "100",
               [](cap::BankOptions& o, const std::string& v) {
                   const double value = ReadOptionNumber("--charge-efficiency", v);
                   // Checked here, with the text as typed, before the value is stored; the other
                   // rows store their number as soon as it is read.
                   CheckPercent("--charge-efficiency", v, value);
                   ChargerOf(o).efficiencyPercent = value;
               }},
    BankOption{{"--charge-within", "PCT",
                "how near the float voltage the constant-voltage phase ends, in percent", "%"},
               "1",
               [](cap::BankOptions& o, const std::string& v) {
                   ChargerOf(o).withinPercent = ReadOptionNumber("--charge-within", v);
               }},
    BankOption{{"--cold-esr-factor", "K", "the ESR's factor at the coldest ambient", ""},
               "1",
               [](cap::BankOptions& o, const std::string& v) {
                   o.cold.esr = ReadOptionNumber("--cold-esr-factor", v);
               }},
    BankOption{{"--cold-cap-factor", "K", "the capacitance's factor at the coldest ambient", ""},
               "1",
               [](cap::BankOptions& o, const std::string& v) {
                   o.cold.capacitance = ReadOptionNumber("--cold-cap-factor", v);
               }},
};

// Among those named; every one where no names are given.
bool Named(const BankOption& option, std::span<const std::string_view> names) {
    return names.empty() || std::find(names.begin(), names.end(), option.help.name) != names.end();
}

// Gives a pointer into the constant table, or null. An option that exists but is not among `names`
// gives null just as an unknown one does, which is how it ends up in `rest`. The name has to come
// without "=VALUE", as it is compared whole.
const BankOption* FindBankOption(std::string_view name, std::span<const std::string_view> names) {
    for (const BankOption& option : kBankOptions) {
        if (option.help.name == name && Named(option, names)) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

OptionLines BankOptionLines() {
    return BankOptionLines({});
}

// Walks the table and not `names`, so the lines keep the table's order and a name that no row has
// is passed over without an error.
OptionLines BankOptionLines(std::span<const std::string_view> names) {
    OptionLines lines;
    for (const BankOption& option : kBankOptions) {
        if (Named(option, names)) {
            lines.emplace_back(option.help, std::string(option.defaultText));
        }
    }
    return lines;
}

BankArguments TakeBankArguments(CommandArgs args) {
    return TakeBankArguments(args, {});
}

// Works on a copy of `start` and overwrites only what the given options set. For example,
// "--leakage 13 --power 1k" sets the leakage and leaves "--power", "1k" and "--" in `rest`.
BankArguments TakeBankArguments(CommandArgs args, std::span<const std::string_view> names,
                                const cap::BankOptions& start) {
    const SplitArguments split = SplitAtDoubleDash(args);
    BankArguments taken{start, {}};
    std::set<std::string> given;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        const std::string name = OptionName(arg);
        // Arguments without the leading dashes, such as NAME=TEXT pairs or the value of an option
        // read later, are never looked up.
        const BankOption* option = arg.starts_with("--") ? FindBankOption(name, names) : nullptr;
        if (option == nullptr) {
            taken.rest.push_back(arg);
            continue;
        }
        // The set holds bare names, so "--surge 3" and "--surge=3" count as the same option.
        // Overriding a value from `start` is no repetition, since only the command line fills the
        // set.
        if (!given.insert(name).second) {
            throw BadInput("option " + Quoted(name) + " is given twice");
        }
        option->apply(taken.options, TakeOptionValue(split.beforeDash, i));
    }
    // Tested after the loop because --charge-current may come last. The test looks at
    // start.charger and not at taken.options.charger, which ChargerOf has already created for the
    // very options in question.
    const bool chargerOption = given.contains("--charge-power") ||
                               given.contains("--charge-efficiency") ||
                               given.contains("--charge-within");
    if (chargerOption && !given.contains("--charge-current") && !start.charger) {
        throw BadInput("the charger's options need \"--charge-current\" (the charge current in A)");
    }
    // Added even where the arguments had no "--", so the reader of `rest` has to accept one with
    // nothing after it.
    taken.rest.push_back("--");
    taken.rest.insert(taken.rest.end(), split.afterDash.begin(), split.afterDash.end());
    return taken;
}

// The switch has no default, so a compiler can warn when a new problem lacks its message; the last
// return serves values outside the enumeration.
std::string BankProblemMessage(cap::BankProblem problem) {
    switch (problem) {
    case cap::BankProblem::None:
    // A hold-up problem has its own code in the design and is worded by ProblemMessage, so callers
    // must sort it out before they ask here.
    case cap::BankProblem::Holdup:
        return "";
    case cap::BankProblem::ToleranceOutOfRange:
        return "--cap-tolerance must be at least 0 and below 100 on either side";
    case cap::BankProblem::NegativeLeakage:
        return "--leakage must not be negative";
    case cap::BankProblem::LeakageMinAboveMax:
        return "--leakage MAX_MA,MIN_MA: the minimum is above the maximum";
    case cap::BankProblem::ResistanceNotPositive:
        return "--balancing resistor:OHM must be above 0";
    case cap::BankProblem::NegativeAccuracy:
        return "--balancing active:MV must not be negative";
    case cap::BankProblem::NegativeBalancerCurrent:
        return "--balancer-current must not be negative";
    case cap::BankProblem::SurgeNotPositive:
        return "--surge must be above 0";
    case cap::BankProblem::StandbyTargetNotBelowStart:
        return "--standby-to must be below the voltage the standby starts from";
    case cap::BankProblem::NegativeStandbyTarget:
        return "--standby-to must not be negative";
    case cap::BankProblem::ChargeCurrentNotPositive:
        return "--charge-current must be above 0";
    case cap::BankProblem::ChargePowerNotPositive:
        return "--charge-power must be above 0";
    case cap::BankProblem::ChargeEfficiencyOutOfRange:
        return "--charge-efficiency must be above 0 and at most 100";
    case cap::BankProblem::ChargeWithinOutOfRange:
        return "--charge-within must be above 0 and below 100";
    case cap::BankProblem::ColdFactorNotPositive:
        return "--cold-esr-factor and --cold-cap-factor must be above 0";
    }
    return "the bank design failed";
}

// PowerOption::Optional matches what RunBank passes to ReadHoldupArguments; the two must agree, or
// the help would describe --power wrongly.
OptionLines BankCommandOptions() {
    OptionLines lines = FieldOptionLines();
    AppendLines(lines, AnalysisOptionLines(PowerOption::Optional));
    AppendLines(lines, BankOptionLines());
    return lines;
}

} // namespace cap::cli
