/*
 * Checks a load profile and plays it, step after step, on the new and on the aged bank.
 * AnalyseProfile validates the profile first, then the bank and its options, and only then calls
 * RunProfile once for each bank with the same start and limits. RunProfile hands the internal
 * voltage at the end of one step to the next, and gathers the minimum, energy, time and first
 * failure on the way. It tests none of its inputs, so the checks must come before it.
 */
#include "engine/load_profile.h"

#include <cmath>
#include <limits>

namespace cap {
namespace {

bool NeedsValue(StepKind kind) {
    return kind != StepKind::Rest;
}

} // namespace

// NaN fails every range test here, as a non-number must.
LoadProfileProblem CheckProfileStep(const ProfileStep& step) {
    if (!(step.duration > 0)) {
        return LoadProfileProblem::StepNotPositive;
    }
    // A rest draws nothing, so whatever its value holds is accepted.
    if (NeedsValue(step.kind) && !(step.value > 0)) {
        return LoadProfileProblem::ValueNotPositive;
    }
    // The second value counts only for a charge, and may be absent there; on other kinds it is
    // ignored.
    if (step.kind == StepKind::Charge && step.value2 && !(*step.value2 > 0)) {
        return LoadProfileProblem::ChargePowerNotPositive;
    }
    return LoadProfileProblem::None;
}

namespace {

HoldupProblem CheckProfileOptions(const HoldupInputs& inputs) {
    const HoldupOptions& options = inputs.options;
    const HoldupProblem converter = CheckConverterOptions(options);
    if (converter != HoldupProblem::None) {
        return converter;
    }
    return CheckAgeingOptions(options);
}

// The lowest terminal voltage so far and where it was; the first of equal ones stays.
void TrackMinimum(ProfileRun& run, double terminal, std::int64_t step, double at) {
    if (terminal < run.minTerminal) {
        run.minTerminal = terminal;
        run.minAtStep = step;
        run.minAt = at;
    }
}

// Repeating until failure takes precedence over a given count, and the cap keeps that loop finite.
// With neither, the profile runs once.
std::int64_t PassesAsked(const LoadProfile& profile) {
    return profile.repeatUntilFailure ? kMaxProfilePasses : profile.repeat.value_or(1);
}

} // namespace

LoadProfileProblem CheckProfile(const LoadProfile& profile) {
    if (profile.steps.empty()) {
        return LoadProfileProblem::NoSteps;
    }
    for (const ProfileStep& step : profile.steps) {
        const LoadProfileProblem problem = CheckProfileStep(step);
        if (problem != LoadProfileProblem::None) {
            return problem;
        }
    }
    if (!(profile.chargeEfficiencyPercent > 0 && profile.chargeEfficiencyPercent <= 100)) {
        return LoadProfileProblem::ChargeEfficiencyOutOfRange;
    }
    if (profile.repeat && *profile.repeat < 1) {
        return LoadProfileProblem::RepeatNotPositive;
    }
    return LoadProfileProblem::None;
}

ProfileRun RunProfile(std::span<const ProfileStep> steps, const StepBank& bank, double parallel,
                      double start, const StepLimits& limits, const LoadProfile& profile,
                      StepObserver* observer) {
    ProfileRun run;
    // Infinity lets the first step's terminal voltage become the minimum, whatever it is.
    run.minTerminal = std::numeric_limits<double>::infinity();
    double v = start;
    double t = 0;
    double firstPassSquares = 0;
    double firstPassTime = 0;
    const std::int64_t passes = PassesAsked(profile);
    for (std::int64_t pass = 0; pass < passes && run.ridesThrough; ++pass) {
        const double passStart = v;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const StepOutcome out = RunStep(steps[i], bank, v, limits);
            if (observer != nullptr) {
                // The observer gets references, among them one to this turn's outcome, so it must
                // copy what it wants to keep.
                observer->step({steps[i], bank, limits, t, v, out});
            }
            const auto step = static_cast<std::int64_t>(i + 1);
            TrackMinimum(run, out.startTerminal, step, t);
            // Only the two ends of a step are compared: one that starts at 10 s and holds for 5 s
            // is entered at 10 s and 15 s.
            TrackMinimum(run, out.endTerminal, step, t + out.held);
            run.energyOut += out.energyOut;
            if (pass == 0) {
                firstPassSquares += out.currentSquaredTime;
                firstPassTime += out.held;
            }
            t += out.held;
            v = out.endVoltage;
            // The failing step's energy and time are already added, so failsAt is the moment of
            // failure and not the step's start.
            if (out.failure != StepFailure::None) {
                run.ridesThrough = false;
                run.failsAtStep = step;
                run.failsAt = t;
                run.failure = out.failure;
                break;
            }
        }
        if (!run.ridesThrough) {
            break;
        }
        // Reached only when every step held, so a pass broken off is not counted.
        run.passesHeld = pass + 1;
        // A pass that leaves the bank no lower than it found it is followed by passes that
        // start at least as high: none of them reaches the cut-off.
        if (profile.repeatUntilFailure && v >= passStart) {
            run.unbounded = true;
            break;
        }
    }
    run.endVoltage = v;
    run.duration = t;
    // The bank's current is shared among the parallel strings: 4 A for 1 s and 0 A for 3 s give
    // √(16/4) = 2 A, or 1 A per cell with two strings. A first pass that fails at once has no time
    // to divide by and gives 0.
    run.rmsCellCurrent =
        firstPassTime > 0 ? std::sqrt(firstPassSquares / firstPassTime) / parallel : 0;
    return run;
}

ProfileResult AnalyseProfile(const HoldupInputs& inputs, const LoadProfile& profile,
                             StepObserver* newBank, StepObserver* agedBank) {
    ProfileResult result;
    result.problem = CheckProfile(profile);
    if (result.problem != LoadProfileProblem::None) {
        return result;
    }
    const FormedBank formed = FormBank(inputs.window);
    // The bank's own problem is reported before one in the options.
    result.holdupProblem =
        formed.problem != HoldupProblem::None ? formed.problem : CheckProfileOptions(inputs);
    const double start = inputs.options.startVoltage.value_or(formed.bank.startVoltage);
    const double cutoff = inputs.options.cutoffVoltage.value_or(inputs.window.cutoffVoltage);
    if (result.holdupProblem == HoldupProblem::None && (start < 0 || cutoff < 0)) {
        result.holdupProblem = HoldupProblem::NegativeVoltage;
    }
    if (result.holdupProblem != HoldupProblem::None) {
        result.problem = LoadProfileProblem::Holdup;
        return result;
    }
    // The start voltage also serves as the float voltage, so a charge step brings the bank back to
    // where the run began and no higher. Percentages become fractions here, 90 to 0.9.
    const StepLimits limits{inputs.options.efficiencyPercent / 100, cutoff,
                            inputs.options.currentLimit, start,
                            profile.chargeEfficiencyPercent / 100};
    const HoldupBank& bank = formed.bank;
    // Ageing changes the bank alone; both runs share the start and the limits, which keeps them
    // comparable.
    const HoldupBank aged = AgedBank(bank, inputs.options, 1);
    result.steps = static_cast<std::int64_t>(profile.steps.size());
    result.beginOfLife = RunProfile(profile.steps, {bank.capacitance, bank.esr}, bank.parallel,
                                    start, limits, profile, newBank);
    result.endOfLife = RunProfile(profile.steps, {aged.capacitance, aged.esr}, aged.parallel, start,
                                  limits, profile, agedBank);
    return result;
}

} // namespace cap
