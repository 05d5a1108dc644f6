// capcalc-cli select over a small local catalogue file, made by the program's own CSV import:
// the rank, the CSV's quoting, the counts on stderr, bad input and an unusable catalogue.

#include "case_name.h"
#include "cli_runner.h"
#include "local_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h> // getpid, setenv: the tests run on POSIX systems

using namespace cap;
using namespace cap::test;

namespace {

using Args = std::vector<std::string>;
using Record = std::vector<std::string>;

const std::string kHeader =
    "capid,model,supplier,cap,unit,rated_V,esr_ohm,series,parallel,cells,capacitance_F,"
    "bank_esr_ohm,holdup_s,holdup_eol_s,end_eol,margin_pct,stored_J,volume_L,life_h,"
    "cell_worst_V,holdup_cold_eol_s,min_terminal_V_eol,rms_current_A";

// Cells without ESR, so that a constant current gives C·(V1 − Vcut)/I by hand: from 5 V to
// 2.5 V at 1 A a bank of C_b farads holds for 2.5·C_b seconds. 2.5 V cells go two in series.
//   20  100 F: C_b = 50 F per string, 125 s with one string; 2 cells, 10 x 10 mm each
//   21  10 F: 5 F, 12.5 s; 2 cells, smaller: before 20 by volume among equal cells
//   22  100 F, size not known: 2 cells, after every known volume
//   23  1 F at 5 V: one in series, 2.5 s per string, 4 strings for 10 s; 4 small cells
//   24  a capacitance that is no number: skipped
//   25  not approved: never read
const std::string kPartsCsv =
    "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass\n"
    "20,\"Big, cell\",Maker A,100,F,2.5,0,10x10,5,1000,65,1,1\n"
    "21,\"Say \"\"hi\"\"\",Maker B,10,F,2.5,0,5 X 10,1,1000,65,1,2\n"
    "22,\"two\nlines\",Maker A,100,F,2.5,0,round,5,1000,65,1,3\n"
    "23,Tiny,Maker B,1000000,uF,5,0,4*5,1,1000,65,1,4\n"
    "24,Broken,Maker A,abc,F,2.5,0,10x10,1,1000,65,1,1\n"
    "25,Withdrawn,Maker A,100,F,2.5,0,1x1,1,1000,65,0,1\n";

// A settings folder whose catalogue is a local file, for the life of the test suite.
class SelectCatalogue : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const RunResult import = MakeLocalCatalogue(folder(), kPartsCsv);
        ASSERT_EQ(import.status, 0) << import.err;
    }

    // The process id keeps test runs going on at the same time apart. Within one process both
    // suites built on this class use the same path; each makes the folder anew after the other has
    // removed it.
    static std::filesystem::path folder() {
        static const std::filesystem::path path =
            std::filesystem::temp_directory_path() /
            ("capcalc-select-test-" + std::to_string(::getpid()));
        return path;
    }

    // Opening the file truncates it, so the given lines replace all earlier settings and are not
    // added to them.
    static void writeSettings(const std::string& lines) {
        std::ofstream(folder() / "capcalc" / "capcalc.ini") << "[General]\n" << lines;
    }

    // The variable is set in this process and inherited by the program, which then finds
    // capcalc/capcalc.ini below the test folder instead of the user's own settings. The arguments
    // are taken by value because the subcommand is put in front of them.
    static RunResult select(Args args) {
        ::setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
        args.insert(args.begin(), "select");
        return RunProgram(CAPCALC_CLI_PATH, args);
    }

    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }
};

// Records end in LF alone (a CR outside quotes is a fault); a quoted field may hold commas,
// doubled quotes and breaks.
std::vector<Record> ParseCsv(const std::string& text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
        } else {
            EXPECT_NE(c, '\r') << "a CR outside quotes at " << i;
            field += c;
        }
    }
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record has no LF";
    return records;
}

std::size_t Column(const std::string& name) {
    const std::vector<Record> header = ParseCsv(kHeader + "\n");
    const auto found = std::find(header[0].begin(), header[0].end(), name);
    return std::size_t(found - header[0].begin());
}

