// One hold-up analysis as the window runs it after a keystroke: the main window's texts read,
// the analysis with a required time (the string search) and self-heating, and the three
// 200-point curves. The recalculation pass of the same binary is the baseline to set it by.

#include "allocation_counter.h"

#include "engine/holdup_analysis.h"
#include "engine/holdup_curve.h"
#include "engine/table_field_store.h"

#include <benchmark/benchmark.h>

using namespace cap;

namespace {

// A module of 3000 F cells at 16 V carrying 1 kW for 100 s, 130 A rms through each cell.
cap::TableFieldStore ModuleFields() {
    cap::TableFieldStore fields;
    fields.setText("txtMc", "500000000");
    fields.setText("txtMv", "16");
    fields.setText("txt_C", "3000000000");
    fields.setText("txtV_c", "2.7");
    fields.setText("txtEsr", "0.00029");
    fields.setText("txtFdv", "8");
    fields.setText("txtFdi", "100");
    fields.setText("txtIx", "130");
    return fields;
}

cap::HoldupOptions Options() {
    cap::HoldupOptions options;
    options.loadPower = 1000;
    options.efficiencyPercent = 92;
    options.requiredTime = 100; // four strings: the search takes a few steps
    options.thermalResistance = 3.2;
    return options;
}

void BM_HoldupAnalysis(benchmark::State& state) {
    const cap::TableFieldStore fields = ModuleFields();
    const cap::HoldupInputs inputs{cap::ReadMainWindowValues(fields, 1e6), Options()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::AnalyseHoldup(inputs));
    }
}
BENCHMARK(BM_HoldupAnalysis);

void BM_HoldupAnalysisWithCurves(benchmark::State& state) {
    const cap::TableFieldStore fields = ModuleFields();
    cap::HoldupInputs inputs{{}, Options()};
    cap::HoldupCurves curves;
    const auto points = static_cast<int>(state.range(0));
    const auto before = AllocationCount();
    for (auto _ : state) {
        inputs.window = cap::ReadMainWindowValues(fields, 1e6);
        const cap::HoldupResult result = cap::AnalyseHoldup(inputs);
        cap::SampleHoldupCurves(result, inputs.window.dischargeCurrent, points, curves);
        benchmark::DoNotOptimize(curves.endOfLife.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_analysis"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoldupAnalysisWithCurves)->Arg(cap::kDefaultCurvePoints);

} // namespace
