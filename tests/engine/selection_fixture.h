#pragma once
// Parts and a requirement for the selection's tests.

#include "engine/selection.h"

#include <string>
#include <vector>

namespace cap::test {

// An approved part of one supplier, without life values, class or size.
inline cap::CataloguePart Part(std::string capid, std::string cap, std::string unit,
                               std::string ratedVoltage, std::string esr) {
    cap::CataloguePart part;
    part.capid = std::move(capid);
    part.model = "M" + part.capid;
    part.supplier = "Maker";
    part.cap = std::move(cap);
    part.unit = std::move(unit);
    part.ratedVoltage = std::move(ratedVoltage);
    part.esr = std::move(esr);
    part.approved = true;
    return part;
}

// 3000 F, 2.7 V, 0.29 mΩ.
inline cap::CataloguePart LargeCellPart(std::string capid = "1") {
    return Part(std::move(capid), "3000", "F", "2.7", "0.00029");
}

// 500 W for 10 s from 16 V down to 8 V, at the defaults' end of life.
inline cap::SelectionRequirement BusRequirement() {
    cap::SelectionRequirement requirement;
    requirement.power = 500;
    requirement.requiredTime = 10;
    requirement.busVoltage = 16;
    requirement.cutoffVoltage = 8;
    return requirement;
}

// The selection over that part alone.
inline cap::SelectionResult SelectOne(const cap::CataloguePart& part,
                                      const cap::SelectionRequirement& requirement) {
    const std::vector<cap::CataloguePart> parts{part};
    return cap::SelectParts(parts, requirement);
}

} // namespace cap::test
