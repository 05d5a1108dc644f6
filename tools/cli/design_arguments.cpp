/*
 * Lifts a design file out of a command's arguments and puts its values underneath the ones typed
 * beside it. TakeDesign comes first and hands the remaining arguments to the next parser.
 * StartFromDesign then fills the fields and the setup, and has to run before the typed pairs are
 * applied, or the design would overwrite them.
 */
#include "tools/cli/design_arguments.h"

#include "tools/cli/arguments.h"

#include "engine/cap_units.h"
#include "engine/design_file.h"

namespace cap::cli {

DesignTaken TakeDesign(CommandArgs args) {
    const SplitArguments split = SplitAtDoubleDash(args);
    DesignTaken taken;
    std::optional<std::string> path;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        if (OptionName(arg) != "--design") {
            taken.rest.push_back(arg);
            continue;
        }
        if (path) {
            throw BadInput("option \"--design\" is given twice");
        }
        path = TakeOptionValue(split.beforeDash, i);
    }
    // The size test catches a bare trailing "--": for {"a", "--"} nothing follows the dash, but 2
    // differs from 1, so the "--" is still handed on.
    if (!split.afterDash.empty() || args.size() != split.beforeDash.size()) {
        taken.rest.push_back("--");
        taken.rest.insert(taken.rest.end(), split.afterDash.begin(), split.afterDash.end());
    }
    if (path) {
        cap::DesignRead read = cap::ReadDesignFile(std::filesystem::u8path(*path));
        if (!read.design) {
            throw BadInput("--design " + Quoted(*path) + ": " + read.error);
        }
        taken.design = std::move(read.design);
    }
    return taken;
}

void StartFromDesign(const cap::Design& design, cap::TableFieldStore& fields, FieldSetup& setup) {
    for (const cap::FieldText& field : cap::DesignFieldTexts(design)) {
        fields.setText(field.id, field.text);
    }
    if (const cap::CapUnit* unit = cap::FindUnit(design.part.unit)) {
        setup.unitIndex = unit->option;
    }
    setup.singleCell = design.bank.mode == cap::BankMode::Cell;
    setup.modeChosen = true;
}

} // namespace cap::cli
