#include "engine/design_file.h"

#include "engine/json_value.h"
#include "engine/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace cap {
namespace {

// The values a number may take: finite, and within the bounds where they are given.
struct Range {
    std::optional<double> min;
    bool minIncluded = true;
    std::optional<double> max;
    bool maxIncluded = true;

    bool holds(double value) const {
        if (!std::isfinite(value)) {
            return false;
        }
        if (min && (minIncluded ? value < *min : value <= *min)) {
            return false;
        }
        return !(max && (maxIncluded ? value > *max : value >= *max));
    }
    std::string words() const {
        std::string text;
        if (min) {
            text += (minIncluded ? "at least " : "above ") + FormatNumber(*min, kExactFormat);
        }
        if (max) {
            text += (text.empty() ? "" : " and ") +
                    std::string(maxIncluded ? "at most " : "below ") +
                    FormatNumber(*max, kExactFormat);
        }
        return text.empty() ? "a finite number" : text;
    }
};

constexpr Range kAny{};
constexpr Range kNotNegative{0, true, std::nullopt};
constexpr Range kPositive{0, false, std::nullopt};
constexpr Range kPercent{0, false, 100};

constexpr double kMaxCount = 1e9;

template <class E> struct Choice {
    E value;
    std::string_view name;
};
constexpr std::array kUnits{"F", "uF", "nF", "pF"};
constexpr std::array kModes{Choice<BankMode>{BankMode::Cell, "cell"},
                            Choice<BankMode>{BankMode::Module, "module"}};
constexpr std::array kLoads{Choice<SelectionLoad>{SelectionLoad::Power, "power"},
                            Choice<SelectionLoad>{SelectionLoad::Current, "current"}};
constexpr std::array kFades{Choice<Fade>{Fade::Linear, "linear"},
                            Choice<Fade>{Fade::SquareRoot, "sqrt"}};
constexpr std::array kSorts{Choice<SelectionSort>{SelectionSort::Cells, "cells"},
                            Choice<SelectionSort>{SelectionSort::Volume, "volume"}};

// Every value of the file, once, in the file's order: the writer, the reader and the
// key=value listing all walk this one list. D is Design or const Design.
template <class D, class V> void VisitDesign(D& d, V& v) {
    v.text("part", "capid", d.part.capid);
    v.text("part", "model", d.part.model);
    v.text("part", "supplier", d.part.supplier);
    v.text("part", "size", d.part.size);
    v.number("part", "capacitance", d.part.capacitance, kNotNegative);
    v.unit("part", "unit", d.part.unit);
    v.number("part", "rated_V", d.part.ratedVoltage, kNotNegative);
    v.number("part", "esr_ohm", d.part.esr, kNotNegative);
    v.number("part", "rated_current_A", d.part.ratedCurrent, kNotNegative);
    v.number("part", "rated_temperature_C", d.part.ratedTemperature, kAny);
    v.number("part", "base_life_h", d.part.baseLife, kNotNegative);
    v.choice("bank", "mode", d.bank.mode, kModes);
    v.count("bank", "series", d.bank.series);
    v.count("bank", "parallel", d.bank.parallel);
    v.number("conditions", "bus_V", d.conditions.busVoltage, kNotNegative);
    v.number("conditions", "cutoff_V", d.conditions.cutoffVoltage, kNotNegative);
    v.number("conditions", "ambient_C", d.conditions.ambientTemperature, kAny);
    v.number("conditions", "derating_pct", d.conditions.deratingPercent, kPercent);
    v.number("conditions", "efficiency_pct", d.conditions.efficiencyPercent, kPercent);
    v.optionalNumber("conditions", "current_limit_A", d.conditions.currentLimit, kPositive);
    v.number("conditions", "rms_current_A", d.conditions.rmsCurrent, kNotNegative);
    v.number("conditions", "charge_current_A", d.conditions.chargeCurrent, kNotNegative);
    v.choice("load", "kind", d.load.kind, kLoads);
    v.number("load", "power_W", d.load.power, kNotNegative);
    v.number("load", "current_A", d.load.current, kNotNegative);
    v.optionalNumber("load", "required_time_s", d.load.requiredTime, kNotNegative);
    v.number("end_of_life", "cap_loss_pct", d.endOfLife.capacitanceLossPercent, kAny);
    v.number("end_of_life", "esr_factor", d.endOfLife.esrFactor, kAny);
    v.optionalNumber("end_of_life", "rth_K_per_W", d.endOfLife.thermalResistance, kAny);
    v.number("end_of_life", "volt_factor", d.endOfLife.voltageLifeFactor, kAny);
    v.profile("mission", "profile", d.mission.profile);
    v.optionalNumber("mission", "required_life_h", d.mission.requiredLife, kPositive);
    v.choice("mission", "fade", d.mission.fade, kFades);
    v.choice("selection", "sort", d.selection.sort, kSorts);
    v.count("selection", "limit", d.selection.limit);
    v.flag("windows", "holdup", d.windows.holdup);
    v.flag("windows", "life", d.windows.life);
    v.flag("windows", "select", d.windows.select);
}

template <class R> void VisitRow(R& row, const auto& v) {
    v("share_pct", row.sharePercent, kPositive);
    v("ambient_C", row.ambientTemperature, kAny);
    v("cell_V", row.cellVoltage, kNotNegative);
    v("rms_A", row.rmsCurrent, kNotNegative);
}

// ---- writing

class Writer {
public:
    void text(std::string_view section, std::string_view key, const std::string& value) {
        add(section, key, JsonValue{value});
    }
    void number(std::string_view section, std::string_view key, double value, const Range&) {
        add(section, key, JsonValue{value});
    }
    void optionalNumber(std::string_view section, std::string_view key,
                        const std::optional<double>& value, const Range&) {
        if (value) {
            add(section, key, JsonValue{*value});
        }
    }
    void unit(std::string_view section, std::string_view key, const std::string& value) {
        text(section, key, value);
    }
    template <class E, std::size_t N>
    void choice(std::string_view section, std::string_view key, E value,
                const std::array<Choice<E>, N>& names) {
        for (const Choice<E>& c : names) {
            if (c.value == value) {
                add(section, key, JsonValue{std::string(c.name)});
            }
        }
    }
    void count(std::string_view section, std::string_view key, std::int64_t value) {
        add(section, key, JsonValue{double(value)});
    }
    void flag(std::string_view section, std::string_view key, bool value) {
        add(section, key, JsonValue{value});
    }
    void profile(std::string_view section, std::string_view key,
                 const std::vector<ProfileRow>& rows) {
        JsonArray array;
        for (const ProfileRow& row : rows) {
            JsonObject object;
            VisitRow(row, [&](std::string_view name, double value, const Range&) {
                object.emplace_back(std::string(name), JsonValue{value});
            });
            array.push_back(JsonValue{std::move(object)});
        }
        add(section, key, JsonValue{std::move(array)});
    }

