// What the command line prints is its analyses' result tables: for a job that asks for every
// result, each key that `life` prints and each column that `select` prints is a row of its
// table, once, in the table's order, and no row of the table is left out.

#include "cli_runner.h"
#include "local_catalogue.h"

#include "engine/life_results.h"
#include "engine/selection_results.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h> // getpid, setenv: the tests run on POSIX systems

using namespace cap;
using namespace cap::test;

namespace {

using Keys = std::vector<std::string>;

Keys PrintedKeys(const std::string& out) {
    Keys keys;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

// The table's keys for a profile of `profileRows` rows: a run of a profile row's results
// stands once for each profile row.
Keys LifeTableKeys(std::size_t profileRows) {
    Keys keys;
    const std::span<const LifeResultRow> rows = LifeResultRows();
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        if (rows[i].scope == LifeRowScope::EachProfileRow) {
            while (end < rows.size() && rows[end].scope == LifeRowScope::EachProfileRow) {
                ++end;
            }
            for (std::size_t profileRow = 0; profileRow < profileRows; ++profileRow) {
                for (std::size_t j = i; j < end; ++j) {
                    keys.push_back(LifeRowKey(rows[j], profileRow));
                }
            }
        } else {
            keys.push_back(LifeRowKey(rows[i]));
        }
        i = end;
    }
    return keys;
}

// The large cell rated 3000 h at 85 °C over two rows, the second above its 2.7 V rating and,
// with 130 A through 3.2 K/W, above its rated temperature at end of life; a load with a
// required time, and a required service life.
TEST(CliResultTables, LifePrintsEveryRowOfItsTableOnceInItsOrder) {
    const RunResult result =
        RunProgram(CAPCALC_CLI_PATH, {"life",           "--unit",     "F",
                                      "--mode",         "cell",       "txt_C=3000",
                                      "txtEsr=0.00029", "txtV_c=2.7", "txtFdv=1.35",
                                      "txtLo=3000",     "txtTo=85",   "--row",
                                      "50,65,2.5,0",    "--row",      "50,65,2.8,130",
                                      "--rth",          "3.2",        "--power",
                                      "1000",           "--time",     "4.9",
                                      "--service-life", "87600"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(PrintedKeys(result.out), LifeTableKeys(2)) << result.out;
}

TEST(CliResultTables, SelectPrintsEveryColumnOfItsTableMeantForItInItsOrder) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("capcalc-result-tables-test-" + std::to_string(::getpid()));
    const RunResult import =
        MakeLocalCatalogue(folder, "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,"
                                   "to,checked,vipclass\n"
                                   "20,Cell,Maker A,100,F,2.5,0.001,10x10,5,1000,65,1,1\n");
    ASSERT_EQ(import.status, 0) << import.err;
    // The settings of this run only: the other tests of the program read their own.
    const char* kept = std::getenv("XDG_CONFIG_HOME");
    const std::string before = kept ? kept : "";
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    const RunResult result = RunProgram(CAPCALC_CLI_PATH, {"select", "--current", "1", "--time",
                                                           "10", "--bus", "5", "--to", "2.5"});
    if (kept) {
        ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(folder);
    ASSERT_EQ(result.status, 0) << result.err;
    std::string expected;
    for (const SelectionColumn& column : SelectionColumns()) {
        if (column.inCsv) {
            expected += (expected.empty() ? "" : ",") + std::string(column.key);
        }
    }
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), expected);
}

} // namespace
