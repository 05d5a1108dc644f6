#include "engine/selection_sizing.h"

#include "engine/formulas.h"
#include "engine/holdup_life_wear.h"
#include "engine/smallest_count.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cap {
namespace {

// Beyond any bank that can be built; it keeps the count of cells within whole numbers.
constexpr double kMaxSeries = 1e12;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Counts above the closed forms' one that are tried before a part is given up.
constexpr double kSeriesRoundings = 3;
constexpr double kRounding = 1e-9;

struct Bank {
    double capacitance = 0;
    double esr = 0;
};

// The bank of n strings of `series` cells. Begin and end of life both come from here, so
// that a row's end-of-life figures are those its count was found with.
Bank BankOf(double cellCapacitance, double cellEsr, double series, double strings) {
    // Strings add capacitance and divide ESR, cells in series do the reverse: 1000 µF and 0.1 Ω
    // cells, 2 in series and 4 strings, give 2000 µF and 0.05 Ω.
    return {cellCapacitance * strings / series, cellEsr * series / strings};
}

// The worst cell of a string of `series` within the rating, and the cell that charging
// puts most on within the surge limit.
bool CellsWithinLimits(const PreparedPart& cell, const Sizing& sizing, double series) {
    const BankOptions& bank = sizing.bank;
    const double charge = ChargeCellVoltage(sizing.busVoltage, series, bank.tolerance);
    const std::optional<double> steady =
        SteadyCellVoltage(sizing.busVoltage, series, bank.leakage, bank.balancing);
    // Within the derated count's own tolerance: it takes V/Vr within 1e-9 of a whole number
    // S as S, so that V/S may lie that much above the rating.
    const auto within = [](double v, double limit) { return v * (1 - kRounding) <= limit; };
    return steady && within(std::max(charge, *steady), cell.ratedVoltage) &&
           (!bank.surgeVoltage || within(charge, *bank.surgeVoltage));
}

// The least series count each cell voltage allows, from its closed form solved for S:
// V/(1 + (S − 1)·k) <= L on charging (k = C_min/C_max), V/S + m <= Vr with an active
// balancer, (V − d)/S + d <= Vr with resistors (d = R·ΔI; below Vr, or resistors help no
// count and the check refuses). Infinite where no count will do.
double LeastSeriesOfCells(const PreparedPart& cell, const Sizing& sizing) {
    const BankOptions& bank = sizing.bank;
    const double v = sizing.busVoltage;
    const double rated = cell.ratedVoltage;
    const double limit = std::min(rated, bank.surgeVoltage.value_or(rated));
    const double k =
        (1 - bank.tolerance.minusPercent / 100) / (1 + bank.tolerance.plusPercent / 100);
    double least = 1 + (v / limit - 1) / k;
    const Balancing& balancing = bank.balancing;
    if (balancing.kind == BalancingKind::Active) {
        least = std::max(least, balancing.accuracy < rated ? v / (rated - balancing.accuracy)
                                                           : kUnbounded);
    } else if (balancing.kind == BalancingKind::Resistor && bank.leakage) {
        const double d = balancing.resistance * (bank.leakage->max - bank.leakage->min);
        if (d < rated) {
            least = std::max(least, (v - d) / (rated - d));
        }
    }
    return least;
}

// The smallest count from the derated one upward whose cells stay within their limits;
// infinite where none does. The closed forms' count is checked, and the next few for their
// rounding; both counts are taken as the derated one is, within rounding of a whole number.
double DeratedSeries(const PreparedPart& cell, const Sizing& sizing) {
    return CountOf(sizing.busVoltage / (cell.ratedVoltage * sizing.derating));
}

double SeriesOf(const PreparedPart& cell, const Sizing& sizing) {
    const double derated = DeratedSeries(cell, sizing);
    const double least = LeastSeriesOfCells(cell, sizing);
    if (!(least <= kMaxSeries)) {
        return kUnbounded;
    }
    const double start = std::max({derated, CountOf(least), 1.0});
    for (double series = start; series < start + kSeriesRoundings; ++series) {
        if (CellsWithinLimits(cell, sizing, series)) {
            return series;
        }
    }
    return kUnbounded;
}

// Energy alone, with no ESR to lose it to, gives the least count that can hold up.
double IdealStrings(const Sizing& sizing, double cellCapacitance, double cellEsr, double series) {
    const double v1 = sizing.busVoltage;
    if (!sizing.constantPower) {
        const double current = sizing.load;
        // At constant current the ESR drop is a fixed I·ESR, so it is included here and the count
        // solved directly. For 10 ms at 2 A with 1000 µF, 0.1 Ω cells, 2 in series and 10 V of
        // allowed drop: (20 + 0.2) · 2 / 10 = 4.04 strings.
        return (sizing.requiredTime * current / cellCapacitance + current * cellEsr) * series /
               (v1 - sizing.cutoffVoltage);
    }
    double end = sizing.cutoffVoltage;
    if (sizing.currentLimit) {
        // Constant power draws more current as the voltage falls, so the limit can end the
        // discharge above the cutoff: 100 W with a 5 A limit stops at 20 V.
        end = std::max(end, sizing.load / *sizing.currentLimit);
    }
    return 2 * sizing.requiredTime * sizing.load * series /
           (cellCapacitance * ((v1 - end) * (v1 + end)));
}

// The cell at end of life and, where cold factors are given, at the coldest ambient: the
// worst corner, that a row's parallel count must hold up at.
Bank WorstCornerCell(const PreparedPart& cell, const Sizing& sizing) {
    return {cell.capacitance * sizing.capacitanceKept * sizing.bank.cold.capacitance,
            cell.esr * sizing.esrFactor * sizing.bank.cold.esr};
}

// A count of strings below which no bank of them rides through the profile (cell C and R,
// S in series, n strings: C_b = n·C/S, R_b = R·S/n, the terminals above the cut-off).
// - Energy: the bank ends above the cut-off inside, having given E at its terminals and at
//   least R_b·Σ i_min²·t to its ESR (i_min = P/(η·V1) or A): n·C/S·½·(V1² − Vcut²) > E +
//   R·S/n·Σ i_min²·t, solved for n. Not with a charge step, which may give any of it back.
// - The largest current at the bus voltage: V1 − A·R_b > Vcut.
// - The largest power at the bus voltage: (V1 + √(V1² − 4·R_b·P))/2 >= Vcut and V1² >=
//   4·R_b·P, that is R_b <= X/P, X = Vcut·(V1 − Vcut) where 2·Vcut > V1, else V1²/4.
double LeastProfileStrings(const Bank& cell, const Sizing& sizing, double series) {
    const double v1 = sizing.busVoltage;
    const double v2 = sizing.cutoffVoltage;
    const ProfileBounds& bounds = sizing.profileBounds;
    double least = series * cell.esr * bounds.largestCurrent / (v1 - v2);
    const double x = 2 * v2 > v1 ? v2 * (v1 - v2) : v1 * v1 / 4;
    least = std::max(least, series * cell.esr * bounds.largestPower / x);
    if (bounds.energyKnown) {
        const double a = cell.capacitance / series * (v1 - v2) * (v1 + v2) / 2;
        const double e = bounds.energy;
        const double loss = bounds.squaredCurrentTime * cell.esr * series;
        least = std::max(least, (e + std::sqrt(e * e + 4 * a * loss)) / (2 * a));
    }
    return least;
}

// The smallest count of strings whose worst-corner bank rides through the profile. The
// time a count holds is where its run fails; one that rides through holds for ever. The
// least count is the guess, and no count below it is run.
std::int64_t ProfileStringsOf(const PreparedPart& cell, const Sizing& sizing, double series) {
    const Bank corner = WorstCornerCell(cell, sizing);
    const double v1 = sizing.busVoltage;
    const double least = std::min(LeastProfileStrings(corner, sizing, series),
                                  static_cast<double>(kMaxSelectionStrings));
    // Not above the bound, by rounding: a count that meets it exactly is run.
    const auto guess =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(least * (1 - kRounding))));
    const double below = std::nextafter(sizing.profileDuration, 0.0);
    const auto timeOf = [&](std::int64_t strings) {
        if (strings < guess) {
            return 0.0;
        }
        const auto n = static_cast<double>(strings);
        const Bank bank = BankOf(corner.capacitance, corner.esr, series, n);
        const ProfileRun run = RunProfile(sizing.profile->steps, {bank.capacitance, bank.esr}, n,
                                          v1, sizing.limits, *sizing.profile);
        return run.ridesThrough ? kUnbounded : std::min(run.failsAt, below);
    };
    return SmallestHoldingCount(kMaxSelectionStrings, guess, sizing.profileDuration, timeOf);
}

