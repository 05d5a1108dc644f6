/*
 * Checks cap::ChargeTime and cap::DischargeTime over one table, each row feeding the same inputs
 * to both. Many rows take kDefaultsInUf and change one field through With, so a failure points at
 * that field, and the time that does not depend on it must keep its default.
 */
#include "engine/cap_units.h"
#include "engine/formulas.h"

#include "case_name.h"

#include <gtest/gtest.h>

using namespace cap;
using namespace cap::test;

namespace {

struct TimeCase {
    const char* name;
    cap::CalcInputs inputs;
    double charge;
    double discharge;
};

// Cap, Volt, ChargeI, Esr, MinV, DischargeI, UnitFactor, UnitName.
const cap::CalcInputs kDefaultsInUf{10000, 400, 0.1, 0.02, 0.9, 0.1, 1e6, "uF"};

// The inputs come by value, so kDefaultsInUf stays unchanged and calls can be nested to change two
// fields.
cap::CalcInputs With(cap::CalcInputs inputs, double cap::CalcInputs::*field, double value) {
    inputs.*field = value;
    return inputs;
}

class TimeFormulasTest : public testing::TestWithParam<TimeCase> {};

// The guards and the non-finite results give exactly 0; computed times are compared to
// within rounding, since the texts show them to at most 13 decimals.
TEST_P(TimeFormulasTest, GiveTheTimesInSeconds) {
    const TimeCase& c = GetParam();
    // The tolerance scales with the expected time, so an expected 0 leaves no room: a NaN or a
    // tiny remainder fails there.
    EXPECT_NEAR(cap::ChargeTime(c.inputs), c.charge, 1e-12 * std::abs(c.charge));
    EXPECT_NEAR(cap::DischargeTime(c.inputs), c.discharge, 1e-12 * std::abs(c.discharge));
}

using I = cap::CalcInputs;

// With the defaults, 10000 / 1e6 = 0.01 F, so charging takes 0.01 × 400 / 0.1 = 40 s. Discharging
// also loses the drop across Esr: 0.01 × (400 − 0.9 − 0.1 × 0.02) / 0.1 = 39.9098 s.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TimeFormulasTest,
    testing::Values(
        TimeCase{"window_defaults", kDefaultsInUf, 40, 39.9098},
        TimeCase{"farad_cell", {1, 2.7, 1, 0.02, 0.9, 1, 1, "F"}, 2.7, 1.78},
        TimeCase{"no_charge_current", With(kDefaultsInUf, &I::ChargeI, 0), 0, 39.9098},
        TimeCase{"negative_charge_current", With(kDefaultsInUf, &I::ChargeI, -0.1), 0, 39.9098},
        // An ideal cell: 0.01 F × (400 − 0.9) V / 0.1 A.
        TimeCase{"ideal_cell_esr_zero", With(kDefaultsInUf, &I::Esr, 0), 40, 39.91},
        TimeCase{"negative_esr", With(kDefaultsInUf, &I::Esr, -0.02), 40, 0},
        TimeCase{"no_discharge_current", With(kDefaultsInUf, &I::DischargeI, 0), 40, 0},
        TimeCase{"negative_discharge_current", With(kDefaultsInUf, &I::DischargeI, -0.1), 40, 0},
        TimeCase{"esr_and_current_both_negative",
                 With(With(kDefaultsInUf, &I::Esr, -0.02), &I::DischargeI, -0.1), 40, 0},
        TimeCase{"below_lowest_voltage_is_negative", With(kDefaultsInUf, &I::Volt, 0.5), 0.05,
                 -0.0402},
        TimeCase{"no_unit_factor_is_not_finite", With(kDefaultsInUf, &I::UnitFactor, 0), 0, 0},
        TimeCase{"overflow", {1e300, 1e300, 1, 1, 0, 1, 1, "F"}, 0, 0},
        TimeCase{"tiny_current_overflows", {1, 1, 1e-320, 1e10, 0, 1e-320, 1, "F"}, 0, 0},
        TimeCase{"infinity_times_zero", {0, 1e300, 1, 1e10, 0, 1e-10, 1, "F"}, 0, 0}),
    CaseName<TimeCase>);

} // namespace
