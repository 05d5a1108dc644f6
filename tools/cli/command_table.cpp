#include "tools/cli/command_table.h"

#include "tools/cli/engine_commands.h"
#include "tools/cli/holdup_commands.h"
#ifdef CAPCALC_CLI_CATALOGUE
#include "tools/cli/catalogue_commands.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/report_commands.h"
#endif

#include <array>

namespace cap::cli {

constexpr std::string_view kHoldupSynopsis =
    "[--unit U] [--mode M] [NAME=TEXT ...] --power W [--efficiency PCT] [--from V] [--to V] "
    "[--time S] [--cap-loss PCT] [--esr-factor K] [--rth K_PER_W] [--volt-factor K] "
    "[--current-limit A] [--rated-voltage V] [--design FILE]";
constexpr std::string_view kSelectSynopsis =
    "(--power W [--efficiency PCT] | --current A) --time S --bus V --to V [--derating PCT] "
    "[--current-limit A] [--cap-loss PCT] [--esr-factor K] [--ambient C --life H] "
    "[--volt-factor K] [--sort cells|volume] [--limit N] [--design FILE] "
    "[--choose N --design-out FILE]";
constexpr std::string_view kCurveSynopsis = "(the options of holdup) [--points N]";
constexpr std::string_view kLifeSynopsis =
    "[--unit U] [--mode M] [NAME=TEXT ...] [--row SHARE,AMBIENT,CELL_V,RMS_A ...] "
    "[--rth K_PER_W] [--volt-factor K] [--cap-loss PCT] [--esr-factor K] [--rated-voltage V] "
    "[--design FILE] "
    "[--power W [--efficiency PCT] [--from V] [--to V] [--time S] [--current-limit A]] "
    "[--curve [--points N]]";
constexpr std::string_view kBankSynopsis =
    "(the options of holdup, --power optional) [--cap-tolerance MINUS,PLUS] "
    "[--leakage MAX_MA[,MIN_MA]] [--balancing none|resistor:OHM|active:MV] "
    "[--balancer-current MA] [--surge V] [--standby-to V [--standby-from V]] "
    "[--charge-current A [--charge-power W] [--charge-efficiency PCT] [--charge-within PCT]] "
    "[--cold-esr-factor K] [--cold-cap-factor K]";
constexpr std::string_view kProfileSynopsis =
    "(the options of holdup but --power and --time) (--step SECONDS,KIND[,VALUE[,VALUE]] ... | "
    "--steps-file FILE.csv) [--repeat N|max] [--charge-efficiency PCT] [--curve [--points N]]";

// The dispatch table. A subcommand that needs Qt adds its row under the #ifdef that its
// CMake block defines, so that a build without Qt keeps the rows above it.
std::span<const Command> Commands() {
    static constexpr std::array commands{
        Command{"pass",
                "[--design FILE] [--unit F|uF|nF|pF|none] [--mode cell|module|none] "
                "[NAME=TEXT ...]",
                RunPass},
        Command{"parse", "TEXT...", RunParse},
        Command{"number", "VALUE...", RunNumber},
        Command{"fixed", "PATTERN VALUE...", RunFixed},
        Command{"holdup", kHoldupSynopsis, RunHoldup},
        Command{"curve", kCurveSynopsis, RunCurve},
        Command{"life", kLifeSynopsis, RunLife},
        Command{"bank", kBankSynopsis, RunBank},
        Command{"profile", kProfileSynopsis, RunProfile},
#ifdef CAPCALC_CLI_CATALOGUE
        Command{"lookup", "[--unit F|uF|nF|pF] [--mode cell|module] [NAME=TEXT ...]", RunLookup},
        Command{"select", kSelectSynopsis, RunSelect},
        Command{"set-password", "(the password on standard input)", RunSetPassword},
        Command{"catalogue", "sync --out FILE | import FILE.csv --out FILE | check FILE",
                RunCatalogue},
        Command{"design",
                "show FILE | save --out FILE [--design FILE] [the options of pass, holdup, "
                "life and select]",
                RunDesign},
        Command{"report",
                "--out FILE.pdf [--design FILE] [the options of pass] [NAME=TEXT ...] [the options "
                "of holdup]",
                RunReportModule},
#endif
    };
    return commands;
}

} // namespace cap::cli
