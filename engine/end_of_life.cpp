/*
 * Checks the end-of-life and converter records value by value against the ranges that the input
 * records also use, returning the first problem found, or None.
 */
#include "engine/end_of_life.h"

namespace cap {

EndOfLifeProblem CheckEndOfLife(const EndOfLife& endOfLife) {
    if (!kCapacitanceLossRange.holds(endOfLife.capacitanceLossPercent)) {
        return EndOfLifeProblem::CapacitanceLossOutOfRange;
    }
    // The order decides the answer when several values are bad: a loss of 100 with an ESR factor
    // of 0.5 reports only the loss.
    if (!kFactorRange.holds(endOfLife.esrFactor)) {
        return EndOfLifeProblem::EsrFactorBelowOne;
    }
    if (!kFactorRange.holds(endOfLife.voltageLifeFactor)) {
        return EndOfLifeProblem::VoltageFactorBelowOne;
    }
    // An empty resistance is valid and must be tested for before it is dereferenced.
    if (endOfLife.thermalResistance &&
        !kThermalResistanceRange.holds(*endOfLife.thermalResistance)) {
        return EndOfLifeProblem::NegativeThermalResistance;
    }
    return EndOfLifeProblem::None;
}

ConverterProblem CheckConverter(const Converter& converter) {
    if (!kEfficiencyRange.holds(converter.efficiencyPercent)) {
        return ConverterProblem::EfficiencyOutOfRange;
    }
    if (converter.currentLimit && !kCurrentLimitRange.holds(*converter.currentLimit)) {
        return ConverterProblem::CurrentLimitNotPositive;
    }
    return ConverterProblem::None;
}

} // namespace cap
