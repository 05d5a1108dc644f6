/*
 * Runs the life subcommand: the arguments become a LifeRequest, the analysis turns it into a
 * LifeResult, and that is printed either as key=value lines or, with "--curve", as CSV. Reading
 * and analysing both come before the first write, so a run refused with BadInput prints nothing to
 * out. Keys whose part of the result is absent are left out rather than printed empty.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/holdup_commands.h"
#include "tools/cli/life_arguments.h"

#include <string>
#include <string_view>

namespace cap::cli {
namespace {

void PrintValue(std::ostream& out, std::string_view key, double value) {
    out << key << '=' << ShortestText(value) << '\n';
}

void PrintRows(std::ostream& out, const cap::LifeResult& result) {
    out << "rows=" << result.rows.size() << '\n';
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        // Rows count from 1 in the keys: rows[0] prints as row1_cell_temp_C and row1_life_h.
        const std::string row = "row" + std::to_string(i + 1);
        PrintValue(out, row + "_cell_temp_C", result.rows[i].cellTemperature);
        PrintValue(out, row + "_life_h", result.rows[i].life);
    }
}

// With the first and third row over their rating this prints over_rated_rows=1,3; with none the
// key is missing. The exit status stays 0 either way.
void PrintOverRatedRows(std::ostream& out, const cap::LifeResult& result) {
    std::string rows;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (result.rows[i].overRatedVoltage) {
            rows += (rows.empty() ? "" : ",") + std::to_string(i + 1);
        }
    }
    if (!rows.empty()) {
        out << "over_rated_rows=" << rows << '\n';
    }
}

void PrintLife(std::ostream& out, const cap::LifeResult& result) {
    PrintRows(out, result);
    PrintValue(out, "life_h", result.life);
    PrintValue(out, "life_years", result.years());
    PrintValue(out, "used_per_year", result.usedPerYear);
    if (result.holdup) {
        PrintValue(out, "holdup_new_s", result.holdup->beginOfLife.time);
        PrintValue(out, "holdup_end_s", result.holdup->endOfLife.time);
    }
    if (result.requirement) {
        // In hours; the second key gives the same moment in years.
        const double until = result.requirement->metUntil;
        PrintValue(out, "requirement_met_until_h", until);
        PrintValue(out, "requirement_met_until_years", until / cap::kHoursPerYear);
        out << "requirement_met_through_life="
            << (result.requirement->metThroughLife ? "yes" : "no") << '\n';
    }
    PrintOverRatedRows(out, result);
}

void PrintCurve(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result) {
    std::vector<cap::LifePoint> curve;
    // ReadLifeArguments refuses "--curve" without "--power", so the result sampled here comes from
    // an analysis that was asked for the hold-up.
    cap::SampleLifeCurve(result, request.inputs.options, request.points, curve);
    out << "t_years,holdup_s\n";
    for (const cap::LifePoint& point : curve) {
        out << ShortestText(point.years) << ',' << ShortestText(point.holdup) << '\n';
    }
}

} // namespace

int RunLife(CommandArgs args, std::ostream& out) {
    const LifeRequest request = ReadLifeArguments(args);
    const cap::LifeResult result = AnalyseLifeOrThrow(request.inputs);
    if (request.curve) {
        PrintCurve(out, request, result);
    } else {
        PrintLife(out, result);
    }
    return 0;
}

} // namespace cap::cli
