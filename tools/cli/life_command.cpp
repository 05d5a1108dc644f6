#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/holdup_commands.h"
#include "tools/cli/life_arguments.h"

#include <cmath>
#include <string>
#include <string_view>

namespace cap::cli {
namespace {

// A value beyond the range of doubles (the life of a cell far below its rating) has no
// number to print.
void PrintValue(std::ostream& out, std::string_view key, double value) {
    out << key << '=' << (std::isfinite(value) ? FormatNumber(value, kExactFormat) : "none")
        << '\n';
}

void PrintYesNo(std::ostream& out, std::string_view key, bool yes) {
    out << key << '=' << (yes ? "yes" : "no") << '\n';
}

void PrintRows(std::ostream& out, const cap::LifeResult& result) {
    out << "rows=" << result.rows.size() << '\n';
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const std::string row = "row" + std::to_string(i + 1);
        PrintValue(out, row + "_cell_temp_C", result.rows[i].cellTemperature);
        PrintValue(out, row + "_cell_temp_eol_C", result.rows[i].cellTemperatureEndOfLife);
        PrintValue(out, row + "_life_h", result.rows[i].life);
    }
}

// The rows, from 1, for which the flag holds; no key where none does.
void PrintFlaggedRows(std::ostream& out, std::string_view key, const cap::LifeResult& result,
                      bool cap::RowLife::*flag) {
    std::string rows;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (result.rows[i].*flag) {
            rows += (rows.empty() ? "" : ",") + std::to_string(i + 1);
        }
    }
    if (!rows.empty()) {
        out << key << '=' << rows << '\n';
    }
}

void PrintLife(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result) {
    PrintRows(out, result);
    PrintValue(out, "life_h", result.life);
    PrintValue(out, "life_years", result.years());
    PrintValue(out, "used_per_year_pct", result.usedPerYear * 100);
    if (result.holdup) {
        PrintValue(out, "holdup_new_s", result.holdup->beginOfLife.time);
        PrintValue(out, "holdup_end_s", result.holdup->endOfLife.time);
    }
    if (result.requirement) {
        const double until = result.requirement->metUntil;
        PrintValue(out, "requirement_met_until_h", until);
        PrintValue(out, "requirement_met_until_years", until / cap::kHoursPerYear);
        PrintYesNo(out, "requirement_met_through_life", result.requirement->metThroughLife);
    }
    if (result.serviceLifeMet) {
        PrintValue(out, "service_life_h", *request.inputs.requiredServiceLife);
        PrintYesNo(out, "service_life_met", *result.serviceLifeMet);
    }
    PrintFlaggedRows(out, "over_rated_rows", result, &cap::RowLife::overRatedVoltage);
    PrintFlaggedRows(out, "over_temperature_rows", result, &cap::RowLife::overRatedTemperature);
}

void PrintCurve(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result) {
    std::vector<cap::LifePoint> curve;
    cap::SampleLifeCurve(result, request.inputs.options, request.points, curve);
    out << "t_years,holdup_s\n";
    for (const cap::LifePoint& point : curve) {
        out << FormatNumber(point.years, kExactFormat) << ','
            << FormatNumber(point.holdup, kExactFormat) << '\n';
    }
}

} // namespace

int RunLife(CommandArgs args, std::ostream& out) {
    const LifeRequest request = ReadLifeArguments(args);
    const cap::LifeResult result = AnalyseLifeOrThrow(request.inputs);
    if (request.curve) {
        PrintCurve(out, request, result);
    } else {
        PrintLife(out, request, result);
    }
    return 0;
}

} // namespace cap::cli
