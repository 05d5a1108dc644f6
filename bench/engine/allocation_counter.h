#pragma once
// Counts the heap allocations of the benchmark program, to show which paths allocate.

#include <cstdint>

std::uint64_t AllocationCount();
