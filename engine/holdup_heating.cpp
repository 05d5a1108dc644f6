#include "engine/holdup_analysis.h"

#include <cmath>

namespace cap {

double VoltageLifeFactor(double factorPerTenthVolt, double ratedVoltage, double workingVoltage) {
    if (!(workingVoltage < ratedVoltage)) {
        return 1;
    }
    return std::pow(factorPerTenthVolt, (ratedVoltage - workingVoltage) / 0.1);
}

// The life doubles per 10 °C below the rated temperature, as in the main window's estimate,
// and grows by the factor per 0.1 V that the cell works below its rated voltage. Above the
// rated voltage no factor is assumed; the result only says that the cell is over it.
SelfHeating HeatedCellLife(const MainWindowValues& window, const HoldupBank& bank,
                           const CellConditions& conditions, double thermalResistance,
                           double voltageLifeFactor) {
    SelfHeating heating;
    const double current = conditions.rmsCurrent;
    heating.temperatureRise = current * current * bank.cellEsr * thermalResistance;
    const double cellVoltage = conditions.cellVoltage;
    heating.overRatedVoltage = cellVoltage > bank.cellRatedVoltage;
    heating.voltageFactor =
        VoltageLifeFactor(voltageLifeFactor, bank.cellRatedVoltage, cellVoltage);
    const double heated = conditions.ambientTemperature + heating.temperatureRise;
    heating.life = window.baseLife * std::pow(2.0, (window.ratedTemperature - heated) / 10) *
                   heating.voltageFactor;
    return heating;
}

SelfHeating CellSelfHeating(const MainWindowValues& window, const HoldupBank& bank, double start,
                            double thermalResistance, double voltageLifeFactor) {
    return HeatedCellLife(window, bank,
                          {window.ambientTemperature, start / bank.series, window.rmsCurrent},
                          thermalResistance, voltageLifeFactor);
}

} // namespace cap
