// The selection over a catalogue of 100,000 parts for a typical requirement: 500 W for 10 s
// from a 16 V bus down to a converter's 8 V, at end of life. Beside it in the same run, the
// same ranking on the calling thread alone, the reading of the parts' texts that is done
// once when the parts are read, the same requirement with the string's spreads and the cold
// corner, and a 100-step load profile in its place.

#include "engine/selection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace cap;

namespace {

constexpr std::size_t kParts = 100'000;

// A catalogue of many makers' cells, from 1 F to 3000 F, from a fixed sequence of
// pseudo-random numbers: the ESR falls with the capacitance, as in the makers' ranges.
std::vector<cap::CataloguePart> Catalogue() {
    std::uint64_t state = 2024;
    const auto next = [&state](std::uint64_t range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % range;
    };
    std::vector<cap::CataloguePart> parts(kParts);
    for (std::size_t i = 0; i < kParts; ++i) {
        cap::CataloguePart& part = parts[i];
        const double farads = 1 + static_cast<double>(next(3000));
        part.capid = std::to_string(i + 1);
        part.model = "SC" + std::to_string(next(100000));
        part.supplier = "Maker " + std::to_string(next(40));
        const bool micro = next(10) == 0;
        part.cap = std::to_string(micro ? farads * 1e6 : farads);
        part.unit = micro ? "uF" : "F";
        part.ratedVoltage = next(2) == 0 ? "2.7" : "3.0";
        part.esr = std::to_string((0.5 + static_cast<double>(next(100)) / 100) / farads);
        part.lo = "1000";
        part.to = "65";
        part.vipclass = next(5) == 0 ? "" : std::to_string(next(4));
        part.size = std::to_string(8 + next(53)) + "x" + std::to_string(20 + next(120));
        part.approved = next(20) != 0;
    }
    return parts;
}

cap::SelectionRequirement Requirement() {
    cap::SelectionRequirement requirement;
    requirement.power = 500;
    requirement.efficiencyPercent = 92;
    requirement.requiredTime = 10;
    requirement.busVoltage = 16;
    requirement.cutoffVoltage = 8;
    requirement.deratingPercent = 90;
    return requirement;
}

// Arg: threads, 0 for as many as the machine has.
void BM_ReadPartTexts(benchmark::State& state) {
    const std::vector<cap::CataloguePart> parts = Catalogue();
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cap::PrepareParts(parts, threads));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kParts));
}
BENCHMARK(BM_ReadPartTexts)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Arg 0: threads as above.
void SelectWith(benchmark::State& state, const cap::SelectionRequirement& requirement) {
    const std::vector<cap::CataloguePart> parts = Catalogue();
    const cap::PreparedParts prepared = cap::PrepareParts(parts);
    const auto threads = static_cast<unsigned>(state.range(0));
    std::size_t listed = 0;
    for (auto _ : state) {
        const cap::SelectionResult result = cap::SelectParts(prepared, requirement, threads);
        listed = result.listed;
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kParts));
}

// Args: threads as above; rows, the limit of the result: 0 for every part that is listed.
void BM_SelectParts(benchmark::State& state) {
    cap::SelectionRequirement requirement = Requirement();
    if (state.range(1) == 0) {
        requirement.limit = kParts;
    }
    SelectWith(state, requirement);
}
BENCHMARK(BM_SelectParts)
    ->ArgNames({"threads", "rows"})
    ->Args({1, 20})
    ->Args({0, 20})
    ->Args({1, 0})
    ->Args({0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// −0/+20 % capacitance, 10 to 50 µA of leakage across 1 kΩ resistors, and −40 °C with
// 2.5 times the ESR and 0.9 times the capacitance.
cap::SelectionRequirement WorstCornerRequirement() {
    cap::SelectionRequirement requirement = Requirement();
    requirement.bank.tolerance = {0, 20};
    requirement.bank.leakage = cap::CellLeakage{50e-6, 10e-6};
    requirement.bank.balancing = {cap::BalancingKind::Resistor, 1000};
    requirement.bank.cold = {2.5, 0.9};
    return requirement;
}

// 50 pairs of 1000 W for 150 ms and 20 A for 50 ms: 100 steps, 10 s.
cap::SelectionRequirement ProfileRequirement() {
    cap::SelectionRequirement requirement = Requirement();
    cap::LoadProfile profile;
    for (int i = 0; i < 50; ++i) {
        profile.steps.emplace_back(0.15, cap::StepKind::Power, 1000);
        profile.steps.emplace_back(0.05, cap::StepKind::Current, 20);
    }
    requirement.profile = std::move(profile);
    return requirement;
}

void BM_SelectPartsAtTheWorstCorner(benchmark::State& state) {
    SelectWith(state, WorstCornerRequirement());
}
BENCHMARK(BM_SelectPartsAtTheWorstCorner)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SelectPartsThroughAProfile(benchmark::State& state) {
    SelectWith(state, ProfileRequirement());
}
BENCHMARK(BM_SelectPartsThroughAProfile)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same with a life required at an ambient temperature, which every part's wear rule
// answers before its strings are counted.
void BM_SelectPartsWithLife(benchmark::State& state) {
    const std::vector<cap::CataloguePart> parts = Catalogue();
    const cap::PreparedParts prepared = cap::PrepareParts(parts);
    cap::SelectionRequirement requirement = Requirement();
    requirement.ambientTemperature = 40;
    requirement.requiredLife = 8000;
    std::size_t listed = 0;
    for (auto _ : state) {
        const cap::SelectionResult result = cap::SelectParts(prepared, requirement);
        listed = result.listed;
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kParts));
}
BENCHMARK(BM_SelectPartsWithLife)->UseRealTime()->Unit(benchmark::kMillisecond);

// A life that no part reaches at 90 % derating: the search for the derating that lists parts,
// one selection per percent below it until one does.
void BM_SuggestChange(benchmark::State& state) {
    const std::vector<cap::CataloguePart> parts = Catalogue();
    const cap::PreparedParts prepared = cap::PrepareParts(parts);
    cap::SelectionRequirement requirement = Requirement();
    requirement.ambientTemperature = 40;
    requirement.requiredLife = 60000;
    double derating = 0;
    for (auto _ : state) {
        const std::optional<cap::SelectionSuggestion> suggestion =
            cap::SuggestChange(prepared, requirement);
        derating = suggestion ? suggestion->deratingPercent : 0;
    }
    state.counters["derating"] = derating;
}
BENCHMARK(BM_SuggestChange)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
