/*
 * Makes a text fit for one place in the output, by two separate schemes: backslash escapes for
 * lines and tab-separated columns, and quoting for CSV.
 */
#include "tools/cli/output_text.h"

namespace cap::cli {

std::string OutputText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // Without this a real tab and the two characters \t would print alike, and a reader could
        // not undo the escapes.
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // The text a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace cap::cli
