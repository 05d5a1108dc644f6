#pragma once
// The one way the program writes a number as text, for people or for other programs. A
// place chooses the form by what its text is for (the k…Form constants below), never by
// digits written at the use, so that one quantity reads alike in the window, the report and
// the copied text, and the command line's output reads back exactly.

#include <string>

namespace cap {

enum class NumberStyle {
    RoundTrip,   // the shortest text that reads back as the same double ("0.1", "1e-05")
    General,     // 15 significant digits, trailing zeros dropped ("2.7", "1E+15")
    Significant, // exactly `digits` significant digits, trailing zeros kept ("2.700")
    Decimals,    // exactly `digits` decimals ("12.30")
    Compact,     // printf's "%.<digits>g" in the C locale ("99.5", "1e+06")
};

struct NumberFormat {
    NumberStyle style;
    int digits; // for Significant (1 to 15), Decimals and Compact; the others ignore it
};

// The command line's output, the design file and the catalogue's part data: read by
// programs, so nothing may be lost.
inline constexpr NumberFormat kExactFormat{NumberStyle::RoundTrip, 0};
// A number as typed: written into an input field, or an input or a count repeated as its
// field shows it.
inline constexpr NumberFormat kFieldFormat{NumberStyle::General, 15};
// An analysis's result in its window, the report and the copied text.
inline constexpr NumberFormat kResultFormat{NumberStyle::Significant, 4};
// A chart's tick label; kTickPrintfFormat has Qt Charts' axes write the same text.
inline constexpr NumberFormat kTickFormat{NumberStyle::Compact, 4};
inline constexpr const char* kTickPrintfFormat = "%.4g";
// A sum checked against a whole (the shares of a profile against 100 %): enough digits to
// show it miss by 0.01, none of the zeros after them.
inline constexpr NumberFormat kSumFormat{NumberStyle::Compact, 6};

// A fixed count of decimals (1 or more), as the main window writes its times and its life
// by their patterns (FormatFixed).
constexpr NumberFormat DecimalsFormat(int decimals) {
    return {NumberStyle::Decimals, decimals};
}

// Never depends on the machine's locale: the decimal mark is always ".". A value that is
// not finite is written as 0 is, except by RoundTrip and Compact ("inf", "nan").
std::string FormatNumber(double value, NumberFormat form);

} // namespace cap