// Starts at 1 to leave out the header, and keeps the order of the output, since that order is the
// rank under test.
std::vector<std::string> Ids(const std::vector<Record>& records) {
    std::vector<std::string> ids;
    for (std::size_t i = 1; i < records.size(); ++i) {
        ids.push_back(records[i][Column("capid")]);
    }
    return ids;
}

// 1 A for 10 s from 5 V down to 2.5 V. No capacitance loss and an ESR factor of 1 switch ageing
// off, so the end-of-life figures equal those of the new bank.
const Args kCurrentLoad = {"--current", "1",   "--time",     "10", "--bus",        "5",
                           "--to",      "2.5", "--cap-loss", "0",  "--esr-factor", "1"};

// Works on a copy, so the shared constants stay as they are. The additions come last, which the
// ValueMissing case relies on: its --power then has nothing after it.
Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(SelectCatalogue, RanksByCellsThenVolumeAndCountsOnStderr) {
    const RunResult result = select(kCurrentLoad);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Record> records = ParseCsv(result.out);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(result.out.substr(0, kHeader.size() + 1), kHeader + "\n");
    EXPECT_EQ(Ids(records), (std::vector<std::string>{"21", "20", "22", "23"}));
    // Part 22's size "round" gives no volume.
    EXPECT_EQ(result.err, "capcalc-cli select: read 5 parts, skipped 1, met 4, printed 4\n"
                          "capcalc-cli select: volume unknown for 1 parts\n");
}

TEST_F(SelectCatalogue, ReadsSiPrefixesInTheOptions) {
    const Args prefixed = {"--current", "1000m", "--time",     "0.01k", "--bus",        "5",
                           "--to",      "2500m", "--cap-loss", "0",     "--esr-factor", "1"};
    const RunResult plain = select(kCurrentLoad);
    const RunResult result = select(prefixed);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, plain.out);
}

