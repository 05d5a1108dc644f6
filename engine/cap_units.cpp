#include "engine/cap_units.h"

#include <algorithm>

namespace cap {

// The times get one decimal more than the unit's power of ten (7 for uF, not 6).
const std::array<CapUnit, 4>& CapUnits() {
    static constexpr std::array<CapUnit, 4> units{{
        {0, "F", 1.0, "#0.0"},
        {1, "uF", 1e6, "#0.0000000"},
        {2, "nF", 1e9, "#0.0000000000"},
        {3, "pF", 1e12, "#0.0000000000000"},
    }};
    return units;
}

const CapUnit* FindUnit(std::string_view unitName) {
    const auto& units = CapUnits();
    const auto found = std::find_if(units.begin(), units.end(), [unitName](const CapUnit& unit) {
        return unit.UnitName == unitName;
    });
    return found == units.end() ? nullptr : &*found;
}

} // namespace cap
