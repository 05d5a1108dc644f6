#pragma once
// A capacitor with ESR feeding a constant power: Pin = I·(Vc − I·R), dVc/dt = −I/C, with the
// terminal voltage Vt = Vc − I·R. Voltages here are internal unless named terminal.

#include <optional>
#include <string_view>

namespace cap {

// The time from internal voltage v1 down to v2 (v1 >= v2 >= 2·√(R·Pin)), in s:
// C/(4·Pin)·(F(v1) − F(v2)), F(v) = v² + v·√(v² − a²) − a²·ln(v + √(v² − a²)), a² = 4·R·Pin.
// Written so that no digits cancel, also when v1 is close to v2 or to a.
double ConstantPowerTime(double capacitance, double esr, double inputPower, double v1, double v2);

// The terminal voltage at internal voltage vc, on the branch of the smaller current.
double TerminalVoltage(double vc, double esr, double inputPower);

// ConstantPowerTime and TerminalVoltage from one start voltage to many internal voltages,
// with what depends on the start alone worked out once: the points of a curve.
class ConstantPowerFrom {
public:
    ConstantPowerFrom(double capacitance, double esr, double inputPower, double start);

    struct Point {
        double time = 0;     // s from the start
        double terminal = 0; // V
    };
    Point at(double vc) const;

private:
    double m_timeFactor; // C/(4·Pin)
    double m_aSquared;
    double m_a;
    double m_start;
    double m_startRoot;       // √(V1² − a²)
    double m_inverseStartSum; // 1/(V1 + √(V1² − a²))
};

enum class HoldupEnd {
    Voltage, // the terminal voltage reached the cut-off
    Power,   // the bank reached its maximum-power point above the cut-off and collapses
    Current, // the converter's input current reached its limit
    None,    // the bank cannot carry the load at all
};

// "voltage", "power", "current" or "none".
std::string_view HoldupEndName(HoldupEnd end);

enum class HoldupFailure {
    None,
    PowerAboveMaximum,   // the load needs more than the bank gives at its start voltage
    StartNotAboveCutoff, // the terminal voltage at the start is not above the cut-off
    CurrentAtLimit,      // the current at the start is at or above the converter's limit
};

struct Discharge {
    double time = 0; // s; 0 when end is None
    HoldupEnd end = HoldupEnd::None;
    HoldupFailure failure = HoldupFailure::None;
    double endVoltage = 0; // internal voltage at the end; 0 when end is None
};

// The constant-power discharge from internal voltage start until the terminal voltage
// reaches cutoff, the current reaches currentLimit (A) or the bank reaches its maximum-power
// point, whichever comes first.
Discharge ConstantPowerDischarge(double capacitance, double esr, double inputPower, double start,
                                 double cutoff, std::optional<double> currentLimit = std::nullopt);

// A constant current from internal voltage start: the terminal voltage V1 − I·R falls by
// I·t/C until it reaches cutoff, t = C·(V1 − I·R − Vcut)/I. None when the first terminal
// voltage is not above the cut-off, or the current is above currentLimit.
Discharge ConstantCurrentDischarge(double capacitance, double esr, double current, double start,
                                   double cutoff,
                                   std::optional<double> currentLimit = std::nullopt);

} // namespace cap
