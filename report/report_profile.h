#pragma once
// The load profile analysis for its page of the report, as its window shows it.

#include "engine/load_profile.h"
#include "engine/load_profile_curve.h"

#include <QString>

namespace cap {

struct ReportProfile {
    HoldupInputs inputs;
    LoadProfile profile;
    ProfileResult result;
    ProfileCurves curves;
    QString verdict; // the words above the window's chart
};

} // namespace cap
