// The whole bank design (worst cell, balancing, standby, charge with a power limit, the ready
// voltage and the cold corner) beside, as the baseline, the hold-up analysis of the same bank
// with the same requirement, which the bank design runs once inside.

#include "bench/engine/large_cell_module.h"
#include "engine/bank_design.h"

#include <benchmark/benchmark.h>

namespace {

// The shared bank and load, for 5 s down to 8 V.
cap::HoldupInputs ModuleHoldup() {
    cap::HoldupInputs inputs = cap::bench::LargeCellHoldup();
    inputs.options.requiredTime = 5;
    return inputs;
}

cap::BankOptions EveryCorner() {
    cap::BankOptions options;
    options.tolerance = {0, 20};
    options.leakage = cap::CellLeakage{13e-3, 7e-3};
    options.balancing = {cap::BalancingKind::Resistor, 50};
    options.surgeVoltage = 2.85;
    options.standbyTo = 8;
    options.charger = cap::Charger{10, 150.0, 90, 1};
    options.cold = {2.5, 0.9};
    return options;
}

void BM_HoldupOfTheBank(benchmark::State& state) {
    const cap::HoldupInputs inputs = ModuleHoldup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseHoldup(inputs));
    }
}
BENCHMARK(BM_HoldupOfTheBank);

void BM_BankDesignEveryCorner(benchmark::State& state) {
    const cap::HoldupInputs inputs = ModuleHoldup();
    const cap::BankOptions options = EveryCorner();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseBankDesign(inputs, options));
    }
}
BENCHMARK(BM_BankDesignEveryCorner);

} // namespace
