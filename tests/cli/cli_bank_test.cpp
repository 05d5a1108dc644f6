// capcalc-cli bank: the keys of the options given, "none" where there is no answer, and one
// line for bad input.
#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using Keys = std::map<std::string, std::string>;

// Six 10 F, 2.7 V, 10 mΩ cells in one string on 16 V.
const Args kSixCells{"bank",     "--unit",     "F",           "--mode",   "module",
                     "txt_C=10", "txtV_c=2.7", "txtEsr=0.01", "txtMv=16", "txtMc=1.66"};

// Appends the options to a copy of the valid six-cell arguments and runs the program, so each test
// states only what it adds and a refusal comes from the added options.
cap::test::RunResult Bank(const Args& options) {
    Args args = kSixCells;
    args.insert(args.end(), options.begin(), options.end());
    return cap::test::RunProgram(CAPCALC_CLI_PATH, args);
}

// Fails loudly instead of giving a default: at() throws on a missing key and stod() throws on text
// such as "none", which ends the test as a failure.
double Number(const Keys& keys, const std::string& key) {
    return std::stod(keys.at(key));
}

TEST(CliBank, WorstCellOfASpreadString) {
    const cap::test::RunResult result = Bank({"--cap-tolerance", "0,20", "--leakage", "13,7",
                                              "--balancing", "resistor:50", "--surge", "2.85"});
    // Stops the test here on failure, showing the program's error text, before the lookups below
    // would throw on absent keys.
    ASSERT_EQ(result.status, 0) << result.err;
    const Keys keys = cap::test::KeyValues(result.out);
    EXPECT_EQ(keys.at("series"), "6");
    EXPECT_NEAR(Number(keys, "cell_charge_V"), 3.0968, 5e-5);           // 16/(1 + 5/1.2)
    EXPECT_NEAR(Number(keys, "cell_steady_V"), 16.0 / 6 + 0.25, 1e-12); // + 50·5/6·6 mA
    // The charge voltage of about 3.097 V exceeds both the 2.7 V rating and the 2.85 V surge limit
    // given above.
    EXPECT_EQ(keys.at("over_rated"), "yes");
    EXPECT_EQ(keys.at("over_surge"), "yes");
    // Six cells rated 2.7 V hold 16.2 V, 0.2 V more than the bus. Five times the 6 mA leakage
    // spread (13 less 7) may use up that room, giving about 6.67 Ω.
    EXPECT_NEAR(Number(keys, "balancing_resistor_max_ohm"), 0.2 / (5 * 0.006), 1e-9);
    EXPECT_NEAR(Number(keys, "balancing_loss_W"), 16.0 * 16 / (6 * 50), 1e-12);
    // Options not given leave their keys out.
    for (const char* key : {"standby_s", "charge_s", "ready_V", "holdup_cold_s"}) {
        EXPECT_FALSE(keys.contains(key)) << key;
    }
}

// An equal share of 16 V is 2.667 V, below the 2.7 V rating, yet the verdict must still be "yes"
// because unequal leakage without balancing leaves the steady voltage unbounded.
TEST(CliBank, WithoutBalancingTheSteadyVoltageHasNoBound) {
    const cap::test::RunResult result = Bank({"--leakage", "13,7"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Keys keys = cap::test::KeyValues(result.out);
    EXPECT_EQ(keys.at("cell_steady_V"), "none");
    EXPECT_EQ(keys.at("cell_worst_V"), "none");
    EXPECT_EQ(keys.at("over_rated"), "yes");
}

TEST(CliBank, StandbyChargeReadyAndColdCorner) {
    const cap::test::RunResult result =
        Bank({"--standby-to", "8", "--balancing", "resistor:1000", "--charge-current", "2",
              "--charge-power", "20", "--power", "20", "--to", "6", "--time", "2",
              "--cold-esr-factor", "2.5", "--cold-cap-factor", "0.9"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Keys keys = cap::test::KeyValues(result.out);
    // Per cell 10 F on 1 kΩ from 16/6 V to 8/6 V: R·C·ln 2.
    EXPECT_NEAR(Number(keys, "standby_s"), 10000 * 0.6931471805599453, 1e-6);
    EXPECT_NEAR(Number(keys, "standby_h"), Number(keys, "standby_s") / 3600, 1e-9);
    // The constant-current, constant-power and constant-voltage phases must add up to the total
    // charge time.
    const double phases =
        Number(keys, "charge_cc_s") + Number(keys, "charge_cp_s") + Number(keys, "charge_cv_s");
    EXPECT_NEAR(Number(keys, "charge_s"), phases, 1e-12);
    EXPECT_GT(Number(keys, "charge_cp_s"), 0); // 20 W binds at 10 V of the 16
    // Roughly, without losses, 20 W for 2 s takes 40 J, which 1.67 F gives from about 9.2 V down
    // to 6 V, so the bank is ready well before 16 V.
    EXPECT_LT(Number(keys, "ready_V"), 16);
    EXPECT_LT(Number(keys, "ready_s"), Number(keys, "charge_s"));
    EXPECT_LT(Number(keys, "holdup_cold_eol_s"), Number(keys, "holdup_cold_s"));
    EXPECT_EQ(keys.at("end_cold_eol"), "voltage");
}

// From 16 V down to 6 V the string gives up roughly 183 J, far short of the 20 kJ that 20 W needs
// over 1000 s.
TEST(CliBank, ReadyIsNoneWhereTheBusVoltageCannotHoldTheTime) {
    const cap::test::RunResult result = Bank({"--power", "20", "--to", "6", "--time", "1000"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(cap::test::KeyValues(result.out).at("ready_V"), "none");
}

// One refused command line; message is a fragment that must occur in the error output, not the
// whole text.
struct ErrorCase {
    std::string name;
    Args options;
    std::string message;
};

class CliBankErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliBankErrors, OneLineAndStatusTwo) {
    const cap::test::RunResult result = Bank(GetParam().options);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // Exactly one newline is allowed, so a usage text or a second message after the error would
    // fail the case.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// The cases cover malformed values, values out of range (standby to 20 V from a 16 V bus), a
// repeated option, and options given without the one they depend on.
INSTANTIATE_TEST_SUITE_P(
    Bad, CliBankErrors,
    testing::Values(ErrorCase{"tolerance_100", {"--cap-tolerance", "100,0"}, "--cap-tolerance"},
                    ErrorCase{"tolerance_one_number", {"--cap-tolerance", "5"}, "two numbers"},
                    ErrorCase{"leakage_not_a_number", {"--leakage", "1mA"}, "is not a number"},
                    ErrorCase{"balancing_kind", {"--balancing", "passive:5"}, "none, resistor:OHM"},
                    ErrorCase{"standby_above_start", {"--standby-to", "20"}, "--standby-to"},
                    ErrorCase{"charger_option_alone", {"--charge-power", "5"}, "--charge-current"},
                    ErrorCase{"option_twice", {"--surge", "3", "--surge", "3"}, "twice"},
                    ErrorCase{"time_without_power", {"--time", "2"}, "--power"}),
    cap::test::CaseName<ErrorCase>);

} // namespace