// By π/4·d²·h the banks take about 251 mm³ (23: four of 4 x 5), 393 mm³ (21: two of 5 x 10) and
// 1571 mm³ (20: two of 10 x 10). Part 22 has no known volume and goes last.
TEST_F(SelectCatalogue, SortsByVolumeFirst) {
    const RunResult result = select(With(kCurrentLoad, {"--sort", "volume"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Ids(ParseCsv(result.out)), (std::vector<std::string>{"23", "21", "20", "22"}));
}

TEST_F(SelectCatalogue, PrintsTheFirstRowsOfTheRankOnly) {
    const RunResult result = select(With(kCurrentLoad, {"--limit=2"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Ids(ParseCsv(result.out)), (std::vector<std::string>{"21", "20"}));
    EXPECT_EQ(result.err, "capcalc-cli select: read 5 parts, skipped 1, met 4, printed 2\n"
                          "capcalc-cli select: volume unknown for 1 parts\n");
}

TEST_F(SelectCatalogue, QuotesTextsWithCommasQuotesAndBreaks) {
    const RunResult result = select(kCurrentLoad);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\n20,\"Big, cell\",Maker A,100,F,2.5,"), std::string::npos);
    EXPECT_NE(result.out.find("\n21,\"Say \"\"hi\"\"\",Maker B,10,F,2.5,"), std::string::npos);
    EXPECT_NE(result.out.find("\n22,\"two\nlines\",Maker A,"), std::string::npos);
    const std::vector<Record> records = ParseCsv(result.out);
    ASSERT_EQ(records.size(), 5U);
    for (const Record& record : records) {
        EXPECT_EQ(record.size(), Column("rms_current_A") + 1);
    }
}

// The bank of part 20 by hand: 2 in series, 1 string, C_b = 50 F, R_b = 0, 125 s.
TEST_F(SelectCatalogue, WritesTheBankAsWorkedOutByHand) {
    // Naming an ambient and a life fills the life_h column. The 500 h asked for lie below the 1000
    // h of the parts, so none drops out and the rank stays that of the plain load.
    const RunResult result = select(With(kCurrentLoad, {"--ambient", "65", "--life", "500"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Record> records = ParseCsv(result.out);
    const auto row =
        std::find_if(records.begin(), records.end(), [](const Record& r) { return r[0] == "20"; });
    ASSERT_NE(row, records.end());
    // std::stod throws on an empty field, so this serves only for columns that are filled for part
    // 20.
    const auto number = [&](const char* name) { return std::stod((*row)[Column(name)]); };
    EXPECT_EQ((*row)[Column("series")], "2");
    EXPECT_EQ((*row)[Column("parallel")], "1");
    EXPECT_EQ((*row)[Column("cells")], "2");
    EXPECT_EQ((*row)[Column("esr_ohm")], "0");
    // With no ESR there is no voltage drop to end the hold-up early; it ends when the bank has
    // fallen to 2.5 V.
    EXPECT_EQ((*row)[Column("end_eol")], "voltage");
    EXPECT_DOUBLE_EQ(number("capacitance_F"), 50);
    EXPECT_DOUBLE_EQ(number("holdup_s"), 125);
    EXPECT_DOUBLE_EQ(number("holdup_eol_s"), 125);
    // 125 s against the 10 s asked for: (125/10 − 1)·100 = 1150.
    EXPECT_DOUBLE_EQ(number("margin_pct"), 1150);
    EXPECT_DOUBLE_EQ(number("stored_J"), 625); // ½·50·5²
    // Two cells of π/4·10²·10 mm³.
    EXPECT_NEAR(number("volume_L"), 2 * std::numbers::pi / 4 * 1000 * 1e-6, 1e-15);
    // At the rated temperature and at the rated voltage: the base life.
    EXPECT_DOUBLE_EQ(number("life_h"), 1000);
    // Index 3 follows from the rank 21, 20, 22, 23 after the header at 0. An unknown size must
    // leave the field empty and not print a zero.
    EXPECT_EQ(records[3][Column("volume_L")], ""); // part 22: size not known
}

TEST_F(SelectCatalogue, LeavesTheLifeEmptyWithoutAnAmbient) {
    const RunResult result = select(kCurrentLoad);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const Record& record : ParseCsv(result.out)) {
        // The header record is let through by its first field, since its life_h column holds the
        // column's name.
        EXPECT_TRUE(record[0] == "capid" || record[Column("life_h")].empty()) << record[0];
    }
}

struct NothingCase {
    const char* name;
    Args options;
    const char* err;
};

class SelectNothingTest : public SelectCatalogue,
                          public testing::WithParamInterface<NothingCase> {};

TEST_P(SelectNothingTest, PrintsTheHeaderAloneAndSaysWhy) {
    const RunResult result = select(With(kCurrentLoad, GetParam().options));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, kHeader + "\n");
    EXPECT_EQ(result.err, GetParam().err);
}

// 1000 h at the rated 65 °C and the rated voltage is short of 2000 h; at 99 % the 2.5 V cells
// go three in series, at 1.67 V each 1000·1.3^8.33 = 8900 h, and part 20 (3 cells of 100 F,
// 83 s) ranks first.
INSTANTIATE_TEST_SUITE_P(
    Limits, SelectNothingTest,
    testing::Values(
        NothingCase{"life_too_short",
                    {"--ambient", "65", "--life", "2000"},
                    "capcalc-cli select: read 5 parts, skipped 1, met 0, printed 0\n"
                    "capcalc-cli select: the required life (--life at --ambient) ruled out 4 "
                    "parts\n"
                    "capcalc-cli select: --derating 99 would list 4 parts, the first with 3 "
                    "cells in series\n"
                    "capcalc-cli select: volume unknown for 1 parts\n"},
        // A 1 A load beyond the converter's 0.5 A limit: no count of strings carries it.
        NothingCase{"holdup_not_met",
                    {"--current-limit=0.5"},
                    "capcalc-cli select: read 5 parts, skipped 1, met 0, printed 0\n"
                    "capcalc-cli select: the hold-up (--time, not even 100000 strings) ruled out "
                    "4 parts\n"
                    "capcalc-cli select: no derating down to 1 % lists parts\n"
                    "capcalc-cli select: volume unknown for 1 parts\n"},
        // A leakage spread without balancing leaves only a cell alone, and part 23's one cell
        // on 5 V is above a 4 V surge limit; two of it are unbalanced.
        NothingCase{"cells_over_their_limits",
                    {"--leakage", "1,0.5", "--surge", "4"},
                    "capcalc-cli select: read 5 parts, skipped 1, met 0, printed 0\n"
                    "capcalc-cli select: the cells' limits (--cap-tolerance, --leakage, "
                    "--balancing, --surge: no string keeps its worst cell within them) ruled "
                    "out 4 parts\n"
                    "capcalc-cli select: no derating down to 1 % lists parts\n"
                    "capcalc-cli select: volume unknown for 1 parts\n"}),
    CaseName<NothingCase>);

// A part's row: its field of that column.
struct Rows {
    std::vector<Record> records;
    std::string field(const std::string& capid, const std::string& column) const {
        for (const Record& record : records) {
            if (record[0] == capid) {
                return record[Column(column)];
            }
        }
        return "not listed";
    }
};

Rows SelectedRows(const RunResult& result) {
    EXPECT_EQ(result.status, 0) << result.err;
    return {ParseCsv(result.out)};
}

// 2.5 V cells on 5 V. −0/+20 %: two put 5/(1 + 1/1.2) = 2.727 V on the smallest, three
// 5/(1 + 2/1.2) = 1.875 V. Part 23 is a 5 V cell alone, which no spread reaches.
TEST_F(SelectCatalogue, AddsACellInSeriesForTheCapacitanceTolerance) {
    const Rows plain = SelectedRows(select(kCurrentLoad));
    const Rows spread = SelectedRows(select(With(kCurrentLoad, {"--cap-tolerance", "0,20"})));
    EXPECT_EQ(plain.field("20", "series"), "2");
    EXPECT_EQ(plain.field("20", "cell_worst_V"), "2.5");
    EXPECT_EQ(spread.field("20", "series"), "3");
    EXPECT_DOUBLE_EQ(std::stod(spread.field("20", "cell_worst_V")), 1.875);
    EXPECT_EQ(spread.field("23", "series"), "1");
    EXPECT_EQ(spread.field("23", "cell_worst_V"), "5");
}

// 0.5 to 1 mA: unbalanced strings of two are not listed; 100 Ω across each cell hold
// 2.5 + 100·½·0.0005 = 2.525 V on two, 5/3 + 100·⅔·0.0005 = 1.7 V on three.
TEST_F(SelectCatalogue, ListsAStringWithALeakageSpreadOnlyWithBalancing) {
    const Args leaking = With(kCurrentLoad, {"--leakage", "1,0.5"});
    const Rows unbalanced = SelectedRows(select(leaking));
    EXPECT_EQ(Ids(unbalanced.records), (std::vector<std::string>{"23"}));
    const Rows balanced = SelectedRows(select(With(leaking, {"--balancing=resistor:100"})));
    EXPECT_EQ(balanced.field("20", "series"), "3");
    EXPECT_DOUBLE_EQ(std::stod(balanced.field("20", "cell_worst_V")), 1.7);
}

// Part 23 at half its capacitance: 8 strings of 1 F for 10 s at 1 A from 5 V to 2.5 V.
TEST_F(SelectCatalogue, SizesTheStringsForTheColdEndOfLife) {
    const Rows cold = SelectedRows(select(With(kCurrentLoad, {"--cold-cap-factor", "0.5"})));
    EXPECT_EQ(cold.field("23", "parallel"), "8");
    EXPECT_DOUBLE_EQ(std::stod(cold.field("23", "holdup_cold_eol_s")), 10);
    EXPECT_DOUBLE_EQ(std::stod(cold.field("23", "holdup_eol_s")), 20);
}

// 1 A for 9 s in two passes of 4.5 s: part 23 needs 4 strings of 1 F, the terminal ends at
// 5 − 9/4 = 2.75 V, each cell carries 0.25 A.
TEST_F(SelectCatalogue, RanksThePartsThatRideThroughAProfile) {
    const Args profile = {"--step", "4.5,current,1", "--repeat",   "2", "--bus",        "5",
                          "--to",   "2.5",           "--cap-loss", "0", "--esr-factor", "1"};
    const Rows rows = SelectedRows(select(profile));
    EXPECT_EQ(Ids(rows.records), (std::vector<std::string>{"21", "20", "22", "23"}));
    EXPECT_EQ(rows.field("23", "parallel"), "4");
    EXPECT_DOUBLE_EQ(std::stod(rows.field("23", "min_terminal_V_eol")), 2.75);
    EXPECT_DOUBLE_EQ(std::stod(rows.field("23", "rms_current_A")), 0.25);
    EXPECT_EQ(rows.field("23", "holdup_eol_s"), "");
    const std::filesystem::path file = folder() / "steps.csv";
    std::ofstream(file) << "seconds,kind,value,value2\n4.5,current,1,\n";
    const Args fromFile =
        With({"--steps-file", file.string()}, Args(profile.begin() + 2, profile.end()));
    EXPECT_EQ(select(fromFile).out, select(profile).out);
    // 5 W from 5 V draw at least 1 A, beyond a 0.1 A limit: no count rides through.
    const RunResult limited = select(With({"--step", "1,power,5", "--current-limit", "0.1"},
                                          Args(profile.begin() + 4, profile.end())));
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_NE(limited.err.find("the profile (--step, not even 100000 strings ride through) "
                               "ruled out 4 parts"),
              std::string::npos)
        << limited.err;
}

struct BadSelectCase {
    const char* name;
    Args args;
    const char* message; // the start of the one line on stderr, after "capcalc-cli select: "
};

// Built on SelectCatalogue so that the settings and the catalogue are in order and the arguments
// are the only thing that can be refused.
class SelectBadInputTest : public SelectCatalogue,
                           public testing::WithParamInterface<BadSelectCase> {};

// Standard error is compared whole, so the message has to be the complete text after the prefix,
// and a usage text or second line would fail the case. Standard output must stay empty, without
// even the header.
TEST_P(SelectBadInputTest, GivesOneLineOnStderrAndStatus2) {
    const RunResult result = select(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("capcalc-cli select: ") + GetParam().message + "\n");
}

// Complete but for the load, so that each case can add its own. Used alone it is the NoLoad case.
const Args kTimeAndVoltages = {"--time", "10", "--bus", "16", "--to", "8"};

INSTANTIATE_TEST_SUITE_P(
    Errors, SelectBadInputTest,
    testing::Values(
        BadSelectCase{"NoLoad", kTimeAndVoltages, "a load is required: --power W or --current A"},
        BadSelectCase{"BothLoads", With(kTimeAndVoltages, {"--power", "5", "--current", "1"}),
                      "--power and --current exclude each other"},
        BadSelectCase{"PowerZero", With(kTimeAndVoltages, {"--power", "0"}),
                      "--power must be above 0"},
        BadSelectCase{"CutoffAtBus",
                      {"--power", "5", "--time", "10", "--bus", "8", "--to", "8"},
                      "--to must be below --bus"},
        BadSelectCase{"DeratingAbove100",
                      With(kTimeAndVoltages, {"--power", "5", "--derating", "120"}),
                      "--derating must be above 0 and at most 100"},
        BadSelectCase{"AmbientWithoutLife",
                      With(kTimeAndVoltages, {"--power", "5", "--ambient", "40"}),
                      "--ambient needs --life"},
        BadSelectCase{"LifeWithoutAmbient",
                      With(kTimeAndVoltages, {"--power", "5", "--life", "40"}),
                      "--life needs --ambient"},
        BadSelectCase{"TimeNotANumber",
                      {"--power", "5", "--time", "ten", "--bus", "16", "--to", "8"},
                      "--time \"ten\" is not a number"},
        BadSelectCase{"BusMissing",
                      {"--power", "5", "--time", "10", "--to", "8"},
                      "option \"--bus\" is required"},
        BadSelectCase{"FadeOfAnUnknownWord",
                      With(kTimeAndVoltages, {"--power", "5", "--fade", "log"}),
                      "--fade \"log\" is not linear or sqrt"},
        BadSelectCase{"UnknownOption", With(kTimeAndVoltages, {"--power", "5", "--colour", "red"}),
                      "unknown option \"--colour\""},
        BadSelectCase{"OptionTwice", With(kTimeAndVoltages, {"--power", "5", "--power", "6"}),
                      "option \"--power\" is given twice"},
        BadSelectCase{"EfficiencyWithCurrent",
                      With(kTimeAndVoltages, {"--current", "1", "--efficiency", "90"}),
                      "--efficiency applies to a --power load only"},
        BadSelectCase{"LimitZero", With(kTimeAndVoltages, {"--power", "5", "--limit", "0"}),
                      "--limit \"0\" is not a whole number from 1 to 1000000000"},
        BadSelectCase{"SortUnknown", With(kTimeAndVoltages, {"--power", "5", "--sort", "size"}),
                      "--sort \"size\" is not cells or volume"},
        BadSelectCase{"EfficiencyAsAFraction",
                      With(kTimeAndVoltages, {"--power", "5", "--efficiency", "0.9"}),
                      "--efficiency \"0.9\" is at or below 1 %; efficiencies are in percent: 90 "
                      "for 90 %"},
        BadSelectCase{"PrefixAfterAnExponent", With(kTimeAndVoltages, {"--power", "1e3k"}),
                      "--power \"1e3k\" is not a number"},
        BadSelectCase{"ValueMissing", With(kTimeAndVoltages, {"--power"}),
                      "option \"--power\" needs a value"},
        BadSelectCase{"ToleranceOfAHundred",
                      With(kTimeAndVoltages, {"--power", "5", "--cap-tolerance", "100,0"}),
                      "--cap-tolerance must be at least 0 and below 100 on either side"},
        BadSelectCase{"LeakageMinAboveMax",
                      With(kTimeAndVoltages, {"--power", "5", "--leakage", "1,2"}),
                      "--leakage MAX_MA,MIN_MA: the minimum is above the maximum"},
        BadSelectCase{"BalancingUnknown",
                      With(kTimeAndVoltages, {"--power", "5", "--balancing", "magic"}),
                      "--balancing \"magic\" is not one of none, resistor:OHM, active:MV"},
        BadSelectCase{"ColdFactorZero",
                      With(kTimeAndVoltages, {"--power", "5", "--cold-esr-factor", "0"}),
                      "--cold-esr-factor and --cold-cap-factor must be above 0"},
        BadSelectCase{"ChargerOfTheBankDesign",
                      With(kTimeAndVoltages, {"--power", "5", "--charge-current", "1"}),
                      "unknown option \"--charge-current\""},
        BadSelectCase{"ProfileWithAPower",
                      {"--step", "1,rest", "--power", "5", "--bus", "16", "--to", "8"},
                      "--power does not apply with a profile: its steps are the load"},
        BadSelectCase{"ProfileWithATime",
                      {"--step", "1,rest", "--time", "5", "--bus", "16", "--to", "8"},
                      "--time does not apply with a profile: its steps are the load"},
        BadSelectCase{"ProfileStepOfNoTime",
                      {"--step", "0,rest", "--bus", "16", "--to", "8"},
                      "a step's seconds must be above 0"},
        BadSelectCase{"ProfileRepeatedUntilTheCutoff",
                      {"--step", "1,rest", "--repeat", "max", "--bus", "16", "--to", "8"},
                      "select takes --repeat N: a profile repeated until the cut-off fails at "
                      "last"},
        BadSelectCase{"ProfileCurve",
                      {"--step", "1,rest", "--curve", "--bus", "16", "--to", "8"},
                      "unknown option \"--curve\""},
        BadSelectCase{"ProfileWithoutTheBus",
                      {"--step", "1,rest", "--to", "8"},
                      "option \"--bus\" is required"}),
    CaseName<BadSelectCase>);

// Status 1 sets this apart from the 2 for bad arguments: the command line is in order and the
// catalogue is not.
TEST_F(SelectCatalogue, GivesTheLookupsMessageForAnUnusableCatalogue) {
    writeSettings("CatalogueFile=missing.sqlite\n");
    const RunResult result = select(kCurrentLoad);
    // The settings file is shared by the whole suite, so it is put back as soon as the program has
    // run, before any check.
    writeSettings("CatalogueFile=parts.sqlite\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The settings name the file without a folder, and the message must give its full path beside
    // capcalc.ini.
    EXPECT_NE(result.err.find((folder() / "capcalc" / "missing.sqlite").string()),
              std::string::npos)
        << result.err;
    // Exactly one line break, so the message takes a single line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

} // namespace
