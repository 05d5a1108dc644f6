#pragma once
// What every analysis assumes about the cells' ageing and heating and about the converter in
// front of the load: the end-of-life criteria, the thermal resistance, the voltage life factor,
// the converter's efficiency and input current limit. One record each and one check each,
// which the hold-up, the life and the selection analyses and the design all share; their input
// records (end_of_life_inputs.h) take their ranges from here.

#include "engine/input_record.h"

#include <optional>

namespace cap {

inline constexpr double kDefaultCapacitanceLossPercent = 20;
inline constexpr double kDefaultEsrFactor = 2;
inline constexpr double kDefaultVoltageLifeFactor = 1.3; // per 0.1 V below the rating

inline constexpr InputRange kCapacitanceLossRange{0, false, 100, true};  // [0, 100) %
inline constexpr InputRange kFactorRange{1, false, std::nullopt, false}; // at least 1
inline constexpr InputRange kThermalResistanceRange = kNotNegativeValue;
inline constexpr InputRange kEfficiencyRange = kPercentValue;
inline constexpr InputRange kCurrentLimitRange = kPositiveValue;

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

struct Converter {
    double efficiencyPercent = 100;
    std::optional<double> currentLimit; // A at its input; none: no limit
};

enum class ConverterProblem {
    None,
    EfficiencyOutOfRange, // outside (0, 100]
    CurrentLimitNotPositive,
};

ConverterProblem CheckConverter(const Converter& converter);

} // namespace cap
