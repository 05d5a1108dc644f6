/*
 * Reports a failed check on stderr and ends the process, and renders texts and doubles so that the
 * report shows them without ambiguity.
 */
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace cap::fuzz {

void FailCheck(const char* condition, const char* file, int line, const std::string& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, detail.c_str());
    // Flushed by hand, because neither ending below promises to write out buffered output.
    std::fflush(stderr);
#if defined(__GNUC__) || defined(__clang__)
    __builtin_trap();
#else
    std::abort();
#endif
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Unsigned, so that a byte such as 0xe9 prints as \xe9 and is not sign-extended.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        }
    }
    return quoted + '"';
}

std::string Described(double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

} // namespace cap::fuzz
