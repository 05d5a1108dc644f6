#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using Args = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

// The short form for tests that read the output; the unwritable-output test calls RunProgram
// itself because it has to choose where standard output leads.
RunResult Cli(const Args& args) {
    return RunProgram(CAPCALC_CLI_PATH, args);
}

// Cuts a line at its first '=', so a text may hold more of them: "txtSup=上海=1" gives the key
// txtSup and the text "上海=1". A line without '=' becomes a key with an empty text, and of two
// lines with the same key the later one wins. The map sorts its keys, so tests of the printed
// order use the raw output or Keys.
Texts FieldTexts(const std::string& out) {
    Texts texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        texts[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
    }
    return texts;
}

// Compares the whole output as one string, so a changed order, a different number of decimals or a
// missing last line break fails. The figures follow from the defaults: 10000 µF charged to 400 V
// at 0.1 A takes 0.01 × 400 / 0.1 = 40 s, and the fall to 0.9 V, with 0.002 V lost in the ESR,
// takes 0.01 × 399.098 / 0.1 = 39.9098 s.
TEST(CliPass, PrintsEveryTextFieldInCatalogueOrder) {
    const RunResult result = Cli({"pass"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "txtMc=100\ntxtMv=16\ntxtI_c=0.1\ntxtCt=40.0000000\ntxtFdv=0.9\n"
                          "txtFdi=0.1\ntxtfdt=39.9098000\ntxtLx=67882.25\ntxtYear=7.7\n"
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
    // A failed run ends the test here with its stderr as the message, since at() below throws for
    // a field that was not printed.
    ASSERT_EQ(result.status, 0) << result.err;
    const Texts texts = FieldTexts(result.out);
    for (const auto& [name, text] : GetParam().expected) {
        EXPECT_EQ(texts.at(name), text) << name;
    }
}

// The charging time txtCt is C × V / I: in pF it is 10000 × 1e-12 × 400 / 0.1 = 0.00004, and
// module mode takes the module's 100 µF and 16 V for 0.016. In negative_and_empty_texts the 0.5 V
// start lies below the 0.9 V end, so txtfdt is 0.01 × (0.5 − 0.9 − 0.002) / 0.1 = −0.0402 and is
// printed as it comes out. A module voltage of −16 V over 2.7 V, a ratio of −5.93, gives 5 in
// series, not the 6 that +16 V gives in module_bank.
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
                 {{"txtCt", "100"}, {"txtfdt", "100"}, {"txtLx", "67882.25"}}},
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
    // The line breaks around the pattern tie it to a whole line; the leading one can match because
    // other fields are printed before txtSize.
    EXPECT_NE(result.out.find("\ntxtSize=" + GetParam().printed + "\n"), std::string::npos)
        << result.out;
    // The catalogue has 22 fields with a line each, and a raw line break in the text would make it
    // 23. A new field changes this number as well as the full listing in
    // PrintsEveryTextFieldInCatalogueOrder.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 22) << result.out;
    // A forged txtMc line would come after the genuine one, as txtSize is printed later, and
    // FieldTexts would then return its 999.
    EXPECT_EQ(FieldTexts(result.out).at("txtMc"), "100");
}

// The backslash case passes the four characters a, \, n and b and expects the backslash doubled.
// Undoubled, it would print the same as a real line break between a and b, and a reader could not
// undo the escape. An '=' inside the text needs no escape, because readers split at the first one.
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
    // The complete standard output, with the line break after the last result.
    const char* expected;
};

class CliConversionTest : public testing::TestWithParam<OutputCase> {};

TEST_P(CliConversionTest, PrintsOneResultPerLine) {
    const RunResult result = Cli(GetParam().args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, GetParam().expected);
}

// parse is lenient where number is strict: it reads as far as the number goes, so "1,5" gives 1,
// and it brings 1e999 down to the largest double, while number refuses both. fixed rounds halves
// of the decimal value away from zero: 1.005 gives 1.01 although the nearest double is slightly
// smaller, −0.25 gives −0.3, and −0.004 prints as 0.00 without a sign. A "--" may also stand
// between values, as in fixed_values; after the first one, another "--" is a value, which parse
// reads as 0.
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