std::int64_t StringsOf(const PreparedPart& cell, const Sizing& sizing, double series) {
    if (sizing.profile != nullptr) {
        return ProfileStringsOf(cell, sizing, series);
    }
    const Bank corner = WorstCornerCell(cell, sizing);
    const double capacitance = corner.capacitance;
    const double esr = corner.esr;
    const auto timeOf = [&](std::int64_t strings) {
        const Bank bank = BankOf(capacitance, esr, series, static_cast<double>(strings));
        const Discharge discharge = BankDischarge(sizing, bank.capacitance, bank.esr);
        return discharge.end == HoldupEnd::None ? -1.0 : discharge.time;
    };
    const double ideal = IdealStrings(sizing, capacitance, esr, series);
    const auto max = static_cast<double>(kMaxSelectionStrings);
    const std::int64_t guess =
        ideal > 1 ? static_cast<std::int64_t>(std::ceil(std::min(ideal, max))) : 1;
    return SmallestHoldingCount(kMaxSelectionStrings, guess, sizing.requiredTime, timeOf);
}

// The wear rule's life of the cell at the ambient temperature and its share of the bus
// voltage. The requirement carries no ripple current, so the cell does not heat itself.
std::optional<double> LifeOf(const PreparedPart& cell, const Sizing& sizing, double series) {
    if (!sizing.ambientTemperature) {
        return std::nullopt;
    }
    WearCell wear;
    wear.baseLife = *cell.baseLife;
    wear.ratedTemperature = *cell.ratedTemperature;
    wear.ratedVoltage = cell.ratedVoltage;
    wear.esr = cell.esr;
    wear.esrFactor = sizing.esrFactor;
    wear.voltageLifeFactor = sizing.voltageLifeFactor;
    wear.fade = sizing.fade;
    const WearCondition condition{1, *sizing.ambientTemperature, sizing.busVoltage / series, 0};
    return WearHours(wear, std::span(&condition, 1), 0, 1);
}

