#pragma once
// "--design FILE": a design file as the base of an analysis command's input. Its values
// stand where the defaults stood, and the options and NAME=TEXT pairs given beside it
// override them.

#include "tools/cli/command.h"
#include "tools/cli/field_arguments.h"

#include "engine/design.h"
#include "engine/table_field_store.h"

#include <optional>
#include <string>
#include <vector>

namespace cap::cli {

struct DesignTaken {
    std::optional<cap::Design> design;
    std::vector<std::string> rest; // the arguments without "--design FILE"
};

// Takes "--design FILE" (or "--design=FILE") from before "--" and reads the file; throws
// BadInput with the file's one message where it is no design, or where it is given twice.
DesignTaken TakeDesign(CommandArgs args);

// The design's main-window texts in the fields, its unit and mode in the setup.
void StartFromDesign(const cap::Design& design, cap::TableFieldStore& fields, FieldSetup& setup);

} // namespace cap::cli
