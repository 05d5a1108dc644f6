#pragma once
// The bank's life over a mission profile and its hold-up as it ages: each row of the profile
// wears the cells at the heated-life rate of its conditions, the heating following the ESR as
// it ages, the rows' wear adds up in proportion to their share of the hours
// (holdup_life_wear.h), and the bank fades with its wear to the end-of-life criteria.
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
    bool withHoldup = false;                   // the load and its requirement are given in options
    std::optional<double> requiredServiceLife; // h
};

// Why a profile gives no life. The row of the problem is LifeResult::problemRow.
enum class ProfileProblem {
    None,
    ShareNotPositive,
    SharesNotHundred, // the shares add up to more than 0.01 away from 100
    NegativeVoltage,
    NegativeCurrent,
    CurrentWithoutThermalResistance, // a row has a current and the cell no thermal resistance
    NoLife, // a row's life, or the combined one, is not above 0 or not a number
    ServiceLifeNotPositive,
};

// A life beyond the range of doubles is infinity here; lifeBeyondRange says so.
struct RowLife {
    double cellTemperature = 0;          // °C, the ambient plus the new cell's self-heating
    double cellTemperatureEndOfLife = 0; // °C, with the end-of-life ESR
    double life = 0;                     // h, of a mission spent wholly in this row
    bool overRatedVoltage = false;
    bool overRatedTemperature = false; // the end-of-life cell is above its rated temperature
};

struct LifeRequirement {
    double metUntil = 0;         // h of service, the last at which the hold-up still suffices
    double metUntilWear = 0;     // the wear u at that time
    bool metAtStart = false;     // the new bank holds up for the required time
    bool metThroughLife = false; // even the end-of-life bank does
};

struct LifeResult {
    HoldupProblem holdupProblem = HoldupProblem::None; // the bank or an option
    ProfileProblem profileProblem = ProfileProblem::None;
    int problemRow = 0;              // from 1, for a problem of one row
    std::vector<ProfileRow> profile; // the rows analysed: the given ones or the one made
    std::vector<RowLife> rows;
    double life = 0;        // h, combined; infinity beyond the range of doubles
    double usedPerYear = 0; // the fraction of the life used in a year on average
    WearCell cell;          // the rule the rows wear the cell by
    std::vector<WearCondition> conditions;
    HoldupBank bank;                            // new
    std::optional<HoldupResult> holdup;         // begin and end of life, with a hold-up
    std::optional<LifeRequirement> requirement; // with a hold-up and a required time
    std::optional<bool> serviceLifeMet;         // with a required service life

    bool ok() const {
        return holdupProblem == HoldupProblem::None && profileProblem == ProfileProblem::None;
    }
    double years() const;
    // Whether some row is over the rated voltage, or at end of life its temperature.
    bool overRatedVoltage() const;
    bool overRatedTemperature() const;
    bool lifeBeyondRange() const;
};

inline constexpr double kHoursPerYear = 8760;
inline constexpr double kShareTolerance = 0.01; // percent
inline constexpr int kDefaultLifePoints = 100;

LifeResult AnalyseLife(const LifeInputs& inputs);

// The hold-up time in s of the bank at wear `used`; 0 where it cannot carry the load. Needs a
// result with a hold-up.
double HoldupTimeAfter(const LifeResult& result, const HoldupOptions& options, double used);

// The longest service in [0, life] after which the hold-up is still at least the required
// time: its wear found to 1e-9 relative, its hours the wear rule's. Needs a result with a
// hold-up.
LifeRequirement FindRequirement(const LifeResult& result, const HoldupOptions& options,
                                double requiredTime);

struct LifePoint {
    double years = 0;  // of service
    double holdup = 0; // s
};

// `points` points (at least 2) from new to the end of life, evenly spaced in wear (and so in
// service time where the heating does not grow with the wear); none without a hold-up, for a
// result with a problem or a life beyond the range of doubles. The vector keeps its capacity.
void SampleLifeCurve(const LifeResult& result, const HoldupOptions& options, int points,
                     std::vector<LifePoint>& curve);

} // namespace cap
