#include "tools/cli/field_arguments.h"

#include "tools/cli/arguments.h"

#include "engine/cap_units.h"

namespace cap::cli {
namespace {

std::optional<int> UnitIndex(const std::string& name, NoneChoice none) {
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
    while (i < args.size() && args[i].starts_with("--")) {
        const std::string& arg = args[i++];
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name != "--unit" && name != "--mode") {
            throw BadInput("unknown option " + Quoted(arg));
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i < args.size()) {
            value = args[i++];
        } else {
            throw BadInput("option " + Quoted(name) + " needs a value");
        }
        if (name == "--unit") {
            setup.unitIndex = UnitIndex(value, none);
        } else {
            setup.singleCell = SingleCellMode(value, none);
            setup.modeChosen = value != "none";
        }
    }
    return i;
}

// A NAME=TEXT pair splits at its first "="; the text may be empty or hold further "=".
void ApplyText(cap::TableFieldStore& fields, const std::string& pair, bool beforeDash) {
    if (beforeDash && pair.starts_with("--")) {
        throw BadInput("option " + Quoted(pair) + " must come before the NAME=TEXT pairs");
    }
    const auto equals = pair.find('=');
    if (equals == std::string::npos) {
        throw BadInput("expected NAME=TEXT, got " + Quoted(pair));
    }
    const std::string name = pair.substr(0, equals);
    if (!fields.hasField(name)) {
        throw BadInput("unknown field name " + Quoted(name));
    }
    fields.setText(name, pair.substr(equals + 1));
}

} // namespace

FieldSetup ReadFieldArguments(CommandArgs args, cap::TableFieldStore& fields, NoneChoice none,
                              const FieldSetup& start) {
    const SplitArguments split = SplitAtDoubleDash(args);
    FieldSetup setup = start;
    const std::size_t firstPair = ReadOptions(split.beforeDash, setup, none);
    for (std::size_t i = firstPair; i < split.beforeDash.size(); ++i) {
        ApplyText(fields, split.beforeDash[i], true);
    }
    for (const std::string& pair : split.afterDash) {
        ApplyText(fields, pair, false);
    }
    return setup;
}

void RecalculateWith(const FieldSetup& setup, cap::TableFieldStore& fields,
                     cap::Calculator& calculator) {
    if (setup.unitIndex) {
        calculator.ChooseUnit(*setup.unitIndex);
    }
    fields.setSingleCellSelected(setup.singleCell);
    calculator.Recalculate();
}

} // namespace cap::cli
