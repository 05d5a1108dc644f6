#include "engine/end_of_life.h"

namespace cap {

EndOfLifeProblem CheckEndOfLife(const EndOfLife& endOfLife) {
    if (!(endOfLife.capacitanceLossPercent >= 0 && endOfLife.capacitanceLossPercent < 100)) {
        return EndOfLifeProblem::CapacitanceLossOutOfRange;
    }
    if (!(endOfLife.esrFactor >= 1)) {
        return EndOfLifeProblem::EsrFactorBelowOne;
    }
    if (!(endOfLife.voltageLifeFactor >= 1)) {
        return EndOfLifeProblem::VoltageFactorBelowOne;
    }
    if (endOfLife.thermalResistance && !(*endOfLife.thermalResistance >= 0)) {
        return EndOfLifeProblem::NegativeThermalResistance;
    }
    return EndOfLifeProblem::None;
}

} // namespace cap
