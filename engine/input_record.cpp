/*
 * Tests numbers against a range and puts the same range into words for messages, so the check and
 * its text cannot drift apart.
 */
#include "engine/input_record.h"

#include "engine/number_format.h"

#include <cmath>

namespace cap {

bool InputRange::holds(double value) const {
    // The comparison is negated as a whole, so NaN, which compares false with everything, is
    // refused by a bound.
    if (lower && !(lowerOpen ? value > *lower : value >= *lower)) {
        return false;
    }
    if (upper && !(upperOpen ? value < *upper : value <= *upper)) {
        return false;
    }
    return !std::isnan(value); // where no bound has refused it
}

std::string InputRange::words() const {
    // The commonest range reads as people say it.
    if (lower && *lower == 0 && !lowerOpen && !upper) {
        return "must not be negative";
    }
    std::string text;
    if (lower) {
        text += (lowerOpen ? "above " : "at least ") + FormatNumber(*lower, kExactFormat);
    }
    // A lower bound of 0 and an open upper one of 100 give "at least 0 and below 100".
    if (upper) {
        text += (text.empty() ? "" : " and ") + std::string(upperOpen ? "below " : "at most ") +
                FormatNumber(*upper, kExactFormat);
    }
    return text.empty() ? text : "must be " + text;
}

std::string RangeMessage(std::string_view name, const InputRange& range) {
    return std::string(name) + ' ' + range.words();
}

} // namespace cap
