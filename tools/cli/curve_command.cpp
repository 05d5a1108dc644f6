/*
 * Prints the bank's discharge curves as CSV, the rows of each curve marked with its name.
 * TakeDesign and ReadHoldupArguments turn the arguments into a request, AnalyseOrThrow works out
 * the hold-up, and SampleHoldupCurves fills the three curves from that result and the window's
 * discharge current. Load power is required here, unlike in the bank command.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"

#include "engine/holdup_curve.h"

#include <string>
#include <string_view>
#include <vector>

namespace cap::cli {
namespace {

void PrintCurve(std::ostream& out, std::string_view name,
                const std::vector<cap::CurvePoint>& curve) {
    for (const cap::CurvePoint& point : curve) {
        out << name << ',' << FormatNumber(point.time, kExactFormat) << ','
            << FormatNumber(point.voltage, kExactFormat) << '\n';
    }
}

// Why no curve has a point, in the words of the begin-of-life discharge, which has a point
// wherever any curve has one unless its time overflowed.
std::string NoCurveReason(const cap::HoldupResult& result) {
    // None leaves the switch for the last message: the discharge itself did not fail, yet no point
    // came of it.
    switch (result.beginOfLife.failure) {
    case cap::HoldupFailure::PowerAboveMaximum:
        return "no curve: the load power is above the bank's maximum power";
    case cap::HoldupFailure::StartNotAboveCutoff:
        return "no curve: the start voltage is not above the cut-off";
    case cap::HoldupFailure::CurrentAtLimit:
        return "no curve: the converter's input current is at its limit from the start";
    case cap::HoldupFailure::None:
        break;
    }
    return "no curve: the discharge lies outside the range of numbers";
}

} // namespace

int RunCurve(CommandArgs args, std::ostream& out) {
    const DesignTaken taken = TakeDesign(args);
    const HoldupRequest request =
        ReadHoldupArguments(taken.rest, PointsOption::Taken, nullptr, nullptr,
                            PowerOption::Required, taken.design ? &*taken.design : nullptr);
    const cap::HoldupResult result = AnalyseOrThrow(request.inputs);
    cap::HoldupCurves curves;
    cap::SampleHoldupCurves(result, request.inputs.window.dischargeCurrent, request.points, curves);
    // One curve with points is enough, and an empty one then simply adds no rows. The test stands
    // before the header line, so a refused run writes nothing to `out`.
    if (curves.beginOfLife.empty() && curves.endOfLife.empty() && curves.constantCurrent.empty()) {
        throw BadInput(NoCurveReason(result));
    }
    out << "curve,t_s,v_V\n";
    PrintCurve(out, "cp_bol", curves.beginOfLife);
    PrintCurve(out, "cp_eol", curves.endOfLife);
    PrintCurve(out, "cc", curves.constantCurrent);
    return 0;
}

} // namespace cap::cli
