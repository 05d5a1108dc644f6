/*
 * Checks how a capacitor bank is chosen from catalogue parts: cells in series, parallel strings,
 * life, rank, agreement between thread counts, and refusal of bad requirements. Every test takes
 * the fixture's BusRequirement(), overrides some fields, runs the selection and reads the rows and
 * counters that come back. Where a table row carries a change function, it is applied last, so it
 * wins over the values the test has set. The string count is checked by a slow recount from the
 * discharge functions, and the threaded runs are checked against a run on one thread.
 */
#include "engine/selection.h"

#include "case_name.h"
#include "selection_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using cap::HoldupEnd;

// One row of the series table. The expected count is the bus voltage over the derated cell
// voltage, rounded up with a small tolerance: 16 V over 2.7 V at 80 % is 16 / 2.16 = 7.41, so 8
// cells.
struct SeriesCase {
    const char* name;
    double bus;
    const char* ratedVoltage;
    double derating;
    std::int64_t expected;
};

class SeriesTest : public testing::TestWithParam<SeriesCase> {};

// A light load, so that one string of any part holds: the series count alone is tested.
TEST_P(SeriesTest, CountsTheCellsForTheDeratedVoltage) {
    const SeriesCase& c = GetParam();
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.busVoltage = c.bus;
    // The cut-off follows the bus because the rows go down to a 1 V bus, and a cut-off that is not
    // below the bus is refused before any part is read.
    requirement.cutoffVoltage = c.bus / 4;
    requirement.deratingPercent = c.derating;
    requirement.power = 1;
    requirement.requiredTime = 1e-3;
    const cap::SelectionResult result =
        SelectOne(Part("1", "3000", "F", c.ratedVoltage, "0.00029"), requirement);
    // An ASSERT, not an EXPECT: with no row the test must stop here, since indexing an empty
    // vector is undefined.
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0].series, c.expected);
    EXPECT_EQ(result.rows[0].parallel, 1);
}

// The two tolerance rows hold the slack of the rounding from both sides: a quotient of 1 + 0.9e-9
// still counts as 1 cell and 1 + 1.1e-9 already as 2. A noticeably wider or narrower tolerance
// fails one of them. A bus below the cell voltage still needs one whole cell, however small the
// quotient.
INSTANTIATE_TEST_SUITE_P(
    Voltages, SeriesTest,
    testing::Values(SeriesCase{"rounds_up", 16, "2.7", 100, 6},
                    SeriesCase{"exact", 5.4, "2.7", 100, 2},
                    // 8.4 / 2.8 and 16.2 / 2.7 miss 3 and 6 by a hair in doubles.
                    SeriesCase{"hair_above_whole_number", 8.4, "2.8", 100, 3},
                    SeriesCase{"hair_below_whole_number", 16.2, "2.7", 100, 6},
                    SeriesCase{"just_inside_the_tolerance", 1 + 0.9e-9, "1", 100, 1},
                    SeriesCase{"just_outside_the_tolerance", 1 + 1.1e-9, "1", 100, 2},
                    // 16 / 2.16 = 7.41 cells of 80 % of 2.7 V.
                    SeriesCase{"derated", 16, "2.7", 80, 8},
                    SeriesCase{"derated_exactly", 4.32, "2.7", 80, 2},
                    SeriesCase{"derated_by_half", 5, "2.5", 50, 4},
                    SeriesCase{"bus_below_the_cell", 2, "2.7", 100, 1},
                    SeriesCase{"bus_far_below_the_cell", 1, "450", 100, 1}),
    CaseName<SeriesCase>);

// A requirement over one part, with the end the part's end-of-life bank reaches.
struct StringsCase {
    const char* name;
    cap::CataloguePart part;
    std::function<void(cap::SelectionRequirement&)> change;
    // What stops the discharge of the aged bank at the chosen count: the cut-off voltage, the
    // maximum-power point or the current limit.
    HoldupEnd end;
};

