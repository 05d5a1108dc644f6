// capcalc-cli bank over a design file: the part's rated voltage is the string's limit. The
// design command comes with the window's build, as the catalogue does.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using Keys = std::map<std::string, std::string>;

double Number(const Keys& keys, const std::string& key) {
    return std::stod(keys.at(key));
}

// A design of 16 cells of a 3.0 V part on a 24 V bus, its cell voltage derated to 1.5 V: the
// margin is the part's rating less the worst cell, not the working voltage's.
TEST(CliBank, DesignGivesThePartsRatedVoltage) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              testing::UnitTest::GetInstance()->current_test_info()->name())
                                 .string() +
                             ".json";
    const cap::test::RunResult saved = cap::test::RunProgram(CAPCALC_CLI_PATH, {"design",
                                                                                "save",
                                                                                "--out",
                                                                                file,
                                                                                "--unit",
                                                                                "F",
                                                                                "--mode",
                                                                                "module",
                                                                                "txt_C=100",
                                                                                "txtV_c=1.5",
                                                                                "txtEsr=0.01",
                                                                                "txtMv=24",
                                                                                "txtMc=6.25",
                                                                                "--rated-voltage",
                                                                                "3",
                                                                                "--power",
                                                                                "150",
                                                                                "--time",
                                                                                "2",
                                                                                "--to",
                                                                                "9"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    const cap::test::RunResult result = cap::test::RunProgram(
        CAPCALC_CLI_PATH, {"bank", "--design", file, "--cap-tolerance", "0,20"});
    std::filesystem::remove(file);
    ASSERT_EQ(result.status, 0) << result.err;
    const Keys keys = cap::test::KeyValues(result.out);
    EXPECT_EQ(keys.at("series"), "16");
    const double charge = 24 / (1 + 15 / 1.2); // the smallest of 16 cells of −0/+20 %
    EXPECT_NEAR(Number(keys, "cell_charge_V"), charge, 1e-12);
    EXPECT_NEAR(Number(keys, "cell_margin_V"), 3 - charge, 1e-12);
    EXPECT_EQ(keys.at("over_rated"), "no");
    EXPECT_TRUE(keys.contains("ready_V")); // the design's load and required time
}

} // namespace
