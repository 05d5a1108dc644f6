/*
 * Runs one recalculation over a field store and prints each field as NAME=TEXT. A design, if
 * given, is loaded into the store first, and its setup is the starting point for the field
 * arguments, so they must be read after it.
 */
#include "tools/cli/design_arguments.h"
#include "tools/cli/engine_commands.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/output_text.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"

namespace cap::cli {

int RunPass(CommandArgs args, std::ostream& out) {
    cap::TableFieldStore fields;
    const DesignTaken taken = TakeDesign(args);
    std::optional<FieldSetup> start;
    if (taken.design) {
        StartFromDesign(*taken.design, fields, start.emplace());
    }
    const FieldSetup setup = ReadFieldArguments(taken.rest, fields, NoneChoice::Allowed, start);
    cap::Calculator calculator(fields);
    RecalculateWith(setup, fields, calculator);

    for (const auto& [name, text] : fields.fields()) {
        out << name << '=' << OutputText(text) << '\n';
    }
    return 0;
}

} // namespace cap::cli
