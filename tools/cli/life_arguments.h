#pragma once
// The arguments of life: those of holdup, with the load power optional, and the profile's
// rows ("--row SHARE,AMBIENT,CELL_V,RMS_A", as often as there are rows), the required
// service life ("--service-life H") and "--curve".

#include "tools/cli/command.h"
#include "tools/cli/field_arguments.h"

#include "engine/design.h"
#include "engine/table_field_store.h"
#include "tools/cli/option_help.h"

#include "engine/holdup_life.h"

namespace cap::cli {

struct LifeRequest {
    cap::LifeInputs inputs;
    bool curve = false;
    int points = cap::kDefaultLifePoints; // of the curve
};

// The options of life but those of the fields, with their defaults.
OptionLines LifeOptionLines();

// Throws BadInput for a bad argument, "--points" without "--curve" and "--curve" without
// "--power".
LifeRequest ReadLifeArguments(CommandArgs args);

// The same for arguments without "--design", over a design where one is given; fields and
// setup, where given, receive the window's texts after the pass and the unit and mode.
LifeRequest ReadLifeArgumentsOver(CommandArgs args, const cap::Design* design,
                                  cap::TableFieldStore* fields = nullptr,
                                  FieldSetup* setup = nullptr);

// The life analysis of the request; throws BadInput, with one line that says why, where the
// window's values form no bank or an option or a row is out of range.
cap::LifeResult AnalyseLifeOrThrow(const cap::LifeInputs& inputs);

} // namespace cap::cli
