// The selection against a load profile: the smallest parallel count whose end-of-life bank
// rides through it, and the row's profile figures.

#include "engine/selection.h"

#include "case_name.h"
#include "selection_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

cap::LoadProfile ProfileOf(std::vector<cap::ProfileStep> steps,
                           std::optional<std::int64_t> repeat = std::nullopt) {
    cap::LoadProfile profile;
    profile.steps = std::move(steps);
    profile.repeat = repeat;
    return profile;
}

// 10 F, 0.1 Ω, one 5 V cell on a 5 V bus; at end of life 8 F and 0.2 Ω a string.
cap::SelectionRequirement SmallCellRequirement(cap::LoadProfile profile) {
    cap::SelectionRequirement requirement;
    requirement.busVoltage = 5;
    requirement.cutoffVoltage = 2.5;
    requirement.profile = std::move(profile);
    return requirement;
}

const cap::CataloguePart kSmallCell = Part("1", "10", "F", "5", "0.1");

struct RideCase {
    const char* name;
    cap::LoadProfile profile;
    std::int64_t parallel;
    double minTerminalEndOfLife; // V, by hand
    double rmsCurrent;           // A per cell of the new bank, by hand
};

class RideThroughTest : public testing::TestWithParam<RideCase> {};

// 10 A for 1 s: one aged string starts at 5 − 10·0.2 = 3 V and ends at 5 − 10/8 − 2 =
// 1.75 V, below the cut-off; two (16 F, 0.1 Ω) end at 5 − 10/16 − 1 = 3.375 V.
TEST_P(RideThroughTest, NeedsTheSmallestCountThatRidesThrough) {
    const RideCase& c = GetParam();
    const cap::SelectionResult result = SelectOne(kSmallCell, SmallCellRequirement(c.profile));
    ASSERT_EQ(result.problem, cap::SelectionProblem::None);
    ASSERT_EQ(result.rows.size(), 1U);
    const cap::SelectionRow& row = result.rows[0];
    EXPECT_EQ(row.series, 1);
    EXPECT_EQ(row.parallel, c.parallel);
    EXPECT_NEAR(*row.minTerminalEndOfLife, c.minTerminalEndOfLife, 1e-12);
    EXPECT_NEAR(*row.rmsCurrent, c.rmsCurrent, 1e-12);
    EXPECT_FALSE(row.holdupColdEndOfLife); // no constant load to hold up
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, RideThroughTest,
    testing::Values(
        RideCase{"one_string_fails_two_ride_through", ProfileOf({{1, cap::StepKind::Current, 10}}),
                 2, 3.375, 5},
        // Half the load: one string ends at 5 − 5/8 − 1 = 3.375 V.
        RideCase{"half_the_load_one_string", ProfileOf({{1, cap::StepKind::Current, 5}}), 1, 3.375,
                 5},
        // The same second in two passes of half a second, a rest between that changes nothing.
        RideCase{"repeated_halves_as_the_whole",
                 ProfileOf({{0.5, cap::StepKind::Current, 10}, {0.25, cap::StepKind::Rest}}, 2), 2,
                 3.375, 5 * std::sqrt(0.5 / 0.75)}),
    CaseName<RideCase>);

// A constant-power step alone, and a constant-current one, are the constant loads: the
// same counts as the hold-up selection for the same time.
TEST(ProfileSelection, OfOneStepCountsAsTheConstantLoad) {
    const std::vector<cap::CataloguePart> parts{LargeCellPart("1"),
                                                Part("2", "350", "F", "2.7", "0.0032"),
                                                Part("3", "10", "F", "2.7", "0.075")};
    for (const cap::SelectionLoad load : {cap::SelectionLoad::Power, cap::SelectionLoad::Current}) {
        cap::SelectionRequirement constant = BusRequirement();
        constant.load = load;
        constant.power = 5000;
        // Not 400 A: 2295 strings of part 3 end at the cut-off at 60 s exactly, which holds up
        // but does not ride through.
        constant.current = 390;
        constant.efficiencyPercent = 92;
        constant.requiredTime = 60;
        cap::SelectionRequirement stepped = constant;
        stepped.profile = ProfileOf({load == cap::SelectionLoad::Power
                                         ? cap::ProfileStep{60, cap::StepKind::Power, 5000}
                                         : cap::ProfileStep{60, cap::StepKind::Current, 390}});
        const cap::SelectionResult a = cap::SelectParts(parts, constant);
        const cap::SelectionResult b = cap::SelectParts(parts, stepped);
        ASSERT_EQ(a.rows.size(), 3U);
        ASSERT_EQ(b.rows.size(), 3U);
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            EXPECT_EQ(b.rows[i].part, a.rows[i].part);
            EXPECT_EQ(b.rows[i].series, a.rows[i].series);
            EXPECT_EQ(b.rows[i].parallel, a.rows[i].parallel) << "part " << a.rows[i].part;
        }
    }
}

TEST(ProfileSelection, RefusesABadProfileAndOneRepeatedUntilTheCutoff) {
    cap::LoadProfile untilCutoff = ProfileOf({{1, cap::StepKind::Current, 1}});
    untilCutoff.repeatUntilFailure = true;
    for (const cap::LoadProfile& profile :
         {ProfileOf({}), ProfileOf({{0, cap::StepKind::Rest}}), untilCutoff}) {
        const cap::SelectionResult result = SelectOne(kSmallCell, SmallCellRequirement(profile));
        EXPECT_EQ(result.problem, cap::SelectionProblem::Profile);
        EXPECT_TRUE(result.rows.empty());
    }
}

} // namespace
