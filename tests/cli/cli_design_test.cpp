// Design files on the command line: the design of a chosen selection row gives the row's
// figures in holdup and life, options beside --design override it, design save and design
// show agree, and a file that is no design is refused before anything is printed.

#include "cli_runner.h"
#include "local_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h> // getpid, setenv: the tests run on POSIX systems

using namespace cap::test;

namespace {

using Args = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// Two parts for the job of a 24 V bus, 150 W for 2 s through a 90 % converter down to 9 V:
// derated to half their rating, the 3.0 V cell goes 16 in series, the 2.7 V one 18.
const std::string kPartsCsv =
    "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass\n"
    "17,VC0100-3R0,Maker A,100,F,3.0,0.012,22x45,5,1000,65,1,1\n"
    "18,BIG-2R7,Maker B,3000,F,2.7,0.00029,60x138,5,1500,65,1,2\n";

const Args kJob{"--power", "150", "--efficiency", "90", "--time",    "2",  "--bus",  "24",
                "--to",    "9",   "--derating",   "50", "--ambient", "55", "--life", "87600"};

Values KeyValues(const std::string& text) {
    Values values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

// The CSV's rows under its header's names; the parts here hold no quoted texts.
std::vector<Values> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            fields.push_back(cell);
        }
        records.push_back(fields);
    }
    std::vector<Values> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        Values row;
        for (std::size_t i = 0; i < records[0].size() && i < records[r].size(); ++i) {
            row[records[0][i]] = records[r][i];
        }
        rows.push_back(row);
    }
    return rows;
}

class DesignCommands : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const RunResult import = MakeLocalCatalogue(folder(), kPartsCsv);
        ASSERT_EQ(import.status, 0) << import.err;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }

    static std::filesystem::path folder() {
        static const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("capcalc-design-cli-test-" + std::to_string(::getpid()));
        return path;
    }
    static std::string file(const std::string& name) { return (folder() / name).string(); }

    static RunResult run(const Args& args) {
        ::setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
        return RunProgram(CAPCALC_CLI_PATH, args);
    }
    static Values ok(const Args& args) {
        const RunResult result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return KeyValues(result.out);
    }
};

TEST_F(DesignCommands, AChosenRowsDesignGivesTheRowsFigures) {
    const RunResult listed = run([] {
        Args args{"select"};
        args.insert(args.end(), kJob.begin(), kJob.end());
        return args;
    }());
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<Values> rows = CsvRows(listed.out);
    ASSERT_EQ(rows.size(), 2U);
    for (std::size_t n = 1; n <= rows.size(); ++n) {
        const Values& row = rows[n - 1];
        SCOPED_TRACE(row.at("model"));
        const std::string design = file("row" + std::to_string(n) + ".json");
        Args choose{"select"};
        choose.insert(choose.end(), kJob.begin(), kJob.end());
        choose.insert(choose.end(), {"--choose", std::to_string(n), "--design-out", design});
        const RunResult chosen = run(choose);
        ASSERT_EQ(chosen.status, 0) << chosen.err;
        EXPECT_EQ(chosen.out, listed.out);

        const Values shown = ok({"design", "show", design});
        EXPECT_EQ(shown.at("part.model"), row.at("model"));
        EXPECT_EQ(shown.at("part.rated_V"), row.at("rated_V") == "3.0" ? "3" : row.at("rated_V"));
        EXPECT_EQ(shown.at("bank.series"), row.at("series"));
        EXPECT_EQ(shown.at("conditions.ambient_C"), "55");

        const Values holdup = ok({"holdup", "--design", design});
        EXPECT_EQ(holdup.at("holdup_s"), row.at("holdup_s"));
        EXPECT_EQ(holdup.at("holdup_eol_s"), row.at("holdup_eol_s"));
        EXPECT_EQ(holdup.at("series"), row.at("series"));
        const Values life = ok({"life", "--design", design});
        EXPECT_EQ(life.at("life_h"), row.at("life_h"));
        // The main window's cell voltage is the working voltage: the bus over the series.
        const Values pass = ok({"pass", "--design", design});
        EXPECT_EQ(pass.at("txtV_c"), n == 1 ? "1.5" : "1.3333333333333333");
        EXPECT_EQ(pass.at("txtTx"), "55");
    }
}

