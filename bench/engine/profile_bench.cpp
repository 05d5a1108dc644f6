// Load profiles beside, as the baseline, the constant-power hold-up of the same bank in the
// same run: a 10,000-step profile of mixed steps through both banks, and a GSM-like burst
// pair repeated until the cut-off.

#include "bench/engine/large_cell_module.h"
#include "engine/load_profile.h"

#include <benchmark/benchmark.h>

namespace {

// Power, current, rest and charge steps in turn, light enough that the bank rides through.
cap::LoadProfile MixedSteps(int count) {
    cap::LoadProfile profile;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0:
            profile.steps.push_back({0.01, cap::StepKind::Power, 500});
            break;
        case 1:
            profile.steps.push_back({0.01, cap::StepKind::Current, 40});
            break;
        case 2:
            profile.steps.push_back({0.02, cap::StepKind::Rest});
            break;
        default:
            profile.steps.push_back({0.02, cap::StepKind::Charge, 20, 300.0});
            break;
        }
    }
    return profile;
}

void BM_ConstantPowerHoldupOfTheBank(benchmark::State& state) {
    const cap::HoldupInputs inputs = cap::bench::LargeCellHoldup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseHoldup(inputs));
    }
}
BENCHMARK(BM_ConstantPowerHoldupOfTheBank);

void BM_ProfileOfTenThousandSteps(benchmark::State& state) {
    const cap::HoldupInputs inputs = cap::bench::LargeCellHoldup();
    const cap::LoadProfile profile = MixedSteps(10'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseProfile(inputs, profile));
    }
}
BENCHMARK(BM_ProfileOfTenThousandSteps)->Unit(benchmark::kMicrosecond);

// 30 F, 50 mΩ, 2 A for 577 µs then 4.038 ms of rest from 4.2 V until 1 V: about 80,000
// passes, each taking 38.5 µV.
void BM_BurstsUntilTheCutoff(benchmark::State& state) {
    cap::HoldupInputs inputs;
    inputs.window.singleCell = true;
    inputs.window.unitFactor = 1;
    inputs.window.cellCapacitance = 30;
    inputs.window.cellVoltage = 4.2;
    inputs.window.cellEsr = 0.05;
    inputs.window.cutoffVoltage = 1;
    cap::LoadProfile profile;
    profile.steps = {{577e-6, cap::StepKind::Current, 2}, {4.038e-3, cap::StepKind::Rest}};
    profile.repeatUntilFailure = true;
    std::int64_t passes = 0;
    for (auto _ : state) {
        const cap::ProfileResult result = cap::AnalyseProfile(inputs, profile);
        passes = result.beginOfLife.passesHeld;
        benchmark::DoNotOptimize(result);
    }
    state.counters["passes"] = static_cast<double>(passes);
}
BENCHMARK(BM_BurstsUntilTheCutoff)->Unit(benchmark::kMillisecond);

} // namespace