    JsonObject& root() { return m_root; }

private:
    void add(std::string_view section, std::string_view key, JsonValue value) {
        JsonObject* members = nullptr;
        for (auto& [name, member] : m_root) {
            if (name == section) {
                members = std::get_if<JsonObject>(&member.value);
            }
        }
        if (members == nullptr) {
            m_root.emplace_back(std::string(section), JsonValue{JsonObject{}});
            members = std::get_if<JsonObject>(&m_root.back().second.value);
        }
        members->emplace_back(std::string(key), std::move(value));
    }

    JsonObject m_root;
};

// ---- reading

std::string KeyOf(std::string_view section, std::string_view key) {
    return std::string(section) + "." + std::string(key);
}

class Reader {
public:
    explicit Reader(const JsonValue& root) : m_root(root) {}

    void text(std::string_view section, std::string_view key, std::string& out) {
        if (const JsonValue* value = find(section, key)) {
            if (const auto* text = std::get_if<std::string>(&value->value)) {
                out = *text;
            } else {
                fail(KeyOf(section, key) + " is not a text");
            }
        }
    }
    void number(std::string_view section, std::string_view key, double& out, const Range& range) {
        if (const JsonValue* value = find(section, key)) {
            readNumber(KeyOf(section, key), *value, out, range);
        }
    }
    void optionalNumber(std::string_view section, std::string_view key, std::optional<double>& out,
                        const Range& range) {
        if (const JsonValue* value = find(section, key)) {
            double number = 0;
            if (readNumber(KeyOf(section, key), *value, number, range)) {
                out = number;
            }
        }
    }
    void unit(std::string_view section, std::string_view key, std::string& out) {
        std::string name = out;
        text(section, key, name);
        if (std::find(kUnits.begin(), kUnits.end(), name) == kUnits.end()) {
            fail(KeyOf(section, key) + " is not F, uF, nF or pF");
            return;
        }
        out = name;
    }
    template <class E, std::size_t N>
    void choice(std::string_view section, std::string_view key, E& out,
                const std::array<Choice<E>, N>& names) {
        const JsonValue* value = find(section, key);
        if (value == nullptr) {
            return;
        }
        const auto* text = std::get_if<std::string>(&value->value);
        for (const Choice<E>& c : names) {
            if (text && *text == c.name) {
                out = c.value;
                return;
            }
        }
        std::string words;
        for (std::size_t i = 0; i < N; ++i) {
            words += (i == 0 ? "" : (i + 1 == N ? " or " : ", ")) + std::string(names[i].name);
        }
        fail(KeyOf(section, key) + " is not " + words);
    }
    void count(std::string_view section, std::string_view key, std::int64_t& out) {
        double number = 0;
        const JsonValue* value = find(section, key);
        if (value == nullptr ||
            !readNumber(KeyOf(section, key), *value, number, Range{1, true, kMaxCount})) {
            return;
        }
        if (number != std::floor(number)) {
            fail(KeyOf(section, key) + " is not a whole number");
            return;
        }
        out = static_cast<std::int64_t>(number);
    }
    void flag(std::string_view section, std::string_view key, bool& out) {
        if (const JsonValue* value = find(section, key)) {
            if (const auto* b = std::get_if<bool>(&value->value)) {
                out = *b;
            } else {
                fail(KeyOf(section, key) + " is not true or false");
            }
        }
    }
    void profile(std::string_view section, std::string_view key, std::vector<ProfileRow>& out) {
        const JsonValue* value = find(section, key);
        if (value == nullptr) {
            return;
        }
        const auto* array = std::get_if<JsonArray>(&value->value);
        if (array == nullptr || array->size() > kMaxProfileRows) {
            fail(KeyOf(section, key) + " is not a list of at most " +
                 std::to_string(kMaxProfileRows) + " rows");
            return;
        }
        std::vector<ProfileRow> rows;
        for (std::size_t i = 0; i < array->size(); ++i) {
            rows.push_back(readRow(KeyOf(section, key) + "." + std::to_string(i + 1), (*array)[i]));
        }
        out = std::move(rows);
    }

