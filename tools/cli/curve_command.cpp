#include "tools/cli/arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"

#include "engine/holdup_curve.h"

#include <string_view>
#include <vector>

namespace cap::cli {
namespace {

void PrintCurve(std::ostream& out, std::string_view name,
                const std::vector<cap::CurvePoint>& curve) {
    for (const cap::CurvePoint& point : curve) {
        out << name << ',' << ShortestText(point.time) << ',' << ShortestText(point.voltage)
            << '\n';
    }
}

} // namespace

int RunCurve(CommandArgs args, std::ostream& out) {
    const HoldupRequest request = ReadHoldupArguments(args, PointsOption::Taken);
    const cap::HoldupResult result = AnalyseOrThrow(request.inputs);
    cap::HoldupCurves curves;
    cap::SampleHoldupCurves(result, request.inputs.window.dischargeCurrent, request.points, curves);
    out << "curve,t_s,v_V\n";
    PrintCurve(out, "cp_bol", curves.beginOfLife);
    PrintCurve(out, "cp_eol", curves.endOfLife);
    PrintCurve(out, "cc", curves.constantCurrent);
    return 0;
}

} // namespace cap::cli
