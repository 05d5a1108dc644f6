#pragma once
// Helpers shared by the subcommands for reading their arguments.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cap::cli {

// The arguments on either side of the first "--", which is skipped. Everything after a
// subcommand is a value even where it begins with "-", so "--" is never needed, only allowed.
struct SplitArguments {
    std::vector<std::string> beforeDash;
    std::vector<std::string> afterDash;

    std::vector<std::string> all() const;
};

SplitArguments SplitAtDoubleDash(std::span<const std::string> args);

// The name of an option given as "--name VALUE" or "--name=VALUE".
std::string OptionName(const std::string& arg);
// The value of the option at args[i]: after its "=", or the next argument, which i then
// moves to. Throws BadInput where there is none.
std::string TakeOptionValue(std::span<const std::string> args, std::size_t& i);

// A C floating literal (decimal, or hexadecimal with "0x"), the whole text, read without
// the locale. Throws BadInput for anything else, and for infinities, NaNs and values
// outside the double range: the conversions are only ever given finite numbers.
double ReadValue(const std::string& text);
// ReadValue of an option's value, which may end in an SI prefix ("11m" is 0.011); the
// messages name the option.
double ReadOptionNumber(std::string_view option, const std::string& text);

// ReadValue of every text, all of them checked before any result is written, so that bad
// input prints nothing.
std::vector<double> ReadValues(std::span<const std::string> texts);

// The text in double quotes as messages repeat a value: its beginning only, on one line.
std::string Quoted(std::string_view text);

} // namespace cap::cli
