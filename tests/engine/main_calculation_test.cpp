// The main calculation's typed core: each later step reads the earlier results as their
// fields show them, and the steps that have no inputs give no results.

#include "engine/main_calculation.h"
#include "engine/table_field_store.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

using namespace cap;
using namespace cap::test;

namespace {

const CapUnit* Microfarads() {
    return FindUnit("uF");
}

// The window's default numbers in module mode with microfarads.
MainInputs WindowDefaults() {
    MainInputs in;
    in.unit = Microfarads();
    in.cellCapacitance = 10000;
    in.cellVoltage = 400;
    in.cellEsr = 0.02;
    in.moduleCapacitance = 100;
    in.moduleVoltage = 16;
    in.chargeCurrent = 0.1;
    in.minimumVoltage = 0.9;
    in.dischargeCurrent = 0.1;
    in.ratedRipple = 995;
    in.actualRipple = 0;
    in.ratedTemperature = 105;
    in.ambientTemperature = 70;
    in.baseLife = 3000;
    return in;
}

struct CoreCase {
    std::string name;
    std::function<void(MainInputs&)> change;
    bool times;
    std::optional<double> workingEsr;
    std::optional<double> charge;
    std::optional<double> discharge;
    std::optional<double> years;
};

void PrintTo(const CoreCase& c, std::ostream* os) {
    *os << c.name;
}

class MainCalculationTest : public testing::TestWithParam<CoreCase> {};

TEST_P(MainCalculationTest, Results) {
    const CoreCase& c = GetParam();
    MainInputs in = WindowDefaults();
    c.change(in);
    const MainResults out = CalculateMain(in);
    ASSERT_EQ(out.times.has_value(), c.times);
    if (c.workingEsr) {
        EXPECT_DOUBLE_EQ(out.working.Esr, *c.workingEsr);
    }
    if (c.charge) {
        EXPECT_DOUBLE_EQ(out.times->charge, *c.charge);
    }
    if (c.discharge) {
        EXPECT_DOUBLE_EQ(out.times->discharge, *c.discharge);
    }
    if (c.years) {
        EXPECT_DOUBLE_EQ(out.lifeYears, *c.years);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MainCalculationTest,
    testing::Values(
        // 2 cells of 1.2 µΩ in one string: 2.4 µΩ shows as 0.00000, and the discharge time
        // is that of an ideal module, (5.4 − 0.9) / 0.1 · 5000 µF.
        CoreCase{"ModuleEsrAsShown",
                 [](MainInputs& in) {
                     in.cellEsr = 0.0000012;
                     in.cellVoltage = 2.7;
                     in.moduleVoltage = 5.4;
                     in.moduleCapacitance = 5000;
                 },
                 true, 0.0, std::nullopt, 0.225, std::nullopt},
        // The life of 67882.2509… h shows as 67882.25 h; the years are those of the hours
        // shown.
        CoreCase{"YearsFromHoursAsShown", [](MainInputs&) {}, true, std::nullopt, std::nullopt,
                 std::nullopt, 67882.25 / 24 / 365},
        // A cell voltage of 0 forms no module (0 in series, 0 strings): nothing discharges,
        // while the charge time of the module totals stands, 100 µF · 16 V / 0.1 A.
        CoreCase{"NoModuleFormed", [](MainInputs& in) { in.cellVoltage = 0; }, true, 0.0, 0.016,
                 0.0, std::nullopt},
        // In cell mode the module's counts play no part: the cell discharges by the formula,
        // ((400 − 0.9) / 0.1 − 0.02) · 0.01 F.
        CoreCase{"CellModeIgnoresModule",
                 [](MainInputs& in) {
                     in.singleCell = true;
                     in.moduleVoltage = 0;
                 },
                 true, 0.02, 40.0, (3991 - 0.02) * 0.01, std::nullopt},
        // Without a unit there are no times, and the life is still worked out.
        CoreCase{"NoUnitNoTimes", [](MainInputs& in) { in.unit = nullptr; }, false, std::nullopt,
                 std::nullopt, std::nullopt, 67882.25 / 24 / 365}),
    CaseName<CoreCase>);

// The results go to their fields in the fields' own forms, and a step without results leaves
// its fields alone.
TEST(MainResultsWrite, WritesOnlyWhatWasWorkedOut) {
    MainInputs in = WindowDefaults();
    in.singleCell = true;
    in.unit = nullptr;
    TableFieldStore fields;
    WriteMainResults(CalculateMain(in), fields);
    EXPECT_EQ(fields.text(FieldId::LifeHours), "67882.25");
    EXPECT_EQ(fields.text(FieldId::LifeYears), "7.7");
    for (const FieldId untouched :
         {FieldId::ChargeTime, FieldId::DischargeTime, FieldId::SeriesCount, FieldId::ParallelCount,
          FieldId::ModuleEsr}) {
        EXPECT_EQ(fields.text(untouched), RowOf(untouched).defaultText) << RowOf(untouched).name;
    }
}

} // namespace
