// NumberText and FormatFixed over arbitrary finite doubles.
//
// Input: the first byte chooses the decimals: its value modulo 8 picks one of the six
// patterns of the system (0 to 5) or, for 6 and 7, 1 + (byte / 8) % 20 decimals. Every
// further 8 bytes give two values: the bytes as the bits of a double (the whole range,
// subnormals included), and the bytes as a whole number n, (n / 2048) / 10^((n & 0xff) % 23),
// the double nearest to a short decimal, which meets the halves of the rounding.

#include "fuzz_check.h"
#include "text_checks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

int DecimalsOf(std::uint8_t choice) {
    constexpr std::array<int, 6> systemDecimals{1, 2, 5, 7, 10, 13};
    const int pick = choice % 8;
    return pick < 6 ? systemDecimals[static_cast<std::size_t>(pick)] : 1 + (choice / 8) % 20;
}

double NearestToDecimal(std::int64_t n) {
    constexpr std::array<double, 23> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto scale = static_cast<std::size_t>((n & 0xff) % 23);
    // Both operands are exact (below 2^52 and up to 10^22), so the quotient is the double
    // nearest to the decimal.
    return static_cast<double>(n / 2048) / powersOfTen[scale];
}

void CheckValue(double value, int decimals) {
    if (!std::isfinite(value)) {
        return; // the writers are never given one
    }
    cap::fuzz::CheckNumberTextOf(value);
    cap::fuzz::CheckFormatFixedOf(value, decimals);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int decimals = DecimalsOf(data[0]);
    for (std::size_t at = 1; at + 8 <= size; at += 8) {
        double bits = 0;
        std::int64_t whole = 0;
        std::memcpy(&bits, data + at, sizeof bits);
        std::memcpy(&whole, data + at, sizeof whole);
        CheckValue(bits, decimals);
        CheckValue(NearestToDecimal(whole), decimals);
    }
    return 0;
}