// The profile's duration over every pass, and what its steps draw at least, for the least
// count of strings: a power step's current at the bus voltage, a current step's power at
// the cut-off.
void AddProfile(Sizing& sizing, const SelectionRequirement& requirement) {
    const LoadProfile& profile = *requirement.profile;
    sizing.profile = &profile;
    sizing.limits = {requirement.efficiencyPercent / 100, requirement.cutoffVoltage,
                     requirement.currentLimit, requirement.busVoltage,
                     profile.chargeEfficiencyPercent / 100};
    const double v1 = requirement.busVoltage;
    double duration = 0;
    ProfileBounds& bounds = sizing.profileBounds;
    for (const ProfileStep& step : profile.steps) {
        duration += step.duration;
        if (step.kind == StepKind::Power) {
            const double power = step.value / sizing.limits.efficiency;
            bounds.energy += power * step.duration;
            bounds.squaredCurrentTime += power / v1 * power / v1 * step.duration;
            bounds.largestPower = std::max(bounds.largestPower, power);
        } else if (step.kind == StepKind::Current) {
            bounds.energy += step.value * requirement.cutoffVoltage * step.duration;
            bounds.squaredCurrentTime += step.value * step.value * step.duration;
            bounds.largestCurrent = std::max(bounds.largestCurrent, step.value);
        }
        bounds.energyKnown = bounds.energyKnown && step.kind != StepKind::Charge;
    }
    const auto passes = static_cast<double>(profile.repeat.value_or(1));
    sizing.profileDuration = duration * passes;
    bounds.energy *= passes;
    bounds.squaredCurrentTime *= passes;
}

// The worst cell of the row's string; its steady voltage has a bound, or it is not listed.
void AddCornerFigures(SelectionRow& row, const Sizing& sizing, double series) {
    const BankOptions& bank = sizing.bank;
    const double charge = ChargeCellVoltage(sizing.busVoltage, series, bank.tolerance);
    row.cellWorstVoltage =
        std::max(charge, SteadyCellVoltage(sizing.busVoltage, series, bank.leakage, bank.balancing)
                             .value_or(charge));
}

// The lowest terminal voltage of the worst-corner bank the count was found with, and the
// new bank's RMS cell current.
void AddProfileFigures(SelectionRow& row, const PreparedPart& cell, const Sizing& sizing,
                       double series, double strings) {
    const Bank corner = WorstCornerCell(cell, sizing);
    const Bank aged = BankOf(corner.capacitance, corner.esr, series, strings);
    const Bank fresh = BankOf(cell.capacitance, cell.esr, series, strings);
    const LoadProfile& profile = *sizing.profile;
    row.minTerminalEndOfLife = RunProfile(profile.steps, {aged.capacitance, aged.esr}, strings,
                                          sizing.busVoltage, sizing.limits, profile)
                                   .minTerminal;
    row.rmsCurrent = RunProfile(profile.steps, {fresh.capacitance, fresh.esr}, strings,
                                sizing.busVoltage, sizing.limits, profile)
                         .rmsCellCurrent;
}

} // namespace

