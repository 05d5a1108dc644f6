/*
 * Runs the whole calculation pass on a table of field texts, without a window. A test puts texts
 * into the fields, chooses a unit and a mode, calls Recalculate and reads the results back as
 * texts, so parsing, formulas and formatting are checked together. Fields and calculator live for
 * one test and keep their state between passes, which several tests use to see what a later pass
 * replaces and what it leaves. A chosen unit is needed for the two times only; the module and life
 * results come without it.
 */
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using Texts = std::map<std::string, std::string>;

// Positions in the unit list, as ChooseUnit takes them.
constexpr int kF = 0;
constexpr int kUf = 1;
constexpr int kPf = 3;

// The window's fields as created: every default text, neither mode option selected.
class RecalculationTest : public testing::Test {
protected:
    // Texts are set in the order of the field names, since the map sorts them. A failed assertion
    // ends this helper only; the test that called it goes on with the remaining texts unset.
    void set(const Texts& texts) {
        for (const auto& [name, text] : texts) {
            ASSERT_TRUE(fields.hasField(name)) << name;
            fields.setText(name, text);
        }
    }
    void expectTexts(const Texts& expected) const {
        for (const auto& [name, text] : expected) {
            EXPECT_EQ(fields.text(name), text) << name;
        }
    }

    // Must stay above calculator, which is built on it and reads later changes made to it; members
    // are constructed in the order of their declaration.
    cap::TableFieldStore fields;
    cap::Calculator calculator{fields};
};

TEST_F(RecalculationTest, SingleCellModeWithDefaults) {
    calculator.ChooseUnit(kUf);
    fields.setSingleCellSelected(true);
    calculator.Recalculate();
    // Charging takes 0.01 F × 400 V / 0.1 A = 40 s, and discharging ((400 − 0.9) / 0.1 − 0.02) ×
    // 0.01 = 39.9098 s. The last three texts are the defaults: a pass in cell mode does not write
    // the module's fields.
    expectTexts({{"txtCt", "40.0000000"},
                 {"txtfdt", "39.9098000"},
                 {"txtLx", "67882.25"},
                 {"txtYear", "7.7"},
                 {"txtSerQ", "2.7"},
                 {"txtParQ", "2.7"},
                 {"txtMEsr", "0.02"}});
}

// With neither option selected, as during start-up, the pass runs in module mode.
TEST_F(RecalculationTest, ModuleModeWithDefaults) {
    calculator.ChooseUnit(kUf);
    calculator.Recalculate();
    // The times are now those of the module totals: 100 µF × 16 V / 0.1 A = 0.016 s, and ((16 −
    // 0.9) / 0.1 − 0.02) × 100 µF = 0.015098 s.
    expectTexts({{"txtSerQ", "1"},
                 {"txtParQ", "1"},
                 {"txtMEsr", "0.02000"},
                 {"txtCt", "0.0160000"},
                 {"txtfdt", "0.0150980"},
                 {"txtLx", "67882.25"},
                 {"txtYear", "7.7"}});
    // What a lookup then queries: the module's total capacitance and voltage.
    EXPECT_EQ(calculator.inputs().Cap, 100);
    EXPECT_EQ(calculator.inputs().Volt, 16);
}

TEST_F(RecalculationTest, NoUnitKeepsTheTimesAndComputesTheRest) {
    set({{"txtIx", "995"}});
    // No unit has been chosen, so both time fields keep their default "100".
    calculator.Recalculate();
    expectTexts({{"txtCt", "100"},
                 {"txtfdt", "100"},
                 {"txtSerQ", "1"},
                 {"txtParQ", "1"},
                 {"txtMEsr", "0.02000"},
                 {"txtLx", "33941.13"},
                 {"txtYear", "3.9"}});
}

TEST_F(RecalculationTest, UnitSetsTheDecimalsAndTheFactor) {
    fields.setSingleCellSelected(true);
    calculator.ChooseUnit(kPf);
    calculator.Recalculate();
    // 10000 pF is 1e-8 F, so charging takes 1e-8 × 400 / 0.1 = 0.00004 s; seven decimals, as with
    // uF, would leave a single digit of it.
    expectTexts({{"txtCt", "0.0000400000000"}, {"txtfdt", "0.0000399098000"}});

    // The same digits in farads: 10^6 times the times in uF, with one decimal.
    calculator.ChooseUnit(kF);
    // Choosing another unit does not convert the text in txt_C; the same "10000" now means farads.
    calculator.Recalculate();
    expectTexts({{"txtCt", "40000000.0"}, {"txtfdt", "39909800.0"}, {"txt_C", "10000"}});
}

