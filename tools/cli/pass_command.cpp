#include "tools/cli/arguments.h"
#include "tools/cli/engine_commands.h"

#include "engine/cap_units.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <optional>

namespace cli {
namespace {

struct PassOptions {
    std::optional<int> unitIndex = 1; // uF, as the window chooses at start; empty: none
    bool singleCell = true;           // false for module mode, and for neither option
};

std::optional<int> UnitIndex(const std::string& name) {
    if (name == "none") {
        return std::nullopt;
    }
    for (const cap::CapUnit& unit : cap::CapUnits()) {
        if (unit.UnitName == name) {
            return unit.option;
        }
    }
    throw BadInput("unknown unit " + Quoted(name) + "; expected F, uF, nF, pF or none");
}

bool SingleCellMode(const std::string& name) {
    if (name == "cell") {
        return true;
    }
    if (name == "module" || name == "none") {
        return false; // with neither option selected the pass runs in module mode
    }
    throw BadInput("unknown mode " + Quoted(name) + "; expected cell, module or none");
}

// Reads "--unit X", "--unit=X", "--mode X" and "--mode=X" from the front of args and
// returns the count of arguments used.
std::size_t ReadOptions(const std::vector<std::string>& args, PassOptions& options) {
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
            options.unitIndex = UnitIndex(value);
        } else {
            options.singleCell = SingleCellMode(value);
        }
    }
    return i;
}

// A NAME=TEXT pair splits at its first "="; the text may be empty or hold further "=".
void ApplyText(cap::TableFieldStore& fields, const std::string& pair, bool optionsAllowed) {
    const auto equals = pair.find('=');
    if (optionsAllowed && pair.starts_with("--")) {
        throw BadInput("option " + Quoted(pair) + " must come before the NAME=TEXT pairs");
    }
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

int RunPass(CommandArgs args, std::ostream& out) {
    const SplitArguments split = SplitAtDoubleDash(args);
    PassOptions options;
    const std::size_t firstPair = ReadOptions(split.beforeDash, options);

    cap::TableFieldStore fields;
    cap::Calculator calculator(fields);
    if (options.unitIndex) {
        calculator.ChooseUnit(*options.unitIndex);
    }
    fields.setSingleCellSelected(options.singleCell);
    for (std::size_t i = firstPair; i < split.beforeDash.size(); ++i) {
        ApplyText(fields, split.beforeDash[i], true);
    }
    for (const std::string& pair : split.afterDash) {
        ApplyText(fields, pair, false);
    }
    calculator.Recalculate();

    for (const auto& [name, text] : fields.fields()) {
        out << name << '=' << text << '\n';
    }
    return 0;
}

} // namespace cli
