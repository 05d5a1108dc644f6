#pragma once
// Numbers for reading rather than for reading back: a few significant digits.

#include <string>

namespace cap {

// The value with `digits` (1 to 15) significant digits, trailing zeros kept, rounded half
// away from zero from its 15-digit decimal form, so that 1.2345 gives "1.235" to four digits
// although the nearest double lies just below. Positional for magnitudes from 0.0001 up to
// below 1,000,000 after the rounding, otherwise with an exponent ("1.235E+06"). Zero is "0";
// a value that is not finite is written as 0 is.
std::string SignificantText(double value, int digits);

} // namespace cap
