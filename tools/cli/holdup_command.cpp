#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"

#include "engine/holdup_results.h"
#include "engine/holdup_verdict.h"

#include <iostream>
#include <string_view>

namespace cap::cli {
namespace {

// The rows of an option not given are left out, as the option's keys are; every other row
// without an answer prints "none".
bool Printed(cap::HoldupReason reason) {
    return reason != cap::HoldupReason::NoRequiredTime &&
           reason != cap::HoldupReason::NoThermalResistance;
}

std::string ValueText(const cap::HoldupResultRow& row, const cap::HoldupValue& value) {
    if (value.reason != cap::HoldupReason::None) {
        return "none";
    }
    if (row.kind == cap::HoldupValueKind::End) {
        return std::string(cap::HoldupEndName(value.end));
    }
    return FormatNumber(value.number, kExactFormat);
}

// The output has no key for it, so the warning goes to stderr and the run still succeeds.
void WarnOverRatedVoltage(const cap::HoldupResult& result) {
    std::cerr << "capcalc-cli holdup: warning: the cell voltage "
              << FormatNumber(result.startVoltage / result.bank.series, kExactFormat)
              << " V is above its rated voltage "
              << FormatNumber(result.bank.cellRatedVoltage, kExactFormat) << " V\n";
}

// The flags after the table's rows: the heated cell above its rated temperature at end of
// life (with --rth), and a hold-up that ends at the maximum-power point, where the converter
// draws half its power as ESR loss and is usually below its undervoltage lockout.
void PrintFlags(std::ostream& out, const cap::HoldupResult& result) {
    if (result.selfHeating) {
        out << "over_temperature=" << (result.selfHeating->overRatedTemperature ? "yes" : "no")
            << '\n';
    }
    if (result.beginOfLife.end == cap::HoldupEnd::Power ||
        result.endOfLife.end == cap::HoldupEnd::Power) {
        out << "end_warning=maximum-power\n";
    }
}

// The window's verdict for a required time, at begin and at end of life; a bank that cannot
// carry the load has no margin.
void PrintVerdicts(const cap::HoldupResult& result, double requiredTime, std::ostream& out) {
    const auto print = [&](std::string_view suffix, const cap::Discharge& discharge) {
        const cap::TimeVerdict verdict = cap::VerdictFor(discharge, requiredTime);
        out << "margin" << suffix << "_pct="
            << (verdict.marginPercent ? FormatNumber(*verdict.marginPercent, kExactFormat) : "none")
            << '\n'
            << "met" << suffix << '=' << (verdict.meets ? "yes" : "no") << '\n';
    };
    print("_bol", result.beginOfLife);
    print("", result.endOfLife);
}

} // namespace

int RunHoldup(CommandArgs args, std::ostream& out) {
    const DesignTaken taken = TakeDesign(args);
    const HoldupRequest request =
        ReadHoldupArguments(taken.rest, PointsOption::Refused, nullptr, nullptr,
                            PowerOption::Required, taken.design ? &*taken.design : nullptr);
    const cap::HoldupResult result = AnalyseOrThrow(request.inputs);
    for (const cap::HoldupResultRow& row : cap::HoldupResultRows()) {
        const cap::HoldupValue value = cap::HoldupRowValue(row, result);
        if (Printed(value.reason)) {
            out << row.key << '=' << ValueText(row, value) << '\n';
        }
    }
    if (request.inputs.options.requiredTime) {
        PrintVerdicts(result, *request.inputs.options.requiredTime, out);
    }
    PrintFlags(out, result);
    if (result.selfHeating && result.selfHeating->overRatedVoltage) {
        WarnOverRatedVoltage(result);
    }
    return 0;
}

} // namespace cap::cli
