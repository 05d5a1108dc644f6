#pragma once
// Names each row of a table of cases by its own name, so a failure says which row it is.

#include <gtest/gtest.h>

#include <string>

namespace cap::test {

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

} // namespace cap::test
