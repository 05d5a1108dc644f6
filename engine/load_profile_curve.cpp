#include "engine/load_profile_curve.h"

#include <cmath>

namespace cap {
namespace {

// Each step's first and last point, and the evenly spread times that fall inside it, each
// worked out as the same step cut short at that time.
class CurveSampler final : public StepObserver {
public:
    CurveSampler(std::vector<ProfilePoint>& curve, double duration, int points)
        : m_curve(curve), m_spacing(points > 1 ? duration / (points - 1) : 0) {}

    void step(const Seen& seen) override {
        const StepOutcome& out = seen.outcome;
        m_curve.push_back({seen.startTime, out.startTerminal, seen.startVoltage, out.startCurrent});
        const double end = seen.startTime + out.held;
        for (; m_spacing > 0 && m_next * m_spacing < end; ++m_next) {
            const double at = m_next * m_spacing;
            if (at <= seen.startTime) {
                continue;
            }
            ProfileStep cut = seen.step;
            cut.duration = at - seen.startTime;
            const StepOutcome part = RunStep(cut, seen.bank, seen.startVoltage, seen.limits);
            m_curve.push_back({at, part.endTerminal, part.endVoltage, part.endCurrent});
        }
        m_curve.push_back({end, out.endTerminal, out.endVoltage, out.endCurrent});
    }

private:
    std::vector<ProfilePoint>& m_curve;
    double m_spacing;
    double m_next = 0; // the index of the next spread point
};

} // namespace

ProfileCurves SampleProfileCurves(const HoldupInputs& inputs, const LoadProfile& profile,
                                  const ProfileResult& result, int points) {
    ProfileCurves curves;
    CurveSampler newBank(curves.beginOfLife, result.beginOfLife.duration, points);
    CurveSampler agedBank(curves.endOfLife, result.endOfLife.duration, points);
    AnalyseProfile(inputs, profile, &newBank, &agedBank);
    return curves;
}

} // namespace cap
