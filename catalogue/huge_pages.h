#pragma once
// A buffer of tens of megabytes written once, such as the selection's list of every part, is
// backed page by page as it is first touched, and with small pages each touch costs a fault:
// for 100,000 parts that is as much time as reading them. Where the system offers large
// pages for a buffer that asks for them, this asks.

#include <cstddef>

namespace cap {

// Advice only: where it is not offered, or refused, nothing changes.
void AdviseHugePages(const void* data, std::size_t bytes);

} // namespace cap
