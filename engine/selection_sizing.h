#pragma once
// One part sized for a requirement: its counts, and the figures of its row. Not part of the
// engine's interface.

#include "engine/holdup_life_wear.h"
#include "engine/selection.h"

#include <cstdint>
#include <optional>

namespace cap {

// The requirement as the sizing uses it, worked out once.
struct Sizing {
    bool constantPower = true;
    double load = 0; // W at the bank's terminals (P/η), or A
    double requiredTime = 0;
    double busVoltage = 0;
    double cutoffVoltage = 0;
    double derating = 1; // fraction of the rated voltage
    std::optional<double> currentLimit;
    double capacitanceKept = 0.8; // at end of life
    double esrFactor = 2;
    std::optional<double> ambientTemperature;
    double requiredLife = 0;
    double voltageLifeFactor = kDefaultVoltageLifeFactor;
    Fade fade = Fade::Linear;
};

Sizing SizingOf(const SelectionRequirement& requirement);

enum class Fit {
    Listed,
    TooManySeries, // the bus voltage needs more cells in series than any bank holds
    LifeTooShort,  // the life at the ambient temperature is below the required one
    HoldupNotMet,  // no count of strings up to kMaxSelectionStrings holds up
    Skipped,       // the life is asked for and the part has no lo or to
};

struct SizedPart {
    Fit fit = Fit::HoldupNotMet;
    std::int64_t series = 0;
    std::int64_t parallel = 0;
    std::optional<double> volume; // L, the bank's
    std::optional<double> life;   // h
};

SizedPart SizePart(const PreparedPart& cell, const Sizing& sizing);

// The discharge of a bank of that capacitance and ESR under the requirement's load.
Discharge BankDischarge(const Sizing& sizing, double capacitance, double esr);

SelectionRow RowOf(const PreparedPart& cell, const SizedPart& sized, const Sizing& sizing);

} // namespace cap