// The end-of-life hold-up of n strings, from the discharges the analysis takes.
cap::Discharge EndOfLife(const cap::SelectionRow& row, const cap::SelectionRequirement& r,
                         std::int64_t strings) {
    const auto n = static_cast<double>(strings);
    const auto s = static_cast<double>(row.series);
    // Strings in parallel add capacitance and cells in series divide it, and the ESR goes the
    // other way. Six in series and 9 strings give 9 / 6 = 1.5 times a cell's capacitance and 6 / 9
    // of its ESR; a loss of 20 % leaves 1.2 times the capacitance. The test compares the resulting
    // time with EXPECT_EQ, so regrouping these products can break it through a different last
    // digit.
    const double capacitance = row.cellCapacitance * (1 - r.capacitanceLossPercent / 100) * n / s;
    const double esr = row.cellEsr * r.esrFactor * s / n;
    // A current load goes to the discharge as it is; the efficiency applies to a power load alone.
    if (r.load == cap::SelectionLoad::Current) {
        return cap::ConstantCurrentDischarge(capacitance, esr, r.current, r.busVoltage,
                                             r.cutoffVoltage, r.currentLimit);
    }
    // The bank must also supply what the converter loses: 5000 W at 80 % efficiency draws 5000 /
    // 0.8 = 6250 W from it.
    return cap::ConstantPowerDischarge(capacitance, esr, r.power / (r.efficiencyPercent / 100),
                                       r.busVoltage, r.cutoffVoltage, r.currentLimit);
}

bool Holds(const cap::SelectionRow& row, const cap::SelectionRequirement& r, std::int64_t strings) {
    const cap::Discharge discharge = EndOfLife(row, r, strings);
    // A discharge that ends in None counts as not holding, whatever its time says. A time exactly
    // equal to the required one is enough.
    return discharge.end != HoldupEnd::None && discharge.time >= r.requiredTime;
}

class StringsTest : public testing::TestWithParam<StringsCase> {};

