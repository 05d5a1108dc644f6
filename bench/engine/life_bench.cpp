// The life analysis over a profile of 10 rows with a required time that the bank meets for
// part of its life, so that the crossing is searched; beside it, as the baseline, the hold-up
// analysis alone of the same bank (no requirement), which the life analysis runs once inside.

#include "bench/engine/large_cell_module.h"
#include "engine/holdup_life.h"

#include <benchmark/benchmark.h>

namespace {

// The large cell in a module of 6 × 2 at 16 V, 1 kW through a 92 % converter.
cap::LifeInputs ModuleLife() {
    cap::LifeInputs inputs;
    inputs.window = cap::bench::LargeCellModule();
    inputs.withHoldup = true;
    inputs.options.loadPower = 1000;
    inputs.options.efficiencyPercent = 92;
    inputs.options.thermalResistance = 3.2;
    for (int i = 0; i < 10; ++i) {
        inputs.profile.push_back({10, 25.0 + 6 * i, 2.4 + 0.03 * i, 20.0 + 10 * i});
    }
    return inputs;
}

void BM_HoldupAnalysisOfTheBank(benchmark::State& state) {
    const cap::LifeInputs life = ModuleLife();
    const cap::HoldupInputs inputs{life.window, life.options};
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseHoldup(inputs));
    }
}
BENCHMARK(BM_HoldupAnalysisOfTheBank);

void BM_LifeOfTenRowsWithCrossing(benchmark::State& state) {
    cap::LifeInputs inputs = ModuleLife();
    const cap::LifeResult plain = cap::AnalyseLife(inputs);
    // Halfway between the new and the end-of-life hold-up: a crossing inside the life.
    inputs.options.requiredTime =
        (plain.holdup->beginOfLife.time + plain.holdup->endOfLife.time) / 2;
    const cap::LifeRequirement met = *cap::AnalyseLife(inputs).requirement;
    if (!met.metAtStart || met.metThroughLife) {
        state.SkipWithError("the requirement has no crossing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseLife(inputs));
    }
}
BENCHMARK(BM_LifeOfTenRowsWithCrossing);

} // namespace
