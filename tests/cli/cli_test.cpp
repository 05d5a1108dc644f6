#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

RunResult Cli(const Args& args) {
    return RunProgram(CAPCALC_CLI_PATH, args);
}

Texts FieldTexts(const std::string& out) {
    Texts texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        texts[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return texts;
}

TEST(CliPass, PrintsEveryTextFieldInCatalogueOrder) {
    const RunResult result = Cli({"pass"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "txtMc=100\ntxtMv=16\ntxtI_c=0.1\ntxtCt=40.0000000\ntxtFdv=0.9\n"
                          "txtFdi=0.1\ntxtfdt=39.9098000\ntxtLx=0.00\ntxtYear=0.0\n"
                          "txt_C=10000\ntxtV_c=400\ntxtEsr=0.02\ntxtIo=995\ntxtIx=0\n"
                          "txtTo=105\ntxtTx=70\ntxtLo=3000\ntxtSize=0\ntxtSup=0\n"
                          "txtSerQ=2.7\ntxtParQ=2.7\ntxtMEsr=0.02\n");
}

struct PassCase {
    const char* name;
    Args args; // after "pass"
    Texts expected;
};

class CliPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(CliPassTest, WritesTheResults) {
    Args args{"pass"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const RunResult result = Cli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const Texts texts = FieldTexts(result.out);
    for (const auto& [name, text] : GetParam().expected) {
        EXPECT_EQ(texts.at(name), text) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliPassTest,
    testing::Values(
        PassCase{"module_mode",
                 {"--mode", "module"},
                 {{"txtSerQ", "1"},
                  {"txtParQ", "1"},
                  {"txtMEsr", "0.02000"},
                  {"txtCt", "0.0160000"},
                  {"txtfdt", "0.0150980"}}},
        PassCase{"no_mode_runs_module_mode",
                 {"--mode=none"},
                 {{"txtSerQ", "1"}, {"txtCt", "0.0160000"}}},
        PassCase{"no_unit_keeps_the_times",
                 {"--unit", "none"},
                 {{"txtCt", "100"}, {"txtfdt", "100"}, {"txtLx", "0.00"}}},
        PassCase{"pico_farads", {"--unit", "pF"}, {{"txtCt", "0.0000400000000"}}},
        PassCase{"negative_and_empty_texts",
                 {"txtV_c=0.5", "txtI_c="},
                 {{"txtfdt", "-0.0402000"}, {"txtCt", "0.0000000"}, {"txtI_c", ""}}},
        PassCase{"negative_module_voltage",
                 {"--mode", "module", "txtMv=-16", "txtV_c=2.7"},
                 {{"txtSerQ", "5"}, {"txtParQ", "1"}}},
        PassCase{
            "pairs_after_double_dash",
            {"--unit", "F", "--", "txtIx=995", "txt_C=1"},
            {{"txtCt", "4000.0"}, {"txtfdt", "3991.0"}, {"txtLx", "33941.13"}, {"txtYear", "3.9"}}},
        PassCase{"texts_kept_as_given",
                 {"txtSup=上海=1", "txtSize= 10×20 "},
                 {{"txtSup", "上海=1"}, {"txtSize", " 10×20 "}}}),
    CaseName<PassCase>);

struct EscapeCase {
    const char* name;
    std::string text;    // given to txtSize, which the pass leaves as it is
    std::string printed; // what follows "txtSize="
};

class CliPassEscapeTest : public testing::TestWithParam<EscapeCase> {};

// Scripts read the output a line and a NAME=TEXT pair at a time.
TEST_P(CliPassEscapeTest, KeepsEveryTextOnItsOwnLine) {
    const RunResult result = Cli({"pass", "txtSize=" + GetParam().text});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\ntxtSize=" + GetParam().printed + "\n"), std::string::npos)
        << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 22) << result.out;
    EXPECT_EQ(FieldTexts(result.out).at("txtMc"), "100");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CliPassEscapeTest,
    testing::Values(EscapeCase{"line_break_forges_no_line", "a\ntxtMc=999", "a\\ntxtMc=999"},
                    EscapeCase{"carriage_return", "a\r\ntxtMc=999", "a\\r\\ntxtMc=999"},
                    EscapeCase{"tab", "10\t20", "10\\t20"},
                    EscapeCase{"backslash_doubled_to_tell_it_from_an_escape", "a\\nb", "a\\\\nb"},
                    EscapeCase{"other_texts_unchanged", "上海 =\"x\"", "上海 =\"x\""}),
    CaseName<EscapeCase>);

struct OutputCase {
    const char* name;
    Args args;
    const char* expected;
};

class CliConversionTest : public testing::TestWithParam<OutputCase> {};

TEST_P(CliConversionTest, PrintsOneResultPerLine) {
    const RunResult result = Cli(GetParam().args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, CliConversionTest,
    testing::Values(
        OutputCase{"parse_texts",
                   {"parse", "400", "-5", "1,5", "", "0.1A", "1e999"},
                   "400\n-5\n1\n0\n0.1\n1.7976931348623157e+308\n"},
        OutputCase{"parse_skips_first_double_dash", {"parse", "--", "-0.9", "--"}, "-0.9\n0\n"},
        OutputCase{"number_values",
                   {"number", "3", "-0", "1e15", "0.00001", "-2.5e-7", "+0x1p-2"},
                   "3\n0\n1E+15\n1E-05\n-2.5E-07\n0.25\n"},
        OutputCase{"fixed_values",
                   {"fixed", "#0.00", "1.005", "-0.004", "--", "-33941.1255"},
                   "1.01\n0.00\n-33941.13\n"},
        OutputCase{"fixed_after_double_dash", {"fixed", "--", "#0.0", "-0.25"}, "-0.3\n"}),
    CaseName<OutputCase>);

struct ErrorCase {
    const char* name;
    Args args;
    std::string mentions; // what the message must name
};

class CliErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrorTest, GivesOneLineOnStderrAndStatus2) {
    const RunResult result = Cli(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
    EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, CliErrorTest,
    testing::Values(
        ErrorCase{"no_subcommand", {}, "no subcommand"},
        ErrorCase{"unknown_subcommand", {"frobnicate"}, "\"frobnicate\""},
        ErrorCase{"unknown_field", {"pass", "txtFoo=1"}, "unknown field name \"txtFoo\""},
        ErrorCase{"pair_without_equals", {"pass", "txtMc"}, "NAME=TEXT"},
        ErrorCase{"unknown_unit", {"pass", "--unit", "mF"}, "unknown unit \"mF\""},
        ErrorCase{"unit_names_are_exact", {"pass", "--unit=uf"}, "unknown unit \"uf\""},
        ErrorCase{"unknown_mode", {"pass", "--mode", "modul"}, "unknown mode \"modul\""},
        ErrorCase{"option_without_value", {"pass", "--unit"}, "needs a value"},
        ErrorCase{"unknown_option", {"pass", "--verbose"}, "\"--verbose\""},
        ErrorCase{"option_after_pair", {"pass", "txtMc=1", "--mode", "cell"}, "before"},
        ErrorCase{"control_character_stays_on_one_line", {"pass", "txt\nFoo=1"}, "txt\\x0aFoo"},
        ErrorCase{"pattern_without_decimals", {"fixed", "#0.", "1"}, "malformed pattern"},
        ErrorCase{"pattern_without_hash", {"fixed", "0.00", "1"}, "malformed pattern"},
        ErrorCase{"fixed_value_with_unit", {"fixed", "#0.0", "1", "1.5V"}, "\"1.5V\""},
        ErrorCase{"fixed_without_value", {"fixed", "#0.0"}, "VALUE"},
        ErrorCase{"number_letters", {"number", "abc"}, "\"abc\" is not a number"},
        ErrorCase{"number_infinity", {"number", "inf"}, "not a finite number"},
        ErrorCase{"number_nan", {"number", "-nan"}, "not a finite number"},
        ErrorCase{"number_beyond_range", {"number", "1e999"}, "outside the double range"},
        ErrorCase{"number_trailing_blank", {"number", "1 "}, "not a number"},
        ErrorCase{"number_two_signs", {"number", "--1"}, "not a number"},
        ErrorCase{"number_comma", {"number", "1,5"}, "not a number"},
        ErrorCase{"number_without_value", {"number"}, "VALUE"},
        ErrorCase{"parse_without_text", {"parse"}, "TEXT"},
        ErrorCase{"long_value_shows_its_beginning",
                  {"number", std::string(130'000, '7') + "x"},
                  "VALUE \"" + std::string(40, '7') + "…\" is"},
        ErrorCase{"cut_counts_characters_not_bytes",
                  {"pass", "txt电" + std::string(60, 'x') + "=1"},
                  "\"txt电" + std::string(36, 'x') + "…\""},
        ErrorCase{"invalid_utf8_escaped", {"number", "\xff\xc3(1"}, "\"\\xff\\xc3(1\""},
        ErrorCase{"c1_control_escaped", {"number", "1\xc2\x9b"}, "\"1\\xc2\\x9b\""},
        ErrorCase{"quote_in_value_escaped", {"number", "1\"2"}, "\"1\\\"2\""},
        ErrorCase{"chinese_value_as_it_is", {"number", "十二"}, "\"十二\""}),
    CaseName<ErrorCase>);

// However bad the value, the message stays short enough to read.
TEST(CliErrorLength, LongValueGivesAShortMessage) {
    const RunResult result = Cli({"pass", std::string(130'000, 'y')});
    EXPECT_EQ(result.status, 2);
    EXPECT_LT(result.err.size(), 200u) << result.err.size();
}

struct UnwritableCase {
    const char* name;
    Args args;
    Output output;
};

class CliUnwritableOutputTest : public testing::TestWithParam<UnwritableCase> {};

// As the standard tools do: a message on stderr and a non-zero status, not results lost
// with status 0 or an end by SIGPIPE.
TEST_P(CliUnwritableOutputTest, SaysSoAndFails) {
#ifdef _WIN32
    GTEST_SKIP() << "needs /dev/full and POSIX pipes";
#else
    if (GetParam().output == Output::FullDevice && !std::ifstream("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const RunResult result = RunProgram(CAPCALC_CLI_PATH, GetParam().args, GetParam().output);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("cannot write standard output"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Subcommands, CliUnwritableOutputTest,
    testing::Values(UnwritableCase{"pass_full_device", {"pass"}, Output::FullDevice},
                    UnwritableCase{"pass_closed_pipe", {"pass"}, Output::ClosedPipe},
                    UnwritableCase{"number_full_device", {"number", "1", "2"}, Output::FullDevice},
                    UnwritableCase{"number_closed_pipe", {"number", "1"}, Output::ClosedPipe},
                    UnwritableCase{"parse_full_device", {"parse", "400"}, Output::FullDevice},
                    UnwritableCase{"fixed_closed_pipe", {"fixed", "#0.0", "1"}, Output::ClosedPipe},
                    UnwritableCase{"help_full_device", {"--help"}, Output::FullDevice}),
    CaseName<UnwritableCase>);

} // namespace
