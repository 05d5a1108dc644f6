#pragma once
// The capacitance units and the working values shared by the formulas and the lookup.

#include <array>
#include <string>
#include <string_view>

namespace cap {

struct CapUnit {
    int option;                   // index of the opC member that chooses it
    std::string_view UnitName;    // "F", "uF", "nF", "pF"
    double UnitFactor;            // divisor: farads = capacitance / UnitFactor
    std::string_view timePattern; // FormatFixed pattern of the charge and discharge times
};

const std::array<CapUnit, 4>& CapUnits();

// The unit whose name equals the given one exactly, or nullptr.
const CapUnit* FindUnit(std::string_view unitName);

struct CalcInputs {
    double Cap = 0;
    double Volt = 0;
    double ChargeI = 0;
    double Esr = 0;
    double MinV = 0;
    double DischargeI = 0;
    double UnitFactor = 0; // 0 while no unit is chosen
    std::string UnitName;  // empty while no unit is chosen
};

} // namespace cap