Sizing SizingOf(const SelectionRequirement& requirement) {
    Sizing sizing;
    sizing.constantPower = requirement.load == SelectionLoad::Power;
    sizing.load = sizing.constantPower ? requirement.power / (requirement.efficiencyPercent / 100)
                                       : requirement.current;
    sizing.requiredTime = requirement.requiredTime;
    sizing.busVoltage = requirement.busVoltage;
    sizing.cutoffVoltage = requirement.cutoffVoltage;
    sizing.derating = requirement.deratingPercent / 100;
    sizing.currentLimit = requirement.currentLimit;
    sizing.capacitanceKept = 1 - requirement.capacitanceLossPercent / 100;
    sizing.esrFactor = requirement.esrFactor;
    sizing.ambientTemperature = requirement.ambientTemperature;
    sizing.requiredLife = requirement.requiredLife.value_or(0);
    sizing.voltageLifeFactor = requirement.voltageLifeFactor;
    sizing.fade = requirement.fade;
    sizing.bank = requirement.bank;
    if (requirement.profile) {
        AddProfile(sizing, requirement);
    }
    return sizing;
}

Discharge BankDischarge(const Sizing& sizing, double capacitance, double esr) {
    if (sizing.constantPower) {
        return ConstantPowerDischarge(capacitance, esr, sizing.load, sizing.busVoltage,
                                      sizing.cutoffVoltage, sizing.currentLimit);
    }
    return ConstantCurrentDischarge(capacitance, esr, sizing.load, sizing.busVoltage,
                                    sizing.cutoffVoltage, sizing.currentLimit);
}

// The life first: it needs the series count alone, and a part it rules out costs no search.
SizedPart SizePart(const PreparedPart& cell, const Sizing& sizing) {
    SizedPart sized;
    if (sizing.ambientTemperature && (!cell.baseLife || !cell.ratedTemperature)) {
        sized.fit = Fit::Skipped;
        return sized;
    }
    const double series = SeriesOf(cell, sizing);
    if (!(series <= kMaxSeries)) {
        sized.fit =
            DeratedSeries(cell, sizing) <= kMaxSeries ? Fit::CellsOverLimits : Fit::TooManySeries;
        return sized;
    }
    sized.life = LifeOf(cell, sizing, series);
    if (sized.life && !(*sized.life >= sizing.requiredLife)) {
        sized.fit = Fit::LifeTooShort;
        return sized;
    }
    sized.parallel = StringsOf(cell, sizing, series);
    if (sized.parallel == 0) {
        return sized;
    }
    sized.fit = Fit::Listed;
    sized.series = static_cast<std::int64_t>(series);
    if (cell.cellVolume) {
        sized.volume = *cell.cellVolume * series * static_cast<double>(sized.parallel);
    }
    return sized;
}

SelectionRow RowOf(const PreparedPart& cell, const SizedPart& sized, const Sizing& sizing) {
    SelectionRow row;
    row.part = cell.part;
    row.cellCapacitance = cell.capacitance;
    row.cellEsr = cell.esr;
    row.cellRatedVoltage = cell.ratedVoltage;
    row.series = sized.series;
    row.parallel = sized.parallel;
    row.cells = sized.series * sized.parallel;
    const auto series = static_cast<double>(sized.series);
    const auto strings = static_cast<double>(sized.parallel);
    const Bank bank = BankOf(cell.capacitance, cell.esr, series, strings);
    row.capacitance = bank.capacitance;
    row.esr = bank.esr;
    row.storedEnergy = 0.5 * bank.capacitance * sizing.busVoltage * sizing.busVoltage;
    row.volume = sized.volume;
    row.life = sized.life;
    AddCornerFigures(row, sizing, series);
    if (sizing.profile != nullptr) {
        AddProfileFigures(row, cell, sizing, series, strings);
        return row;
    }
    row.holdup = BankDischarge(sizing, bank.capacitance, bank.esr).time;
    const Bank endOfLife = BankOf(cell.capacitance * sizing.capacitanceKept,
                                  cell.esr * sizing.esrFactor, series, strings);
    const Discharge discharge = BankDischarge(sizing, endOfLife.capacitance, endOfLife.esr);
    row.holdupEndOfLife = discharge.time;
    row.endEndOfLife = discharge.end;
    row.marginPercent = (discharge.time / sizing.requiredTime - 1) * 100;
    const Bank corner = WorstCornerCell(cell, sizing);
    const Bank cold = BankOf(corner.capacitance, corner.esr, series, strings);
    row.holdupColdEndOfLife = BankDischarge(sizing, cold.capacitance, cold.esr).time;
    return row;
}

} // namespace cap
