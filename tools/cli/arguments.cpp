/*
 * Turns command-line strings into option names, option values and finite doubles. Both number
 * readers end in ReadNumber, which works on a literal but reports the text as it was given. Bad
 * input leaves as a BadInput exception, its message repeating the offending text through Quoted.
 */
#include "tools/cli/arguments.h"

#include "engine/json_value.h"

#include "tools/cli/command.h"

#include "engine/prefixed_number.h"
#include "text/message_excerpt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace cap::cli {

std::vector<std::string> SplitArguments::all() const {
    std::vector<std::string> joined = beforeDash;
    joined.insert(joined.end(), afterDash.begin(), afterDash.end());
    return joined;
}

SplitArguments SplitAtDoubleDash(std::span<const std::string> args) {
    // Only the first "--" divides; a later one stays in afterDash as an ordinary argument. Without
    // any, everything lands in beforeDash.
    const auto dash = std::find(args.begin(), args.end(), "--");
    SplitArguments split;
    split.beforeDash.assign(args.begin(), dash);
    if (dash != args.end()) {
        split.afterDash.assign(dash + 1, args.end());
    }
    return split;
}

std::string OptionName(const std::string& arg) {
    // Without "=", find gives npos and substr keeps the whole argument.
    return arg.substr(0, arg.find('='));
}

std::string TakeOptionValue(std::span<const std::string> args, std::size_t& i) {
    const std::string& arg = args[i];
    const auto equals = arg.find('=');
    if (equals != std::string::npos) {
        // "--name=" gives an empty value and does not reach for the next argument; i stays put.
        return arg.substr(equals + 1);
    }
    if (i + 1 < args.size()) {
        // Taken even where it begins with "-", so "--name -5" gives "-5". Moving i keeps the
        // caller from reading the value again as an argument.
        return args[++i];
    }
    throw BadInput("option " + Quoted(OptionName(arg)) + " needs a value");
}

namespace {

// A C floating literal; the messages call the value by what and show it as given.
double ReadNumber(std::string_view what, std::string_view literal, const std::string& given) {
    std::string_view rest = literal;
    bool negative = false;
    // from_chars refuses a leading "+", and a sign would hide the "0x" after it, so the sign is
    // removed here and applied at the end: "-0x1p3" is read as 1p3, which is 8, and returned as
    // -8.
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    auto format = std::chars_format::general;
    if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        format = std::chars_format::hex; // from_chars takes hexadecimal without its prefix
        rest.remove_prefix(2);
    }
    // from_chars would take a second sign itself.
    const bool signAgain = !rest.empty() && (rest.front() == '+' || rest.front() == '-');
    double value = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, format);
    if (result.ec == std::errc::result_out_of_range) {
        throw BadInput(std::string(what) + ' ' + Quoted(given) + " is outside the double range");
    }
    // from_chars stops at the first character it cannot use: "12abc" yields 12 with the pointer at
    // "a", so the end must be checked too. A bare "0x" arrives here empty.
    if (rest.empty() || signAgain || result.ec != std::errc{} ||
        result.ptr != rest.data() + rest.size()) {
        throw BadInput(std::string(what) + ' ' + Quoted(given) + " is not a number");
    }
    // from_chars reads "inf" and "nan" without an error.
    if (!std::isfinite(value)) {
        throw BadInput(std::string(what) + ' ' + Quoted(given) + " is not a finite number");
    }
    return negative ? -value : value;
}

} // namespace

double ReadValue(const std::string& text) {
    return ReadNumber("VALUE", text, text);
}

double ReadOptionNumber(std::string_view option, const std::string& text) {
    const std::optional<std::string> scaled = cap::PrefixAsExponent(text);
    // The original text goes along as the third argument, so a message shows "11m" as typed and
    // not its rewritten form.
    return ReadNumber(option, scaled ? *scaled : text, text);
}

std::vector<double> ReadValues(std::span<const std::string> texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) {
        // The first bad text throws, so the caller never receives a partial list.
        values.push_back(ReadValue(text));
    }
    return values;
}

std::string Quoted(std::string_view text) {
    return '"' + cap::MessageExcerpt(text) + '"';
}

} // namespace cap::cli
