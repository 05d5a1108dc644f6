/*
 * Checks the three formulas that turn one cell into a module: how many cells go in series, how
 * many strings go in parallel, and the ESR of the whole. Each is called directly with plain
 * numbers from its own table, so no fields or texts take part. The tables also fix the shared
 * answer for input that forms no module: a quotient that is not finite gives 0, not infinity or
 * NaN.
 */
#include "engine/formulas.h"

#include "case_name.h"

#include <gtest/gtest.h>

using namespace cap;
using namespace cap::test;

namespace {

// One row shape serves both count tables; the series table fills its unused series member with 0.
struct CountCase {
    const char* name;
    double numerator; // module voltage or capacitance
    double cell;      // cell voltage or capacitance
    double series;    // for the parallel count only
    double expected;
};

class SeriesCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(SeriesCountTest, CountsCellsInSeries) {
    // Counts are whole numbers held in doubles, so they are compared exactly.
    EXPECT_EQ(cap::SeriesCount(GetParam().numerator, GetParam().cell), GetParam().expected);
}

// A count is the quotient rounded up: 16 / 2.7 is 5.93, so 6 cells. The tolerance grows with the
// quotient: at 2e9 an excess of 0.4 is only 2e-10 of the value and is dropped. A negative quotient
// is rounded up before its sign goes, so −5.93 becomes −5 and then 5.
INSTANTIATE_TEST_SUITE_P(
    Voltages, SeriesCountTest,
    testing::Values(CountCase{"window_defaults", 16, 400, 0, 1},
                    CountCase{"rounds_up", 16, 2.7, 0, 6}, CountCase{"exact", 5.4, 2.7, 0, 2},
                    // 8.4 / 2.8 is 3.0000000000000004 and 16.2 / 2.7 5.999999999999999 in
                    // doubles; within 1e-9 of a whole number they are that number.
                    CountCase{"hair_above_whole_number", 8.4, 2.8, 0, 3},
                    CountCase{"hair_below_whole_number", 16.2, 2.7, 0, 6},
                    CountCase{"clearly_above_whole_number", 16.3, 2.7, 0, 7},
                    CountCase{"just_inside_the_tolerance", 1 + 0.9e-9, 1, 0, 1},
                    CountCase{"just_outside_the_tolerance", 1 + 1.1e-9, 1, 0, 2},
                    CountCase{"tolerance_relative_to_magnitude", 2e9 + 0.4, 1, 0, 2e9},
                    CountCase{"negative_hair_below_whole_number", -8.4, 2.8, 0, 3},
                    CountCase{"negative_quotient_floors_magnitude", -16, 2.7, 0, 5},
                    CountCase{"no_module_voltage", 0, 2.7, 0, 0},
                    CountCase{"no_cell_voltage_is_not_finite", 16, 0, 0, 0},
                    CountCase{"zero_by_zero_is_not_finite", 0, 0, 0, 0},
                    CountCase{"overflow", 1e308, 1e-308, 0, 0}),
    CaseName<CountCase>);

class ParallelCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(ParallelCountTest, CountsStringsInParallel) {
    const CountCase& c = GetParam();
    EXPECT_EQ(cap::ParallelCount(c.numerator, c.cell, c.series), c.expected);
}

// The count is module capacitance × series / cell capacitance, rounded up: 500 × 6 / 3000 is 1,
// and 7000 / 3000 is 2.33, so 3. A cell and a series count of opposite signs give 0, while two
// negatives cancel.
INSTANTIATE_TEST_SUITE_P(Capacitances, ParallelCountTest,
                         testing::Values(CountCase{"window_defaults", 100, 10000, 1, 1},
                                         CountCase{"six_in_series", 500, 3000, 6, 1},
                                         CountCase{"rounds_up", 7000, 3000, 1, 3},
                                         CountCase{"hair_above_whole_number", 8.4, 2.8, 1, 3},
                                         CountCase{"no_cell_capacitance", 100, 0, 1, 0},
                                         CountCase{"no_series", 100, 10000, 0, 0},
                                         CountCase{"negative_product", 100, -10000, 1, 0},
                                         CountCase{"both_negative_pass", 100, -10000, -1, 1},
                                         CountCase{"overflow", 1e308, 1e-300, 1, 0}),
                         CaseName<CountCase>);

struct EsrCase {
    const char* name;
    double cellEsr;
    double series;
    double parallel;
    double expected;
};

class ModuleEsrTest : public testing::TestWithParam<EsrCase> {};

TEST_P(ModuleEsrTest, AddsInSeriesDividesInParallel) {
    const EsrCase& c = GetParam();
    EXPECT_DOUBLE_EQ(cap::ModuleEsr(c.cellEsr, c.series, c.parallel), c.expected);
}

// ESR is cell ESR × series / parallel: 0.02 × 6 / 2 is 0.06. A parallel count of 0 or below gives
// 0 before any division can show.
INSTANTIATE_TEST_SUITE_P(Modules, ModuleEsrTest,
                         testing::Values(EsrCase{"window_defaults", 0.02, 1, 1, 0.02},
                                         EsrCase{"six_in_series", 0.0003, 6, 1, 0.0018},
                                         EsrCase{"two_strings", 0.02, 6, 2, 0.06},
                                         EsrCase{"no_parallel", 0.02, 1, 0, 0},
                                         EsrCase{"negative_parallel", 0.02, 1, -1, 0},
                                         EsrCase{"overflow", 1e308, 10, 1, 0}),
                         CaseName<EsrCase>);

} // namespace
