#pragma once
// The arguments that holdup and curve share: the main window's fields as pass takes them,
// and the analysis options ("--power W" or "--power=W"), which may stand anywhere before "--".

#include "tools/cli/command.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/input_options.h"
#include "tools/cli/option_help.h"

#include "engine/design.h"
#include "engine/holdup_analysis.h"
#include "engine/holdup_curve.h"

#include <optional>

namespace cap::cli {

struct HoldupRequest {
    cap::HoldupInputs inputs;              // the window's values after one pass, and the options
    int points = cap::kDefaultCurvePoints; // "--points", where the subcommand takes it
    bool pointsGiven = false;
    bool powerGiven = false;
    std::string_view loadOption; // the last option given that acts on a load only
    // "--rated-voltage", or the design's part: the cell's rating, where it is not txtV_c.
    std::optional<double> ratedVoltage;
};

enum class PointsOption { Taken, Refused };
// Whether the load power must be given. Where it may be left out, the options that only
// concern the load (--efficiency, --to, --time) are refused without it. Where the load comes
// from elsewhere (a profile's steps), --power is refused and the load's options stand alone.
enum class PowerOption { Required, Optional, Unused };

// Reads every argument; throws BadInput for a bad one or a missing --power. Where fields and
// setup are given, they receive the window's texts after the pass and the unit and mode.
// A design gives the values that the arguments do not.
HoldupRequest ReadHoldupArguments(CommandArgs args, PointsOption points,
                                  cap::TableFieldStore* fields = nullptr,
                                  FieldSetup* setup = nullptr,
                                  PowerOption power = PowerOption::Required,
                                  const cap::Design* design = nullptr);

// The analysis options with their defaults, in the order of the help.
OptionLines AnalysisOptionLines(PowerOption power);
// "--points N" with the subcommand's default.
OptionLine PointsLine(int defaultPoints);

// The one line that says why an analysis has this problem.
std::string ProblemMessage(cap::HoldupProblem problem);

// The analysis of the request; throws BadInput, with one line that says why, where the
// window's values form no bank or an option is out of range.
cap::HoldupResult AnalyseOrThrow(const cap::HoldupInputs& inputs);

} // namespace cap::cli