// Three tables of cases run through this body, so a change to it alters the error contract of
// pass, number, parse, fixed, holdup, curve and life at once.
TEST_P(CliErrorTest, GivesOneLineOnStderrAndStatus2) {
    const RunResult result = Cli(GetParam().args);
    EXPECT_EQ(result.status, 2);
    // No result may appear before the whole command line has been checked: in
    // fixed_value_with_unit the first value is good, yet nothing is printed for it.
    EXPECT_EQ(result.out, "");
    // Calling back() on an empty string is undefined, so an empty message has to end the test
    // here.
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
    EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

// Messages cut a quoted value to 40 characters and add an ellipsis. "txt电" counts as 4, so 36 x
// follow; a cut by bytes would leave 34, as 电 takes three. Invalid UTF-8 appears as \x escapes:
// 0xc3 opens a two-byte sequence that "(" cannot complete. The bytes c2 9b are valid but encode
// the control character U+009B, so they are escaped too. At 130001 bytes the long value stays
// below the 131072 that Linux with 4 KiB pages allows for one argument.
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

// The hold-up analysis over the worked cells, in farads and single-cell mode.
const Args kLargeCell{"--unit",         "F",          "--mode",     "cell", "txt_C=3000",
                      "txtEsr=0.00029", "txtV_c=2.7", "txtFdv=1.35"};
// The same cell in module mode, where txtMc and txtMv give the capacitance and voltage the bank
// has to reach; --unit F applies to txtMc as well as to txt_C.
const Args kLargeCellModule{"--unit",         "F",          "--mode",     "module",  "txt_C=3000",
                            "txtEsr=0.00029", "txtV_c=2.7", "txtMc=1000", "txtMv=16"};
// The ESR of 0.05 Ω limits the new cell to 2.7² / (4 × 0.05) = 36.45 W. By default the ESR doubles
// at end of life, which halves this to 18.225 W, so a 20 W load runs on the new cell but not on
// the aged one.
const Args kSmallCell{"--unit", "F", "--mode", "cell", "txt_C=10", "txtEsr=0.05", "txtV_c=2.7"};

// Puts the cell before the case's own arguments, which has two effects. Options then follow
// NAME=TEXT pairs, an order that holdup, curve and life accept and pass refuses. And a pair in
// more comes after the cell's pair of the same name and replaces it: zero_esr relies on its
// txtEsr=0 overriding the 0.00029.
Args Joined(const char* subcommand, const Args& cell, const Args& more) {
    Args args{subcommand};
    args.insert(args.end(), cell.begin(), cell.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Takes first by value, so a named list stays as it was and a temporary is extended in place.
// Argument-dependent lookup does not find this operator, as vector and string belong to std; it is
// found by ordinary lookup from the code below in this namespace. A left operand has to be written
// as Args{...}, because a braced list cannot stand there.
Args operator+(Args first, const Args& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct HoldupCase {
    const char* name;
    // Refers to one of the constant lists above, which live as long as the program. A list built
    // inside a case would be destroyed before the test used it.
    const Args& cell;
    Args options;
    std::map<std::string, double> numbers; // to within the relative tolerance
    // Multiplied by the expected value, so 0 asks for an exact match, and so would an expected
    // value of 0 with a larger tolerance.
    double tolerance;
    // Compares the printed form: words such as none, counts, and given values that must come back
    // digit for digit, such as the cut-off 1.0819705149024927.
    Texts texts; // exactly
};

// The optional figures can be checked by hand. 130 A through 0.00029 Ω at 3.2 K/W heats the cell
// by 130² × 0.00029 × 3.2 = 15.6832 K. A load of 1e6 W for 1e6 s is 1e12 J, some 120 million
// strings at 8201 J each, and strings_needed is then none.
class CliHoldupTest : public testing::TestWithParam<HoldupCase> {};

// A bank that cannot carry the load, or starts below the cut-off, is a result and not an error:
// the keys concerned read none, with status 0 and nothing on stderr.
TEST_P(CliHoldupTest, PrintsTheAnalysis) {
    const HoldupCase& c = GetParam();
    const RunResult result = Cli(Joined("holdup", c.cell, c.options));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const Texts texts = FieldTexts(result.out);
    for (const auto& [key, value] : c.numbers) {
        // Names the missing key in the failure; at() by itself would throw without saying which
        // one it was.
        ASSERT_TRUE(texts.contains(key)) << key;
        // stod throws on the text none, so a figure that the program could not compute fails the
        // test here.
        EXPECT_NEAR(std::stod(texts.at(key)), value, std::fabs(value) * c.tolerance) << key;
    }
    for (const auto& [key, text] : c.texts) {
        EXPECT_EQ(texts.at(key), text) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Worked, CliHoldupTest,
    testing::Values(
        // The cut-off terminal voltage that is internal 1.35 V at 1000 W.
        HoldupCase{"large_cell_to_internal_half_voltage",
                   kLargeCell,
                   {"--power", "1000", "--to", "1.0819705149024927"},
                   {{"holdup_s", 7.5315}},
                   1e-5,
                   {{"end", "voltage"}, {"cutoff_V", "1.0819705149024927"}}},
        HoldupCase{"large_cell_energies",
                   kLargeCell,
                   {"--power=1000"},
                   {{"stored_J", 10935},
                    {"stored_Wh", 3.0375},
                    {"usable_J", 8201.25},
                    {"usable_Wh", 8201.25 / 3600},
                    {"holdup_ideal_s", 8.20125},
                    {"max_power_W", 2.7 * 2.7 / (4 * 0.00029)}},
                   1e-12,
                   {{"series", "1"},
                    {"parallel", "1"},
                    {"capacitance_F", "3000"},
                    {"esr_ohm", "0.00029"},
                    {"start_V", "2.7"},
                    {"cutoff_V", "1.35"},
                    {"input_power_W", "1000"}}},
        HoldupCase{"small_cell_cutoff_at_max_power_point",
                   kSmallCell,
                   {"--power", "20", "--to", "1"},
                   {{"holdup_s", 0.61642}},
                   1e-5,
                   {{"end", "voltage"}, {"end_eol", "none"}, {"holdup_eol_s", "none"}}},
        HoldupCase{"small_cell_below_max_power_point",
                   kSmallCell,
                   {"--power", "16", "--efficiency", "80", "--to", "0.5"},
                   {{"holdup_s", 0.61642}, {"input_power_W", 20}},
                   1e-5,
                   {{"end", "power"}}},
        HoldupCase{"power_above_maximum",
                   kSmallCell,
                   {"--power", "40"},
                   {},
                   0,
                   {{"holdup_s", "none"}, {"end", "none"}, {"max_power_W", "36.45"}}},
        // 1000 W at 500 A is a terminal 2 V, above the 1.35 V cut-off.
        HoldupCase{"large_cell_to_the_current_limit",
                   kLargeCell,
                   {"--power", "1000", "--current-limit", "500"},
                   {{"holdup_s", 3.82195}, {"holdup_eol_s", 2.19874}},
                   1e-5,
                   {{"end", "current"}, {"end_eol", "current"}}},
        HoldupCase{"zero_esr",
                   kLargeCell,
                   {"txtEsr=0", "--power", "1000"},
                   {{"holdup_s", 8.20125}, {"holdup_eol_s", 0.8 * 8.20125}},
                   1e-12,
                   {{"max_power_W", "none"}, {"end", "voltage"}}},
        HoldupCase{"end_of_life_options",
                   kLargeCell,
                   {"--power", "1000", "--cap-loss", "0", "--esr-factor", "1"},
                   {{"holdup_s", 6.746254722610296}, {"holdup_eol_s", 6.746254722610296}},
                   1e-12,
                   {}},
        // 16 V of 2.7 V cells takes 6 in series; 1000 F of 3000 F cells 2 strings.
        HoldupCase{"module_bank",
                   kLargeCellModule,
                   {"--power", "100"},
                   {{"capacitance_F", 1000}, {"esr_ohm", 0.00029 * 3}},
                   1e-15,
                   {{"series", "6"}, {"parallel", "2"}, {"start_V", "16"}}},
        HoldupCase{"start_voltage_given",
                   kLargeCell,
                   {"--power", "1000", "--from", "2.5"},
                   {{"stored_J", 9375}},
                   1e-12,
                   {{"start_V", "2.5"}}},
        HoldupCase{"requirement_and_self_heating",
                   kLargeCell,
                   {"txtIx=130", "--power", "1000", "--time", "1", "--rth", "3.2"},
                   {{"self_heating_K", 15.6832}},
                   1e-12,
                   {{"strings_needed", "1"}}},
        // The window's verdict: 6.7463 s new and 4.2646 s at end of life against 5 s.
        HoldupCase{"verdict_of_the_required_time",
                   kLargeCell,
                   {"--power", "1000", "--time", "5"},
                   {{"margin_bol_pct", (6.746254722610294 - 5) / 5 * 100},
                    {"margin_pct", (4.264624711419964 - 5) / 5 * 100}},
                   1e-9,
                   {{"met_bol", "yes"}, {"met", "no"}}},
        HoldupCase{
            "verdict_of_a_load_the_bank_cannot_carry",
            kSmallCell,
            {"--power", "1e6", "--time", "5"},
            {},
            0,
            {{"margin_bol_pct", "none"}, {"met_bol", "no"}, {"margin_pct", "none"}, {"met", "no"}}},
        HoldupCase{"requirement_beyond_a_million_strings",
                   kLargeCell,
                   {"--power", "1e6", "--time", "1e6"},
                   {},
                   0,
                   {{"strings_needed", "none"}}},
        // Values that overflow print none, never 0 or inf: squares of 1e160 V, a heating of
        // 1e200 A², a power over an efficiency of 1e-300 %.
        HoldupCase{"start_beyond_the_range_of_numbers",
                   kLargeCell,
                   {"--power", "1000", "--from", "1e160"},
                   {{"capacitance_F", 3000}},
                   0,
                   {{"start_V", "1e+160"},
                    {"stored_J", "none"},
                    {"usable_J", "none"},
                    {"max_power_W", "none"},
                    {"holdup_s", "none"},
                    {"end", "none"},
                    {"holdup_ideal_s", "none"}}},
        HoldupCase{"self_heating_beyond_the_range_of_numbers",
                   kLargeCell,
                   {"--power", "1000", "--rth", "1", "txtIx=1e200"},
                   {},
                   0,
                   {{"self_heating_K", "none"}, {"life_heated_h", "none"}}},
        HoldupCase{"input_power_beyond_the_range_of_numbers",
                   kLargeCell,
                   {"--power", "1e308", "--efficiency", "50"},
                   {},
                   0,
                   {{"input_power_W", "none"}, {"holdup_s", "none"}}},
        HoldupCase{"start_not_above_the_cutoff_with_a_requirement",
                   kLargeCell,
                   {"--power", "1000", "--to", "3", "--time", "1"},
                   {},
                   0,
                   {{"usable_J", "none"},
                    {"holdup_s", "none"},
                    {"capacitance_needed_F", "none"},
                    {"strings_needed", "none"}}}),
    CaseName<HoldupCase>);

// Keeps the printed order and repeated keys, both of which FieldTexts loses, so a comparison with
// a list finds a key that is missing, extra, moved or doubled.
std::vector<std::string> Keys(const std::string& out) {
    std::vector<std::string> keys;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

// The keys of an analysis without --time or --rth, in printed order. A figure that cannot be
// computed keeps its line and reads none.
const std::vector<std::string> kHoldupKeys{
    "series",        "parallel", "capacitance_F", "esr_ohm",  "start_V",       "cutoff_V",
    "input_power_W", "stored_J", "stored_Wh",     "usable_J", "usable_Wh",     "max_power_W",
    "holdup_s",      "end",      "holdup_eol_s",  "end_eol",  "holdup_ideal_s"};

struct KeysCase {
    const char* name;
    Args options;
    // Appended to the fixed list of the suite that uses the case, so optional keys have to come
    // last and in this order.
    std::vector<std::string> extraKeys;
};

class CliHoldupKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(CliHoldupKeysTest, PrintsTheKeysInOrder) {
    const RunResult result = Cli(Joined("holdup", kLargeCell, GetParam().options));
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> expected = kHoldupKeys;
    expected.insert(expected.end(), GetParam().extraKeys.begin(), GetParam().extraKeys.end());
    EXPECT_EQ(Keys(result.out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    OptionalKeys, CliHoldupKeysTest,
    testing::Values(
        KeysCase{"plain", {"--power", "1000"}, {}},
        KeysCase{"with_time",
                 {"--power", "1000", "--time", "20"},
                 {"capacitance_needed_F", "strings_needed", "margin_bol_pct", "met_bol",
                  "margin_pct", "met"}},
        KeysCase{"with_rth",
                 {"--power", "1000", "--rth", "3.2"},
                 {"self_heating_K", "life_heated_h", "over_temperature"}},
        KeysCase{"with_rth_before_double_dash",
                 {"--rth=3.2", "--power", "1000", "--", "txtIx=130"},
                 {"self_heating_K", "life_heated_h", "over_temperature"}},
        KeysCase{"with_time_and_rth",
                 {"--power", "1000", "--rth", "3.2", "--time", "20"},
                 {"capacitance_needed_F", "strings_needed", "self_heating_K", "life_heated_h",
                  "margin_bol_pct", "met_bol", "margin_pct", "met", "over_temperature"}},
        // The maximum-power point's terminal voltage √(P·R) is above a 0.5 V cut-off for 1 kW.
        KeysCase{
            "ending_at_the_maximum_power", {"--power", "1000", "--to", "0.5"}, {"end_warning"}}),
    CaseName<KeysCase>);

// A run of the whole command line and some of the keys it prints, "<none>" for a key left out.
struct KeyTextsCase {
    const char* name;
    Args args;
    Texts expected;
};

class CliKeyTextsTest : public testing::TestWithParam<KeyTextsCase> {};

TEST_P(CliKeyTextsTest, PrintsTheKeysTexts) {
    const RunResult result = Cli(GetParam().args);
    ASSERT_EQ(result.status, 0) << result.err;
    const Texts texts = FieldTexts(result.out);
    for (const auto& [key, text] : GetParam().expected) {
        EXPECT_EQ(texts.contains(key) ? texts.at(key) : "<none>", text) << key;
    }
}

KeyTextsCase HoldupRun(const char* name, const Args& options, const Texts& expected) {
    return {name, Joined("holdup", kLargeCell, options), expected};
}

// 130 A through 0.29 mΩ and 3.2 K/W: the end-of-life cell runs 31.37 K above its ambient.
INSTANTIATE_TEST_SUITE_P(
    HoldupFlags, CliKeyTextsTest,
    testing::Values(
        HoldupRun("within_the_rated_temperature",
                  {"--power", "1000", "--rth", "3.2", "--", "txtIx=130", "txtTx=70"},
                  {{"over_temperature", "no"}, {"end_warning", "<none>"}}),
        HoldupRun("beyond_the_rated_temperature",
                  {"--power", "1000", "--rth", "3.2", "--", "txtIx=130", "txtTx=74"},
                  {{"over_temperature", "yes"}}),
        // √(700 W · 0.29 mΩ) = 0.45 V, below 0.5 V new; at end of life √(700 · 0.58 m) = 0.64 V.
        HoldupRun("end_of_life_at_the_maximum_power", {"--power", "700", "--to", "0.5"},
                  {{"end", "voltage"}, {"end_eol", "power"}, {"end_warning", "maximum-power"}})),
    CaseName<KeyTextsCase>);

// The heating follows the ESR as it ages, and √u fades the ESR faster early: 130 A at 65 °C
// on the 3000 h, 85 °C cell lives 2467.13 h (linear) or 2028.70 h (√u), as by hand in the
// engine's closed-form test.
TEST(CliHoldup, HeatedLifeFollowsTheAgeingEsr) {
    const Args heated{"--power",   "1000",     "--rth",      "3.2",     "--",
                      "txtIx=130", "txtTx=65", "txtLo=3000", "txtTo=85"};
    const RunResult linear = Cli(Joined("holdup", kLargeCell, heated));
    const RunResult root = Cli(Joined("holdup", kLargeCell, Args{"--fade", "sqrt"} + heated));
    ASSERT_EQ(linear.status, 0) << linear.err;
    ASSERT_EQ(root.status, 0) << root.err;
    EXPECT_NEAR(std::stod(FieldTexts(linear.out).at("life_heated_h")), 2467.128, 0.001);
    EXPECT_NEAR(std::stod(FieldTexts(root.out).at("life_heated_h")), 2028.698, 0.001);
    // The end of life itself is the same for either fade.
    EXPECT_EQ(FieldTexts(root.out).at("holdup_eol_s"), FieldTexts(linear.out).at("holdup_eol_s"));
}

// Starting at 2.8 V with a 2.7 V cell is allowed. The warning goes to stderr, so the output stays
// readable for a script, the status stays 0 and the heated life is still printed.
TEST(CliHoldup, WarnsOfACellAboveItsRatedVoltage) {
    const RunResult result =
        Cli(Joined("holdup", kLargeCell, {"--power", "1000", "--from", "2.8", "--rth", "1"}));
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("above its rated voltage"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("life_heated_h="), std::string::npos);
}

// Counts the data rows by the curve name in the first column. A curve that was not printed has no
// entry, not a zero, so comparing whole maps also finds an unexpected curve. The header is checked
// with EXPECT because ASSERT returns without a value, which a function with a result cannot do.
std::map<std::string, int> PointCounts(const std::string& out) {
    std::map<std::string, int> counts;
    std::istringstream lines(out);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header, "curve,t_s,v_V");
    for (std::string line; std::getline(lines, line);) {
        ++counts[line.substr(0, line.find(','))];
    }
    return counts;
}

struct CurveCase {
    const char* name;
    Args options;
    std::map<std::string, int> counts;
};

class CliCurveTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CliCurveTest, PrintsThePointsOfEachCurve) {
    const RunResult result = Cli(Joined("curve", kSmallCell, GetParam().options));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(PointCounts(result.out), GetParam().counts);
}

// At 20 W the end-of-life curve is left out, as the aged cell gives 18.225 W at most, but the
// command still succeeds with the other two. The cc curve runs at the current txtFdi and not at
// the load, so a current limit that rules out both constant-power curves leaves it in place, and
// txtFdi=0 removes it. given_points sets no txtFdi and runs at the default 0.1 A.
INSTANTIATE_TEST_SUITE_P(Curves, CliCurveTest,
                         testing::Values(CurveCase{"default_points",
                                                   {"--power", "15", "--to", "1.5", "txtFdi=2"},
                                                   {{"cp_bol", 200}, {"cp_eol", 200}, {"cc", 200}}},
                                         CurveCase{
                                             "given_points",
                                             {"--power", "15", "--to", "1.5", "--points", "250"},
                                             {{"cp_bol", 250}, {"cp_eol", 250}, {"cc", 250}}},
                                         CurveCase{"end_of_life_cannot_carry_the_load",
                                                   {"--power", "20", "--points=3"},
                                                   {{"cp_bol", 3}, {"cc", 3}}},
                                         // 15 W at 1 A is a terminal 15 V.
                                         CurveCase{"current_limit_from_the_start",
                                                   {"--power", "15", "--current-limit", "1"},
                                                   {{"cc", 200}}},
                                         CurveCase{"no_discharge_current",
                                                   {"--power", "15", "txtFdi=0"},
                                                   {{"cp_bol", 200}, {"cp_eol", 200}}}),
                         CaseName<CurveCase>);

// The three curves of the small cell at 15 W down to 1.5 V, at 2 A beside them: each from
// its first terminal voltage at 0 s to the cut-off at its end time (computed apart).
struct CsvCase {
    const char* name;
    Args args;
    const char* header;
};

class CliCsvTest : public testing::TestWithParam<CsvCase> {};

// Line-based tools (awk, cut) split at LF: no line of a CSV may end in CR LF.
TEST_P(CliCsvTest, LinesEndInLineFeedAlone) {
    const RunResult result = Cli(GetParam().args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with(std::string(GetParam().header) + "\n")) << result.out;
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
    EXPECT_EQ(result.out.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliCsvTest,
    testing::Values(
        CsvCase{"hold_up_curves", Joined("curve", kLargeCell, {"--power", "1000", "--points", "5"}),
                "curve,t_s,v_V"},
        CsvCase{"life_curve",
                Joined("life", kLargeCell, {"--power", "1000", "--curve", "--points", "5"}),
                "t_years,holdup_s"},
        CsvCase{
            "profile_curves",
            Joined("profile", kLargeCell, {"--step", "1,power,1000", "--curve", "--points", "5"}),
            "curve,t_s,terminal_V,internal_V,current_A"}),
    CaseName<CsvCase>);

// The three curves of the small cell at 15 W down to 1.5 V, at 2 A beside them: each from
// its first terminal voltage at 0 s to the cut-off at its end time (computed apart).
TEST(CliCurve, PointsRunFromTheStartToTheCutoff) {
    // Two points leave just the ends of each curve. The first voltage at constant power is (2.7 +
    // √(2.7² − 4 × 15 × 0.05)) / 2 = 2.3856 V, and 1.9179 V with the aged 0.1 Ω. The
    // constant-current curve starts at 2.7 − 2 × 0.05 = 2.6 V and needs 10 × (2.6 − 1.5) / 2 = 5.5
    // s to the cut-off.
    const RunResult result = Cli(
        Joined("curve", kSmallCell, {"--power", "15", "--to", "1.5", "txtFdi=2", "--points", "2"}));
    ASSERT_EQ(result.status, 0) << result.err;
    struct Row {
        std::string curve;
        double time;
        double voltage;
    };
    const std::vector<Row> expected{{"cp_bol", 0, 2.385615758860399},
                                    {"cp_bol", 0.9150581016117855, 1.5},
                                    {"cp_eol", 0, 1.9178908345800278},
                                    {"cp_eol", 0.18427264053287484, 1.5},
                                    {"cc", 0, 2.6},
                                    {"cc", 5.5, 1.5}};
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "curve,t_s,v_V");
    for (const Row& row : expected) {
        ASSERT_TRUE(std::getline(lines, line));
        const auto first = line.find(',');
        const auto second = line.find(',', first + 1);
        EXPECT_EQ(line.substr(0, first), row.curve) << line;
        // An expected time of 0 leaves no tolerance, so a curve's first point has to stand at
        // exactly 0.
        EXPECT_NEAR(std::stod(line.substr(first + 1, second - first - 1)), row.time,
                    row.time * 1e-12)
            << line;
        EXPECT_NEAR(std::stod(line.substr(second + 1)), row.voltage, row.voltage * 1e-12) << line;
    }
    // A further row would mean more points than asked for, or a fourth curve.
    EXPECT_FALSE(std::getline(lines, line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    HoldupBadInput, CliErrorTest,
    testing::Values(
        ErrorCase{"power_missing", {"holdup"}, "\"--power\""},
        ErrorCase{"power_zero", {"holdup", "--power", "0"}, "--power must be above 0"},
        ErrorCase{
            "power_with_its_unit", {"holdup", "--power", "1kW"}, "--power \"1kW\" is not a number"},
        ErrorCase{"prefix_after_an_exponent",
                  {"holdup", "--power", "1e3k"},
                  "--power \"1e3k\" is not a number"},
        ErrorCase{
            "prefix_alone", {"curve", "--power", "1", "--to", "m"}, "--to \"m\" is not a number"},
        ErrorCase{"points_not_a_number",
                  {"curve", "--power", "1", "--points", "many"},
                  "--points \"many\" is not a number"},
        ErrorCase{
            "efficiency_as_a_fraction",
            {"holdup", "--power", "1", "--efficiency", "0.9"},
            "--efficiency \"0.9\" is at or below 1 %; efficiencies are in percent: 90 for 90 %"},
        ErrorCase{"efficiency_of_one_percent",
                  {"curve", "--power", "1", "--efficiency=1"},
                  "in percent: 90 for 90 %"},
        ErrorCase{"mistyped_option_named_before_the_missing_power",
                  {"holdup", "--pwoer", "5"},
                  "unknown option \"--pwoer\""},
        ErrorCase{"power_without_value", {"holdup", "--power"}, "needs a value"},
        ErrorCase{
            "efficiency_zero", {"holdup", "--power", "1", "--efficiency", "0"}, "--efficiency"},
        ErrorCase{"efficiency_above_100",
                  {"holdup", "--power", "1", "--efficiency=100.1"},
                  "--efficiency"},
        ErrorCase{"negative_start", {"holdup", "--power", "1", "--from", "-1"}, "negative"},
        ErrorCase{"negative_cutoff", {"holdup", "--power", "1", "--to", "-0.5"}, "negative"},
        ErrorCase{"loss_of_100", {"holdup", "--power", "1", "--cap-loss", "100"}, "--cap-loss"},
        ErrorCase{"esr_factor_below_1",
                  {"holdup", "--power", "1", "--esr-factor", "0.5"},
                  "--esr-factor"},
        ErrorCase{"volt_factor_below_1",
                  {"holdup", "--power", "1", "--volt-factor", "0.9"},
                  "--volt-factor"},
        ErrorCase{"negative_rth", {"holdup", "--power", "1", "--rth", "-1"}, "--rth"},
        ErrorCase{"negative_time", {"holdup", "--power", "1", "--time", "-1"}, "--time"},
        ErrorCase{"current_limit_zero",
                  {"curve", "--power", "1", "--current-limit", "0"},
                  "--current-limit must be above 0"},
        ErrorCase{"points_for_holdup",
                  {"holdup", "--power", "1", "--points", "5"},
                  "unknown option \"--points\""},
        ErrorCase{"one_point", {"curve", "--power", "1", "--points", "1"}, "--points"},
        ErrorCase{"fractional_points", {"curve", "--power", "1", "--points", "2.5"}, "--points"},
        ErrorCase{"unknown_field", {"curve", "--power", "1", "txtFoo=1"}, "\"txtFoo\""},
        ErrorCase{"no_unit", {"holdup", "--unit", "none", "--power", "1"}, "no bank"},
        ErrorCase{
            "no_series_count",
            {"holdup", "--mode", "module", "txtMc=100", "txtMv=16", "txtV_c=0", "--power", "1"},
            "no bank: the series count is 0"},
        ErrorCase{"no_parallel_count",
                  {"holdup", "--mode", "module", "txtMc=0", "txtMv=16", "--power", "1"},
                  "no bank: the parallel count is 0"},
        ErrorCase{"no_capacitance",
                  {"curve", "--mode", "cell", "txt_C=0", "--power", "1"},
                  "no bank: the capacitance"},
        ErrorCase{"negative_esr",
                  {"holdup", "--mode", "cell", "txtEsr=-1", "--power", "1"},
                  "no bank: the ESR is negative"},
        // Curves without a single point are an error, not a bare header.
        ErrorCase{"curve_with_the_cutoff_above_the_start",
                  {"curve", "--power", "1", "--to", "1e6"},
                  "no curve: the start voltage is not above the cut-off"},
        ErrorCase{"curve_of_a_load_above_the_maximum_power",
                  {"curve", "--power", "1e9", "txtFdi=0"},
                  "no curve: the load power is above the bank's maximum power"}),
    CaseName<ErrorCase>);

// The large cell rated 3000 h at 85 °C, for the life over a profile.
Args LargeCellLife(const Args& more) {
    // The pairs set here come after the cell's, and more comes last, so a pair in more replaces
    // one given before it.
    return Joined("life", kLargeCell, Args{"txtLo=3000", "txtTo=85"}) + more;
}

const std::vector<std::string> kLifeKeys{
    "rows",   "row1_cell_temp_C", "row1_cell_temp_eol_C", "row1_life_h",
    "life_h", "life_years",       "used_per_year_pct"};

class CliLifeKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(CliLifeKeysTest, PrintsTheKeysInOrder) {
    const RunResult result = Cli(LargeCellLife(GetParam().options));
    ASSERT_EQ(result.status, 0) << result.err;
    // Holds for the row above its rating too: life reports it under over_rated_rows, not as the
    // warning on stderr that holdup gives.
    EXPECT_EQ(result.err, "");
    std::vector<std::string> expected = kLifeKeys;
    expected.insert(expected.end(), GetParam().extraKeys.begin(), GetParam().extraKeys.end());
    EXPECT_EQ(Keys(result.out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    OptionalKeys, CliLifeKeysTest,
    testing::Values(KeysCase{"main_window_row", {}, {}},
                    KeysCase{"with_power", {"--power", "1000"}, {"holdup_new_s", "holdup_end_s"}},
                    KeysCase{"with_power_and_time",
                             {"--power", "1000", "--time", "5"},
                             {"holdup_new_s", "holdup_end_s", "requirement_met_until_h",
                              "requirement_met_until_years", "requirement_met_through_life"}},
                    KeysCase{"with_service_life",
                             {"--service-life", "87600"},
                             {"service_life_h", "service_life_met"}},
                    KeysCase{
                        "main_window_row_over_its_rating", {"--from", "2.8"}, {"over_rated_rows"}},
                    KeysCase{"main_window_row_over_its_temperature",
                             {"--rth", "3.2", "--", "txtIx=130", "txtTx=80"},
                             {"over_temperature_rows"}}),
    CaseName<KeysCase>);

// 75 % of the hours at 65 °C (12000 h) and 25 % at 85 °C (3000 h) at the rated voltage:
// 1/(0.75/12000 + 0.25/3000) = 48000/7 h; 100 A through 0.29 mΩ and 5 °C/W heat by 14.5 K,
// with an ESR that does not age.
struct PrefixCase {
    const char* name;
    Args prefixed;
    Args plain;
};

class CliPrefixTest : public testing::TestWithParam<PrefixCase> {};

// "11m" is 0.011 and "2.2k" 2200 in every option: the output is the plain numbers' to the bit.
TEST_P(CliPrefixTest, OptionsReadSiPrefixes) {
    const RunResult prefixed = Cli(GetParam().prefixed);
    const RunResult plain = Cli(GetParam().plain);
    ASSERT_EQ(prefixed.status, 0) << prefixed.err;
    EXPECT_EQ(prefixed.out, plain.out);
    EXPECT_EQ(prefixed.err, plain.err);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CliPrefixTest,
    testing::Values(
        PrefixCase{"kilo_and_milli",
                   Joined("holdup", kLargeCell, {"--power", "1k", "--from", "2500m"}),
                   Joined("holdup", kLargeCell, {"--power", "1000", "--from", "2.5"})},
        PrefixCase{
            "mega_micro_and_signs",
            Joined("holdup", kLargeCell,
                   {"--power=0.001M", "--current-limit", "+2e0", "--rth", "3200000u"}),
            Joined("holdup", kLargeCell, {"--power=1000", "--current-limit", "2", "--rth", "3.2"})},
        PrefixCase{"micro_sign_and_points",
                   Joined("curve", kLargeCell, {"--power", "1000", "--points", "20000000µ"}),
                   Joined("curve", kLargeCell, {"--power", "1000", "--points", "20"})},
        PrefixCase{
            "row_values",
            LargeCellLife({"--row", "75,65,2700m,0", "--row=25,70.5,2.7,0.1k", "--rth", "5"}),
            LargeCellLife({"--row", "75,65,2.7,0", "--row=25,70.5,2.7,100", "--rth", "5"})}),
    CaseName<PrefixCase>);

TEST(CliLife, CombinesTheRowsByTheirShares) {
    const RunResult mixed = Cli(LargeCellLife(
        {"--row", "75,65,2.7,0", "--row=25,70.5,2.7,100", "--rth", "5", "--esr-factor", "1"}));
    ASSERT_EQ(mixed.status, 0) << mixed.err;
    const Texts texts = FieldTexts(mixed.out);
    EXPECT_EQ(texts.at("rows"), "2");
    EXPECT_EQ(texts.at("row1_cell_temp_C"), "65");
    EXPECT_NEAR(std::stod(texts.at("row2_cell_temp_C")), 85, 1e-12);
    EXPECT_NEAR(std::stod(texts.at("row1_life_h")), 12000, 12000 * 1e-12);
    EXPECT_NEAR(std::stod(texts.at("row2_life_h")), 3000, 3000 * 1e-12);
    const double life = 48000.0 / 7;
    EXPECT_NEAR(std::stod(texts.at("life_h")), life, life * 1e-12);
    EXPECT_NEAR(std::stod(texts.at("life_years")), life / 8760, life / 8760 * 1e-12);
    EXPECT_NEAR(std::stod(texts.at("used_per_year_pct")), 876000 / life, 876000 / life * 1e-12);
    EXPECT_FALSE(texts.contains("over_rated_rows"));
    EXPECT_NEAR(std::stod(texts.at("row2_cell_temp_eol_C")), 85, 1e-12);
}

KeyTextsCase LifeRun(const char* name, const Args& options, const Texts& expected) {
    return {name, LargeCellLife(options), expected};
}

// 6000 h at 75 °C and the rated voltage.
INSTANTIATE_TEST_SUITE_P(
    LifeVerdicts, CliKeyTextsTest,
    testing::Values(
        // A 10-year job on a bank that lasts 0.68 years fails the service life, whatever the
        // hold-up requirement says.
        LifeRun("service_life_not_met",
                {"--row", "100,75,2.7,0", "--service-life", "87600", "--power", "500", "--time",
                 "1"},
                {{"service_life_h", "87600"},
                 {"service_life_met", "no"},
                 {"requirement_met_through_life", "yes"}}),
        LifeRun("service_life_met", {"--row", "100,75,2.7,0", "--service-life", "6000"},
                {{"service_life_met", "yes"}, {"life_h", "6000"}}),
        // 0.1 V above the rating at 1.3 per 0.1 V: 6000/1.3 h, and the row stays flagged.
        LifeRun("above_the_rated_voltage", {"--row", "100,75,2.8,0"},
                {{"over_rated_rows", "1"}, {"life_h", "4615.38461538462"}}),
        // At 69.6 °C at end of life on a 65 °C part.
        LifeRun("above_the_rated_temperature",
                {"txtTo=65", "--rth", "3.2", "--row", "100,38.2,2.7,130"},
                {{"over_temperature_rows", "1"}, {"over_rated_rows", "<none>"}}),
        // A 400 V cell at 2.5 V lives 1.3^3975 times its rating: beyond the numbers.
        LifeRun("life_beyond_the_range_of_numbers",
                {"txtV_c=400", "txtTo=105", "--row", "100,25,2.5,0"},
                {{"life_h", "none"},
                 {"life_years", "none"},
                 {"row1_life_h", "none"},
                 {"used_per_year_pct", "0"}})),
    CaseName<KeyTextsCase>);

TEST(CliLife, ListsTheRowsOverTheRatedVoltage) {
    const RunResult result = Cli(
        LargeCellLife({"--row", "20,40,2.8,0", "--row", "30,40,2.7,0", "--row", "50,40,2.9,0"}));
    ASSERT_EQ(result.status, 0) << result.err;
    // Rows are counted from 1 in the order given; row 2 sits at the rated voltage and is not
    // listed.
    EXPECT_EQ(FieldTexts(result.out).at("over_rated_rows"), "1,3");
}

struct LifeHoldupCase {
    const char* name;
    // Goes to life alone, after the load; holdup runs without a required time.
    Args time;
    Texts expected;
};

class CliLifeHoldupTest : public testing::TestWithParam<LifeHoldupCase> {};

// The new and the end-of-life bank are the hold-up analysis's, to the last digit.
TEST_P(CliLifeHoldupTest, AgesTheHoldupAnalysisBank) {
    // At 95 % the bank has to deliver 1000 / 0.95 = 1052.6 W, by the same rule that turns 16 W at
    // 80 % into 20 W. Both subcommands get this one list, so a difference in the results can only
    // come from how they treat the bank.
    const Args load{"--power", "1000", "--efficiency", "95"};
    const RunResult holdup = Cli(Joined("holdup", kLargeCell, load));
    ASSERT_EQ(holdup.status, 0) << holdup.err;
    const RunResult life = Cli(LargeCellLife(load) + GetParam().time);
    ASSERT_EQ(life.status, 0) << life.err;
    const Texts analysis = FieldTexts(holdup.out);
    const Texts texts = FieldTexts(life.out);
    EXPECT_EQ(texts.at("holdup_new_s"), analysis.at("holdup_s"));
    EXPECT_EQ(texts.at("holdup_end_s"), analysis.at("holdup_eol_s"));
    for (const auto& [key, text] : GetParam().expected) {
        EXPECT_EQ(texts.at(key), text) << key;
    }
    // A requirement met throughout is met until the life ends, so the program prints the life
    // itself here, not none. never_met skips this check and expects "0" for both times.
    if (texts.at("requirement_met_through_life") == "yes") {
        EXPECT_EQ(texts.at("requirement_met_until_h"), texts.at("life_h"));
        EXPECT_EQ(texts.at("requirement_met_until_years"), texts.at("life_years"));
    }
}

// New, the cell holds 950 W for 6.34 s; at its end of life for 3.94 s.
INSTANTIATE_TEST_SUITE_P(Requirements, CliLifeHoldupTest,
                         testing::Values(LifeHoldupCase{"met_throughout",
                                                        {"--time", "3.9"},
                                                        {{"requirement_met_through_life", "yes"}}},
                                         LifeHoldupCase{"never_met",
                                                        {"--time", "7"},
                                                        {{"requirement_met_through_life", "no"},
                                                         {"requirement_met_until_h", "0"},
                                                         {"requirement_met_until_years", "0"}}}),
                         CaseName<LifeHoldupCase>);

TEST(CliLife, MetUntilACrossingWithinTheLife) {
    // The new cell holds 1000 W for 6.746 s, the figure in end_of_life_options. The 5.5 s asked
    // for is less than that but more than the aged cell manages, so the requirement stops being
    // met part of the way through the life.
    const RunResult result = Cli(LargeCellLife({"--power", "1000", "--time", "5.5"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const Texts texts = FieldTexts(result.out);
    const double until = std::stod(texts.at("requirement_met_until_h"));
    EXPECT_GT(until, 0);
    EXPECT_LT(until, std::stod(texts.at("life_h")));
    // The tolerance is absolute: until × 1e-15 on a value of until / 8760 allows a relative error
    // of about 9e-12.
    EXPECT_NEAR(std::stod(texts.at("requirement_met_until_years")), until / 8760, until * 1e-15);
    EXPECT_EQ(texts.at("requirement_met_through_life"), "no");
}

// The converter's current limit ends every discharge of the ageing bank, the crossing's too:
// a time between the limited bank's new and end-of-life hold-up is met for part of the life,
// and for less of it than without the limit.
TEST(CliLife, CurrentLimitBringsTheCrossingForward) {
    // 1000 W at 600 A is a terminal 1.667 V, above the cell's 1.35 V cut-off, so the limit is
    // reached first and shortens the hold-up.
    const Args limit{"--current-limit", "600"};
    const RunResult holdup = Cli(Joined("holdup", kLargeCell, Args{"--power", "1000"} + limit));
    ASSERT_EQ(holdup.status, 0) << holdup.err;
    const Texts analysis = FieldTexts(holdup.out);
    // The midpoint of the two hold-ups lies between them whatever the exact figures are, so the
    // crossing falls within the life without a constant to keep up to date.
    const double required =
        (std::stod(analysis.at("holdup_s")) + std::stod(analysis.at("holdup_eol_s"))) / 2;
    const Args load{"--power", "1000", "--time", std::to_string(required)};
    const RunResult limited = Cli(LargeCellLife(load + limit));
    const RunResult free = Cli(LargeCellLife(load));
    ASSERT_EQ(limited.status, 0) << limited.err;
    ASSERT_EQ(free.status, 0) << free.err;
    const Texts texts = FieldTexts(limited.out);
    EXPECT_EQ(texts.at("holdup_new_s"), analysis.at("holdup_s"));
    EXPECT_EQ(texts.at("holdup_end_s"), analysis.at("holdup_eol_s"));
    const double until = std::stod(texts.at("requirement_met_until_h"));
    EXPECT_GT(until, 0);
    EXPECT_LT(until, std::stod(texts.at("life_h")));
    // Without the limit the bank may discharge to a lower voltage and holds longer at the same
    // age. If it met the time throughout, this value would be the whole life and the check would
    // still hold.
    EXPECT_LT(until, std::stod(FieldTexts(free.out).at("requirement_met_until_h")));
}

// Returns (years, seconds) pairs in printed order. stod throws on a text that is not a number, so
// a row reading none would fail the test that asked for the curve.
std::vector<std::pair<double, double>> LifeCurve(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "t_years,holdup_s");
    std::vector<std::pair<double, double>> points;
    while (std::getline(lines, line)) {
        const auto comma = line.find(',');
        points.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
    }
    return points;
}

struct LifeCurveCase {
    const char* name;
    Args points;
    std::size_t count;
};

class CliLifeCurveTest : public testing::TestWithParam<LifeCurveCase> {};

TEST_P(CliLifeCurveTest, RunsFromNewToTheEndOfLife) {
    const Args load{"--power", "1000", "--row", "50,45,2.5,0", "--row", "50,65,2.5,0"};
    // The same load and profile without --curve give the summary against which the ends of the
    // curve are checked.
    const Texts texts = FieldTexts(Cli(LargeCellLife(load)).out);
    const RunResult result = Cli(LargeCellLife(load + Args{"--curve"} + GetParam().points));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto curve = LifeCurve(result.out);
    // Has to hold before front(), back() and curve[1] are used, and a case therefore needs a count
    // of at least 2.
    ASSERT_EQ(curve.size(), GetParam().count);
    EXPECT_EQ(curve.front().first, 0);
    EXPECT_DOUBLE_EQ(curve.front().second, std::stod(texts.at("holdup_new_s")));
    EXPECT_DOUBLE_EQ(curve.back().first, std::stod(texts.at("life_years")));
    EXPECT_DOUBLE_EQ(curve.back().second, std::stod(texts.at("holdup_end_s")));
    // The points are evenly spaced with both ends included, so n points make n − 1 steps: 99 for
    // the default 100, and 6 for 7.
    const double step = curve.back().first / static_cast<double>(curve.size() - 1);
    EXPECT_NEAR(curve[1].first, step, step * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Points, CliLifeCurveTest,
                         testing::Values(LifeCurveCase{"default_points", {}, 100},
                                         LifeCurveCase{"given_points", {"--points", "7"}, 7}),
                         CaseName<LifeCurveCase>);

INSTANTIATE_TEST_SUITE_P(
    LifeBadInput, CliErrorTest,
    testing::Values(
        ErrorCase{"row_of_three_numbers", {"life", "--row", "100,40,2.5"}, "not four numbers"},
        ErrorCase{"row_of_five_numbers", {"life", "--row", "100,40,2.5,1,1"}, "not four numbers"},
        ErrorCase{"row_without_value", {"life", "--row"}, "needs a value"},
        ErrorCase{"row_with_a_word",
                  {"life", "--row", "100,warm,2.5,1"},
                  "--row \"warm\" is not a number"},
        ErrorCase{"life_efficiency_as_a_fraction",
                  {"life", "--power", "10", "--efficiency", "0.5"},
                  "in percent: 90 for 90 %"},
        ErrorCase{"shares_below_100",
                  {"life", "--row", "70,40,2.5,0", "--row", "29.9,60,2.5,0"},
                  "add up to 100"},
        ErrorCase{"share_of_zero",
                  {"life", "--row", "100,40,2.5,0", "--row", "0,60,2.5,0"},
                  "row 2: the share"},
        // 210 A through a cell whose heating is not known would be ignored without a word.
        ErrorCase{"current_without_rth", {"life", "--row", "100,25,2.7,210"}, "row 1: a current"},
        ErrorCase{"current_without_rth_names_it", {"life", "--row", "100,25,2.7,210"}, "--rth"},
        ErrorCase{"service_life_of_zero", {"life", "--service-life", "0"}, "--service-life"},
        ErrorCase{"fade_of_an_unknown_word", {"life", "--fade", "log"}, "--fade \"log\""},
        ErrorCase{"negative_cell_voltage", {"life", "--row", "100,40,-2.5,1"}, "cell voltage"},
        ErrorCase{"negative_current", {"life", "--row", "100,40,2.5,-1"}, "rms current"},
        ErrorCase{"no_base_life", {"life", "txtLo=0"}, "no life"},
        ErrorCase{"time_without_power", {"life", "--time", "5"}, "\"--time\" needs \"--power\""},
        ErrorCase{"curve_without_power", {"life", "--curve"}, "\"--curve\" needs \"--power\""},
        ErrorCase{"current_limit_without_power",
                  {"life", "--current-limit", "100"},
                  "\"--current-limit\" needs \"--power\""},
        ErrorCase{"current_limit_zero",
                  {"life", "--power", "1", "--current-limit", "0"},
                  "--current-limit must be above 0"},
        ErrorCase{"points_without_curve",
                  {"life", "--power", "1", "--points", "5"},
                  "\"--points\" goes with \"--curve\""},
        ErrorCase{"one_point", {"life", "--power", "1", "--curve", "--points", "1"}, "--points"},
        ErrorCase{"loss_of_100", {"life", "--cap-loss", "100"}, "--cap-loss"},
        ErrorCase{"negative_rth", {"life", "--rth", "-1"}, "--rth"},
        ErrorCase{"power_zero", {"life", "--power", "0"}, "--power must be above 0"},
        ErrorCase{"no_unit", {"life", "--unit", "none"}, "no bank"}),
    CaseName<ErrorCase>);

// However bad the value, the message stays short enough to read.
TEST(CliErrorLength, LongValueGivesAShortMessage) {
    // Without an '=' this is refused as a malformed pair, and the value has to be cut in that
    // message too. On failure the test prints the length and not the text, which could itself be
    // 130000 characters long.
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
    // Opened for reading just to see whether the device exists, as not every POSIX system has it;
    // the closed-pipe cases run without it.
    if (GetParam().output == Output::FullDevice && !std::ifstream("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const RunResult result = RunProgram(CAPCALC_CLI_PATH, GetParam().args, GetParam().output);
    // Bad input ends with 2, so a script can tell a failed write from arguments it has to correct.
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("cannot write standard output"), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
#endif
}

// Output this short can sit in a buffer until it is flushed, so the write error may first show at
// the end of the run, after every result has been produced. The help text is held to the same rule
// as results.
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
