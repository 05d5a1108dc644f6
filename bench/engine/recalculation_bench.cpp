// One recalculation pass over a table of field texts, in each mode; every formula computes
// (an actual ripple current is set, so the life estimate passes its guard).

#include "allocation_counter.h"

#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <benchmark/benchmark.h>

using namespace cap;

namespace {

void RunPasses(benchmark::State& state, bool singleCell) {
    cap::TableFieldStore fields;
    fields.setText("txtIx", "497.5");
    fields.setSingleCellSelected(singleCell);
    cap::Calculator calculator(fields);
    calculator.ChooseUnit(1); // uF
    calculator.Recalculate(); // the result texts have their lengths from here on

    const auto before = AllocationCount();
    for (auto _ : state) {
        calculator.Recalculate();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_pass"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_RecalculateSingleCell(benchmark::State& state) {
    RunPasses(state, true);
}
BENCHMARK(BM_RecalculateSingleCell);

void BM_RecalculateModule(benchmark::State& state) {
    RunPasses(state, false);
}
BENCHMARK(BM_RecalculateModule);

} // namespace
