// Each conversion beside its locale-free core on the same inputs; time_per_conversion is the
// figure to compare, allocs_per_conversion shows which path touches the heap.

#include "allocation_counter.h"

#include "engine/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

using namespace cap;

namespace {

// Texts as the fields hold them: defaults, results and counts.
constexpr std::array<std::string_view, 14> kFieldTexts{
    "10000", "400",        "0.1",       "0.02",     "0.9",   "995",        "3000",
    "2.7",   "39.9098000", "0.0150980", "33941.13", "1E+15", "-0.0402000", "0.0000399098000"};

// Values that NumberText writes: counts, capacitances and voltages.
constexpr std::array<double, 12> kGeneralValues{
    1, 6, 10000, 400, 2.7, 0.47, 1.0 / 3, 1e15, 0.00001, 123456789012345, 39.9098, 0.015098};

// One value with its format in both forms, so that FormatFixed and to_chars can be given the same
// work.
struct FixedInput {
    // The decimals are what follows "#0.": "#0.00" has five characters, less three gives 2. A
    // pattern must begin with those three characters; a shorter one would wrap around in the
    // unsigned subtraction.
    constexpr FixedInput(double fixedValue, std::string_view fixedPattern)
        : value(fixedValue), pattern(fixedPattern),
          decimals(static_cast<int>(fixedPattern.size() - std::string_view("#0.").size())) {}

    double value;
    std::string_view pattern;
    int decimals; // for to_chars, which takes the count instead of the pattern
};

// Results as FormatFixed writes them: times in uF, pF and F, module ESR, hours and years.
constexpr std::array<FixedInput, 9> kFixedInputs{{
    {40.000000000000004, "#0.0000000"},
    {39.9098, "#0.0000000"},
    {0.016, "#0.0000000"},
    {0.015098, "#0.0000000"},
    {0.0000399098, "#0.0000000000000"},
    {39909800, "#0.0"},
    {0.02, "#0.00000"},
    {33941.1255, "#0.00"},
    {3.8746, "#0.0"},
}};

// Call it after the timing loop, when iterations() holds the full count: 1,000 iterations over 14
// texts make 14,000 conversions. The allocation count must have been taken before the loop.
void ReportPerConversion(benchmark::State& state, std::size_t perIteration,
                         std::uint64_t allocationsBefore) {
    const auto conversions = static_cast<double>(state.iterations() * perIteration);
    // Seconds per conversion, shown with an SI prefix ("25.1n" is 25.1 ns).
    state.counters["time_per_conversion"] =
        benchmark::Counter(conversions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Everything allocated since the earlier count is included, also one-off allocations around
    // the loop; spread over many conversions these come close to zero.
    state.counters["allocs_per_conversion"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / conversions;
}

// DoNotOptimize makes each result count as used, otherwise the compiler could drop a conversion
// whose value nobody reads.
void BM_ParseNumber(benchmark::State& state) {
    const auto before = AllocationCount();
    for (auto _ : state) {
        for (const std::string_view text : kFieldTexts) {
            benchmark::DoNotOptimize(cap::ParseNumber(text));
        }
    }
    ReportPerConversion(state, kFieldTexts.size(), before);
}
// Benchmarks run in the order they are registered, which puts each conversion directly above its
// core in the output.
BENCHMARK(BM_ParseNumber);

void BM_FromChars(benchmark::State& state) {
    const auto before = AllocationCount();
    for (auto _ : state) {
        for (const std::string_view text : kFieldTexts) {
            // Set anew for each text, because from_chars leaves its target untouched when it
            // cannot parse.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerConversion(state, kFieldTexts.size(), before);
}
BENCHMARK(BM_FromChars);

void BM_NumberText(benchmark::State& state) {
    const auto before = AllocationCount();
    for (auto _ : state) {
        for (const double value : kGeneralValues) {
            benchmark::DoNotOptimize(cap::NumberText(value));
        }
    }
    ReportPerConversion(state, kGeneralValues.size(), before);
}
BENCHMARK(BM_NumberText);

// General format with 15 significant digits: 1.0 / 3 becomes 0.333333333333333, while 1e15 needs a
// sixteenth digit and turns to exponent form. The 32 characters hold any double at this precision.
void BM_ToCharsGeneral15(benchmark::State& state) {
    const auto before = AllocationCount();
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double value : kGeneralValues) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::general, 15));
            // The digits go into the buffer and not into the returned value, so the barrier is
            // needed to keep those writes from being optimised away.
            benchmark::ClobberMemory();
        }
    }
    ReportPerConversion(state, kGeneralValues.size(), before);
}
BENCHMARK(BM_ToCharsGeneral15);

// FormatFixed receives the pattern text on every call, whereas the core below is handed a decimal
// count worked out beforehand; that difference is part of what the two figures compare.
void BM_FormatFixed(benchmark::State& state) {
    const auto before = AllocationCount();
    for (auto _ : state) {
        for (const FixedInput& input : kFixedInputs) {
            benchmark::DoNotOptimize(cap::FormatFixed(input.value, input.pattern));
        }
    }
    ReportPerConversion(state, kFixedInputs.size(), before);
}
BENCHMARK(BM_FormatFixed);

// With 2 decimals 33941.1255 is written as 33941.13. Fixed format spells out every digit before
// the point, so the 64 characters suit the values listed here, but one near 1e300 would not fit
// and to_chars would return an error.
void BM_ToCharsFixed(benchmark::State& state) {
    const auto before = AllocationCount();
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (const FixedInput& input : kFixedInputs) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   input.value, std::chars_format::fixed,
                                                   input.decimals));
            benchmark::ClobberMemory();
        }
    }
    ReportPerConversion(state, kFixedInputs.size(), before);
}
BENCHMARK(BM_ToCharsFixed);

} // namespace
