#include "tools/cli/arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"

#include <iostream>
#include <string_view>

namespace cap::cli {
namespace {

void PrintValue(std::ostream& out, std::string_view key, double value) {
    out << key << '=' << ShortestText(value) << '\n';
}

void PrintEnergy(std::ostream& out, std::string_view key, double joules) {
    out << key << "_J=" << ShortestText(joules) << '\n';
    out << key << "_Wh=" << ShortestText(joules / cap::kJoulesPerWattHour) << '\n';
}

void PrintDischarge(std::ostream& out, std::string_view suffix, const cap::Discharge& discharge) {
    out << "holdup" << suffix << "_s=" << ShortestText(discharge.time) << '\n';
    out << "end" << suffix << '=' << cap::HoldupEndName(discharge.end) << '\n';
}

// The output has no key for it, so the warning goes to stderr and the run still succeeds.
void WarnOverRatedVoltage(const cap::HoldupResult& result) {
    std::cerr << "capcalc-cli holdup: warning: the cell voltage "
              << ShortestText(result.startVoltage / result.bank.series)
              << " V is above its rated voltage " << ShortestText(result.bank.cellRatedVoltage)
              << " V\n";
}

} // namespace

int RunHoldup(CommandArgs args, std::ostream& out) {
    const HoldupRequest request = ReadHoldupArguments(args, PointsOption::Refused);
    const cap::HoldupResult result = AnalyseOrThrow(request.inputs);
    PrintValue(out, "series", result.bank.series);
    PrintValue(out, "parallel", result.bank.parallel);
    PrintValue(out, "capacitance_F", result.bank.capacitance);
    PrintValue(out, "esr_ohm", result.bank.esr);
    PrintValue(out, "start_V", result.startVoltage);
    PrintValue(out, "cutoff_V", result.cutoffVoltage);
    PrintValue(out, "input_power_W", result.inputPower);
    PrintEnergy(out, "stored", result.storedEnergy);
    PrintEnergy(out, "usable", result.usableEnergy);
    PrintValue(out, "max_power_W", result.maxPower);
    PrintDischarge(out, "", result.beginOfLife);
    PrintDischarge(out, "_eol", result.endOfLife);
    PrintValue(out, "holdup_ideal_s", result.idealTime);
    if (result.capacitanceNeeded && result.stringsNeeded) {
        PrintValue(out, "capacitance_needed_F", *result.capacitanceNeeded);
        out << "strings_needed=" << *result.stringsNeeded << '\n';
    }
    if (result.selfHeating) {
        PrintValue(out, "self_heating_K", result.selfHeating->temperatureRise);
        PrintValue(out, "life_heated_h", result.selfHeating->life);
        if (result.selfHeating->overRatedVoltage) {
            WarnOverRatedVoltage(result);
        }
    }
    return 0;
}

} // namespace cap::cli
