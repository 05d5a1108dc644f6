#pragma once
// A load profile's results as one table: per row the key the command line prints (with
// "_eol" for the end-of-life bank), the caption, the unit and how the value is read from one
// bank's run. A new result is one row here.

#include "engine/load_profile.h"
#include "engine/translatable_text.h"

#include <span>
#include <string_view>

namespace cap {

inline constexpr const char* kProfileContext = "FormProfile";

enum class ProfileValueKind {
    Quantity, // a number with the row's unit
    Count,    // a whole number
    Flag,     // yes or no
    Failure,  // voltage, power or current
};

struct ProfileValue {
    bool asked = true;  // false: the row's option was not given
    bool answer = true; // false: there is no number (a profile that rides through fails nowhere)
    double number = 0;
    bool flag = false;
    StepFailure failure = StepFailure::None;
};

struct ProfileResultRow {
    std::string_view key;
    const char* caption; // source text in kProfileContext
    const char* unit;
    ProfileValueKind kind;
    ProfileValue (*read)(const ProfileRun& run, const LoadProfile& profile);
};

std::span<const ProfileResultRow> ProfileResultRows();

// "voltage", "power", "current" or "none".
std::string_view StepFailureName(StepFailure failure);

} // namespace cap
