/*
 * Checks the hours ServiceLife returns over ambient temperature and ripple current, and that
 * ripple it cannot use and results that overflow come back as 0.
 */
#include "engine/formulas.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cap;
using namespace cap::test;

namespace {

// Its namesake in the selection tests is a different struct; the unnamed namespaces keep the two
// apart if both are linked into one program.
struct LifeCase {
    const char* name;
    // Life doubles for each 10 °C that ambientTemp lies below ratedTemp: 70 against 105 gives
    // 2^3.5 at the rated ripple.
    double baseLife, ratedTemp, ambientTemp, ratedRipple, actualRipple;
    double expected;
};

class ServiceLifeTest : public testing::TestWithParam<LifeCase> {};

TEST_P(ServiceLifeTest, EstimatesHours) {
    const LifeCase& c = GetParam();
    const double life =
        cap::ServiceLife(c.baseLife, c.ratedTemp, c.ambientTemp, 1, c.ratedRipple, c.actualRipple);
    // The tolerance is relative, and abs keeps it positive for the negative base life. Where 0 is
    // expected it shrinks to nothing, so the result must be exactly 0; a NaN, as infinity times a
    // base life of 0 would give, fails too.
    EXPECT_NEAR(life, c.expected, 1e-12 * std::abs(c.expected));
}

// The expected lives are worked out apart from the code: 3000 h × 2^3.5 = 24000·√2 h, 2^0.75
// times that at half the rated ripple and twice that without ripple; 2^10.5 and 2^11.5 times
// 3000 h at 0 °C and −10 °C.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ServiceLifeTest,
    testing::Values(LifeCase{"no_actual_ripple", 3000, 105, 70, 995, 0, 67882.2509939085624},
                    LifeCase{"rated_ripple", 3000, 105, 70, 995, 995, 33941.1254969542812},
                    LifeCase{"half_rated_ripple", 3000, 105, 70, 995, 497.5, 57081.9415201306112},
                    LifeCase{"at_rated_temperature", 2000, 85, 85, 1, 1, 2000},
                    LifeCase{"ambient_zero_degrees", 3000, 105, 0, 995, 995, 4344464.06361015},
                    LifeCase{"ambient_below_zero", 3000, 105, -10, 995, 995, 8688928.12722030},
                    LifeCase{"no_rated_ripple", 3000, 105, 70, 0, 995, 0},
                    LifeCase{"negative_rated_ripple", 3000, 105, 70, -995, -995, 0},
                    LifeCase{"negative_actual_ripple", 3000, 105, 70, 995, -995, 0},
                    LifeCase{"both_temperatures_negative", 3000, -10, -20, 995, 995, 6000},
                    LifeCase{"negative_base_life", -3000, 105, 70, 995, 995, -33941.1254969542812},
                    LifeCase{"ripple_far_above_rated", 3000, 105, 70, 1, 100, 0},
                    LifeCase{"temperature_gap_overflows", 3000, 1e5, 70, 995, 995, 0},
                    LifeCase{"base_life_overflows", 1e308, 105, 70, 995, 995, 0},
                    LifeCase{"infinity_times_zero", 0, 1e5, 70, 995, 995, 0}),
    CaseName<LifeCase>);

} // namespace
