#pragma once
// The bank's life over a mission profile and its hold-up as it ages: each row of the profile
// wears the cells at the heated-life rate of its conditions, the rows' wear adds up in
// proportion to their share of the hours, and the bank fades linearly in the used fraction
// of that life to the end-of-life criteria.
//
//   MainWindowValues + profile + HoldupOptions -> AnalyseLife -> LifeResult
//   -> HoldupTimeAfter (one service time), SampleLifeCurve (for the chart)

#include "engine/holdup_analysis.h"

#include <optional>
#include <vector>

namespace cap {

struct ProfileRow {
    double sharePercent = 0;       // of the service hours
    double ambientTemperature = 0; // °C
    double cellVoltage = 0;        // V
    double rmsCurrent = 0;         // A through one cell
};

struct LifeInputs {
    MainWindowValues window;
    std::vector<ProfileRow> profile; // empty: one row of 100 % from the main window
    // The end-of-life criteria and the thermal data; with a hold-up also its load.
    HoldupOptions options;
    bool withHoldup = false; // the load and its requirement are given in options
};

// Why a profile gives no life. The row of the problem is LifeResult::problemRow.
enum class ProfileProblem {
    None,
    ShareNotPositive,
    SharesNotHundred, // the shares add up to more than 0.01 away from 100
    NegativeVoltage,
    NegativeCurrent,
    NoLife, // a row's life, or the combined one, is not above 0 or not a finite number
};

struct RowLife {
    double cellTemperature = 0; // °C, the ambient plus the self-heating
    double life = 0;            // h
    bool overRatedVoltage = false;
};

struct LifeRequirement {
    double metUntil = 0;         // h of service, the last at which the hold-up still suffices
    bool metAtStart = false;     // the new bank holds up for the required time
    bool metThroughLife = false; // even the end-of-life bank does
};

struct LifeResult {
    HoldupProblem holdupProblem = HoldupProblem::None; // the bank or an option
    ProfileProblem profileProblem = ProfileProblem::None;
    int problemRow = 0;              // from 1, for a problem of one row
    std::vector<ProfileRow> profile; // the rows analysed: the given ones or the one made
    std::vector<RowLife> rows;
    double life = 0;                    // h, combined
    double usedPerYear = 0;             // the fraction of the life used in a year of service
    HoldupBank bank;                    // new
    std::optional<HoldupResult> holdup; // begin and end of life, with a hold-up
    std::optional<LifeRequirement> requirement; // with a hold-up and a required time

    bool ok() const {
        return holdupProblem == HoldupProblem::None && profileProblem == ProfileProblem::None;
    }
    double years() const;
    // Whether some row is over the rated voltage.
    bool overRatedVoltage() const;
};

inline constexpr double kHoursPerYear = 8760;
inline constexpr double kShareTolerance = 0.01; // percent
inline constexpr int kDefaultLifePoints = 100;

LifeResult AnalyseLife(const LifeInputs& inputs);

// The hold-up time in s of the bank after the fraction `used` of its life; 0 where it
// cannot carry the load. Needs a result with a hold-up.
double HoldupTimeAfter(const LifeResult& result, const HoldupOptions& options, double used);

// The longest service in [0, life] after which the hold-up is still at least the required
// time, found to 1e-9 relative. Needs a result with a hold-up.
LifeRequirement FindRequirement(const LifeResult& result, const HoldupOptions& options,
                                double requiredTime);

struct LifePoint {
    double years = 0;  // of service
    double holdup = 0; // s
};

// `points` points (at least 2) from new to the end of life, evenly spaced in service time;
// none without a hold-up or for a result with a problem. The vector keeps its capacity.
void SampleLifeCurve(const LifeResult& result, const HoldupOptions& options, int points,
                     std::vector<LifePoint>& curve);

} // namespace cap
