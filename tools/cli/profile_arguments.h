#pragma once
// The load profile's own options: "--step SECONDS,KIND[,VALUE[,VALUE]]" (any number, in
// order), "--steps-file FILE.csv", "--repeat N|max" and "--charge-efficiency PCT", taken out
// before the hold-up analysis's options and the main window's fields are read.

#include "tools/cli/command.h"
#include "tools/cli/option_help.h"

#include "engine/load_profile.h"

#include <string>
#include <vector>

namespace cap::cli {

struct ProfileArguments {
    cap::LoadProfile profile;
    bool curve = false;            // "--curve": the curves as CSV instead of the keys
    std::vector<std::string> rest; // for ReadHoldupArguments, "--" and after included
};

// The profile's own options with their defaults, in the order of the help.
OptionLines ProfileOptionLines();

// Throws BadInput for a bad step (naming it, or its file's line), a bad repeat, an option
// given twice. The options given go over `start` (a design's profile): steps given replace
// its steps whole.
ProfileArguments TakeProfileArguments(CommandArgs args, const cap::LoadProfile& start = {});

// A step from its fields: seconds, kind, and the kind's values.
cap::ProfileStep StepOf(const std::vector<std::string>& fields, const std::string& where);

// The one line that says why the profile cannot be run.
std::string LoadProfileProblemMessage(cap::LoadProfileProblem problem);

} // namespace cap::cli