    // Keys that the list does not name: a typing error, or a file of another program.
    void checkKnown() {
        const auto* root = std::get_if<JsonObject>(&m_root.value);
        for (const auto& [section, members] : *root) {
            if (section == "format" || section == "version") {
                continue;
            }
            const auto* object = std::get_if<JsonObject>(&members.value);
            if (object == nullptr) {
                fail(section + " is not an object");
                continue;
            }
            for (const auto& member : *object) {
                if (!m_known.contains(KeyOf(section, member.first))) {
                    fail("unknown key " + KeyOf(section, member.first));
                }
            }
        }
    }

    const std::string& error() const { return m_error; }

private:
    void fail(const std::string& why) {
        if (m_error.empty()) {
            m_error = why;
        }
    }

    const JsonValue* find(std::string_view section, std::string_view key) {
        m_known.insert(KeyOf(section, key));
        const JsonValue* members = m_root.find(section);
        if (members == nullptr || !std::holds_alternative<JsonObject>(members->value)) {
            return nullptr; // an object that is not one is named by checkKnown
        }
        return members->find(key);
    }

    bool readNumber(const std::string& key, const JsonValue& value, double& out,
                    const Range& range) {
        const auto* number = std::get_if<double>(&value.value);
        if (number == nullptr) {
            fail(key + " is not a number");
            return false;
        }
        if (!range.holds(*number)) {
            fail(key + " must be " + range.words());
            return false;
        }
        out = *number;
        return true;
    }

    ProfileRow readRow(const std::string& name, const JsonValue& value) {
        ProfileRow row;
        const auto* object = std::get_if<JsonObject>(&value.value);
        if (object == nullptr) {
            fail(name + " is not an object");
            return row;
        }
        std::size_t known = 0;
        VisitRow(row, [&](std::string_view key, double& out, const Range& range) {
            if (const JsonValue* member = value.find(key)) {
                ++known;
                readNumber(name + "." + std::string(key), *member, out, range);
            } else {
                fail(name + "." + std::string(key) + " is missing");
            }
        });
        if (known != object->size()) {
            fail(name + " holds a key other than share_pct, ambient_C, cell_V, rms_A");
        }
        return row;
    }

