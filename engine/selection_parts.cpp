// The catalogue's texts read as the numbers the selection sizes a part by.

#include "engine/cap_units.h"
#include "engine/parallel_chunks.h"
#include "engine/selection.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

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

std::optional<double> PositiveNumber(std::string_view text) {
    const std::optional<double> value = WhollyNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

// The separator between two sides at the start of the text: its length, or 0.
std::size_t SeparatorLength(std::string_view text) {
    if (text.starts_with('x') || text.starts_with('X') || text.starts_with('*')) {
        return 1;
    }
    constexpr std::string_view kTimes = "\u00d7";
    return text.starts_with(kTimes) ? kTimes.size() : 0;
}

// The diameter's signs before its number (Φ, φ, ϕ, Ø, ø, D) and a side's letter (L, H, W).
std::string_view WithoutSideMark(std::string_view text) {
    for (const std::string_view mark : {"\u03a6", "\u03c6", "\u03d5", "\u00d8", "\u00f8", "D", "d",
                                        "L", "l", "H", "h", "W", "w"}) {
        if (text.starts_with(mark)) {
            return Trimmed(text.substr(mark.size()));
        }
    }
    return text;
}

struct LengthUnit {
    std::string_view name;
    double millimetres;
};

// Longest first, so that "mm" is not read as "m".
constexpr std::array kLengthUnits{LengthUnit{"mm", 1}, LengthUnit{"cm", 10}, LengthUnit{"m", 1000}};

// The unit at the start of the text, taken off it.
std::optional<double> TakeUnit(std::string_view& text) {
    for (const LengthUnit& unit : kLengthUnits) {
        if (text.starts_with(unit.name)) {
            text = Trimmed(text.substr(unit.name.size()));
            return unit.millimetres;
        }
    }
    return std::nullopt;
}

struct Side {
    double length = 0;
    std::optional<double> unit; // mm per unit, where one is written after the number
};

// Two or three sides, each a positive number, parted by separators; none for another text.
std::optional<std::vector<Side>> SidesOf(std::string_view text) {
    std::vector<Side> sides;
    while (true) {
        text = WithoutSideMark(Trimmed(text));
        const std::size_t length = NumberLength(text);
        const std::optional<double> value =
            length == 0 ? std::nullopt : PositiveNumber(text.substr(0, length));
        if (!value || sides.size() == 3) {
            return std::nullopt;
        }
        text = Trimmed(text.substr(length));
        sides.push_back({*value, TakeUnit(text)});
        const std::size_t separator = SeparatorLength(text);
        if (separator == 0) {
            break;
        }
        text.remove_prefix(separator);
    }
    if (!text.empty() || sides.size() < 2) {
        return std::nullopt;
    }
    return sides;
}

// The part's values as numbers; false when it is not approved or cannot be sized.
bool PrepareInto(const CataloguePart& part, std::size_t index, PreparedPart& cell) {
    const CapUnit* unit = FindUnit(Trimmed(part.unit));
    const std::optional<double> capacitance = PositiveNumber(part.cap);
    const std::optional<double> ratedVoltage = PositiveNumber(part.ratedVoltage);
    const std::optional<double> esr = WhollyNumber(part.esr);
    if (!part.approved || unit == nullptr || !capacitance || !ratedVoltage || !esr ||
        !(*esr >= 0)) {
        return false;
    }
    cell.part = index;
    cell.capacitance = *capacitance / unit->UnitFactor;
    if (!(cell.capacitance > 0)) {
        return false;
    }
    cell.esr = *esr;
    cell.ratedVoltage = *ratedVoltage;
    cell.baseLife = WhollyNumber(part.lo);
    cell.ratedTemperature = WhollyNumber(part.to);
    cell.cellVolume = CellVolume(part.size);
    cell.vipclass = WhollyNumber(part.vipclass);
    cell.capidNumber = WhollyNumber(part.capid);
    return true;
}

} // namespace

std::optional<double> WhollyNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || NumberLength(text) != text.size()) {
        return std::nullopt;
    }
    return NumberValue(text);
}

// A side without its own unit takes the last one written (as in "22x45 mm"), else mm.
std::optional<double> CellVolume(std::string_view size) {
    const std::optional<std::vector<Side>> sides = SidesOf(size);
    if (!sides) {
        return std::nullopt;
    }
    double lastUnit = 1;
    for (const Side& side : *sides) {
        lastUnit = side.unit.value_or(lastUnit);
    }
    std::vector<double> millimetres;
    for (const Side& side : *sides) {
        millimetres.push_back(side.length * side.unit.value_or(lastUnit));
    }
    const double volume =
        millimetres.size() == 2
            ? std::numbers::pi / 4 * millimetres[0] * millimetres[0] * millimetres[1]
            : millimetres[0] * millimetres[1] * millimetres[2];
    return std::isfinite(volume) ? std::optional(volume / kCubicMillimetresPerLitre) : std::nullopt;
}

// The chunks are read on threads, each into its own list, and joined in the parts' order.
PreparedParts PrepareParts(std::span<const CataloguePart> parts, unsigned threads) {
    const unsigned chunks = ChunkCount(threads, parts.size());
    std::vector<std::vector<PreparedPart>> valid(chunks);
    InChunks(parts.size(), chunks, [&](std::size_t begin, std::size_t end, unsigned chunk) {
        std::vector<PreparedPart>& cells = valid[chunk];
        // The first chunk's list becomes the whole list: room for all.
        cells.reserve(chunk == 0 ? parts.size() : end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            if (!PrepareInto(parts[i], i, cells.emplace_back())) {
                cells.pop_back();
            }
        }
    });
    std::vector<PreparedPart> joined = std::move(valid.front());
    for (std::size_t chunk = 1; chunk < valid.size(); ++chunk) {
        joined.insert(joined.end(), valid[chunk].begin(), valid[chunk].end());
    }
    return PreparedFrom(parts, std::move(joined));
}

std::optional<PreparedPart> PreparePart(const CataloguePart& part, std::size_t index) {
    PreparedPart cell;
    if (!PrepareInto(part, index, cell)) {
        return std::nullopt;
    }
    return cell;
}

PreparedParts PreparedFrom(std::span<const CataloguePart> parts, std::vector<PreparedPart> valid) {
    PreparedParts prepared;
    prepared.parts = parts;
    prepared.valid = std::move(valid);
    prepared.skipped = parts.size() - prepared.valid.size();
    prepared.volumeUnknown = static_cast<std::size_t>(
        std::count_if(prepared.valid.begin(), prepared.valid.end(),
                      [](const PreparedPart& cell) { return !cell.cellVolume; }));
    return prepared;
}

} // namespace cap
