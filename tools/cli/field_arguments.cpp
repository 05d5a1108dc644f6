/*
 * Reads the unit, the mode and the NAME=TEXT pairs, and stores the texts in the fields.
 * ReadOptions consumes the options at the front, ApplyText stores each pair and returns its name,
 * and the set of those names decides which notes go to stderr. The unit and mode are merely
 * recorded in a FieldSetup; nothing is calculated until RecalculateWith hands them to the
 * calculator. The help is printed from the same option constants and field table that the parser
 * uses.
 */
#include "tools/cli/field_arguments.h"

#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/command_options.h"

#include "engine/cap_units.h"
#include "engine/field_catalogue.h"
#include "engine/number_text.h"

#include <array>
#include <iostream>
#include <set>

namespace cap::cli {
namespace {

constexpr OptionHelp kUnitHelp{"--unit", "U",
                               "the capacitance unit: F, uF, nF or pF (none: no unit)", ""};
constexpr OptionHelp kModeHelp{
    "--mode", "M", "cell (one cell) or module (txtMc and txtMv; none: neither option)", ""};

// What each field is, in English, in the catalogue's order.
constexpr std::array<std::string_view, kFieldCount> kFieldMeanings{
    "the module's total capacitance (module mode)",
    "the module's working voltage (module mode)",
    "the charge current",
    "the charge time (a result)",
    "the lowest discharge voltage",
    "the continuous discharge current",
    "the continuous discharge time (a result)",
    "the estimated life (a result)",
    "the estimated life in years (a result)",
    "the cell's capacitance",
    "the cell's working voltage",
    "the cell's ESR",
    "the rated ripple current",
    "the actual ripple current",
    "the cell's rated maximum temperature",
    "the ambient temperature",
    "the base life at the rated temperature",
    "the cell's size (a text)",
    "the supplier (a text)",
    "the cells in series (a result)",
    "the strings in parallel (a result)",
    "the module's ESR (a result)",
};

// An initializer list shorter than kFieldCount still compiles and leaves the last entries empty;
// this check turns that into a compile error. It cannot notice a wrong order, which would put a
// meaning beside the wrong field, because PrintFieldHelp looks meanings up by index.
constexpr bool EveryFieldHasAMeaning() {
    for (const std::string_view meaning : kFieldMeanings) {
        if (meaning.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryFieldHasAMeaning(), "a field without its meaning in the help");

std::string_view EnglishUnit(FieldUnit unit) {
    // There is no default label, so a compiler that warns about switches can point out a new
    // FieldUnit. An empty result makes PrintFieldHelp leave out the unit clause.
    switch (unit) {
    case FieldUnit::Capacitance:
        return "as --unit";
    case FieldUnit::Volt:
        return "V";
    case FieldUnit::Ohm:
        return "ohm";
    case FieldUnit::Ampere:
        return "A";
    case FieldUnit::Celsius:
        return "°C";
    case FieldUnit::Hours:
    case FieldUnit::LifeHours:
        return "h";
    case FieldUnit::Seconds:
        return "s";
    case FieldUnit::LifeYears:
        return "years";
    case FieldUnit::None:
        break;
    }
    return "";
}

std::string FieldNames() {
    std::string names;
    for (const FieldRow& row : kFields) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    }
    return names;
}

std::optional<int> UnitIndex(const std::string& name, NoneChoice none) {
    // An empty result means that no unit is wanted, which differs from an unknown name, and that
    // throws. Where "none" is refused, the word is looked up like any other name.
    if (name == "none" && none == NoneChoice::Allowed) {
        return std::nullopt;
    }
    for (const cap::CapUnit& unit : cap::CapUnits()) {
        if (unit.UnitName == name) {
            return unit.option;
        }
    }
    throw BadInput("unknown unit " + Quoted(name) + "; expected F, uF, nF, pF" +
                   (none == NoneChoice::Allowed ? " or none" : ""));
}

bool SingleCellMode(const std::string& name, NoneChoice none) {
    if (name == "cell") {
        return true;
    }
    // With neither option selected the pass runs in module mode.
    if (name == "module" || (name == "none" && none == NoneChoice::Allowed)) {
        return false;
    }
    throw BadInput("unknown mode " + Quoted(name) + "; expected cell, module" +
                   (none == NoneChoice::Allowed ? " or none" : ""));
}

// Reads the options from the front of args and returns the count of arguments used.
std::size_t ReadOptions(const std::vector<std::string>& args, FieldSetup& setup, NoneChoice none) {
    std::size_t i = 0;
    // Stops at the first argument without a leading "--". An option placed after that point
    // reaches ApplyText, which refuses it.
    while (i < args.size() && args[i].starts_with("--")) {
        const std::string name = OptionName(args[i]);
        if (name != kUnitHelp.name && name != kModeHelp.name) {
            throw BadInput("unknown option " + Quoted(args[i]));
        }
        const std::string value = TakeOptionValue(args, i);
        // TakeOptionValue leaves i on the last argument it used, so one more step is needed. For
        // "--unit F" i goes from 0 to 1 and then to 2; for "--unit=F" it goes from 0 straight to
        // 1.
        ++i;
        if (name == kUnitHelp.name) {
            setup.unitIndex = UnitIndex(value, none);
        } else {
            setup.singleCell = SingleCellMode(value, none);
            // SingleCellMode returns false for both "module" and "none", so two flags keep them
            // apart: "none" clears modeChosen, and "module" sets moduleGiven. A repeated "--mode"
            // overwrites all three values.
            setup.modeChosen = value != "none";
            setup.moduleGiven = value == "module";
        }
    }
    return i;
}

// A NAME=TEXT pair splits at its first "="; the text may be empty or hold further "=".
// Returns the name.
std::string ApplyText(cap::TableFieldStore& fields, const std::string& pair, bool beforeDash) {
    // After the "--" this test is skipped, and an argument with leading dashes is judged by its
    // field name like any other pair.
    if (beforeDash && pair.starts_with("--")) {
        throw BadInput("option " + Quoted(pair) + " must come before the NAME=TEXT pairs");
    }
    const auto equals = pair.find('=');
    if (equals == std::string::npos) {
        throw BadInput("expected NAME=TEXT, got " + Quoted(pair));
    }
    const std::string name = pair.substr(0, equals);
    if (!fields.hasField(name)) {
        throw BadInput("unknown field name " + Quoted(name) + "; expected " + FieldNames());
    }
    // For "txtMc=1=2" the name is "txtMc" and the text "1=2". A name given twice keeps the later
    // text.
    fields.setText(name, pair.substr(equals + 1));
    return name;
}

// The window marks a number field whose text it reads only in part; here it is a note.
void NotePartlyRead(const cap::TableFieldStore& fields, const std::set<std::string>& given) {
    for (const FieldRow& row : kFields) {
        const std::string text = fields.text(row.name);
        // Passed over are results, fields that were not typed, blank texts and numbers read whole.
        // The text comes from the store and not from the argument, so a field typed twice is
        // judged once, by its final text.
        if (row.role != FieldRole::Input || !given.contains(std::string(row.name)) ||
            text.find_first_not_of(" \t\n") == std::string::npos ||
            cap::ReadingOf(text) == cap::NumberReading::Whole) {
            continue;
        }
        // Written to stderr so that the results on standard output stay clear of notes.
        std::cerr << "capcalc-cli: " << row.name << ' ' << Quoted(text) << " read as "
                  << cap::FormatNumber(cap::ParseNumber(text), cap::kFieldFormat) << '\n';
    }
}

// Module mode counts the strings from txtMc: a default left by mistake decides the bank.
void NoteModuleDefaults(const FieldSetup& setup, const std::set<std::string>& given) {
    // Tests moduleGiven and not singleCell, which is also false for "none"; that choice gets no
    // note.
    if (!setup.moduleGiven) {
        return;
    }
    for (const FieldId id : {FieldId::ModuleCapacitance, FieldId::ModuleVoltage}) {
        const FieldRow& row = RowOf(id);
        if (given.contains(std::string(row.name))) {
            continue;
        }
        // For a capacitance EnglishUnit would give "as --unit", which says little in a note, so
        // the chosen unit's name is looked up instead. The lookup uses the unit's option number as
        // its position in CapUnits().
        const std::string unit =
            row.unit == FieldUnit::Capacitance
                ? (setup.unitIndex ? std::string(CapUnits()[std::size_t(*setup.unitIndex)].UnitName)
                                   : std::string("no unit"))
                : std::string(EnglishUnit(row.unit));
        std::cerr << "capcalc-cli: module mode without " << row.name << ": the default " << row.name
                  << '=' << row.defaultText << " (" << unit << ") is used\n";
    }
}

} // namespace

FieldSetup ReadFieldArguments(CommandArgs args, cap::TableFieldStore& fields, NoneChoice none,
                              const std::optional<FieldSetup>& start) {
    const SplitArguments split = SplitAtDoubleDash(args);
    FieldSetup setup = start.value_or(FieldSetup{});
    std::set<std::string> given;
    // Everything before firstPair has been consumed as options or their values; the rest up to the
    // "--" must be pairs.
    const std::size_t firstPair = ReadOptions(split.beforeDash, setup, none);
    for (std::size_t i = firstPair; i < split.beforeDash.size(); ++i) {
        given.insert(ApplyText(fields, split.beforeDash[i], true));
    }
    for (const std::string& pair : split.afterDash) {
        given.insert(ApplyText(fields, pair, false));
    }
    // The notes wait until every pair has been applied, so an argument that throws leaves just its
    // error message, with no notes before it.
    NotePartlyRead(fields, given);
    if (!start) {
        NoteModuleDefaults(setup, given);
    }
    return setup;
}

void RecalculateWith(const FieldSetup& setup, cap::TableFieldStore& fields,
                     cap::Calculator& calculator) {
    // With no unit ChooseUnit is not called at all. Unit and mode both have to be set before
    // Recalculate, which works from them.
    if (setup.unitIndex) {
        calculator.ChooseUnit(*setup.unitIndex);
    }
    fields.setSingleCellSelected(setup.singleCell);
    calculator.Recalculate();
}

OptionLines FieldOptionLines() {
    // These default texts repeat the initial values of FieldSetup (unitIndex 1, singleCell true)
    // and have to change along with them.
    return {{kUnitHelp, "uF"}, {kModeHelp, "cell"}};
}

void PrintFieldHelp(std::ostream& out) {
    // The first loop finds the longest name, so the subtraction in the second cannot go below
    // zero. With a longest name of 8 characters, a name of 5 is followed by 3 + 2 = 5 spaces, and
    // the meanings line up.
    std::size_t width = 0;
    for (const FieldRow& row : kFields) {
        width = std::max(width, row.name.size());
    }
    for (const FieldRow& row : kFields) {
        out << "  " << row.name << std::string(width - row.name.size() + 2, ' ')
            << kFieldMeanings[IndexOf(row.id)];
        if (const std::string_view unit = EnglishUnit(row.unit); !unit.empty()) {
            out << "; unit " << unit;
        }
        out << "; default " << row.defaultText << '\n';
    }
}

OptionLines FieldCommandOptions() {
    return FieldOptionLines();
}

} // namespace cap::cli
