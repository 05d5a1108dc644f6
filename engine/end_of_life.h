#pragma once
// What every analysis assumes about the cells' ageing and heating: the end-of-life criteria,
// the thermal resistance and the voltage life factor. One record and one check, which the
// hold-up, the life and the selection analyses and the design all share.

#include <optional>

namespace cap {

inline constexpr double kDefaultCapacitanceLossPercent = 20;
inline constexpr double kDefaultEsrFactor = 2;
inline constexpr double kDefaultVoltageLifeFactor = 1.3; // per 0.1 V below the rating

struct EndOfLife {
    double capacitanceLossPercent = kDefaultCapacitanceLossPercent; // at end of life
    double esrFactor = kDefaultEsrFactor;                           // at end of life
    std::optional<double> thermalResistance;                        // °C/W of one cell
    double voltageLifeFactor = kDefaultVoltageLifeFactor;           // 1 for none
};

enum class EndOfLifeProblem {
    None,
    CapacitanceLossOutOfRange, // outside [0, 100)
    EsrFactorBelowOne,
    VoltageFactorBelowOne,
    NegativeThermalResistance,
};

// NaN fails every range test, as a value that is no number must.
EndOfLifeProblem CheckEndOfLife(const EndOfLife& endOfLife);

} // namespace cap