// Counted up one string at a time, the first count that holds is the row's. Each row starts
// from 5000 W for 60 s, 9 strings of six large cells.
TEST_P(StringsTest, IsTheFirstCountThatHoldsUp) {
    const StringsCase& c = GetParam();
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.power = 5000;
    requirement.requiredTime = 60;
    // Runs after the 5000 W and 60 s are set, so that a row can replace either of them.
    c.change(requirement);
    const cap::SelectionResult result = SelectOne(c.part, requirement);
    ASSERT_EQ(result.rows.size(), 1U);
    const cap::SelectionRow& row = result.rows[0];
    // Starting from one string and trying every count makes the result the smallest by
    // construction, without assuming that more strings hold longer or copying the way the
    // selection searches.
    std::int64_t first = 1;
    while (!Holds(row, requirement, first)) {
        // Ends the loop when no count holds. The bound is the largest count the selection lists,
        // so every count it may return can still be reached.
        ASSERT_LT(first, 100'000);
        ++first;
    }
    EXPECT_EQ(row.parallel, first);
    EXPECT_EQ(row.cells, row.series * row.parallel);
    EXPECT_EQ(row.endEndOfLife, c.end);
    const cap::Discharge discharge = EndOfLife(row, requirement, row.parallel);
    // Exact equality on purpose: the row must carry the time of this very discharge, not one close
    // to it.
    EXPECT_EQ(row.holdupEndOfLife, discharge.time);
    // The margin is the surplus over the required time in percent: 66 s where 60 s are asked for
    // gives (66 / 60 - 1) * 100 = 10.
    EXPECT_DOUBLE_EQ(row.marginPercent, (discharge.time / requirement.requiredTime - 1) * 100);
    EXPECT_GE(row.marginPercent, 0);
    // The new bank has at least the capacitance and at most the ESR of the aged one. The two times
    // may be equal, as with a loss of 0 % and an ESR factor of 1.
    EXPECT_GE(row.holdup, row.holdupEndOfLife);
    const auto s = static_cast<double>(row.series);
    const auto n = static_cast<double>(row.parallel);
    // These three values describe the new bank, so neither the capacitance loss nor the ESR factor
    // enters here.
    EXPECT_DOUBLE_EQ(row.capacitance, row.cellCapacitance * n / s);
    EXPECT_DOUBLE_EQ(row.esr, row.cellEsr * s / n);
    EXPECT_DOUBLE_EQ(row.storedEnergy,
                     0.5 * row.capacitance * requirement.busVoltage * requirement.busVoltage);
}

// A cell weak enough to need many strings. Six of them in series come to 0.3 ohm and 1.67 F a
// string, so both the ESR and the energy weigh on the count.
cap::CataloguePart SmallCellPart() {
    return Part("2", "10", "F", "2.7", "0.05");
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, StringsTest,
    testing::Values(StringsCase{"to_the_cutoff", LargeCellPart(), [](auto&) {}, HoldupEnd::Voltage},
                    StringsCase{"through_a_converter_of_80_percent", LargeCellPart(),
                                [](auto& r) { r.efficiencyPercent = 80; }, HoldupEnd::Voltage},
                    // 20 W from the 10 F cell down to 0.1 V: the maximum-power point comes first.
                    StringsCase{"to_the_maximum_power_point", SmallCellPart(),
                                [](auto& r) {
                                    // At the maximum-power point the terminal voltage is sqrt(P *
                                    // R). With 20 W and at least 0.05 / n ohm that is 1 / sqrt(n)
                                    // V or more, above the 0.1 V cut-off for every n below 100.
                                    // The bus of 2.7 V takes a single cell in series, and the
                                    // cut-off has to come down with it to stay below the bus.
                                    r.power = 20;
                                    r.requiredTime = 20;
                                    r.busVoltage = 2.7;
                                    r.cutoffVoltage = 0.1;
                                },
                                HoldupEnd::Power},
                    // 5000 W at 500 A is a terminal 10 V, above the 8 V cut-off.
                    StringsCase{"to_the_current_limit", LargeCellPart(),
                                [](auto& r) { r.currentLimit = 500; }, HoldupEnd::Current},
                    StringsCase{"current_limit_below_the_cutoff", LargeCellPart(),
                                [](auto& r) { r.currentLimit = 1000; }, HoldupEnd::Voltage},
                    StringsCase{"derated_cells", LargeCellPart(),
                                [](auto& r) { r.deratingPercent = 80; }, HoldupEnd::Voltage},
                    StringsCase{"no_loss_at_end_of_life", SmallCellPart(),
                                [](auto& r) {
                                    // 500 W for 60 s is 30 kJ, and one string of six 10 F cells
                                    // gives up 160 J at most between 16 V and 8 V, so at least 188
                                    // strings are needed. The 5000 W of the other rows would take
                                    // ten times as many.
                                    r.power = 500;
                                    r.capacitanceLossPercent = 0;
                                    r.esrFactor = 1;
                                },
                                HoldupEnd::Voltage},
                    StringsCase{"constant_current", LargeCellPart(),
                                [](auto& r) {
                                    r.load = cap::SelectionLoad::Current;
                                    r.current = 300;
                                },
                                HoldupEnd::Voltage},
                    // 200 A through one string of 10 F cells drops 60 V: only many strings start.
                    StringsCase{"constant_current_needs_strings_to_start", SmallCellPart(),
                                [](auto& r) {
                                    // The drop is 60 V / n for new cells, so the 8 V between bus
                                    // and cut-off leave room from 8 strings on, and aged cells can
                                    // need more. The time of 1 ms is so short that starting at all
                                    // decides the count, not the stored energy.
                                    r.load = cap::SelectionLoad::Current;
                                    r.current = 200;
                                    r.requiredTime = 1e-3;
                                },
                                HoldupEnd::Voltage},
                    StringsCase{"constant_current_at_the_limit", SmallCellPart(),
                                [](auto& r) {
                                    // A current equal to the limit is allowed and the discharge
                                    // runs on to the cut-off. The row current_above_the_limit,
                                    // with 10 A against 9.5 A, is the other side of this edge.
                                    r.load = cap::SelectionLoad::Current;
                                    r.current = 20;
                                    r.currentLimit = 20;
                                },
                                HoldupEnd::Voltage}),
    CaseName<StringsCase>);

struct UnlistedCase {
    const char* name;
    std::function<void(cap::SelectionRequirement&)> change;
};

class UnlistedTest : public testing::TestWithParam<UnlistedCase> {};

TEST_P(UnlistedTest, ListsNoPartThatCannotHoldUp) {
    cap::SelectionRequirement requirement = BusRequirement();
    GetParam().change(requirement);
    const cap::SelectionResult result = SelectOne(LargeCellPart(), requirement);
    // The requirement is valid and the part was readable, which the skipped count of 0 confirms.
    // The empty list therefore comes from the hold-up alone, not from a refusal or an unreadable
    // part.
    ASSERT_EQ(result.problem, cap::SelectionProblem::None);
    EXPECT_EQ(result.skipped, 0U);
    EXPECT_EQ(result.listed, 0U);
    EXPECT_TRUE(result.rows.empty());
}

// In the first row 500 W for 1e9 s is 5e11 J. A string of six 3000 F cells gives up 48 kJ from 16
// V to 8 V, so even 100,000 strings reach no more than 4.8e9 J.
INSTANTIATE_TEST_SUITE_P(
    Requirements, UnlistedTest,
    testing::Values(
        UnlistedCase{"beyond_the_largest_count", [](auto& r) { r.requiredTime = 1e9; }},
        // 500 W at 10 A is a terminal 50 V, above the 16 V bus: the limit holds from the start.
        UnlistedCase{"current_limit_at_the_start", [](auto& r) { r.currentLimit = 10; }},
        UnlistedCase{"current_above_the_limit",
                     [](auto& r) {
                         r.load = cap::SelectionLoad::Current;
                         // Load current and limit are both those of the whole bank, so adding
                         // strings cannot bring 10 A under 9.5 A.
                         r.current = 10;
                         r.currentLimit = 9.5;
                     }}),
    CaseName<UnlistedCase>);

// 1 F cells of no ESR at 1 A from 2 V to 1 V and no loss: n strings hold for n seconds.
struct CountEdgeCase {
    const char* name;
    double requiredTime;
    std::int64_t expected; // 0: not listed
};

class CountEdgeTest : public testing::TestWithParam<CountEdgeCase> {};

TEST_P(CountEdgeTest, CountsUpToTheLargestCount) {
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.load = cap::SelectionLoad::Current;
    requirement.current = 1;
    // 2 V is below the 2.7 V of the cell, so one cell in series does and the bank has n farads.
    // The time is C * dV / I = n * (2 - 1) / 1, that is n seconds.
    requirement.busVoltage = 2;
    requirement.cutoffVoltage = 1;
    // Any loss would shorten the n seconds and shift the edges of the table. The ESR factor can
    // stay as it is, because it multiplies an ESR of zero.
    requirement.capacitanceLossPercent = 0;
    requirement.requiredTime = GetParam().requiredTime;
    const cap::SelectionResult result = SelectOne(Part("1", "1", "F", "2.7", "0"), requirement);
    if (GetParam().expected == 0) {
        EXPECT_EQ(result.listed, 0U);
        return;
    }
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_EQ(result.rows[0].parallel, GetParam().expected);
}

// The last three rows sit around the largest count: 99,999.5 s rounds up to 100,000 strings and is
// still listed, 100,000 s needs exactly that many, and 100,001 s would need one more, so the part
// drops out.
INSTANTIATE_TEST_SUITE_P(Times, CountEdgeTest,
                         testing::Values(CountEdgeCase{"one_string", 1, 1},
                                         CountEdgeCase{"a_hair_above_one_string", 1.000001, 2},
                                         CountEdgeCase{"a_thousand", 1000, 1000},
                                         CountEdgeCase{"just_below_the_largest", 99'999.5, 100'000},
                                         CountEdgeCase{"the_largest", 100'000, 100'000},
                                         CountEdgeCase{"beyond_the_largest", 100'001, 0}),
                         CaseName<CountEdgeCase>);

// The expected lives double for every 10 °C below the rated temperature and grow by the voltage
// factor for every 0.1 V below the rated voltage. From 1000 h at 65 °C, 45 °C gives 1000 * 2 * 2 =
// 4000 h and 75 °C gives 500 h.
struct LifeCase {
    const char* name;
    double bus;
    double ambient;
    double requiredLife;
    double voltageFactor;
    double expectedLife; // h; 0: not listed
};

class LifeTest : public testing::TestWithParam<LifeCase> {};

// 1000 h at 65 °C, rated 2.7 V.
TEST_P(LifeTest, KeepsThePartsThatLiveLongEnough) {
    const LifeCase& c = GetParam();
    cap::CataloguePart part = LargeCellPart();
    part.lo = "1000";
    part.to = "65";
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.busVoltage = c.bus;
    requirement.cutoffVoltage = c.bus / 2;
    // A load of 1 W for 1 s is easily held, so that the life alone decides whether the part is
    // listed.
    requirement.power = 1;
    requirement.requiredTime = 1;
    // Ambient temperature and required life go together: a requirement with one and not the other
    // is refused.
    requirement.ambientTemperature = c.ambient;
    requirement.requiredLife = c.requiredLife;
    requirement.voltageLifeFactor = c.voltageFactor;
    const cap::SelectionResult result = SelectOne(part, requirement);
    if (c.expectedLife == 0) {
        EXPECT_EQ(result.listed, 0U);
        return;
    }
    ASSERT_EQ(result.rows.size(), 1U);
    ASSERT_TRUE(result.rows[0].life.has_value());
    EXPECT_DOUBLE_EQ(*result.rows[0].life, c.expectedLife);
}

// A life equal to the required one is enough: 4000 h passes for 4000 h and fails for 4000.001 h.
INSTANTIATE_TEST_SUITE_P(
    Lives, LifeTest,
    testing::Values(LifeCase{"at_the_rated_voltage", 5.4, 45, 4000, 1.3, 4000},
                    LifeCase{"a_hair_too_short", 5.4, 45, 4000.001, 1.3, 0},
                    LifeCase{"at_the_rated_temperature", 5.4, 65, 1000, 1.3, 1000},
                    LifeCase{"hotter_than_rated", 5.4, 75, 400, 1.3, 500},
                    // 5 V over two cells: 0.2 V below 2.7 V each.
                    LifeCase{"below_the_rated_voltage", 5, 65, 1, 1.3, 1000 * 1.3 * 1.3},
                    LifeCase{"no_voltage_factor", 5, 65, 1, 1, 1000}),
    CaseName<LifeCase>);

// Nothing fits: each limit says how many parts it ruled out, and the highest derating that
// lists parts is found. 16 V over 6 cells of 2.7 V is 2.667 V each: 4000·1.3^(1/3) = 4364 h
// at 45 °C, short of 5000 h; at 98 % derating 16/(2.7·0.98) = 6.05 needs 7 cells, 2.286 V
// each and 4000·1.3^4.14 = 11860 h; at 99 % still 6 cells.
TEST(SelectionLimits, NothingFitsSaysWhyAndWhatWouldList) {
    std::vector<cap::CataloguePart> parts{LargeCellPart("1"), LargeCellPart("2"),
                                          Part("3", "1", "uF", "2.7", "0.1"), LargeCellPart("4")};
    for (cap::CataloguePart& part : parts) {
        part.lo = "1000";
        part.to = "65";
    }
    parts[0].size = "\u03a660\u00d7138";
    parts[1].size = "D60xL138";
    parts[2].lo = "1e9"; // lives long enough, but 100,000 strings of 1 µF hold no 500 W
    parts[3].lo = "";    // no life to go by
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.ambientTemperature = 45;
    requirement.requiredLife = 5000;
    // Prepared once and used for the selection and both suggestions, which all look at the same
    // parts.
    const cap::PreparedParts prepared = cap::PrepareParts(parts);
    const cap::SelectionResult result = cap::SelectParts(prepared, requirement);
    EXPECT_EQ(result.listed, 0U);
    // Each of the four parts falls under one reason: 2 for life, 1 for hold-up, 0 for the series
    // count and 1 skipped. The unknown volumes are counted beside these, so they are not part of
    // the sum.
    EXPECT_EQ(result.lifeTooShort, 2U);
    EXPECT_EQ(result.holdupNotMet, 1U);
    EXPECT_EQ(result.tooManySeries, 0U);
    EXPECT_EQ(result.skipped, 1U);
    EXPECT_EQ(result.volumeUnknown, 2U);
    const std::optional<cap::SelectionSuggestion> suggestion =
        cap::SuggestChange(prepared, requirement);
    ASSERT_TRUE(suggestion.has_value());
    EXPECT_EQ(suggestion->deratingPercent, 98);
    EXPECT_EQ(suggestion->series, 7);
    EXPECT_EQ(suggestion->listed, 2U);
    // A life that no derating reaches gets no suggestion.
    requirement.requiredLife = 1e12;
    EXPECT_FALSE(cap::SuggestChange(prepared, requirement).has_value());
}

// Without an ambient temperature the part is still listed, and its life is left empty instead of
// zero.
TEST(SelectionLife, NoLifeWithoutAnAmbientTemperature) {
    const cap::SelectionResult result = SelectOne(LargeCellPart(), BusRequirement());
    ASSERT_EQ(result.rows.size(), 1U);
    EXPECT_FALSE(result.rows[0].life.has_value());
}

// Parts that tie on cells and differ in what the rank goes by next. The big cells need
// fewer strings than the small ones, which have half the capacitance and twice the ESR.
std::vector<cap::CataloguePart> RankedParts() {
    const auto big = [](std::string capid, std::string size, std::string vipclass) {
        cap::CataloguePart part = LargeCellPart(std::move(capid));
        part.size = std::move(size);
        part.vipclass = std::move(vipclass);
        return part;
    };
    const auto small = [](std::string capid, std::string size) {
        // Half the capacitance at twice the ESR makes one small string worth half a big one. Where
        // 9 big strings are the first count that holds, the small cells need 17 or 18, that is 102
        // or 108 cells against 54.
        cap::CataloguePart part = Part(std::move(capid), "1500", "F", "2.7", "0.00058");
        part.size = std::move(size);
        return part;
    };
    return {big("7", "60x138", "2"), big("3", "60x138", "1"),  big("5", "", "1"),
            big("2", "50x100", ""),  big("10", "60x138", "1"), big("abc", "60x138", "1"),
            big("4", "60x138", ""),  small("8", "1x1"),        small("9", "")};
}

std::vector<std::string> RankedCapids(cap::SelectionSort sort, std::size_t limit) {
    const std::vector<cap::CataloguePart> parts = RankedParts();
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.power = 5000;
    requirement.requiredTime = 60;
    requirement.sort = sort;
    requirement.limit = limit;
    const cap::SelectionResult result = cap::SelectParts(parts, requirement);
    // The count of listed parts covers all that fit, even when the limit returns 3 rows or none.
    EXPECT_EQ(result.listed, parts.size());
    std::vector<std::string> capids;
    for (const cap::SelectionRow& row : result.rows) {
        // A row names its part by the index into the vector given to SelectParts, so that same
        // vector must be used to look it up.
        capids.push_back(parts[row.part].capid);
    }
    return capids;
}

// Among the big cells the smaller 50x100 comes first. At 60x138, class 1 goes before class 2 and
// an empty class last; within class 1 the capids 3 and 10 rank as numbers, ahead of abc. Capid 5
// has no size and ends the group. The small cells follow because they need more cells.
TEST(SelectionRank, FewestCellsThenVolumeClassAndCapid) {
    const std::vector<std::string> expected{"2", "3", "10", "abc", "7", "4", "5", "8", "9"};
    EXPECT_EQ(RankedCapids(cap::SelectionSort::Cells, 20), expected);
}

// The tiny 1x1 cells now lead although they need more of them. Parts without a size come last, and
// among these 5 goes before 9 for its fewer cells.
TEST(SelectionRank, SmallestVolumeThenCells) {
    const std::vector<std::string> expected{"8", "2", "3", "10", "abc", "7", "4", "5", "9"};
    EXPECT_EQ(RankedCapids(cap::SelectionSort::Volume, 20), expected);
}

TEST(SelectionRank, TheFirstRowsOfTheLimit) {
    const std::vector<std::string> expected{"2", "3", "10"};
    EXPECT_EQ(RankedCapids(cap::SelectionSort::Cells, 3), expected);
    EXPECT_TRUE(RankedCapids(cap::SelectionSort::Cells, 0).empty());
}

TEST(SelectionRank, SmallCellsNeedMoreStrings) {
    const std::vector<cap::CataloguePart> parts = RankedParts();
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.power = 5000;
    requirement.requiredTime = 60;
    const cap::SelectionResult result = cap::SelectParts(parts, requirement);
    ASSERT_EQ(result.rows.size(), parts.size());
    EXPECT_LT(result.rows.front().cells, result.rows.back().cells);
    ASSERT_TRUE(result.rows.front().volume.has_value());
    // 50 mm by 100 mm is 0.19635 L a cell.
    EXPECT_DOUBLE_EQ(*result.rows.front().volume,
                     0.19634954084936207 * static_cast<double>(result.rows.front().cells));
}

// Many parts of many kinds, from a fixed sequence of pseudo-random numbers.
std::vector<cap::CataloguePart> ManyParts(std::size_t count) {
    std::uint64_t state = 12345;
    const auto next = [&state](std::uint64_t range) {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on. The result is
        // taken from the high bits, because the low bits of such a generator repeat after short
        // periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % range;
    };
    std::vector<cap::CataloguePart> parts;
    parts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Capids are drawn from as many values as there are parts, so some repeat. The rest spans
        // 1 to 3000 F, 2.5 to 3.0 V and 0.0001 to 0.01 ohm; std::to_string writes six decimals, so
        // the smallest ESR is not rounded to zero.
        cap::CataloguePart part =
            Part(std::to_string(next(count)), std::to_string(1 + next(3000)), "F",
                 std::to_string(2.5 + 0.1 * static_cast<double>(next(6))),
                 std::to_string(1e-4 * static_cast<double>(1 + next(100))));
        part.size = std::to_string(10 + next(60)) + "x" + std::to_string(20 + next(120));
        part.vipclass = next(4) == 0 ? "" : std::to_string(next(5));
        part.approved = next(10) != 0;
        parts.push_back(std::move(part));
    }
    return parts;
}

TEST(SelectionThreads, ReadAndRankAsOneThreadDoes) {
    const std::vector<cap::CataloguePart> parts = ManyParts(30'000);
    const cap::PreparedParts readAlone = cap::PrepareParts(parts, 1);
    const cap::PreparedParts readShared = cap::PrepareParts(parts, 4);
    EXPECT_EQ(readShared.skipped, readAlone.skipped);
    ASSERT_EQ(readShared.valid.size(), readAlone.valid.size());
    for (std::size_t i = 0; i < readAlone.valid.size(); ++i) {
        // The order must match too, not just the set: the threads' shares have to be joined in the
        // order of the catalogue.
        EXPECT_EQ(readShared.valid[i].part, readAlone.valid[i].part) << i;
    }
    cap::SelectionRequirement requirement = BusRequirement();
    // No limit in effect, so the comparison below covers the whole rank and not just its head.
    requirement.limit = std::numeric_limits<std::size_t>::max();
    const cap::SelectionResult alone = cap::SelectParts(readAlone, requirement, 1);
    const cap::SelectionResult shared = cap::SelectParts(readShared, requirement, 4);
    EXPECT_EQ(shared.skipped, alone.skipped);
    EXPECT_EQ(shared.listed, alone.listed);
    // Guards against an empty success: two runs that list nothing would agree as well.
    EXPECT_GT(alone.listed, 1000U);
    ASSERT_EQ(shared.rows.size(), alone.rows.size());
    for (std::size_t i = 0; i < alone.rows.size(); ++i) {
        EXPECT_EQ(shared.rows[i].part, alone.rows[i].part) << i;
        EXPECT_EQ(shared.rows[i].cells, alone.rows[i].cells) << i;
        EXPECT_EQ(shared.rows[i].holdupEndOfLife, alone.rows[i].holdupEndOfLife) << i;
    }
}

// A few rows of many listed parts, kept on the way, on one thread and on an odd number of
// them: the first rows of the whole rank.
TEST(SelectionThreads, FewRowsAreTheFirstOfTheWholeRank) {
    const std::vector<cap::CataloguePart> parts = ManyParts(30'000);
    const cap::PreparedParts prepared = cap::PrepareParts(parts);
    cap::SelectionRequirement requirement = BusRequirement();
    requirement.limit = std::numeric_limits<std::size_t>::max();
    const cap::SelectionResult all = cap::SelectParts(prepared, requirement, 1);
    // Keeps the longest limit below, 1500, well short of the whole list, so that each run really
    // has rows to leave out.
    ASSERT_GT(all.rows.size(), 5000U);
    for (const std::size_t limit : {1, 20, 1500}) {
        for (const unsigned threads : {1U, 3U, 7U}) {
            requirement.limit = limit;
            const cap::SelectionResult few = cap::SelectParts(prepared, requirement, threads);
            EXPECT_EQ(few.listed, all.listed);
            ASSERT_EQ(few.rows.size(), limit);
            for (std::size_t i = 0; i < limit; ++i) {
                EXPECT_EQ(few.rows[i].part, all.rows[i].part)
                    << limit << " " << threads << " " << i;
            }
        }
    }
}

struct ProblemCase {
    const char* name;
    std::function<void(cap::SelectionRequirement&)> change;
    cap::SelectionProblem expected;
};

class SelectionProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(SelectionProblemTest, RefusesTheRequirement) {
    cap::SelectionRequirement requirement = BusRequirement();
    GetParam().change(requirement);
    // The check on its own and the selection must give the same answer. A refused requirement
    // stops the selection before it reads a part, hence the read count of 0.
    EXPECT_EQ(cap::CheckRequirement(requirement), GetParam().expected);
    const cap::SelectionResult result = SelectOne(LargeCellPart(), requirement);
    EXPECT_EQ(result.problem, GetParam().expected);
    if (GetParam().expected != cap::SelectionProblem::None) {
        EXPECT_EQ(result.read, 0U);
        EXPECT_TRUE(result.rows.empty());
    }
}

// Every ordered comparison with NaN is false, so a check written as "power <= 0" would let it
// pass. The rows with this value need the check to ask for what is valid, not for what is wrong.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Requirements, SelectionProblemTest,
    testing::Values(
        ProblemCase{"valid", [](auto&) {}, cap::SelectionProblem::None},
        ProblemCase{"no_power", [](auto& r) { r.power = 0; },
                    cap::SelectionProblem::PowerNotPositive},
        ProblemCase{"power_not_a_number", [](auto& r) { r.power = kNan; },
                    cap::SelectionProblem::PowerNotPositive},
        ProblemCase{"efficiency_above_100", [](auto& r) { r.efficiencyPercent = 101; },
                    cap::SelectionProblem::EfficiencyOutOfRange},
        ProblemCase{"efficiency_zero", [](auto& r) { r.efficiencyPercent = 0; },
                    cap::SelectionProblem::EfficiencyOutOfRange},
        ProblemCase{"no_current",
                    [](auto& r) {
                        r.load = cap::SelectionLoad::Current;
                        r.current = 0;
                    },
                    cap::SelectionProblem::CurrentNotPositive},
        ProblemCase{"current_load_ignores_the_power",
                    [](auto& r) {
                        // The power of 0 would be refused for a power load. Here the current is
                        // the load, so the power is not looked at.
                        r.load = cap::SelectionLoad::Current;
                        r.current = 10;
                        r.power = 0;
                    },
                    cap::SelectionProblem::None},
        ProblemCase{"no_time", [](auto& r) { r.requiredTime = 0; },
                    cap::SelectionProblem::TimeNotPositive},
        ProblemCase{"no_bus", [](auto& r) { r.busVoltage = 0; },
                    cap::SelectionProblem::BusNotPositive},
        ProblemCase{"no_cutoff", [](auto& r) { r.cutoffVoltage = 0; },
                    cap::SelectionProblem::CutoffNotPositive},
        ProblemCase{"cutoff_at_the_bus", [](auto& r) { r.cutoffVoltage = 16; },
                    cap::SelectionProblem::CutoffNotBelowBus},
        ProblemCase{"derating_zero", [](auto& r) { r.deratingPercent = 0; },
                    cap::SelectionProblem::DeratingOutOfRange},
        ProblemCase{"derating_above_100", [](auto& r) { r.deratingPercent = 100.5; },
                    cap::SelectionProblem::DeratingOutOfRange},
        ProblemCase{"current_limit_zero", [](auto& r) { r.currentLimit = 0; },
                    cap::SelectionProblem::CurrentLimitNotPositive},
        ProblemCase{"capacitance_loss_100", [](auto& r) { r.capacitanceLossPercent = 100; },
                    cap::SelectionProblem::CapacitanceLossOutOfRange},
        ProblemCase{"capacitance_loss_negative", [](auto& r) { r.capacitanceLossPercent = -1; },
                    cap::SelectionProblem::CapacitanceLossOutOfRange},
        ProblemCase{"esr_factor_below_1", [](auto& r) { r.esrFactor = 0.9; },
                    cap::SelectionProblem::EsrFactorBelowOne},
        ProblemCase{"ambient_without_life", [](auto& r) { r.ambientTemperature = 25; },
                    cap::SelectionProblem::AmbientWithoutLife},
        ProblemCase{"life_without_ambient", [](auto& r) { r.requiredLife = 1000; },
                    cap::SelectionProblem::LifeWithoutAmbient},
        ProblemCase{"life_zero",
                    [](auto& r) {
                        // Both fields are given, so the pair is complete and the answer concerns
                        // the value of the life, not a missing partner.
                        r.ambientTemperature = 25;
                        r.requiredLife = 0;
                    },
                    cap::SelectionProblem::LifeNotPositive},
        ProblemCase{"ambient_not_a_number",
                    [](auto& r) {
                        r.ambientTemperature = kNan;
                        r.requiredLife = 1000;
                    },
                    cap::SelectionProblem::AmbientNotFinite},
        ProblemCase{"ambient_below_zero",
                    [](auto& r) {
                        // The ambient temperature is in °C and has to be finite, not positive: -40
                        // is a valid one.
                        r.ambientTemperature = -40;
                        r.requiredLife = 1000;
                    },
                    cap::SelectionProblem::None},
        ProblemCase{"voltage_factor_below_1", [](auto& r) { r.voltageLifeFactor = 0.5; },
                    cap::SelectionProblem::VoltageFactorBelowOne}),
    CaseName<ProblemCase>);

} // namespace
