/*
 * Reads displayable values out of one bank's run through a constant table of rows. A caller takes
 * the rows from ProfileResultRows and calls a row's read with a run and its profile; the row's
 * lambda picks a member and hands it to a small helper, which decides whether there is an answer.
 * No state is kept between calls, so the same rows serve a new and an aged bank.
 */
#include "engine/load_profile_results.h"

#include <array>
#include <cmath>
#include <limits>

namespace cap {
namespace {

// Infinity and NaN become "no answer" with the number 0, so a reader never meets a non-finite
// number.
ProfileValue Number(double number) {
    ProfileValue value;
    value.answer = std::isfinite(number);
    value.number = value.answer ? number : 0;
    return value;
}

// A run that rides through has no place of failure, so its number is dropped whatever it holds.
ProfileValue WhereItFails(const ProfileRun& run, double number) {
    if (run.ridesThrough) {
        ProfileValue value;
        value.answer = false;
        return value;
    }
    return Number(number);
}

ProfileValue Flag(bool flag) {
    ProfileValue value;
    value.flag = flag;
    return value;
}

// The 0 is only a filler: WhereItFails is called for its answer flag, and the reason travels in
// failure.
ProfileValue Failure(const ProfileRun& run) {
    ProfileValue value = WhereItFails(run, 0);
    value.failure = run.failure;
    return value;
}

// Passes of a profile repeated until the cut-off that never lowers the bank have no count.
ProfileValue PassesHeld(const ProfileRun& run, const LoadProfile& profile) {
    // Here answer keeps its default of true, so asked has to be tested first.
    if (!profile.repeat && !profile.repeatUntilFailure) {
        ProfileValue value;
        value.asked = false;
        return value;
    }
    // Infinity is passed so that Number turns it into no answer while asked stays true; 3 passes
    // held give the number 3.
    return run.unbounded ? Number(std::numeric_limits<double>::infinity())
                         : Number(static_cast<double>(run.passesHeld));
}

using K = ProfileValueKind;
using R = const ProfileRun&;
using P = const LoadProfile&;

// The lambdas capture nothing, which lets them convert to the plain function pointer in read.
const std::array kRows{
    ProfileResultRow{"min_terminal_V", TranslatableText("FormProfile", "最低端电压"), "V",
                     K::Quantity, [](R r, P) { return Number(r.minTerminal); }},
    ProfileResultRow{"min_at_step", TranslatableText("FormProfile", "最低端电压所在步"), "",
                     K::Count, [](R r, P) { return Number(static_cast<double>(r.minAtStep)); }},
    ProfileResultRow{"min_at_s", TranslatableText("FormProfile", "最低端电压时刻"), "s",
                     K::Quantity, [](R r, P) { return Number(r.minAt); }},
    ProfileResultRow{"end_internal_V", TranslatableText("FormProfile", "结束时内部电压"), "V",
                     K::Quantity, [](R r, P) { return Number(r.endVoltage); }},
    ProfileResultRow{"rides_through", TranslatableText("FormProfile", "全程带载"), "", K::Flag,
                     [](R r, P) { return Flag(r.ridesThrough); }},
    ProfileResultRow{"fails_at_step", TranslatableText("FormProfile", "失效所在步"), "", K::Count,
                     [](R r, P) { return WhereItFails(r, static_cast<double>(r.failsAtStep)); }},
    ProfileResultRow{"fails_at_s", TranslatableText("FormProfile", "失效时刻"), "s", K::Quantity,
                     [](R r, P) { return WhereItFails(r, r.failsAt); }},
    ProfileResultRow{"fails_why", TranslatableText("FormProfile", "失效原因"), "", K::Failure,
                     [](R r, P) { return Failure(r); }},
    ProfileResultRow{"repeats_held", TranslatableText("FormProfile", "完成的循环数"), "", K::Count,
                     [](R r, P p) { return PassesHeld(r, p); }},
    ProfileResultRow{"energy_out_J", TranslatableText("FormProfile", "输出能量"), "J", K::Quantity,
                     [](R r, P) { return Number(r.energyOut); }},
    ProfileResultRow{"rms_current_A", TranslatableText("FormProfile", "单体有效值电流"), "A",
                     K::Quantity, [](R r, P) { return Number(r.rmsCellCurrent); }},
};

} // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const ProfileResultRow> ProfileResultRows() {
    return kRows;
}

std::string_view StepFailureName(StepFailure failure) {
    switch (failure) {
    case StepFailure::Voltage:
        return "voltage";
    case StepFailure::Power:
        return "power";
    case StepFailure::Current:
        return "current";
    // None shares the final return with a value outside the enumeration.
    case StepFailure::None:
        break;
    }
    return "none";
}

} // namespace cap
