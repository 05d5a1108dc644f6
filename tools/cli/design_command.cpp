/*
 * Prints a design file as key=value lines, or builds one from command-line arguments. Saving peels
 * the arguments in layers: TakeDesign removes the base design, SplitSaveArguments removes the
 * target and select's own options, and the life reader gets what is left. What that reader returns
 * becomes the new design, and ApplySelectOptions then lays select's values over it, so it has to
 * come last. Errors travel as exceptions, and the design is written once all the parsing has
 * succeeded.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/input_options.h"
#include "tools/cli/life_arguments.h"
#include "tools/cli/out_target.h"
#include "tools/cli/output_text.h"
#include "tools/cli/select_arguments.h"

#include "engine/cap_units.h"
#include "engine/design_file.h"
#include "engine/holdup_inputs.h"
#include "engine/selection_options.h"
#include "settings/design_save.h"

#include <QString>

#include <string_view>

namespace cap::cli {
namespace {

// The options of select that no other analysis takes; the ones it shares with holdup (the
// load, the time, the cut-off, the end of life) are read as holdup reads them.
bool SelectOnly(std::string_view name) {
    // The two tables are compared by key. An option found in both stays in the rest, so it is read
    // once, by the life reader.
    const cap::SelectionOption* option = FindOption(cap::SelectionOptions(), name);
    if (option != nullptr) {
        return cap::FindInput(cap::HoldupInputRecords(), option->key) == nullptr;
    }
    return name == "--sort" || name == "--limit";
}

struct SaveArguments {
    std::string out;
    std::vector<std::string> selectArgs; // select's own options, for ReadSelectArguments
    std::vector<std::string> rest;
};

SaveArguments SplitSaveArguments(CommandArgs args) {
    const SplitArguments split = SplitAtDoubleDash(args);
    SaveArguments taken;
    for (std::size_t i = 0; i < split.beforeDash.size(); ++i) {
        const std::string& arg = split.beforeDash[i];
        const std::string name = OptionName(arg);
        if (name == "--out") {
            taken.out = TakeOptionValue(split.beforeDash, i);
        } else if (SelectOnly(name)) {
            // Name and value become two entries however they were typed: "--limit=5" is stored as
            // "--limit", "5". The search in ApplySelectOptions depends on this, since it compares
            // whole entries with a name.
            taken.selectArgs.push_back(name);
            taken.selectArgs.push_back(TakeOptionValue(split.beforeDash, i));
        } else {
            taken.rest.push_back(arg);
        }
    }
    // An empty target counts as a missing one.
    if (taken.out.empty()) {
        throw BadInput("option \"--out FILE\" is required");
    }
    if (args.size() != split.beforeDash.size()) {
        taken.rest.push_back("--");
        taken.rest.insert(taken.rest.end(), split.afterDash.begin(), split.afterDash.end());
    }
    return taken;
}

// select's own options over the design: the load kind, the bus, the derating, the required
// life with its ambient, the sort and the limit.
void ApplySelectOptions(const std::vector<std::string>& selectArgs, cap::Design& design) {
    if (selectArgs.empty()) {
        return;
    }
    const auto given = [&](std::string_view name) {
        return std::find(selectArgs.begin(), selectArgs.end(), name) != selectArgs.end();
    };
    // The requirement's other options as the design has them, so that select's reader
    // checks the whole of it.
    cap::Design base = design;
    // The kind is switched before the reader runs, so that a base design with a power load does
    // not contradict the "--current" typed over it.
    if (given("--current")) {
        base.load.kind = cap::SelectionLoad::Current;
    }
    const cap::SelectionRequirement r = ReadSelectArguments(selectArgs, &base);
    design.load.kind = r.load;
    // For any other load kind the current already in the design stays as it was.
    if (r.load == cap::SelectionLoad::Current) {
        design.load.current = r.current;
    }
    design.conditions.busVoltage = r.busVoltage;
    design.conditions.deratingPercent = r.deratingPercent;
    // Without an ambient temperature in the requirement, the one that DesignOfInputs put in the
    // design is kept.
    if (r.ambientTemperature) {
        design.conditions.ambientTemperature = *r.ambientTemperature;
    }
    design.mission.requiredLife = r.requiredLife;
    design.selection = {r.sort, static_cast<std::int64_t>(r.limit)};
}

int Show(CommandArgs args, std::ostream& out) {
    if (args.size() != 1) {
        throw BadInput("expected design show FILE");
    }
    const cap::DesignRead read = cap::ReadDesignFile(std::filesystem::u8path(args[0]));
    if (!read.design) {
        throw BadInput(Quoted(args[0]) + ": " + read.error);
    }
    for (const auto& [key, value] : cap::DesignKeyValues(*read.design)) {
        out << key << '=' << OutputText(value) << '\n';
    }
    return 0;
}

int Save(CommandArgs args, std::ostream& out) {
    const DesignTaken taken = TakeDesign(args);
    const SaveArguments save = SplitSaveArguments(taken.rest);
    // Checked ahead of the reading and the calculation, so that a target that is refused ends the
    // run early.
    if (save.out != "-") {
        CheckOutTarget(save.out);
    }
    // Without "--design" the base is a default Design, but the life reader below is given null
    // instead, so it starts from its own defaults and not from those of an empty design.
    const cap::Design base = taken.design.value_or(cap::Design{});
    cap::TableFieldStore fields;
    FieldSetup setup;
    const LifeRequest life =
        ReadLifeArgumentsOver(save.rest, taken.design ? &base : nullptr, &fields, &setup);
    // A unit's option number doubles as its position in CapUnits(); at() throws if the two ever
    // stop matching in range. Null stands for no unit chosen.
    const cap::CapUnit* unit =
        setup.unitIndex ? &cap::CapUnits().at(static_cast<std::size_t>(*setup.unitIndex)) : nullptr;
    const double rated = life.inputs.window.ratedCellVoltage;
    // A rated voltage of 0 means that none was given, so it is passed on as an absent value and
    // not as a rating of 0 V.
    cap::Design design = cap::DesignOfInputs(base, fields, unit, life.inputs.options,
                                             rated > 0 ? std::optional(rated) : std::nullopt);
    design.mission.profile = life.inputs.profile;
    ApplySelectOptions(save.selectArgs, design);
    // "-" is standard output, for a pipe.
    if (save.out == "-") {
        out << cap::DesignToJson(design);
    } else {
        WriteDesignOrThrow(save.out, design);
    }
    return 0;
}

} // namespace

int RunDesign(CommandArgs args, std::ostream& out) {
    if (!args.empty() && args[0] == "show") {
        return Show(args.subspan(1), out);
    }
    if (!args.empty() && args[0] == "save") {
        return Save(args.subspan(1), out);
    }
    // The options belong to show or save, which come first.
    if (!args.empty() && args[0].starts_with("--")) {
        throw BadInput("unknown option " + Quoted(args[0]) + " before show or save");
    }
    throw BadInput("expected design show FILE or design save --out FILE [options]");
}

void WriteDesignOrThrow(const std::string& path, const cap::Design& design) {
    // A runtime_error and not BadInput: the arguments were fine, so Dispatch reports "failed" with
    // status 1 instead of the bad-input status.
    if (!cap::SaveDesignFile(QString::fromStdString(path), design)) {
        throw std::runtime_error("cannot write " + Quoted(path));
    }
}

} // namespace cap::cli
