#include "engine/selection_sizing.h"

#include "engine/formulas.h"
#include "engine/holdup_life_wear.h"
#include "engine/smallest_count.h"

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

// Beyond any bank that can be built; it keeps the count of cells within whole numbers.
constexpr double kMaxSeries = 1e12;

struct Bank {
    double capacitance = 0;
    double esr = 0;
};

// The bank of n strings of `series` cells. Begin and end of life both come from here, so
// that a row's end-of-life figures are those its count was found with.
Bank BankOf(double cellCapacitance, double cellEsr, double series, double strings) {
    return {cellCapacitance * strings / series, cellEsr * series / strings};
}

double SeriesOf(const PreparedPart& cell, const Sizing& sizing) {
    const double series = CountOf(sizing.busVoltage / (cell.ratedVoltage * sizing.derating));
    return series >= 1 ? series : 1;
}

// Energy alone, with no ESR to lose it to, gives the least count that can hold up.
double IdealStrings(const Sizing& sizing, double cellCapacitance, double cellEsr, double series) {
    const double v1 = sizing.busVoltage;
    if (!sizing.constantPower) {
        const double current = sizing.load;
        return (sizing.requiredTime * current / cellCapacitance + current * cellEsr) * series /
               (v1 - sizing.cutoffVoltage);
    }
    double end = sizing.cutoffVoltage;
    if (sizing.currentLimit) {
        end = std::max(end, sizing.load / *sizing.currentLimit);
    }
    return 2 * sizing.requiredTime * sizing.load * series /
           (cellCapacitance * ((v1 - end) * (v1 + end)));
}

std::int64_t StringsOf(const PreparedPart& cell, const Sizing& sizing, double series) {
    const double capacitance = cell.capacitance * sizing.capacitanceKept;
    const double esr = cell.esr * sizing.esrFactor;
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
        sized.fit = Fit::TooManySeries;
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
    const Bank endOfLife = BankOf(cell.capacitance * sizing.capacitanceKept,
                                  cell.esr * sizing.esrFactor, series, strings);
    row.capacitance = bank.capacitance;
    row.esr = bank.esr;
    row.holdup = BankDischarge(sizing, bank.capacitance, bank.esr).time;
    const Discharge discharge = BankDischarge(sizing, endOfLife.capacitance, endOfLife.esr);
    row.holdupEndOfLife = discharge.time;
    row.endEndOfLife = discharge.end;
    row.marginPercent = (discharge.time / sizing.requiredTime - 1) * 100;
    row.storedEnergy = 0.5 * bank.capacitance * sizing.busVoltage * sizing.busVoltage;
    row.volume = sized.volume;
    row.life = sized.life;
    return row;
}

} // namespace cap
