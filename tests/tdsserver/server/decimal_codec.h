#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cap::tds {

constexpr int maximumDecimalPrecision = 38;

// A decimal as TDS carries it: a sign and an unsigned integer (the value times 10^scale),
// little-endian in 16 bytes.
struct ScaledDecimal {
    bool negative = false;
    QByteArray magnitude;
    int digits = 0; // decimal digits of the magnitude, 0 for zero
};

// Reads "12.5", "-0.012", "1e-05" and the like at the given scale, rounding half away from
// zero. Fails on other texts and on more than 38 digits.
std::optional<ScaledDecimal> ScaleDecimalText(const QString& text, int scale);

// Bytes on the wire for a precision: 5, 9, 13 or 17 (one sign byte, then the magnitude).
int DecimalWireLength(int precision);

QByteArray EncodeDecimalValue(const ScaledDecimal& value, int precision);

// The text of a received decimal: sign byte (1 for positive) and little-endian magnitude.
QString DecimalText(bool positive, const QByteArray& magnitude, int scale);

} // namespace cap::tds
