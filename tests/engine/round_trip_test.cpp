// Several results are written and later read back (module counts, module ESR, life hours),
// so ParseNumber must read every text the writers produce as the value that the text shows.

#include "engine/number_text.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace cap;
using namespace cap::test;

namespace {

using RoundTrip = RequestedLocaleTest;

// Values over the magnitudes the fields meet, both signs, with all their binary noise.
std::vector<double> SampleValues() {
    std::mt19937_64 generator(20240601);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
    std::vector<double> values{0.1, 0.2 + 0.1, 2.7, 1.005, 437.996, 33941.1255, 1.0 / 3};
    for (int i = 0; i < 2000; ++i) {
        const double value = mantissa(generator) * std::pow(10.0, exponent(generator));
        values.push_back(i % 2 == 0 ? value : -value);
    }
    return values;
}

TEST_F(RoundTrip, NumberTextReadsBackAsTheValueItShows) {
    for (const double value : SampleValues()) {
        const std::string text = cap::NumberText(value);
        const double back = cap::ParseNumber(text);
        EXPECT_EQ(cap::NumberText(back), text) << value;
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5e-15) << text;
    }
}

TEST_F(RoundTrip, WholeNumbersBelow1e15ComeBackUnchanged) {
    for (const double count : {0.0, 1.0, 6.0, 1234567.0, 999999999999999.0, -5.0}) {
        EXPECT_EQ(cap::ParseNumber(cap::NumberText(count)), count);
    }
}

TEST_F(RoundTrip, FormatFixedReadsBackAsTheRoundedValue) {
    for (const char* pattern : {"#0.0", "#0.00", "#0.00000", "#0.0000000", "#0.0000000000000"}) {
        const int decimals = static_cast<int>(std::string_view(pattern).size()) - 3;
        const double halfStep = 0.5 * std::pow(10.0, -decimals);
        for (const double value : SampleValues()) {
            const std::string text = cap::FormatFixed(value, pattern);
            const double back = cap::ParseNumber(text);
            EXPECT_EQ(cap::FormatFixed(back, pattern), text) << value << ' ' << pattern;
            // Half a step, plus what 15 significant digits may lose on the value itself.
            EXPECT_LE(std::fabs(back - value), halfStep + std::fabs(value) * 1e-14)
                << value << ' ' << text;
        }
    }
}

} // namespace
