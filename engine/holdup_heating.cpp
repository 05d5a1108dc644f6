#include "engine/holdup_analysis.h"

namespace cap {

WearCell WearCellOf(const MainWindowValues& window, const HoldupBank& bank,
                    const HoldupOptions& options) {
    WearCell cell;
    cell.baseLife = window.baseLife;
    cell.ratedTemperature = window.ratedTemperature;
    cell.ratedVoltage = bank.cellRatedVoltage;
    cell.esr = bank.cellEsr;
    cell.esrFactor = options.esrFactor;
    cell.thermalResistance = options.thermalResistance.value_or(0);
    cell.voltageLifeFactor = options.voltageLifeFactor;
    cell.fade = options.fade;
    return cell;
}

// The life doubles per 10 °C below the rated temperature and changes by the factor per
// 0.1 V that the cell works below (or above) its rated voltage; the heating grows with the
// ESR as the cell ages, so the life is the wear rule's over the whole wear.
SelfHeating HeatedCellLife(const MainWindowValues& window, const HoldupBank& bank,
                           const CellConditions& conditions, const HoldupOptions& options) {
    const WearCell cell = WearCellOf(window, bank, options);
    const WearCondition condition{1, conditions.ambientTemperature, conditions.cellVoltage,
                                  conditions.rmsCurrent};
    SelfHeating heating;
    heating.temperatureRise = WearTemperature(cell, condition, 0) - condition.ambient;
    heating.temperatureRiseEndOfLife = WearTemperature(cell, condition, 1) - condition.ambient;
    heating.overRatedVoltage = condition.cellVoltage > cell.ratedVoltage;
    heating.overRatedTemperature =
        condition.ambient + heating.temperatureRiseEndOfLife > cell.ratedTemperature;
    heating.voltageFactor =
        VoltageLifeFactor(cell.voltageLifeFactor, cell.ratedVoltage, condition.cellVoltage);
    heating.life = WearHours(cell, std::span(&condition, 1), 0, 1);
    return heating;
}

SelfHeating CellSelfHeating(const MainWindowValues& window, const HoldupBank& bank, double start,
                            const HoldupOptions& options) {
    return HeatedCellLife(
        window, bank, {window.ambientTemperature, start / bank.series, window.rmsCurrent}, options);
}

} // namespace cap
