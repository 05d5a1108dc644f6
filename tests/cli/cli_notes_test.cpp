// What the command line says on stderr beside a run that goes on: a number field read only in
// part, and module mode left to the window's default totals. The exit status stays 0.

#include "case_name.h"
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cap::test;

namespace {

using Args = std::vector<std::string>;

// Runs the program once for each case and holds its stderr against the exact text expected, while
// the run itself must still succeed and print a result. A case carries its name, its arguments and
// that text; an empty text means that no note may appear. Two tables feed the same test body, one
// for partly read numbers and one for module mode's totals.
struct NoteCase {
    const char* name;
    Args args;
    std::string err; // exactly
};

class CliNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(CliNoteTest, NotesOnStderrAndGoesOn) {
    const RunResult result = RunProgram(CAPCALC_CLI_PATH, GetParam().args);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.out.empty());
    // Compared whole, so an extra note, or the same notes in another order, fails as well.
    EXPECT_EQ(result.err, GetParam().err);
}

const Args kLargeCell{"--unit", "F", "txt_C=3000", "txtEsr=0.00029", "txtV_c=2.7"};

// The first list is taken by value, so kLargeCell stays unchanged when fields are added behind it.
Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The number at the start of the text counts, and a text without one gives 0. The m of 0.29m does
// not scale, so the value is 0.29 and not 0.00029, while 1k for --power draws no note. Notes
// follow the table and not the arguments: txt_C comes first although it was given second.
INSTANTIATE_TEST_SUITE_P(
    PartlyRead, CliNoteTest,
    testing::Values(
        NoteCase{"letter_after_the_number",
                 {"pass", "txt_C=1o"},
                 "capcalc-cli: txt_C \"1o\" read as 1\n"},
        NoteCase{
            "no_number_at_all", {"pass", "txtEsr=abc"}, "capcalc-cli: txtEsr \"abc\" read as 0\n"},
        NoteCase{"each_field_in_table_order",
                 {"pass", "txtTx=40C", "txt_C=1o"},
                 "capcalc-cli: txt_C \"1o\" read as 1\ncapcalc-cli: txtTx \"40C\" read as 40\n"},
        NoteCase{"prefix_in_a_main_window_field_is_no_prefix",
                 {"holdup", "--power", "1k", "txtEsr=0.29m", "--", "txtFdv=1.35"},
                 "capcalc-cli: txtEsr \"0.29m\" read as 0.29\n"},
        NoteCase{"whole_numbers_with_blanks", {"pass", "txt_C= 10 000", "txtIx="}, ""},
        NoteCase{"text_fields_hold_no_number", {"pass", "txtSize=10x20", "txtSup=Maker"}, ""}),
    CaseName<NoteCase>);

// txtMc decides the parallel count, txtMv the series count.
INSTANTIATE_TEST_SUITE_P(
    ModuleDefaults, CliNoteTest,
    testing::Values(
        NoteCase{"both_totals_left",
                 {"pass", "--mode", "module"},
                 "capcalc-cli: module mode without txtMc: the default txtMc=100 (uF) is used\n"
                 "capcalc-cli: module mode without txtMv: the default txtMv=16 (V) is used\n"},
        NoteCase{
            "capacitance_in_the_unit_chosen",
            With({"holdup", "--mode", "module", "--power", "100"}, With(kLargeCell, {"txtMv=16"})),
            "capcalc-cli: module mode without txtMc: the default txtMc=100 (F) is used\n"},
        NoteCase{"both_given", {"pass", "--mode=module", "txtMc=7", "--", "txtMv=24"}, ""},
        NoteCase{"cell_mode", {"pass", "--mode", "cell"}, ""},
        NoteCase{"neither_option", {"pass", "--mode", "none"}, ""}),
    CaseName<NoteCase>);

} // namespace
