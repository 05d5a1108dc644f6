#pragma once
// Load profiles: a list of steps (a power through the converter, a constant current, a
// charger, a rest), each worked out in closed form from the internal voltage it starts at,
// repeated where asked, for the new and the end-of-life bank.
//
//   HoldupInputs (bank, efficiency, start, cut-off, limit) + LoadProfile -> AnalyseProfile
//   -> ProfileResult -> ProfileResultRows() (load_profile_results.h) -> capcalc-cli profile

#include "engine/bank_design.h"
#include "engine/holdup_analysis.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cap {

enum class StepKind {
    Power,   // value: the converter's output power, W
    Current, // value: the current drawn, A
    Charge,  // value: the charger's current, A; value2: its input power limit, W
    Rest,
};

struct ProfileStep {
    ProfileStep() = default;
    ProfileStep(double seconds, StepKind stepKind, double first = 0,
                std::optional<double> second = std::nullopt)
        : duration(seconds), kind(stepKind), value(first), value2(second) {}

    double duration = 0; // s
    StepKind kind = StepKind::Rest;
    double value = 0;
    std::optional<double> value2;
};

// A bank as the steps see it: capacitance (F) and ESR (ohm).
struct StepBank {
    double capacitance = 0;
    double esr = 0;
};

// What the load draws and where it stops: shared by every step of a profile.
struct StepLimits {
    double efficiency = 1; // of the converter, as a fraction
    double cutoff = 0;     // V, terminal
    std::optional<double> currentLimit;
    double floatVoltage = 0;     // V, where a charger stops
    double chargeEfficiency = 1; // of the charger, as a fraction
};

enum class StepFailure { None, Voltage, Power, Current };

// One step from internal voltage `start`, until its end or the moment the load fails.
struct StepOutcome {
    double held = 0;          // s: the duration, or the time to the failure
    double endVoltage = 0;    // V, internal, at the end or the failure
    double startTerminal = 0; // V
    double endTerminal = 0;   // V, at the end or the failure
    double startCurrent = 0;  // A, drawn from the bank; negative into it
    double endCurrent = 0;    // A, at the end or the failure
    StepFailure failure = StepFailure::None;
    double energyOut = 0;          // J, delivered at the bank's terminals
    double currentSquaredTime = 0; // A²·s, ∫ i² dt of the bank's current
};

StepOutcome RestStep(double start, double duration);
StepOutcome CurrentStep(const StepBank& bank, double current, double start, double duration,
                        const StepLimits& limits);
StepOutcome PowerStep(const StepBank& bank, double outputPower, double start, double duration,
                      const StepLimits& limits);
StepOutcome ChargeStep(const StepBank& bank, double current, std::optional<double> powerLimit,
                       double start, double duration, const StepLimits& limits);
StepOutcome RunStep(const ProfileStep& step, const StepBank& bank, double start,
                    const StepLimits& limits);

// The profile and how often it runs: once, a number of times, or until the cut-off.
struct LoadProfile {
    std::vector<ProfileStep> steps;
    std::optional<std::int64_t> repeat; // passes in all; none: once
    bool repeatUntilFailure = false;
    double chargeEfficiencyPercent = 100;
};

// Beyond this many passes a profile repeated until the cut-off counts as riding through.
inline constexpr std::int64_t kMaxProfilePasses = 10'000'000;

enum class LoadProfileProblem {
    None,
    Holdup, // the bank or the hold-up options (HoldupProblem)
    NoSteps,
    StepNotPositive,  // a duration of 0 s or less
    ValueNotPositive, // a power, current or charge current not above 0
    ChargePowerNotPositive,
    ChargeEfficiencyOutOfRange, // outside (0, 100]
    RepeatNotPositive,
};

struct ProfileRun {
    double minTerminal = 0;     // V
    std::int64_t minAtStep = 0; // 1-based within a pass
    double minAt = 0;           // s from the start
    double endVoltage = 0;      // V, internal, at the end or the failure
    bool ridesThrough = true;
    std::int64_t failsAtStep = 0; // 1-based within a pass
    double failsAt = 0;           // s from the start
    StepFailure failure = StepFailure::None;
    std::int64_t passesHeld = 0; // whole passes completed
    bool unbounded = false;      // repeated until failure, and no pass lowers the bank
    double energyOut = 0;        // J
    double duration = 0;         // s, until the end or the failure
    double rmsCellCurrent = 0;   // A, over the first pass or the part of it held
};

struct ProfileResult {
    LoadProfileProblem problem = LoadProfileProblem::None;
    HoldupProblem holdupProblem = HoldupProblem::None;
    std::int64_t steps = 0;
    ProfileRun beginOfLife;
    ProfileRun endOfLife;
};

// The profile's problem, or None.
LoadProfileProblem CheckProfile(const LoadProfile& profile);
// The step's problem (its seconds, value or power limit), or None.
LoadProfileProblem CheckProfileStep(const ProfileStep& step);

// Sees every step of a run as it is worked out, with where and from what it started.
class StepObserver {
public:
    StepObserver() = default;
    StepObserver(const StepObserver&) = delete;
    StepObserver& operator=(const StepObserver&) = delete;
    virtual ~StepObserver() = default;

    struct Seen {
        const ProfileStep& step;
        const StepBank& bank;
        const StepLimits& limits;
        double startTime;    // s from the profile's start
        double startVoltage; // V, internal
        const StepOutcome& outcome;
    };
    virtual void step(const Seen& seen) = 0;
};

// The run of the profile on a bank of `parallel` strings from internal voltage `start`.
ProfileRun RunProfile(std::span<const ProfileStep> steps, const StepBank& bank, double parallel,
                      double start, const StepLimits& limits, const LoadProfile& profile,
                      StepObserver* observer = nullptr);

// The bank that the hold-up options form, new and at end of life, through the profile; the
// load power of the options is not used (each power step has its own). Observers, where
// given, see the steps of the new and of the end-of-life bank.
ProfileResult AnalyseProfile(const HoldupInputs& inputs, const LoadProfile& profile,
                             StepObserver* newBank = nullptr, StepObserver* agedBank = nullptr);

} // namespace cap
