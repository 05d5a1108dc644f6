/*
 * Runs a load profile and prints either its results as KEY=VALUE lines or its curves as CSV. The
 * arguments pass through three readers in turn, the design's, the profile's and the hold-up
 * analysis's, each taking the rest of the one before. One analysis then answers for begin and end
 * of life, and both output forms are made from that same result.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"
#include "tools/cli/profile_arguments.h"

#include "engine/load_profile_curve.h"
#include "engine/load_profile_results.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace cap::cli {
namespace {

// The row's kind decides which member of the value is read, so the other members need not mean
// anything. A value without an answer prints as "none" whatever its kind.
std::string ValueText(const cap::ProfileResultRow& row, const cap::ProfileValue& value) {
    if (!value.answer) {
        return "none";
    }
    switch (row.kind) {
    case cap::ProfileValueKind::Flag:
        return value.flag ? "yes" : "no";
    case cap::ProfileValueKind::Failure:
        return std::string(cap::StepFailureName(value.failure));
    case cap::ProfileValueKind::Quantity:
    case cap::ProfileValueKind::Count:
        break;
    }
    return FormatNumber(value.number, kExactFormat);
}

// A value that was not asked for gets no line at all, unlike one that was asked for and has no
// answer. The suffix keeps the keys of the two runs apart.
void PrintRun(const cap::ProfileRun& run, const cap::LoadProfile& profile, std::string_view suffix,
              std::ostream& out) {
    for (const cap::ProfileResultRow& row : cap::ProfileResultRows()) {
        const cap::ProfileValue value = row.read(run, profile);
        if (value.asked) {
            out << row.key << suffix << '=' << ValueText(row, value) << '\n';
        }
    }
}

// The column order must match the header that RunProfile prints; the name in the first column
// tells the curves apart in the one table.
void PrintCurve(std::ostream& out, std::string_view name,
                const std::vector<cap::ProfilePoint>& curve) {
    for (const cap::ProfilePoint& point : curve) {
        out << name << ',' << FormatNumber(point.time, kExactFormat) << ','
            << FormatNumber(point.terminal, kExactFormat) << ','
            << FormatNumber(point.internal, kExactFormat) << ','
            << FormatNumber(point.current, kExactFormat) << '\n';
    }
}

} // namespace

int RunProfile(CommandArgs args, std::ostream& out) {
    const DesignTaken design = TakeDesign(args);
    const ProfileArguments taken = TakeProfileArguments(
        design.rest, design.design ? design.design->loadProfile : cap::LoadProfile{});
    const HoldupRequest request =
        ReadHoldupArguments(taken.rest, PointsOption::Taken, nullptr, nullptr, PowerOption::Unused,
                            design.design ? &*design.design : nullptr);
    // Can be tested only here, since --curve is taken by the profile's reader and --points by the
    // hold-up reader after it.
    if (request.pointsGiven && !taken.curve) {
        throw BadInput("option \"--points\" needs \"--curve\"");
    }
    const cap::ProfileResult result = cap::AnalyseProfile(request.inputs, taken.profile);
    // Comes before the general test below, as LoadProfileProblemMessage has only an empty text for
    // this problem.
    if (result.problem == cap::LoadProfileProblem::Holdup) {
        throw BadInput(ProblemMessage(result.holdupProblem));
    }
    if (result.problem != cap::LoadProfileProblem::None) {
        throw BadInput(LoadProfileProblemMessage(result.problem));
    }
    if (taken.curve) {
        const cap::ProfileCurves curves =
            cap::SampleProfileCurves(request.inputs, taken.profile, result, request.points);
        out << "curve,t_s,terminal_V,internal_V,current_A\n";
        PrintCurve(out, "bol", curves.beginOfLife);
        PrintCurve(out, "eol", curves.endOfLife);
        return 0;
    }
    out << "steps=" << result.steps << '\n';
    PrintRun(result.beginOfLife, taken.profile, "", out);
    PrintRun(result.endOfLife, taken.profile, "_eol", out);
    return 0;
}

} // namespace cap::cli
