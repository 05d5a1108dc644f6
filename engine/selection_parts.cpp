// The catalogue's texts read as the numbers the selection sizes a part by.

#include "engine/cap_units.h"
#include "engine/selection.h"

#include <charconv>
#include <numbers>
#include <system_error>

namespace cap {
namespace {

constexpr double kCubicMillimetresPerLitre = 1e6;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The length of the run of digits at position `at`.
std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - at;
}

// The length of the decimal or E-notation number the text begins with (sign, digits with
// at most one point and at least one digit, then an exponent with digits); 0 for none.
std::size_t NumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t whole = DigitsFrom(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = DigitsFrom(text, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t digits = DigitsFrom(text, exponent);
        if (digits == 0) {
            return 0;
        }
        at = exponent + digits;
    }
    return at;
}

// The value of a text that NumberLength has found wholly a number; a value beyond the
// doubles' range is none.
std::optional<double> NumberValue(std::string_view number) {
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

// The separator of "D x L" at the start of the text: its length, or 0.
std::size_t SeparatorLength(std::string_view text) {
    if (text.starts_with('x') || text.starts_with('X') || text.starts_with('*')) {
        return 1;
    }
    constexpr std::string_view kTimes = "\u00d7";
    return text.starts_with(kTimes) ? kTimes.size() : 0;
}

std::optional<double> PositiveNumber(std::string_view text) {
    const std::optional<double> value = WhollyNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

bool Sizable(const CataloguePart& part, PreparedPart& prepared) {
    const CapUnit* unit = FindUnit(Trimmed(part.unit));
    const std::optional<double> capacitance = PositiveNumber(part.cap);
    const std::optional<double> ratedVoltage = PositiveNumber(part.ratedVoltage);
    const std::optional<double> esr = WhollyNumber(part.esr);
    if (!part.approved || unit == nullptr || !capacitance || !ratedVoltage || !esr ||
        !(*esr >= 0)) {
        return false;
    }
    prepared.capacitance = *capacitance / unit->UnitFactor;
    prepared.esr = *esr;
    prepared.ratedVoltage = *ratedVoltage;
    return prepared.capacitance > 0;
}

} // namespace

std::optional<double> WhollyNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || NumberLength(text) != text.size()) {
        return std::nullopt;
    }
    return NumberValue(text);
}

std::optional<double> CellVolume(std::string_view size) {
    size = Trimmed(size);
    const std::size_t diameterLength = NumberLength(size);
    if (diameterLength == 0) {
        return std::nullopt;
    }
    const std::optional<double> diameter = PositiveNumber(size.substr(0, diameterLength));
    std::string_view rest = Trimmed(size.substr(diameterLength));
    const std::size_t separator = SeparatorLength(rest);
    if (!diameter || separator == 0) {
        return std::nullopt;
    }
    const std::optional<double> length = PositiveNumber(rest.substr(separator));
    if (!length) {
        return std::nullopt;
    }
    const double volume = std::numbers::pi / 4 * *diameter * *diameter * *length;
    return volume / kCubicMillimetresPerLitre;
}

PreparedParts PrepareParts(std::span<const CataloguePart> parts) {
    PreparedParts prepared;
    prepared.parts = parts;
    prepared.valid.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CataloguePart& part = parts[i];
        PreparedPart cell;
        if (!Sizable(part, cell)) {
            ++prepared.skipped;
            continue;
        }
        cell.part = i;
        cell.baseLife = WhollyNumber(part.lo);
        cell.ratedTemperature = WhollyNumber(part.to);
        cell.cellVolume = CellVolume(part.size);
        cell.vipclass = WhollyNumber(part.vipclass);
        cell.capidNumber = WhollyNumber(part.capid);
        prepared.valid.push_back(cell);
    }
    return prepared;
}

} // namespace cap
