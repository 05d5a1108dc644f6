#include "engine/number_text.h"

#include "requested_locale.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string_view>

using namespace cap;
using namespace cap::test;

namespace {

using LocaleIndependence = RequestedLocaleTest;

// Runs where the environment's locale writes a comma as decimal mark; the other tests of
// this program run under that locale as well.
TEST_F(LocaleIndependence, CommaLocaleChangesNoText) {
    if (std::string_view(std::localeconv()->decimal_point) != ",") {
        GTEST_SKIP() << "needs a locale whose decimal mark is a comma";
    }
    std::array<char, 16> printed{};
    std::snprintf(printed.data(), printed.size(), "%.1f", 1.5);
    ASSERT_STREQ(printed.data(), "1,5") << "the comma locale is not in effect";

    EXPECT_EQ(cap::ParseNumber("1,5"), 1.0);
    EXPECT_EQ(cap::ParseNumber("2.7"), 2.7);
    EXPECT_EQ(cap::NumberText(2.7), "2.7");
    EXPECT_EQ(cap::NumberText(1.5e20), "1.5E+20");
    EXPECT_EQ(cap::FormatFixed(39.9098, "#0.0000000"), "39.9098000");
}

} // namespace
