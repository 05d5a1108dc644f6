// The bank design, the load profile and the life over a design file: the part's rated voltage
// is the string's limit, each takes the design's own inputs as the same options beside a
// design without them would give them, and options beside the design override its values.
// The design command comes with the window's build, as the catalogue does.
#include "cli_runner.h"

#include "engine/design_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Args = std::vector<std::string>;

class DesignAnalyses : public testing::Test {
protected:
    void SetUp() override {
        const cap::test::RunResult saved = run({"design",
                                                "save",
                                                "--out",
                                                base(),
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
        const cap::DesignRead read = cap::ReadDesignFile(base());
        ASSERT_TRUE(read.design) << read.error;
        cap::Design design = *read.design;
        design.bankDesign.balancing = cap::BalancingKind::Active;
        for (const auto& [key, value] : kBankValues) {
            const std::span<const cap::BankInput> inputs = cap::BankInputs();
            const auto found = std::ranges::find(inputs, key, &cap::BankInput::key);
            ASSERT_NE(found, inputs.end()) << key;
            design.bankDesign.values.at(static_cast<std::size_t>(found - inputs.begin())) = value;
        }
        design.loadProfile = {{{2, cap::StepKind::Power, 150},
                               {30, cap::StepKind::Charge, 2, 40},
                               {5, cap::StepKind::Rest},
                               {1, cap::StepKind::Current, 20}},
                              3,
                              false,
                              90};
        design.mission.requiredLife = 87600;
        std::ofstream(full(), std::ios::binary) << cap::DesignToJson(design);
    }
    void TearDown() override {
        std::filesystem::remove(base());
        std::filesystem::remove(full());
    }

    static std::string path(const std::string& suffix) {
        return (std::filesystem::temp_directory_path() /
                (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 suffix))
            .string();
    }
    // The part, the bank and the load only, as design save writes them.
    static std::string base() { return path("-base.json"); }
    // The base with the bank design's inputs, the steps and a required life.
    static std::string full() { return path("-full.json"); }

    static cap::test::RunResult run(const Args& args) {
        return cap::test::RunProgram(CAPCALC_CLI_PATH, args);
    }
    static std::string out(const Args& args) {
        const cap::test::RunResult result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_FALSE(result.out.empty());
        return result.out;
    }
    // The options with the value of one replaced.
    static Args replaced(Args args, const std::string& option, const std::string& value) {
        const auto at = std::ranges::find(args, option);
        EXPECT_NE(at, args.end()) << option;
        if (at != args.end()) {
            *std::next(at) = value;
        }
        return args;
    }
    static Args with(Args args, const Args& more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    static inline const std::vector<std::pair<std::string_view, double>> kBankValues{
        {"balancing_value", 5},
        {"balancer_current", 0.1},
        {"cap_tolerance_minus", 5},
        {"cap_tolerance_plus", 10},
        {"leakage_max", 0.03},
        {"leakage_min", 0.01},
        {"surge", 2.85},
        {"standby_to", 12},
        {"charge_current", 2},
        {"charge_power", 60},
        {"charge_efficiency", 90},
        {"charge_within", 2},
        {"cold_esr_factor", 2},
        {"cold_cap_factor", 0.8}};
    // The same values as the command line's options.
    static inline const Args kBankOptions{"--balancing",
                                          "active:5",
                                          "--balancer-current",
                                          "0.1",
                                          "--cap-tolerance",
                                          "5,10",
                                          "--leakage",
                                          "0.03,0.01",
                                          "--surge",
                                          "2.85",
                                          "--standby-to",
                                          "12",
                                          "--charge-current",
                                          "2",
                                          "--charge-power",
                                          "60",
                                          "--charge-efficiency",
                                          "90",
                                          "--charge-within",
                                          "2",
                                          "--cold-esr-factor",
                                          "2",
                                          "--cold-cap-factor",
                                          "0.8"};
    static inline const Args kProfileOptions{"--step",
                                             "2,power,150",
                                             "--step",
                                             "30,charge,2,40",
                                             "--step",
                                             "5,rest",
                                             "--step",
                                             "1,current,20",
                                             "--repeat",
                                             "3",
                                             "--charge-efficiency",
                                             "90"};
};

// 16 cells of a 3.0 V part on a 24 V bus, its cell voltage derated to 1.5 V: the margin is the
// part's rating less the worst cell, not the working voltage's.
TEST_F(DesignAnalyses, BankGivesThePartsRatedVoltage) {
    const std::map<std::string, std::string> keys =
        cap::test::KeyValues(out({"bank", "--design", base(), "--cap-tolerance", "0,20"}));
    EXPECT_EQ(keys.at("series"), "16");
    const double charge = 24 / (1 + 15 / 1.2); // the smallest of 16 cells of −0/+20 %
    EXPECT_NEAR(std::stod(keys.at("cell_charge_V")), charge, 1e-12);
    EXPECT_NEAR(std::stod(keys.at("cell_margin_V")), 3 - charge, 1e-12);
    EXPECT_EQ(keys.at("over_rated"), "no");
    EXPECT_TRUE(keys.contains("ready_V")); // the design's load and required time
}

TEST_F(DesignAnalyses, BankTakesTheDesignsInputs) {
    const std::string own = out({"bank", "--design", full()});
    EXPECT_EQ(own, out(with({"bank", "--design", base()}, kBankOptions)));
    // The design's values differ from the command line's defaults, so the comparison shows.
    EXPECT_NE(own, out({"bank", "--design", base()}));
    // An option beside the design overrides its value; a charger's option needs no current
    // where the design has one.
    EXPECT_EQ(out({"bank", "--design", full(), "--cap-tolerance", "0,1", "--charge-power", "30"}),
              out(with({"bank", "--design", base()},
                       replaced(replaced(kBankOptions, "--cap-tolerance", "0,1"), "--charge-power",
                                "30"))));
}

TEST_F(DesignAnalyses, ProfileTakesTheDesignsSteps) {
    const std::string own = out({"profile", "--design", full()});
    EXPECT_EQ(own, out(with({"profile", "--design", base()}, kProfileOptions)));
    // Steps beside the design replace its steps whole; the repeat stays the design's.
    EXPECT_EQ(out({"profile", "--design", full(), "--step", "4,power,100"}),
              out({"profile", "--design", base(), "--step", "4,power,100", "--repeat", "3",
                   "--charge-efficiency", "90"}));
    EXPECT_EQ(
        out({"profile", "--design", full(), "--repeat", "max"}),
        out(with({"profile", "--design", base()},
                 {"--step", "2,power,150", "--step", "30,charge,2,40", "--step", "5,rest", "--step",
                  "1,current,20", "--repeat", "max", "--charge-efficiency", "90"})));
    // design show lists the steps under the file's keys.
    const std::string shown = out({"design", "show", full()});
    EXPECT_NE(shown.find("load_profile.steps.2.power_limit_W=40\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("bank_design.balancing=active\n"), std::string::npos) << shown;
}

TEST_F(DesignAnalyses, LifeTakesTheRequiredLife) {
    const std::string own = out({"life", "--design", full()});
    EXPECT_EQ(own, out({"life", "--design", base(), "--service-life", "87600"}));
    EXPECT_NE(own, out({"life", "--design", base()}));
    EXPECT_EQ(out({"life", "--design", full(), "--service-life", "1000"}),
              out({"life", "--design", base(), "--service-life", "1000"}));
}

} // namespace
