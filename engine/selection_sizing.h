#pragma once
// One part sized for a requirement: its counts, and the figures of its row. Not part of the
// engine's interface.

#include "engine/holdup_life_wear.h"
#include "engine/selection.h"

#include <cstdint>
#include <optional>

namespace cap {

// What a profile draws at least, over every pass: the energy at the terminals and ∫ i² dt
// (not known with a charge step), and the largest power and current of a step.
struct ProfileBounds {
    bool energyKnown = true;
    double energy = 0;             // J
    double squaredCurrentTime = 0; // A²·s
    double largestPower = 0;       // W at the terminals
    double largestCurrent = 0;     // A
};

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
    BankOptions bank; // the string's spreads, balancing, surge limit and cold factors
    // With a profile: its steps, what they draw, its whole duration and what it draws at
    // least.
    const LoadProfile* profile = nullptr;
    StepLimits limits;
    double profileDuration = 0; // s, every pass
    ProfileBounds profileBounds;
};

Sizing SizingOf(const SelectionRequirement& requirement);

enum class Fit {
    Listed,
    TooManySeries,   // the bus voltage needs more cells in series than any bank holds
    CellsOverLimits, // no series count keeps the worst cell within its rating and surge limit
    LifeTooShort,    // the life at the ambient temperature is below the required one
    HoldupNotMet,    // no count of strings up to kMaxSelectionStrings holds up
    Skipped,         // the life is asked for and the part has no lo or to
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
