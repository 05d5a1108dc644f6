/*
 * Checks an option's number after it has been read, throwing BadInput with the option's name in
 * the message.
 */
#include "tools/cli/input_options.h"

namespace cap::cli {

void CheckPercent(std::string_view option, const std::string& text, double value) {
    // Here 0.9 and 1 are refused and 1.5 passes; the name's ending picks the options.
    if (option.ends_with("efficiency") && value <= 1) {
        throw BadInput(std::string(option) + ' ' + Quoted(text) +
                       " is at or below 1 %; efficiencies are in percent: 90 for 90 %");
    }
}

void CheckInRange(std::string_view option, const cap::InputRange& range, double value) {
    if (!range.holds(value)) {
        throw BadInput(cap::RangeMessage(option, range));
    }
}

} // namespace cap::cli