// A module ESR that rounds to "0.00000" goes on as 0: the module's ideal discharge time,
// 100 µF × (16 − 0.9) V / 0.1 A; a cell ESR of 0 gives the same.
TEST_F(RecalculationTest, ModuleEsrContinuesAsShown) {
    calculator.ChooseUnit(kUf);
    // With one cell in one string the module's ESR is the cell's, and 0.000001 vanishes in five
    // decimals.
    for (const char* cellEsr : {"0.000001", "0"}) {
        set({{"txtEsr", cellEsr}});
        calculator.Recalculate();
        expectTexts({{"txtMEsr", "0.00000"}, {"txtfdt", "0.0151000"}});
    }
}

// Counts of 0 form no module: its ESR of 0 is no ideal cell, and nothing discharges.
TEST_F(RecalculationTest, NoModuleFormedGivesNoDischargeTime) {
    calculator.ChooseUnit(kUf);
    // The second round puts txtMv back to 16, because the fields keep the 0 of the first. So the
    // first has no cells in series and the second, without cell capacitance, no strings in
    // parallel.
    for (const Texts& texts : {Texts{{"txtMv", "0"}}, Texts{{"txtMv", "16"}, {"txt_C", "0"}}}) {
        set(texts);
        calculator.Recalculate();
        expectTexts({{"txtMEsr", "0.00000"}, {"txtfdt", "0.0000000"}});
    }
}

// In doubles 8.4 / 2.8 lies just above 3, and plain rounding up would ask for a fourth cell. With
// 3 in series one string is enough, 1000 × 3 / 10000 = 0.3 rounded up, and the ESR is 3 × 0.02.
TEST_F(RecalculationTest, EightPointFourVoltsFromTwoPointEightVoltCellsNeedsThree) {
    calculator.ChooseUnit(kUf);
    set({{"txtMv", "8.4"}, {"txtV_c", "2.8"}, {"txtMc", "1000"}});
    calculator.Recalculate();
    expectTexts({{"txtSerQ", "3"}, {"txtParQ", "1"}, {"txtMEsr", "0.06000"}});
}

struct LifeTextsCase {
    const char* name;
    Texts inputs; // over the defaults: Lo 3000, To 105, Tx 70, Io 995
    const char* hours;
    const char* years;
};

// Takes the fields and helpers from the fixture above and adds only the parameter, so each row
// starts from the default texts.
class LifeTextsTest : public RecalculationTest,
                      public testing::WithParamInterface<LifeTextsCase> {};

TEST_P(LifeTextsTest, WritesHoursThenYearsFromTheHoursShown) {
    set(GetParam().inputs);
    // No unit is chosen here, as the life does not depend on one.
    calculator.Recalculate();
    expectTexts({{"txtLx", GetParam().hours}, {"txtYear", GetParam().years}});
}

// The hours follow Lo × 2^((To − Tx) / 10) × 2^(1 − (Ix / Io)²). At the defaults the first two
// factors give 3000 × 2^3.5 = 33941.13; no ripple doubles that, rated ripple leaves it, and half
// the rated ripple multiplies it by 2^0.75 to 57081.94. A rated ripple of 0 gives a life of 0.
// Years are hours / 24 / 365.
INSTANTIATE_TEST_SUITE_P(
    Lives, LifeTextsTest,
    testing::Values(
        LifeTextsCase{"window_defaults_no_ripple", {}, "67882.25", "7.7"},
        LifeTextsCase{"rated_ripple", {{"txtIx", "995"}}, "33941.13", "3.9"},
        LifeTextsCase{
            "ambient_zero_degrees", {{"txtIx", "995"}, {"txtTx", "0"}}, "4344464.06", "495.9"},
        LifeTextsCase{
            "ambient_below_zero", {{"txtIx", "995"}, {"txtTx", "-10"}}, "8688928.13", "991.9"},
        LifeTextsCase{"no_rated_ripple", {{"txtIo", "0"}}, "0.00", "0.0"},
        LifeTextsCase{"half_rated_ripple", {{"txtIx", "497.5"}}, "57081.94", "6.5"},
        LifeTextsCase{
            "negative_base_life", {{"txtIx", "995"}, {"txtLo", "-3000"}}, "-33941.13", "-3.9"},
        LifeTextsCase{
            "at_rated_temperature",
            {{"txtLo", "2000"}, {"txtTo", "85"}, {"txtTx", "85"}, {"txtIo", "1"}, {"txtIx", "1"}},
            "2000.00",
            "0.2"},
        // 437.996 h would give 0.0 years; the text shows 438.00, which gives 0.1.
        LifeTextsCase{"years_from_the_rounded_hours",
                      {{"txtLo", "437.996"},
                       {"txtTo", "85"},
                       {"txtTx", "85"},
                       {"txtIo", "1"},
                       {"txtIx", "1"}},
                      "438.00",
                      "0.1"}),
    CaseName<LifeTextsCase>);

