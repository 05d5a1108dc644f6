// The command line against the engine's input tables: each option of holdup, life and select
// is refused with status 2 and the message that names it and its range just beyond each bound
// of its record, and is not refused for its range on a closed bound; and each command's help
// lists every record of its table.

#include "case_name.h"
#include "cli_runner.h"
#include "local_catalogue.h"

#include "engine/holdup_inputs.h"
#include "engine/life_inputs.h"
#include "engine/number_format.h"
#include "engine/selection_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h> // getpid, setenv: the tests run on POSIX systems

namespace cap::test {
namespace {

using Args = std::vector<std::string>;

// One part, enough for select to run once its options are read.
const std::string kPartsCsv =
    "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass\n"
    "20,Cell,Maker A,100,F,2.5,0.01,10x10,5,1000,65,1,1\n";

std::filesystem::path CatalogueFolder() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("capcalc-input-ranges-test-" + std::to_string(::getpid()));
    return path;
}

// The arguments a command needs beside the option under test, which they leave out.
Args HoldupBase(std::string_view key) {
    return key == "power" ? Args{"holdup"} : Args{"holdup", "--power", "1"};
}

Args SelectBase(std::string_view key) {
    std::map<std::string, std::string> given{{"time", "10"}, {"bus", "16"}, {"to", "8"}};
    given[key == "current" ? "current" : "power"] = "10";
    given.erase(std::string(key));
    Args args{"select"};
    for (const auto& [name, value] : given) {
        args.insert(args.end(), {"--" + name, value});
    }
    return args;
}

struct BoundCase {
    std::string name;
    Args args;
    std::string option;
    std::string message; // the range's refusal
    bool refused;
};

// The value just beyond a bound, far enough to be read as another number.
double Beyond(double bound, double direction) {
    return bound + direction * 1e-9 * std::max(1.0, std::abs(bound));
}

template <class Options>
void AddBounds(std::vector<BoundCase>& cases, const std::string& command,
               const InputRecord<Options>& record, const Args& base) {
    const std::string option = "--" + std::string(record.key);
    const auto add = [&](const std::string& where, double value, bool refused) {
        Args args = base;
        args.insert(args.end(), {option, FormatNumber(value, kExactFormat)});
        std::string name = command + "_" + std::string(record.key) + "_" + where;
        std::replace(name.begin(), name.end(), '-', '_');
        cases.push_back({name, args, option, RangeMessage(option, record.range), refused});
    };
    const InputRange& range = record.range;
    if (range.lower) {
        add("on_lower", *range.lower, range.lowerOpen);
        add("below_lower", Beyond(*range.lower, -1), true);
    }
    if (range.upper) {
        add("on_upper", *range.upper, range.upperOpen);
        add("above_upper", Beyond(*range.upper, 1), true);
    }
}

std::vector<BoundCase> Bounds() {
    std::vector<BoundCase> cases;
    for (const auto& record : HoldupInputRecords()) {
        AddBounds(cases, "holdup", record, HoldupBase(record.key));
    }
    for (const auto& record : LifeInputRecords()) {
        AddBounds(cases, "life", record, Args{"life"});
    }
    for (const auto& record : SelectionOptions()) {
        AddBounds(cases, "select", record, SelectBase(record.key));
    }
    return cases;
}

class CliInputRangeTest : public testing::TestWithParam<BoundCase> {
protected:
    static void SetUpTestSuite() {
        const RunResult import = MakeLocalCatalogue(CatalogueFolder(), kPartsCsv);
        ASSERT_EQ(import.status, 0) << import.err;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(CatalogueFolder()); }
};

TEST_P(CliInputRangeTest, RefusesWhatTheRecordRefuses) {
    ::setenv("XDG_CONFIG_HOME", CatalogueFolder().c_str(), 1);
    const BoundCase& c = GetParam();
    const RunResult result = RunProgram(CAPCALC_CLI_PATH, c.args);
    const bool rangeMessage = result.err.find(c.message) != std::string::npos;
    // An efficiency at or below 1 % is refused the sooner, as a fraction meant for percent.
    const bool fraction = result.err.find(c.option + " \"") != std::string::npos &&
                          result.err.find("in percent") != std::string::npos;
    if (c.refused) {
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_TRUE(rangeMessage || fraction) << result.err;
    } else {
        EXPECT_FALSE(rangeMessage || fraction) << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CliInputRangeTest, testing::ValuesIn(Bounds()),
                         CaseName<BoundCase>);

// "  --cap-loss PCT  the capacitance lost …": the record's option and its meaning on one line.
template <class Options>
void ExpectListed(const std::string& command, std::span<const InputRecord<Options>> table) {
    const std::string help = RunProgram(CAPCALC_CLI_PATH, {command, "--help"}).out;
    for (const InputRecord<Options>& record : table) {
        const std::string start = "\n  --" + std::string(record.key) + ' ';
        const std::size_t at = help.find(start);
        ASSERT_NE(at, std::string::npos) << command << " lists no " << record.key;
        const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(record.meaning), std::string::npos) << line;
    }
}

TEST(CliInputHelp, ListsEveryRecordOfItsTables) {
    ExpectListed<HoldupOptions>("holdup", HoldupInputRecords());
    ExpectListed<HoldupOptions>("curve", HoldupInputRecords());
    ExpectListed<HoldupOptions>("life", std::span(HoldupInputRecords()).subspan(1));
    ExpectListed<LifeInputs>("life", LifeInputRecords());
    ExpectListed<SelectionRequirement>("select", SelectionOptions());
}

} // namespace
} // namespace cap::test
