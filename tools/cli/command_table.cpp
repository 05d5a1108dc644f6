/*
 * Holds the table of subcommands, each row joining a name, a synopsis, the function that runs it
 * and its help. The texts are constants over string literals, while the option lists are functions
 * that the help calls when it needs them. Defining CAPCALC_CLI_CATALOGUE adds the catalogue,
 * design and report rows together with their headers and help texts.
 */
#include "tools/cli/command_table.h"

#include "tools/cli/command_options.h"
#include "tools/cli/engine_commands.h"
#include "tools/cli/holdup_commands.h"
#ifdef CAPCALC_CLI_CATALOGUE
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/report_commands.h"
#endif

#include <array>

namespace cap::cli {
namespace {

// Adjacent literals are joined with nothing between them, so each piece but the last ends in a
// space. Nothing ties this text to the parser: an option added there has to be added here by hand.
// Other synopses refer to "the options of holdup", so a change here speaks for them too.
constexpr std::string_view kHoldupSynopsis =
    "[--unit U] [--mode M] [NAME=TEXT ...] --power W [--efficiency PCT] [--from V] [--to V] "
    "[--time S] [--cap-loss PCT] [--esr-factor K] [--rth K_PER_W] [--volt-factor K] "
    "[--current-limit A] [--fade linear|sqrt] [--rated-voltage V] [--design FILE]";
// Parentheses with a bar mark a choice that has to be made, here --power or --current; square
// brackets mark what may be left out. --choose and --design-out share one pair of brackets because
// they go together.
constexpr std::string_view kSelectSynopsis =
    "(--power W [--efficiency PCT] | --current A) --time S --bus V --to V [--derating PCT] "
    "[--current-limit A] [--cap-loss PCT] [--esr-factor K] [--ambient C --life H] "
    "[--volt-factor K] [--fade linear|sqrt] [--sort cells|volume] [--limit N] [--design FILE] "
    "[--choose N --design-out FILE]";
constexpr std::string_view kCurveSynopsis = "(the options of holdup) [--points N]";
// Nested brackets show what depends on what: --efficiency, --from, --to, --time and
// --current-limit stand inside the brackets of --power, and --points inside those of --curve.
constexpr std::string_view kLifeSynopsis =
    "[--unit U] [--mode M] [NAME=TEXT ...] [--row SHARE,AMBIENT,CELL_V,RMS_A ...] "
    "[--rth K_PER_W] [--volt-factor K] [--cap-loss PCT] [--esr-factor K] [--fade linear|sqrt] "
    "[--rated-voltage V] [--design FILE] "
    "[--service-life H] [--power W [--efficiency PCT] [--from V] [--to V] [--time S] "
    "[--current-limit A]] "
    "[--curve [--points N]]";
// --standby-from sits within --standby-to, as there is no standby time without an end voltage. The
// charger's other options sit within --charge-current, which TakeBankArguments demands unless a
// design file brings a charger.
constexpr std::string_view kBankSynopsis =
    "(the options of holdup, --power optional) [--cap-tolerance MINUS,PLUS] "
    "[--leakage MAX_MA[,MIN_MA]] [--balancing none|resistor:OHM|active:MV] "
    "[--balancer-current MA] [--surge V] [--standby-to V [--standby-from V]] "
    "[--charge-current A [--charge-power W] [--charge-efficiency PCT] [--charge-within PCT]] "
    "[--cold-esr-factor K] [--cold-cap-factor K] [--design FILE]";
// --power and --time are left out because each step brings its own duration and load. The steps
// come either from repeated --step options or from one file.
constexpr std::string_view kProfileSynopsis =
    "(the options of holdup but --power and --time) (--step SECONDS,KIND[,VALUE[,VALUE]] ... | "
    "--steps-file FILE.csv) [--repeat N|max] [--charge-efficiency PCT] [--curve [--points N]] "
    "[--design FILE]";

// The values follow the order of CommandHelp's members: summary, function for the option lines,
// whether NAME=TEXT pairs are taken, example. The function is named without being called, so no
// list is built until one is asked for.
constexpr CommandHelp kPassHelp{
    "Starts from the window's default texts, applies the NAME=TEXT pairs, runs one "
    "recalculation and prints every field as NAME=TEXT.",
    FieldCommandOptions, true, "capcalc-cli pass --unit F --mode cell txt_C=3000 txtV_c=2.7"};
// The null pointer stands for a command without options, so it has to be tested before it is
// called.
constexpr CommandHelp kParseHelp{
    "Reads each TEXT as a field's text is read (the number it begins with, 0 for none) and "
    "prints it in the shortest form that reads back as the same double.",
    nullptr, false, "capcalc-cli parse 0.1A 1o 1e3"};
constexpr CommandHelp kNumberHelp{
    "Writes each VALUE in the general form the window uses for counts (15 significant digits).",
    nullptr, false, "capcalc-cli number 2.7 1e15"};
// The example quotes the pattern because a shell takes an unquoted word that starts with "#" as
// the start of a comment.
constexpr CommandHelp kFixedHelp{
    "Writes each VALUE with the decimals of PATTERN (\"#0.\" and one \"0\" per decimal).", nullptr,
    false, "capcalc-cli fixed \"#0.00\" 1.005 3000"};
// The text contains "µ", which is not ASCII, so the file's encoding has to be kept when it is
// edited.
constexpr CommandHelp kHoldupHelp{
    "Forms the bank of the window's values (one cell in cell mode; the series and parallel "
    "counts in module mode) and works out how long it carries a constant load power through a "
    "converter, at begin and end of life; prints one key=value a line. Numbers of options may "
    "end in an SI prefix: m, u or µ, n, p, k, M (\"11m\" is 0.011).",
    HoldupCommandOptions, true,
    "capcalc-cli holdup --unit F --mode cell txt_C=3000 txtEsr=0.00029 txtV_c=2.7 txtFdv=1.35 "
    "--power 1k --time 5"};
// The column header and the names cp_bol, cp_eol and cc are written out again in RunCurve; a
// change to either place has to be made in both.
constexpr CommandHelp kCurveHelp{
    "Prints the hold-up chart's curves as CSV (curve,t_s,v_V): cp_bol and cp_eol for the "
    "constant-power discharge at begin and end of life, cc for the constant discharge current "
    "txtFdi.",
    CurveCommandOptions, true,
    "capcalc-cli curve --unit F --mode cell txt_C=3000 txtEsr=0.00029 txtV_c=2.7 txtFdv=1.35 "
    "--power 1000 --points 20"};
// Each --row in the example is SHARE,AMBIENT,CELL_V,RMS_A, so the two conditions take 70 and 30
// percent of the time, 100 together.
constexpr CommandHelp kLifeHelp{
    "Estimates the bank's life over a mission profile, one --row a condition, and with --power "
    "the hold-up as the bank ages; with --curve prints the hold-up time against the years as "
    "CSV (t_years,holdup_s).",
    LifeCommandOptions, true,
    "capcalc-cli life --unit F --mode cell txt_C=3000 txtEsr=0.00029 txtV_c=2.7 txtFdv=1.35 "
    "txtLo=3000 txtTo=85 --row 70,40,2.5,60 --row 30,60,2.5,100 --rth 3.2 --power 1000 "
    "--time 5"};
// The example's tolerance of 0,20 means cells up to 20 percent above their capacitance and none
// below; its leakage becomes 0.013 A at most and 0.007 A at least. It names no --power, so it
// leaves out the results that need a load.
constexpr CommandHelp kBankHelp{
    "Works out, for the bank that holdup forms, the worst cell's voltage on charging and in "
    "steady state, the balancing, the standby time, the charger's phases, and with --power and "
    "--time the lowest start voltage that holds the load and the hold-up at the coldest "
    "ambient; prints one key=value a line.",
    BankCommandOptions, true,
    "capcalc-cli bank --unit F --mode module txt_C=3000 txtEsr=0.00029 txtV_c=2.7 txtMc=500 "
    "txtMv=16 --cap-tolerance 0,20 --leakage 13,7 --balancing resistor:50 --charge-current 10"};
// The example's steps last 0.000577 s and 0.004038 s, 0.004615 s together, so the 2 A flow for an
// eighth of each pass, 0.25 A on average.
constexpr CommandHelp kProfileHelp{
    "Runs a profile of steps (power, current, charge, rest) through the bank that holdup forms, "
    "from the start voltage, new and at end of life, and says whether it rides through, where "
    "the terminal voltage is lowest and where it fails; prints one key=value a line.",
    ProfileCommandOptions, true,
    "capcalc-cli profile --unit F --mode cell txt_C=1 txtEsr=0.05 txtV_c=4.2 --to 3.3 "
    "--step 577u,current,2 --step 4.038m,rest --repeat max"};

#ifdef CAPCALC_CLI_CATALOGUE
constexpr CommandHelp kLookupHelp{
    "Runs the catalogue lookup with the window's settings for the capacitance, voltage and unit "
    "that a pass over the NAME=TEXT pairs leaves, and prints the parts found, tab-separated.",
    FieldCommandOptions, true, "capcalc-cli lookup --unit F txt_C=3000 txtV_c=2.7"};
// `false` because the requirement comes from options alone, without the window's NAME=TEXT pairs.
constexpr CommandHelp kSelectHelp{
    "Sizes every approved part of the catalogue for a hold-up requirement (the cells in series "
    "and the fewest strings in parallel whose end-of-life bank holds for --time) and prints the "
    "parts that can, ranked, as CSV. Numbers may end in an SI prefix (\"2.2k\" is 2200).",
    SelectCommandOptions, false,
    "capcalc-cli select --power 500 --efficiency 90 --time 10 --bus 16 --to 8 --limit 5"};
// The password is read from standard input and is not an argument, which keeps it out of the
// shell's history and the process list.
constexpr CommandHelp kSetPasswordHelp{
    "Stores the catalogue password in the system keyring, reading it from standard input "
    "without echo.",
    nullptr, false, "capcalc-cli set-password"};
constexpr CommandHelp kCatalogueHelp{
    "Makes a local catalogue file: sync copies every approved part from the server, import "
    "reads a UTF-8 CSV file, check says whether a file is usable and how many parts it holds.",
    CatalogueCommandOptions, false,
    "capcalc-cli catalogue import parts.csv --out catalogue.sqlite"};
// No option function is given and the pairs are marked as not read, although save takes both: the
// summary sends the reader to pass, holdup, life and select, whose help lists them.
constexpr CommandHelp kDesignHelp{
    "Design files: show prints one as key=value lines, its keys joined with dots "
    "(part.rated_V); save writes the design that the options of pass, holdup, life and select "
    "describe, over --design FILE where given. Every analysis command takes --design FILE, "
    "the options beside it overriding the file's values.",
    nullptr, false,
    "capcalc-cli design save --out - --unit F --mode module txt_C=100 txtV_c=1.5 txtMv=24 "
    "txtMc=6.25 --rated-voltage 3 --power 150 --time 2"};
constexpr CommandHelp kReportHelp{
    "Writes the window's report for a pass over the NAME=TEXT pairs to a PDF file; with --power "
    "it adds the hold-up analysis's pages.",
    ReportCommandOptions, true,
    "capcalc-cli report --out report.pdf --unit F txt_C=3000 --power 1000"};
#endif

} // namespace

// The dispatch table. A subcommand that needs Qt adds its row under the #ifdef that its
// CMake block defines, so that a build without Qt keeps the rows above it.
std::span<const Command> Commands() {
    // Has to be static, since the returned span only points at the array and would otherwise
    // outlive it. The array's length is deduced from the rows, so those under the #ifdef change it
    // without a count to maintain. Those rows name functions whose headers are included under the
    // same macro, and would not compile outside it.
    static constexpr std::array commands{
        Command{"pass",
                "[--design FILE] [--unit F|uF|nF|pF|none] [--mode cell|module|none] "
                "[NAME=TEXT ...]",
                RunPass, kPassHelp},
        Command{"parse", "TEXT...", RunParse, kParseHelp},
        Command{"number", "VALUE...", RunNumber, kNumberHelp},
        Command{"fixed", "PATTERN VALUE...", RunFixed, kFixedHelp},
        Command{"holdup", kHoldupSynopsis, RunHoldup, kHoldupHelp},
        Command{"curve", kCurveSynopsis, RunCurve, kCurveHelp},
        Command{"life", kLifeSynopsis, RunLife, kLifeHelp},
        Command{"bank", kBankSynopsis, RunBank, kBankHelp},
        Command{"profile", kProfileSynopsis, RunProfile, kProfileHelp},
#ifdef CAPCALC_CLI_CATALOGUE
        Command{"lookup", "[--unit F|uF|nF|pF] [--mode cell|module] [NAME=TEXT ...]", RunLookup,
                kLookupHelp},
        Command{"select", kSelectSynopsis, RunSelect, kSelectHelp},
        Command{"set-password", "(the password on standard input)", RunSetPassword,
                kSetPasswordHelp},
        Command{"catalogue", "sync --out FILE | import FILE.csv --out FILE | check FILE",
                RunCatalogue, kCatalogueHelp},
        Command{"design",
                "show FILE | save --out FILE [--design FILE] [the options of pass, holdup, "
                "life and select]",
                RunDesign, kDesignHelp},
        Command{"report",
                "--out FILE.pdf [--design FILE] [the options of pass] [NAME=TEXT ...] [the options "
                "of holdup]",
                RunReportModule, kReportHelp},
#endif
    };
    return commands;
}

} // namespace cap::cli
