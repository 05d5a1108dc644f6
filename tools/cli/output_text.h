#pragma once
// How the subcommands write a text into their output, where a line or a tab-separated
// column holds one value.

#include <string>
#include <string_view>

namespace cap::cli {

// A tab or a line break in a text would split the line, so that a text could forge
// another NAME=TEXT line or another column: they are written as \t, \n and \r, and a
// backslash as \\. Nothing else changes.
std::string OutputText(std::string_view text);

// A CSV field by RFC 4180: a text holding a comma, a double quote or a line break in
// double quotes, its quotes doubled; any other text as it is.
std::string CsvField(std::string_view text);

} // namespace cap::cli