TEST_F(RecalculationTest, SwitchingToSingleCellReadsTheCellAgain) {
    calculator.ChooseUnit(kUf);
    calculator.Recalculate();
    set({{"txtMv", "32"}});
    fields.setSingleCellSelected(true);
    calculator.Recalculate();
    // The first pass left the module totals, 100 and 16, in these inputs; the second must replace
    // them with the cell's values, or the charge time below would be the module's.
    EXPECT_EQ(calculator.inputs().Cap, 10000);
    EXPECT_EQ(calculator.inputs().Volt, 400);
    EXPECT_EQ(calculator.inputs().Esr, 0.02);
    // The three module texts are still those of the first pass.
    expectTexts(
        {{"txtSerQ", "1"}, {"txtParQ", "1"}, {"txtMEsr", "0.02000"}, {"txtCt", "40.0000000"}});
}

TEST_F(RecalculationTest, SeriesCountWithoutCellVoltageGivesZeroAndThePassGoesOn) {
    calculator.ChooseUnit(kUf);
    set({{"txtV_c", ""}, {"txtIx", "995"}});
    calculator.Recalculate();
    // The empty cell voltage reads as 0, so 16 / 0 gives no count, and the parallel count and ESR
    // follow it to 0. The charge time needs only the module totals and stands.
    expectTexts({{"txtSerQ", "0"},
                 {"txtParQ", "0"},
                 {"txtMEsr", "0.00000"},
                 {"txtCt", "0.0160000"},
                 {"txtfdt", "0.0000000"},
                 {"txtLx", "33941.13"},
                 {"txtYear", "3.9"}});
}

struct ExtremeCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> texts;
};

class ExtremeInputsTest : public RecalculationTest,
                          public testing::WithParamInterface<ExtremeCase> {};

// Every result still shows a plain number in both modes; no "inf" or "nan" from arithmetic.
TEST_P(ExtremeInputsTest, EveryResultShowsANumber) {
    // Matches an optional sign, digits, an optional fraction and an optional exponent of two or
    // three digits. It has to fit the whole text, so an empty result fails as well as a word.
    const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(E[+-][0-9]{2,3})?)");
    calculator.ChooseUnit(kPf);
    // Both modes run on the same fields, module first. In cell mode the module texts checked below
    // are therefore those left by the first round.
    for (const bool singleCell : {false, true}) {
        for (const auto& [name, text] : GetParam().texts) {
            fields.setText(name, text);
        }
        fields.setSingleCellSelected(singleCell);
        calculator.Recalculate();
        for (const char* name :
             {"txtSerQ", "txtParQ", "txtMEsr", "txtCt", "txtfdt", "txtLx", "txtYear"}) {
            const std::string text = fields.text(name);
            // The message is cut to 40 characters because a huge value in fixed form can run to
            // hundreds of digits.
            EXPECT_TRUE(std::regex_match(text, number))
                << name << "=" << text.substr(0, 40) << (singleCell ? " cell" : " module");
        }
    }
}

// Each row drives an intermediate step out of range: products of 1e308 overflow, and so does
// dividing by 1e-320. A temperature of 1e5 makes the power of two infinite, which times a base
// life of 0 would be NaN. Texts of 1e999 are read as the largest double, so that row puts the
// limit into nearly every input at once.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ExtremeInputsTest,
    testing::Values(ExtremeCase{"huge_capacitances",
                                {{"txt_C", "1e308"}, {"txtMc", "1e308"}, {"txtV_c", "1e308"}}},
                    ExtremeCase{"tiny_currents",
                                {{"txtI_c", "1e-320"}, {"txtFdi", "1e-320"}, {"txtEsr", "1e10"}}},
                    ExtremeCase{"tiny_cell_values", {{"txt_C", "1e-320"}, {"txtV_c", "1e-320"}}},
                    ExtremeCase{"huge_temperature_gap", {{"txtIx", "995"}, {"txtTo", "1e5"}}},
                    ExtremeCase{"huge_base_life", {{"txtIx", "995"}, {"txtLo", "1e308"}}},
                    ExtremeCase{"infinity_times_zero",
                                {{"txtIx", "995"}, {"txtTo", "1e5"}, {"txtLo", "0"}}},
                    ExtremeCase{"beyond_double_range",
                                {{"txtMc", "1e999"},
                                 {"txtMv", "1e999"},
                                 {"txtI_c", "1e999"},
                                 {"txtFdv", "-1e999"},
                                 {"txtFdi", "1e999"},
                                 {"txt_C", "1e999"},
                                 {"txtV_c", "1e999"},
                                 {"txtEsr", "1e999"},
                                 {"txtIo", "1e999"},
                                 {"txtIx", "1e999"},
                                 {"txtTo", "1e999"},
                                 {"txtTx", "-1e999"},
                                 {"txtLo", "1e999"}}}),
    CaseName<ExtremeCase>);

} // namespace
