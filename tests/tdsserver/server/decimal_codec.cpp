/*
 * Converts between decimal text and the sign and magnitude that TDS carries. On the way out,
 * ScaleDecimalText shifts and rounds the digits as text, then builds a 16-byte little-endian
 * integer from them, and EncodeDecimalValue cuts that to the width of the precision. On the way
 * in, DecimalText takes digits off by repeated division by ten and puts the point back. The
 * arithmetic runs byte by byte, as 38 digits do not fit a 64-bit integer.
 */
#include "tests/tdsserver/server/decimal_codec.h"

#include <QRegularExpression>

#include <algorithm>

namespace cap::tds {

namespace {

constexpr int magnitudeBytes = 16;

// Multiplies the little-endian magnitude by 10 and adds a digit. 38 digits always fit.
void MultiplyAdd(QByteArray& magnitude, int digit) {
    // The carry starts as the new digit, so 12 (0x0C) with digit 8 becomes 128 (0x80) in one pass.
    // A carry out of the last byte is lost, so callers must limit the digit count first.
    int carry = digit;
    for (char& byte : magnitude) {
        const int value = static_cast<quint8>(byte) * 10 + carry;
        byte = static_cast<char>(value & 0xFF);
        carry = value >> 8;
    }
}

// Divides the little-endian magnitude by 10 in place and returns the remainder.
int DivideByTen(QByteArray& magnitude) {
    int remainder = 0;
    // Runs from the most significant byte down. The remainder is at most 9, so value is at most
    // 2559 and its tenth fits a byte.
    for (qsizetype i = magnitude.size() - 1; i >= 0; --i) {
        const int value = (remainder << 8) | static_cast<quint8>(magnitude[i]);
        magnitude[i] = static_cast<char>(value / 10);
        remainder = value % 10;
    }
    return remainder;
}

// Adds one to a text of decimal digits, "199" becoming "200" and "99" becoming "100".
void IncrementDigits(QString& digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

bool IsZero(const QByteArray& magnitude) {
    return std::all_of(magnitude.begin(), magnitude.end(), [](char byte) { return byte == 0; });
}

} // namespace

std::optional<ScaledDecimal> ScaleDecimalText(const QString& text, int scale) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d{1,4}))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // The pattern lets both digit groups be empty, so "." and blank text are turned away here.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        return std::nullopt;
    }

    QString digits = match.captured(2) + match.captured(3);
    // The number of places the joined digits must move. "12.5" at scale 3 gives "125" and shift 2,
    // hence "12500"; "1.995" at scale 2 gives shift -1, keeps "199" and rounds up to "200".
    const int shift =
        match.captured(4).toInt() - static_cast<int>(match.captured(3).size()) + scale;
    if (shift >= 0) {
        digits.append(QString(shift, QLatin1Char('0')));
    } else {
        const qsizetype keep = qMax<qsizetype>(0, digits.size() + shift);
        const bool roundUp = keep < digits.size() && digits[keep] >= QLatin1Char('5');
        digits.truncate(keep);
        if (roundUp) {
            IncrementDigits(digits);
        }
    }
    // Leading zeros must go before the length check, or they would count as precision. Zero ends
    // as an empty text: digits is 0 and the magnitude stays all zero bytes.
    while (digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
    }
    if (digits.size() > maximumDecimalPrecision) {
        return std::nullopt;
    }

    ScaledDecimal value;
    value.negative = match.captured(1) == QLatin1String("-");
    value.digits = static_cast<int>(digits.size());
    value.magnitude = QByteArray(magnitudeBytes, '\0');
    for (QChar digit : digits) {
        MultiplyAdd(value.magnitude, digit.digitValue());
    }
    return value;
}

int DecimalWireLength(int precision) {
    if (precision <= 9) {
        return 5;
    }
    if (precision <= 19) {
        return 9;
    }
    if (precision <= 28) {
        return 13;
    }
    return 17;
}

QByteArray EncodeDecimalValue(const ScaledDecimal& value, int precision) {
    // Zero goes out as positive even when the text was "-0".
    QByteArray out(1, value.negative && !IsZero(value.magnitude) ? '\0' : '\1');
    // The precision must cover value.digits, or high bytes can be cut off.
    out.append(value.magnitude.left(DecimalWireLength(precision) - 1));
    return out;
}

QString DecimalText(bool positive, const QByteArray& magnitude, int scale) {
    QByteArray rest = magnitude;
    QString digits;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        digits.prepend(QChar(u'0' + DivideByTen(rest)));
    } while (!IsZero(rest));
    if (scale > 0) {
        // Pads so that a digit stands before the point: 5 at scale 3 becomes "0005", then "0.005".
        if (digits.size() <= scale) {
            digits.prepend(QString(scale - digits.size() + 1, QLatin1Char('0')));
        }
        digits.insert(digits.size() - scale, QLatin1Char('.'));
    }
    return positive ? digits : QLatin1Char('-') + digits;
}

} // namespace cap::tds