    const JsonValue& m_root;
    std::set<std::string> m_known;
    std::string m_error;
};

std::string CheckHeader(const JsonValue& root) {
    if (!std::holds_alternative<JsonObject>(root.value)) {
        return "not a capcalc design: the file holds no JSON object";
    }
    const JsonValue* format = root.find("format");
    const auto* name = format ? std::get_if<std::string>(&format->value) : nullptr;
    if (name == nullptr || *name != kDesignFormat) {
        return "not a capcalc design: \"format\" is not \"" + std::string(kDesignFormat) + "\"";
    }
    const JsonValue* version = root.find("version");
    const auto* number = version ? std::get_if<double>(&version->value) : nullptr;
    if (number == nullptr || *number != std::floor(*number) || *number < 1) {
        return "\"version\" is not a whole number from 1";
    }
    if (*number > kDesignVersion) {
        return "made by a newer capcalc (design version " + FormatNumber(*number, kExactFormat) +
               "; this one reads up to " + std::to_string(kDesignVersion) + ")";
    }
    return {};
}

std::string CheckDesign(const Design& design) {
    switch (CheckEndOfLife(design.endOfLife)) {
    case EndOfLifeProblem::None:
        return {};
    case EndOfLifeProblem::CapacitanceLossOutOfRange:
        return "end_of_life.cap_loss_pct must be at least 0 and below 100";
    case EndOfLifeProblem::EsrFactorBelowOne:
        return "end_of_life.esr_factor must be at least 1";
    case EndOfLifeProblem::VoltageFactorBelowOne:
        return "end_of_life.volt_factor must be at least 1";
    case EndOfLifeProblem::NegativeThermalResistance:
        return "end_of_life.rth_K_per_W must be at least 0";
    }
    return {};
}

// ---- listing

void Flatten(const std::string& key, const JsonValue& value,
             std::vector<std::pair<std::string, std::string>>& pairs) {
    const std::string prefix = key.empty() ? key : key + ".";
    if (const auto* object = std::get_if<JsonObject>(&value.value)) {
        for (const auto& [name, member] : *object) {
            Flatten(prefix + name, member, pairs);
        }
    } else if (const auto* array = std::get_if<JsonArray>(&value.value)) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            Flatten(prefix + std::to_string(i + 1), (*array)[i], pairs);
        }
    } else if (const auto* text = std::get_if<std::string>(&value.value)) {
        pairs.emplace_back(key, *text);
    } else if (const auto* number = std::get_if<double>(&value.value)) {
        pairs.emplace_back(key, FormatNumber(*number, kExactFormat));
    } else if (const auto* flag = std::get_if<bool>(&value.value)) {
        pairs.emplace_back(key, *flag ? "true" : "false");
    }
}

JsonValue DesignJson(const Design& design) {
    Writer writer;
    VisitDesign(design, writer);
    JsonObject root{{"format", JsonValue{std::string(kDesignFormat)}},
                    {"version", JsonValue{double(kDesignVersion)}}};
    for (auto& member : writer.root()) {
        root.push_back(std::move(member));
    }
    return JsonValue{std::move(root)};
}

} // namespace

std::string DesignToJson(const Design& design) {
    return WriteJson(DesignJson(design));
}

DesignRead DesignFromJson(std::string_view text) {
    const JsonParse parse = ParseJson(text);
    if (!parse.value) {
        return {std::nullopt, "not a capcalc design: no JSON (" + parse.error + " at byte " +
                                  std::to_string(parse.offset) + ")"};
    }
    if (std::string header = CheckHeader(*parse.value); !header.empty()) {
        return {std::nullopt, std::move(header)};
    }
    Design design;
    Reader reader(*parse.value);
    VisitDesign(design, reader);
    reader.checkKnown();
    std::string error = reader.error();
    if (error.empty()) {
        error = CheckDesign(design);
    }
    if (!error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    return {std::move(design), {}};
}

DesignRead ReadDesignFile(const std::filesystem::path& path) {
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (failed) {
        return {std::nullopt, "cannot be read: " + failed.message()};
    }
    if (std::filesystem::is_directory(status)) {
        return {std::nullopt, "is a folder, not a design file"};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt, "is not a regular file (a device or a pipe?)"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size > kMaxDesignFileBytes) {
        return {std::nullopt, "is over " + std::to_string(kMaxDesignFileBytes / 1024) +
                                  " KiB: not a design file"};
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    // One byte more than the limit shows a file that grew since its size was asked.
    text.resize(static_cast<std::size_t>(kMaxDesignFileBytes) + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        return {std::nullopt, "cannot be read"};
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxDesignFileBytes) {
        return {std::nullopt, "is over " + std::to_string(kMaxDesignFileBytes / 1024) +
                                  " KiB: not a design file"};
    }
    return DesignFromJson(text);
}

// The file's own keys: what is listed is what is written, key for key.
std::vector<std::pair<std::string, std::string>> DesignKeyValues(const Design& design) {
    std::vector<std::pair<std::string, std::string>> pairs;
    Flatten({}, DesignJson(design), pairs);
    return pairs;
}

} // namespace cap
