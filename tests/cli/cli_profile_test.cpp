// capcalc-cli profile: steps on the command line and from a file, the hold-up analysis's
// figures for a lone power step, and one line for bad input.
#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using Keys = std::map<std::string, std::string>;

// 1 F, 4.2 V, 50 mΩ, cut-off 3.3 V.
const Args kSmallCell{"--unit", "F", "txt_C=1", "txtV_c=4.2", "txtEsr=0.05", "--to", "3.3"};

// Runs the profile command on one fixed small cell, so that a test states only its load and what
// it expects. The arguments are joined as command, cell, then the test's own options, and the
// printed result is read back as keys, as curve rows or as an error line. The cell's round values
// let the expected figures be worked out by hand, and holdup run on the same cell serves as a
// second reference.
cap::test::RunResult Cli(const std::string& command, const Args& options) {
    Args args{command};
    args.insert(args.end(), kSmallCell.begin(), kSmallCell.end());
    args.insert(args.end(), options.begin(), options.end());
    return cap::test::RunProgram(CAPCALC_CLI_PATH, args);
}

// During a burst the 50 mΩ drop 0.1 V at 2 A, so the terminal reaches 3.3 V when the inside is at
// 3.4 V. That leaves 0.8 V to spend, and 2 A for 577 µs takes 1.154 mV from 1 F: 0.8 / 0.001154 =
// 693.2, hence 693 whole bursts. The failure falls in step 1, the burst, as steps count from 1.
TEST(CliProfile, BurstsUntilTheCutoff) {
    // 1.154 mV a burst: 693 are held, the 694th ends at 3.3 V.
    const cap::test::RunResult result = Cli(
        "profile", {"--step", "577e-6,current,2", "--step", "4.038e-3,rest", "--repeat", "max"});
    // Ends the test on a failed run, since at() below throws for a key that was not printed.
    ASSERT_EQ(result.status, 0) << result.err;
    const Keys keys = cap::test::KeyValues(result.out);
    EXPECT_EQ(keys.at("steps"), "2");
    EXPECT_EQ(keys.at("rides_through"), "no");
    EXPECT_EQ(keys.at("repeats_held"), "693");
    EXPECT_EQ(keys.at("fails_at_step"), "1");
    EXPECT_EQ(keys.at("fails_why"), "voltage");
    EXPECT_EQ(keys.at("min_terminal_V"), "3.3");
    // With 0.8 F a burst takes 1.4425 mV, which alone brings the count down to about 554.
    EXPECT_LT(std::stoi(keys.at("repeats_held_eol")), 693); // 20 % less capacitance
}

// The step has to outlast the cell, so that its failure time is the hold-up time. From 4.2 V to
// 3.3 V, 1 F gives at most 3.375 J, about 1.5 s at 2 W through 90 %, far below 1e9 s. The values
// are compared as printed text, so no rounding is allowed between the two commands.
TEST(CliProfile, LonePowerStepGivesTheHoldupToEveryDigit) {
    const Args load{"--efficiency", "90"};
    Args holdup = load;
    holdup.insert(holdup.end(), {"--power", "2"});
    Args profile = load;
    profile.insert(profile.end(), {"--step", "1e9,power,2"});
    const Keys h = cap::test::KeyValues(Cli("holdup", holdup).out);
    const Keys p = cap::test::KeyValues(Cli("profile", profile).out);
    EXPECT_EQ(p.at("fails_at_s"), h.at("holdup_s"));
    EXPECT_EQ(p.at("fails_at_s_eol"), h.at("holdup_eol_s"));
    EXPECT_EQ(p.at("fails_why"), h.at("end"));
}

TEST(CliProfile, StepsFromAFileNameTheirBadLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.csv").string();
    const std::string bad = (dir / "bad.csv").string();
    std::ofstream(good) << "seconds,kind,value,value2\n577e-6,current,2,\n4.038e-3,rest,,\n";
    std::ofstream(bad) << "seconds,kind,value,value2\n1,rest,,\n2,power,lots,\n";

    const Keys fromFile =
        cap::test::KeyValues(Cli("profile", {"--steps-file", good, "--repeat", "max"}).out);
    const Keys fromArgs = cap::test::KeyValues(
        Cli("profile", {"--step", "577e-6,current,2", "--step", "4.038e-3,rest", "--repeat", "max"})
            .out);
    // Compares all the printed keys, so a file and the same steps given as options must agree in
    // every figure.
    EXPECT_EQ(fromFile, fromArgs);

    const cap::test::RunResult result = Cli("profile", {"--steps-file", bad});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("\"lots\""), std::string::npos) << result.err;
    std::filesystem::remove_all(dir);
}

TEST(CliProfile, CurveHasBothBanksAndEveryStepEnd) {
    const cap::test::RunResult result =
        Cli("profile", {"--step", "1,current,0.5", "--step", "1,rest", "--curve", "--points", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "curve,t_s,terminal_V,internal_V,current_A");
    std::map<std::string, std::vector<std::string>> rows;
    while (std::getline(lines, line)) {
        // The first column, bol or eol, picks the list; the rest of the row is kept as text,
        // starting with the time.
        rows[line.substr(0, line.find(','))].push_back(line.substr(line.find(',') + 1));
    }
    // Ends at 0, 1, 1 and 2 s, and 1 s of the three spread points falls on an end already.
    ASSERT_EQ(rows["bol"].size(), 4U);
    // Time 1 s has two rows, the end of the load and the start of the rest, so index 2 is the one
    // without current, where terminal and internal voltage are equal.
    EXPECT_EQ(rows["bol"][0], "0,4.175,4.2,0.5"); // 50 mΩ at 0.5 A
    EXPECT_EQ(rows["bol"][2], "1,3.7,3.7,0");     // 1 F lost 0.5 V, then rests
    EXPECT_EQ(rows["eol"].size(), 4U);
}

// The message is only a part of the expected line, enough to tell which check refused the input.
struct ErrorCase {
    std::string name;
    Args options;
    std::string message;
};

class CliProfileErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliProfileErrors, OneLineAndStatusTwo) {
    const cap::test::RunResult result = Cli("profile", GetParam().options);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    // Exactly one newline: neither a usage text nor a second error may follow.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

// Cases about other options carry the valid step 1,rest, so that the option under test is what
// gets refused. The load comes from the steps alone, which is why --power and --time are errors
// here, although holdup takes --power.
INSTANTIATE_TEST_SUITE_P(
    Bad, CliProfileErrors,
    testing::Values(
        ErrorCase{"no_steps", {}, "no steps"},
        ErrorCase{"zero_seconds", {"--step", "0,rest"}, "seconds must be above 0"},
        ErrorCase{"unknown_kind", {"--step", "1,zap,2"}, "\"zap\""},
        ErrorCase{"rest_with_a_value", {"--step", "1,rest,2"}, "a rest step takes 0"},
        ErrorCase{"power_missing_its_value", {"--step", "1,power"}, "a power step takes 1"},
        ErrorCase{"repeat_not_whole", {"--step", "1,rest", "--repeat", "1.5"}, "--repeat"},
        ErrorCase{"power_option", {"--step", "1,rest", "--power", "3"}, "\"--power\""},
        ErrorCase{"time_option", {"--step", "1,rest", "--time", "3"}, "\"--time\""},
        ErrorCase{"points_without_curve", {"--step", "1,rest", "--points", "5"}, "--curve"},
        ErrorCase{"missing_file", {"--steps-file", "/nonexistent/steps.csv"}, "cannot be read"}),
    cap::test::CaseName<ErrorCase>);

} // namespace
