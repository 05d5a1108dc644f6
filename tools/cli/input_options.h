#pragma once
// The command line's side of the engine's input tables: an option is "--" and a record's key,
// its help line is made from the record, and its value is read and checked against the
// record's range, so that an option out of range is refused with exit status 2 by the one
// message that names it and the range.

#include "tools/cli/arguments.h"
#include "tools/cli/command.h"
#include "tools/cli/option_help.h"

#include "engine/input_record.h"
#include "engine/number_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cap::cli {

// The option's name, "--" and the record's key.
template <class Options> std::string OptionNameOf(const cap::InputRecord<Options>& record) {
    return "--" + std::string(record.key);
}

// The record of an argument "--key" or "--key=VALUE"; null for another argument.
template <class Options>
const cap::InputRecord<Options>* FindOption(std::span<const cap::InputRecord<Options>> table,
                                            std::string_view name) {
    if (!name.starts_with("--")) {
        return nullptr;
    }
    return cap::FindInput(table, name.substr(2));
}

// Throws BadInput for an efficiency at or below 1: a fraction where percent is meant. Any
// other option passes.
void CheckPercent(std::string_view option, const std::string& text, double value);

// Throws BadInput for a value outside the range.
void CheckInRange(std::string_view option, const cap::InputRange& range, double value);

// The option's number: read with its SI prefix, an efficiency's fraction refused, and within
// the record's range.
template <class Options>
double ReadInputOption(const cap::InputRecord<Options>& record, const std::string& text) {
    const std::string option = OptionNameOf(record);
    const double value = ReadOptionNumber(option, text);
    CheckPercent(option, text, value);
    CheckInRange(option, record.range, value);
    return value;
}

// The help's default: the record's words, or the value that the options start with, or none.
template <class Options>
OptionLine OptionLineOf(const cap::InputRecord<Options>& record, const Options& defaults) {
    const std::optional<double> value = record.get(defaults);
    std::string defaultText = !record.defaultWords.empty() ? std::string(record.defaultWords)
                              : value                      ? FormatNumber(*value, kExactFormat)
                                                           : std::string("none");
    OptionLine line(OptionHelp{record.key, record.placeholder, record.meaning, record.helpUnit},
                    std::move(defaultText));
    line.name = OptionNameOf(record);
    return line;
}

} // namespace cap::cli