TEST_F(DesignCommands, OptionsBesideTheDesignOverrideIt) {
    const std::string design = file("override.json");
    Args choose{"select"};
    choose.insert(choose.end(), kJob.begin(), kJob.end());
    choose.insert(choose.end(), {"--choose", "1", "--design-out", design});
    ASSERT_EQ(run(choose).status, 0);
    EXPECT_EQ(ok({"holdup", "--design", design, "--power", "90"}).at("input_power_W"), "100");
    EXPECT_EQ(ok({"pass", "--design", design, "txtTx=20"}).at("txtTx"), "20");
    // A rating given beside it is used for the voltage factor: at its working voltage
    // 1.5 V, a cell rated 1.6 V lives 1.3 times the base, one rated 3 V 1.3^15 times.
    const Values rated = ok({"life", "--design", design, "--rated-voltage", "1.6"});
    const Values own = ok({"life", "--design", design});
    const double ratio = std::stod(own.at("life_h")) / std::stod(rated.at("life_h"));
    EXPECT_NEAR(ratio / std::pow(1.3, 14), 1, 1e-9);
    // select over the design alone lists the same rows as the options it was made from.
    const RunResult again = run({"select", "--design", design});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(CsvRows(again.out).size(), 2U);
    // The report of the design has its hold-up pages.
    const RunResult report = run({"report", "--design", design, "--out", file("design.pdf")});
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(file("design.pdf")));
    const RunResult currentLoad = run({"select", "--design", design, "--current", "5"});
    ASSERT_EQ(currentLoad.status, 0) << currentLoad.err;
    EXPECT_NE(currentLoad.out, again.out);
}

TEST_F(DesignCommands, SavedDesignShowsItsValues) {
    const std::string design = file("saved.json");
    const RunResult saved = run({"design",
                                 "save",
                                 "--out",
                                 design,
                                 "--unit",
                                 "F",
                                 "--mode",
                                 "module",
                                 "--rated-voltage",
                                 "3",
                                 "--power",
                                 "150",
                                 "--time",
                                 "2",
                                 "--bus",
                                 "24",
                                 "--to",
                                 "9",
                                 "--derating",
                                 "50",
                                 "--row",
                                 "100,40,1.5,0",
                                 "txt_C=100",
                                 "txtV_c=1.5",
                                 "txtMv=24",
                                 "txtMc=6.25",
                                 "txtSup=Maker A"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    const Values shown = ok({"design", "show", design});
    EXPECT_EQ(shown.at("format"), "capcalc-design");
    EXPECT_EQ(shown.at("part.rated_V"), "3");
    EXPECT_EQ(shown.at("part.supplier"), "Maker A");
    EXPECT_EQ(shown.at("bank.series"), "16");
    EXPECT_EQ(shown.at("bank.parallel"), "1");
    EXPECT_EQ(shown.at("conditions.derating_pct"), "50");
    EXPECT_EQ(shown.at("load.power_W"), "150");
    EXPECT_EQ(shown.at("mission.profile.1.ambient_C"), "40");
    // Saved over itself with one value changed, the rest stays.
    ASSERT_EQ(run({"design", "save", "--design", design, "--out", design, "--to", "10"}).status, 0);
    const Values changed = ok({"design", "show", design});
    EXPECT_EQ(changed.at("conditions.cutoff_V"), "10");
    EXPECT_EQ(changed.at("part.rated_V"), "3");
    EXPECT_EQ(changed.at("mission.profile.1.ambient_C"), "40");
}

// The fade is the design's: life --design takes the file's, and --fade beside it overrides.
// The row's current heats the cell more as its ESR ages, so that the fade changes the life.
TEST_F(DesignCommands, TheFadeTravelsWithTheDesign) {
    const std::string design = file("fade.json");
    const RunResult saved =
        run({"design", "save", "--out", design, "--power", "10", "--fade", "sqrt", "--rth", "3.2",
             "--row", "100,65,2.5,130", "txtEsr=0.00029", "txtV_c=2.5", "txtTo=85", "txtLo=3000"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(ok({"design", "show", design}).at("mission.fade"), "sqrt");
    const std::string own = ok({"life", "--design", design}).at("life_h");
    EXPECT_EQ(own, ok({"life", "--design", design, "--fade", "sqrt"}).at("life_h"));
    EXPECT_NE(own, ok({"life", "--design", design, "--fade", "linear"}).at("life_h"));
}

TEST_F(DesignCommands, AFileThatIsNoDesignIsRefusedWithOneLine) {
    std::ofstream(file("newer.json")) << R"({"format": "capcalc-design", "version": 9})";
    for (const Args& args :
         {Args{"holdup", "--design", file("newer.json"), "--power", "5"},
          Args{"design", "show", file("newer.json")}, Args{"life", "--design", folder().string()},
          Args{"design", "save", "--out", folder().string()},
          Args{"report", "--design", file("newer.json"), "--out", file("refused.pdf")}}) {
        const RunResult result = run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_NE(run({"design", "show", file("newer.json")}).err.find("newer capcalc"),
              std::string::npos);
}

} // namespace
