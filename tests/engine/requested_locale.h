#pragma once
// The conversion tests run under the locale that the environment names (LC_ALL); where that
// locale is not installed, each test skips instead of running under another one.

#include <gtest/gtest.h>

#include <string>

namespace cap::test {

// Whether setlocale took the environment's locale; set once by the test program's main.
bool& RequestedLocaleApplied();
std::string RequestedLocaleName();

class RequestedLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        if (!RequestedLocaleApplied()) {
            GTEST_SKIP() << "locale " << RequestedLocaleName() << " is not installed";
        }
    }
};

template <typename Case>
class RequestedLocaleTableTest : public RequestedLocaleTest,
                                 public testing::WithParamInterface<Case> {};

} // namespace cap::test
