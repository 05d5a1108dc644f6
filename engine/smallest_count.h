#pragma once
// The smallest count of strings that holds up, shared by the hold-up analysis and the
// selection. Not part of the engine's interface.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cap {

// The smallest n in [1, max] with timeOf(n) >= requiredTime, where timeOf(n) grows with n
// and so does timeOf(n)/n (n strings give n times the capacitance and 1/n of the ESR, and
// lose less to it); 0 when max does not suffice. timeOf gives a negative time for a bank
// that cannot carry the load.
//
// From the guess the counts step up to n·T/t(n), which suffices by the growth of t(n)/n, so
// that a count that holds is mostly found in one or two steps; the interval between the
// largest count that failed and the smallest that held is then halved, as a search by
// doubling and halving would, and gives the same count.
template <class TimeOf>
std::int64_t SmallestHoldingCount(std::int64_t max, std::int64_t guess, double requiredTime,
                                  const TimeOf& timeOf) {
    const auto holds = [&](std::int64_t n) { return timeOf(n) >= requiredTime; };
    std::int64_t failing = 0; // the largest count known not to suffice; 0 for none yet
    std::int64_t enough = std::clamp<std::int64_t>(guess, 1, max);
    for (int steps = 0;; ++steps) {
        const double time = timeOf(enough);
        if (time >= requiredTime) {
            break;
        }
        if (enough == max) {
            return 0;
        }
        failing = enough;
        const double n = static_cast<double>(enough);
        const double estimate = time > 0 && steps < 8 ? std::ceil(n * requiredTime / time) : 2 * n;
        enough = estimate >= static_cast<double>(max)
                     ? max
                     : std::max(enough + 1, static_cast<std::int64_t>(estimate));
    }
    if (enough - 1 == failing || !holds(enough - 1)) {
        return enough;
    }
    --enough;
    while (enough - failing > 1) {
        const std::int64_t middle = failing + (enough - failing) / 2;
        if (holds(middle)) {
            enough = middle;
        } else {
            failing = middle;
        }
    }
    return enough;
}

} // namespace cap
