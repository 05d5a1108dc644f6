/*
 * Converts a Design to JSON text and back, loads one from disk within a size limit, and gets or
 * sets a single number by its dotted key. One function template, VisitDesign, names the values,
 * and three visitors with the same method names do the work: Writer builds the JSON tree, Reader
 * fills a Design from one, and KeyedNumber acts on one matching key. Loading runs from the
 * size-checked bytes through the parser and the header check to the Reader's walk, and then to the
 * search for unknown keys, which needs the walk done first. The caller gets either a complete
 * design or one message, not a partly read design.
 */
#include "engine/design_file.h"

#include "engine/bank_inputs.h"
#include "engine/holdup_inputs.h"
#include "engine/json_value.h"
#include "engine/life_inputs.h"
#include "engine/number_format.h"
#include "engine/selection_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <type_traits>

namespace cap {
namespace {

// The values a number may take: finite, and within the range.
struct Range {
    InputRange bounds;

    // NaN and the infinities are refused here whatever the bounds say, which is why a range whose
    // bounds have no words of their own still reports that the number must be finite.
    bool holds(double value) const { return std::isfinite(value) && bounds.holds(value); }
    std::string words() const {
        return bounds.words().empty() ? "must be a finite number" : bounds.words();
    }
};

constexpr Range kAny{kAnyValue};
constexpr Range kNotNegative{kNotNegativeValue};
constexpr Range kPositive{kPositiveValue};

// The range of a value that an analysis's inputs take, from its record; nothing for a key
// that no record names.
std::optional<Range> RecordRange(std::string_view fileKey) {
    // A generic lambda, because the four tables hold different record types; it needs no more of a
    // record than the members fileKey and range.
    const auto find = [fileKey](const auto& table) -> std::optional<Range> {
        for (const auto& record : table) {
            if (record.fileKey == fileKey) {
                return Range{record.range};
            }
        }
        return std::nullopt;
    };
    // The first table that names the key decides, so where two analyses share a key, the range of
    // the earlier table is the one applied to the file.
    if (auto range = find(HoldupInputRecords())) {
        return range;
    }
    if (auto range = find(LifeInputRecords())) {
        return range;
    }
    if (auto range = find(BankInputs())) {
        return range;
    }
    return find(SelectionOptions());
}

// Counts travel through JSON as double. Both limits, 1e9 here and 1e15 below, lie under 2^53
// (about 9.007e15), so a whole number up to them survives writing and reading unchanged.
constexpr double kMaxCount = 1e9;
// As many passes as the load profile's window and command line take.
constexpr double kMaxPasses = 1e15;

// Pairs an enum value with its spelling in the file. Writer and Reader are handed the same table,
// so a name changed in it changes for both, and files that hold the old name are then refused.
template <class E> struct Choice {
    E value;
    std::string_view name;
};
// The unit is kept as text in the design and has no enum, so this list serves just to check a name
// that was read.
constexpr std::array kUnits{"F", "uF", "nF", "pF"};
constexpr std::array kModes{Choice<BankMode>{BankMode::Cell, "cell"},
                            Choice<BankMode>{BankMode::Module, "module"}};
constexpr std::array kLoads{Choice<SelectionLoad>{SelectionLoad::Power, "power"},
                            Choice<SelectionLoad>{SelectionLoad::Current, "current"}};
constexpr std::array kFades{Choice<Fade>{Fade::Linear, "linear"},
                            Choice<Fade>{Fade::SquareRoot, "sqrt"}};
constexpr std::array kSorts{Choice<SelectionSort>{SelectionSort::Cells, "cells"},
                            Choice<SelectionSort>{SelectionSort::Volume, "volume"}};
// The balancing's names are the bank inputs' own.
const std::array<Choice<BalancingKind>, kBalancingKinds> kBalancings = [] {
    // The result has kBalancingKinds places, so BalancingChoices() must not yield more than that;
    // with fewer, the places left over would keep an empty name.
    std::array<Choice<BalancingKind>, kBalancingKinds> names{};
    std::ranges::transform(BalancingChoices(), names.begin(), [](const BalancingChoice& c) {
        return Choice<BalancingKind>{c.kind, c.key};
    });
    return names;
}();

// A load step's kind and the keys of its numbers beside its seconds; empty where it has none.
struct StepKeys {
    StepKind kind;
    std::string_view name;
    std::string_view value;
    std::string_view value2; // optional
};
// current_A belongs to a current step and to a charge step alike, so a key does not tell the kind:
// the reader has to settle the kind before it can know which numbers to expect.
constexpr std::array kStepKeys{StepKeys{StepKind::Power, "power", "power_W", ""},
                               StepKeys{StepKind::Current, "current", "current_A", ""},
                               StepKeys{StepKind::Charge, "charge", "current_A", "power_limit_W"},
                               StepKeys{StepKind::Rest, "rest", "", ""}};
constexpr std::string_view kStepSeconds = "duration_s";

const StepKeys& KeysOf(StepKind kind) {
    // The search result is dereferenced without a test for the end, so a new StepKind needs its
    // row in kStepKeys before a step of that kind is written.
    return *std::ranges::find(kStepKeys, kind, &StepKeys::kind);
}

constexpr std::string_view kBankSection = "bank_design";

// The bank design's inputs under their records' file keys. B is BankDesignInputs or const.
template <class B, class V> void VisitBankInputs(B& bank, V& v) {
    v.choice(kBankSection, "balancing", bank.balancing, kBalancings);
    const std::span<const BankInput> inputs = BankInputs();
    // Values and records are matched by position, and the loop stops at the shorter of the two. A
    // values list that is too short therefore drops its last inputs from the walk.
    for (std::size_t i = 0; i < inputs.size() && i < bank.values.size(); ++i) {
        const std::string_view key = inputs[i].fileKey;
        // The record's key is the whole dotted one, while the visitors take section and key apart.
        // The cut removes the 12 characters of "bank_design.", so each bank input's file key has
        // to begin with them; optionalInput later joins the two again to look up the range.
        v.optionalInput(kBankSection, key.substr(kBankSection.size() + 1), bank.values[i]);
    }
}

// Every value of the file, once, in the file's order: the writer, the reader and the
// key=value listing all walk this one list. D is Design or const Design. An input of an
// analysis takes its range from its record (input), the part, the bank, the load's values
// (power and current, of which a load of the other kind holds 0) and the rest their own.
template <class D, class V> void VisitDesign(D& d, V& v) {
    // The order of these calls is the order of the sections and keys in a written file. A call of
    // a new kind needs a method of that name in Writer, Reader and KeyedNumber, or the template
    // does not compile for the one that lacks it.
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
    // For an input call, section and key joined by a dot must equal the file key of a record in
    // one of the tables that RecordRange searches. Renaming a key here without its record makes
    // reading fail.
    v.input("conditions", "bus_V", d.conditions.busVoltage);
    v.input("conditions", "cutoff_V", d.conditions.cutoffVoltage);
    v.input("conditions", "ambient_C", d.conditions.ambientTemperature);
    v.input("conditions", "derating_pct", d.conditions.deratingPercent);
    v.input("conditions", "efficiency_pct", d.conditions.efficiencyPercent);
    v.optionalInput("conditions", "current_limit_A", d.conditions.currentLimit);
    v.number("conditions", "rms_current_A", d.conditions.rmsCurrent, kNotNegative);
    v.number("conditions", "charge_current_A", d.conditions.chargeCurrent, kNotNegative);
    v.choice("load", "kind", d.load.kind, kLoads);
    v.number("load", "power_W", d.load.power, kNotNegative);
    v.number("load", "current_A", d.load.current, kNotNegative);
    v.optionalInput("load", "required_time_s", d.load.requiredTime);
    v.input("end_of_life", "cap_loss_pct", d.endOfLife.capacitanceLossPercent);
    v.input("end_of_life", "esr_factor", d.endOfLife.esrFactor);
    v.optionalInput("end_of_life", "rth_K_per_W", d.endOfLife.thermalResistance);
    v.input("end_of_life", "volt_factor", d.endOfLife.voltageLifeFactor);
    v.profile("mission", "profile", d.mission.profile);
    v.optionalInput("mission", "required_life_h", d.mission.requiredLife);
    v.choice("mission", "fade", d.mission.fade, kFades);
    v.choice("selection", "sort", d.selection.sort, kSorts);
    v.count("selection", "limit", d.selection.limit);
    // Handed to the visitor instead of being walked here, because the Reader has to empty the list
    // of values before the walk goes through it.
    v.bankInputs(d.bankDesign);
    v.steps("load_profile", "steps", d.loadProfile.steps);
    v.optionalCount("load_profile", "repeat", d.loadProfile.repeat, kMaxPasses);
    v.flag("load_profile", "repeat_until_cutoff", d.loadProfile.repeatUntilFailure);
    v.number("load_profile", "charge_efficiency_pct", d.loadProfile.chargeEfficiencyPercent,
             Range{kPercentValue});
    v.flag("windows", "holdup", d.windows.holdup);
    v.flag("windows", "life", d.windows.life);
    v.flag("windows", "select", d.windows.select);
    v.flag("windows", "bank", d.windows.bank);
    v.flag("windows", "profile", d.windows.profile);
}

template <class R> void VisitRow(R& row, const auto& v) {
    // The message in readRow spells out these four keys again, so a key added or renamed here has
    // to be changed there too.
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
    // The range is there so that VisitDesign can call each visitor in the same way; nothing is
    // checked on writing.
    void number(std::string_view section, std::string_view key, double value, const Range&) {
        add(section, key, JsonValue{value});
    }
    void optionalNumber(std::string_view section, std::string_view key,
                        const std::optional<double>& value, const Range&) {
        if (value) {
            add(section, key, JsonValue{*value});
        }
    }
    void input(std::string_view section, std::string_view key, double value) {
        add(section, key, JsonValue{value});
    }
    void optionalInput(std::string_view section, std::string_view key,
                       const std::optional<double>& value) {
        // An empty optional leaves its key out of the file instead of writing a null.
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
        // A value that the table does not name adds no key, so a new enum value needs its entry in
        // the table to reach the file.
        for (const Choice<E>& c : names) {
            if (c.value == value) {
                add(section, key, JsonValue{std::string(c.name)});
            }
        }
    }
    void count(std::string_view section, std::string_view key, std::int64_t value) {
        add(section, key, JsonValue{double(value)});
    }
    void optionalCount(std::string_view section, std::string_view key,
                       const std::optional<std::int64_t>& value, double) {
        if (value) {
            count(section, key, *value);
        }
    }
    void flag(std::string_view section, std::string_view key, bool value) {
        add(section, key, JsonValue{value});
    }
    // VisitBankInputs calls back into choice and optionalInput of this writer, so the bank's
    // inputs go through the same add as the other values.
    void bankInputs(const BankDesignInputs& bank) { VisitBankInputs(bank, *this); }
    void steps(std::string_view section, std::string_view key,
               const std::vector<ProfileStep>& steps) {
        JsonArray array;
        for (const ProfileStep& step : steps) {
            const StepKeys& keys = KeysOf(step.kind);
            // The numbers beside the seconds depend on the kind. A charge step of 30 s at 2 A
            // without a power limit becomes {"kind": "charge", "duration_s": 30, "current_A": 2};
            // a rest step has just the first two members.
            JsonObject object{{"kind", JsonValue{std::string(keys.name)}},
                              {std::string(kStepSeconds), JsonValue{step.duration}}};
            if (!keys.value.empty()) {
                object.emplace_back(std::string(keys.value), JsonValue{step.value});
            }
            if (!keys.value2.empty() && step.value2) {
                object.emplace_back(std::string(keys.value2), JsonValue{*step.value2});
            }
            array.push_back(JsonValue{std::move(object)});
        }
        // Added even when there are no steps: the empty array makes the reader put back an empty
        // list, where a missing key would leave the list of a new Design in place.
        add(section, key, JsonValue{std::move(array)});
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

    // Gives the sections away by reference, without format and version. DesignJson moves them out,
    // so the writer is spent afterwards.
    JsonObject& root() { return m_root; }

private:
    // Finds the section or appends it, so a section stands where it was first used and calls for
    // it need not follow one another. A repeated key is not looked for; VisitDesign has to name
    // each key once.
    void add(std::string_view section, std::string_view key, JsonValue value) {
        JsonObject* members = nullptr;
        for (auto& [name, member] : m_root) {
            if (name == section) {
                members = std::get_if<JsonObject>(&member.value);
            }
        }
        if (members == nullptr) {
            m_root.emplace_back(std::string(section), JsonValue{JsonObject{}});
            // Taken after the new section is in place, since growing m_root may move its members
            // and leave an earlier pointer dangling.
            members = std::get_if<JsonObject>(&m_root.back().second.value);
        }
        members->emplace_back(std::string(key), std::move(value));
    }

    JsonObject m_root;
};

// ---- reading

std::string KeyOf(std::string_view section, std::string_view key) {
    // Builds the dotted form that the records' file keys, the set of known keys and the messages
    // share: "part" and "esr_ohm" give "part.esr_ohm".
    return std::string(section) + "." + std::string(key);
}

// Fills a Design from a parsed file. A failure is noted and does not stop the walk, so the design
// may be partly filled at the end, and it has to be dropped when error() is not empty.
class Reader {
public:
    explicit Reader(const JsonValue& root) : m_root(root) {}

    void text(std::string_view section, std::string_view key, std::string& out) {
        // An absent key is no failure: the value keeps what it held, which is the default of the
        // new Design. The other reads of the walk treat absence the same way.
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
            // The number goes through a local, so the optional is set after type and range have
            // both passed and stays as it was otherwise.
            double number = 0;
            if (readNumber(KeyOf(section, key), *value, number, range)) {
                out = number;
            }
        }
    }
    void input(std::string_view section, std::string_view key, double& out) {
        if (const std::optional<Range> range = rangeOf(section, key)) {
            number(section, key, out, *range);
        }
    }
    void optionalInput(std::string_view section, std::string_view key, std::optional<double>& out) {
        if (const std::optional<Range> range = rangeOf(section, key)) {
            optionalNumber(section, key, out, *range);
        }
    }
    void unit(std::string_view section, std::string_view key, std::string& out) {
        // The check starts from the unit already held. A file without the key therefore passes
        // with the default "F", and a value that is not a text gives that one failure and not a
        // second one about the name.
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
        // Null when the value is not a text; no name matches then, and it ends in the same message
        // as a wrong name.
        const auto* text = std::get_if<std::string>(&value->value);
        for (const Choice<E>& c : names) {
            if (text && *text == c.name) {
                out = c.value;
                return;
            }
        }
        std::string words;
        for (std::size_t i = 0; i < N; ++i) {
            // Joins the names with commas and puts "or" before the last one. The two modes give
            // "bank.mode is not cell or module", as the second name is also the last.
            words += (i == 0 ? "" : (i + 1 == N ? " or " : ", ")) + std::string(names[i].name);
        }
        fail(KeyOf(section, key) + " is not " + words);
    }
    void count(std::string_view section, std::string_view key, std::int64_t& out) {
        // The optional tells whether a number was accepted; if none was, the count keeps its old
        // value. The lower bound of 1 in optionalCount also keeps zero out of the series and
        // parallel counts, which the bank's formulas divide by.
        std::optional<std::int64_t> number;
        optionalCount(section, key, number, kMaxCount);
        out = number.value_or(out);
    }
    void optionalCount(std::string_view section, std::string_view key,
                       std::optional<std::int64_t>& out, double most) {
        double number = 0;
        const JsonValue* value = find(section, key);
        if (value == nullptr || !readNumber(KeyOf(section, key), *value, number,
                                            Range{InputRange{1, false, most, false}})) {
            return;
        }
        // Comes after the range check, which keeps the cast below within what an int64 can hold;
        // converting a double beyond that is undefined. 3.0 passes, while 2.5 differs from its
        // floor of 2 and is refused.
        if (number != std::floor(number)) {
            fail(KeyOf(section, key) + " is not a whole number");
            return;
        }
        out = static_cast<std::int64_t>(number);
    }
    // A file that holds the section holds every input given: one it leaves out is empty.
    void bankInputs(BankDesignInputs& bank) {
        // The writer leaves out empty inputs, so without this reset an input that was emptied
        // before saving would come back with its default. The list gets one place per record, so
        // that VisitBankInputs reaches them all. A file without the section keeps the defaults.
        if (m_root.find(kBankSection) != nullptr) {
            bank.values.assign(BankInputs().size(), std::nullopt);
        }
        VisitBankInputs(bank, *this);
    }
    void steps(std::string_view section, std::string_view key, std::vector<ProfileStep>& out) {
        readList(section, key, out, kMaxLoadSteps, " steps", &Reader::readStep);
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
        readList(section, key, out, kMaxProfileRows, " rows", &Reader::readRow);
    }

    // Keys that the list does not name: a typing error, or a file of another program.
    void checkKnown() {
        // Dereferenced below without a test: CheckHeader has already refused a root that is not an
        // object. The walk must have run as well, since it fills m_known; before it, each key
        // would count as unknown.
        const auto* root = std::get_if<JsonObject>(&m_root.value);
        for (const auto& [section, members] : *root) {
            // These two are read by CheckHeader and not by VisitDesign, so they are never in
            // m_known.
            if (section == "format" || section == "version") {
                continue;
            }
            const auto* object = std::get_if<JsonObject>(&members.value);
            if (object == nullptr) {
                fail(section + " is not an object");
                continue;
            }
            // Looks one level deep. The keys inside a load step or a profile row are checked by
            // readStep and readRow, which count the members they recognise.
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
        // The first failure is kept, because later ones may merely follow from it: a step without
        // duration_s is reported as missing the key, even if the check of the finished step then
        // objects to the duration too.
        if (m_error.empty()) {
            m_error = why;
        }
    }

    // A key said to be an input that no record names is the list's fault; every read says so.
    std::optional<Range> rangeOf(std::string_view section, std::string_view key) {
        std::optional<Range> range = RecordRange(KeyOf(section, key));
        if (!range) {
            fail(KeyOf(section, key) + " has no input record");
        }
        return range;
    }

    const JsonValue* find(std::string_view section, std::string_view key) {
        // Noted before the search, so m_known collects the keys that the walk asks for, whether or
        // not the file has them.
        m_known.insert(KeyOf(section, key));
        const JsonValue* members = m_root.find(section);
        if (members == nullptr || !std::holds_alternative<JsonObject>(members->value)) {
            return nullptr; // an object that is not one is named by checkKnown
        }
        return members->find(key);
    }

    // A list of at most `most` items, each read by `item` under its number from 1.
    template <class T>
    void readList(std::string_view section, std::string_view key, std::vector<T>& out,
                  std::size_t most, std::string_view items,
                  T (Reader::*item)(const std::string&, const JsonValue&)) {
        const JsonValue* value = find(section, key);
        if (value == nullptr) {
            return;
        }
        const auto* array = std::get_if<JsonArray>(&value->value);
        // The length is tested before an item is read, so an overlong list is refused as a whole
        // and not cut short.
        if (array == nullptr || array->size() > most) {
            fail(KeyOf(section, key) + " is not a list of at most " + std::to_string(most) +
                 std::string(items));
            return;
        }
        std::vector<T> read;
        for (std::size_t i = 0; i < array->size(); ++i) {
            // The item's number becomes part of its name in messages: a fault in the second step
            // is reported under "load_profile.steps.2", the numbering that DesignKeyValues lists
            // as well.
            read.push_back(
                (this->*item)(KeyOf(section, key) + "." + std::to_string(i + 1), (*array)[i]));
        }
        // Replaces the old list instead of adding to it. Items that failed are in it too, which
        // does no harm because the recorded failure discards the design.
        out = std::move(read);
    }

    bool readNumber(const std::string& key, const JsonValue& value, double& out,
                    const Range& range) {
        // Types are not converted: a number written as the text "5" is refused. On either failure
        // the output is left untouched, and the return value tells optionalNumber and
        // optionalCount not to use it.
        const auto* number = std::get_if<double>(&value.value);
        if (number == nullptr) {
            fail(key + " is not a number");
            return false;
        }
        if (!range.holds(*number)) {
            fail(key + " " + range.words());
            return false;
        }
        out = *number;
        return true;
    }

    // The kind, then its numbers, each finite, then the step as the load profile checks it.
    ProfileStep readStep(const std::string& name, const JsonValue& value) {
        ProfileStep step;
        const auto* object = std::get_if<JsonObject>(&value.value);
        if (object == nullptr) {
            fail(name + " is not an object");
            return step;
        }
        const JsonValue* kind = value.find("kind");
        const auto* text = kind ? std::get_if<std::string>(&kind->value) : nullptr;
        // A missing kind, one that is not a text and an unknown name all end at the end of the
        // table, and so share one message.
        const auto* keys =
            text ? std::ranges::find(kStepKeys, *text, &StepKeys::name) : kStepKeys.end();
        if (keys == kStepKeys.end()) {
            fail(name + ".kind is not power, current, charge or rest");
            return step;
        }
        step.kind = keys->kind;
        std::string allowed = "kind";
        // Starts at 1 for "kind", which has been found by now; take adds one for each further
        // member it recognises.
        std::size_t known = 1;
        // Reads one member and reports whether it was present. It also extends the list of allowed
        // keys for the message below, so the order of the calls is the order of the words. An
        // empty key, as a rest step has, adds nothing and reads nothing.
        const auto take = [&](std::string_view key, double& out, bool required) {
            allowed += key.empty() ? "" : ", " + std::string(key);
            const JsonValue* member = key.empty() ? nullptr : value.find(key);
            if (member != nullptr) {
                ++known;
                // Any finite number passes here; CheckProfileStep judges the sign once the step is
                // complete.
                readNumber(name + "." + std::string(key), *member, out, kAny);
            } else if (required) {
                fail(name + "." + std::string(key) + " is missing");
            }
            return member != nullptr;
        };
        take(kStepSeconds, step.duration, true);
        take(keys->value, step.value, !keys->value.empty());
        double second = 0;
        // The second number is set just when its key is present, so a charge step without a power
        // limit keeps an empty optional and does not get a limit of 0.
        if (take(keys->value2, second, false)) {
            step.value2 = second;
        }
        // More members than were recognised means a foreign key. A rest step with duration_s and
        // current_A has 3 members of which 2 are known, and the message then allows "kind,
        // duration_s".
        if (known != object->size()) {
            fail(name + " holds a key other than " + allowed);
        }
        const LoadProfileProblem problem = CheckProfileStep(step);
        // Turns the problem into the key to blame; a problem other than the first two falls to the
        // second number. With no problem the choice is meaningless, but it is then not used.
        const std::string_view bad = problem == LoadProfileProblem::StepNotPositive ? kStepSeconds
                                     : problem == LoadProfileProblem::ValueNotPositive
                                         ? keys->value
                                         : keys->value2;
        if (problem != LoadProfileProblem::None) {
            fail(name + "." + std::string(bad) + " must be above 0");
        }
        return step;
    }

    ProfileRow readRow(const std::string& name, const JsonValue& value) {
        ProfileRow row;
        const auto* object = std::get_if<JsonObject>(&value.value);
        if (object == nullptr) {
            fail(name + " is not an object");
            return row;
        }
        std::size_t known = 0;
        // Unlike the optional number of a charge step, each of the four keys is required in a row,
        // and each is checked against its range as it is read.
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

    // Held by reference, so the parsed tree has to outlive the reader.
    const JsonValue& m_root;
    std::set<std::string> m_known;
    std::string m_error;
};

// Returns an empty text when the header is good. The checks build on each other: members can be
// looked up once the root is known to be an object, and the version has a meaning once the format
// name matches.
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
    // A newer file is refused before its values are read, so the user learns the real cause and
    // not a complaint about some unknown key.
    if (*number > kDesignVersion) {
        return "made by a newer capcalc (design version " + FormatNumber(*number, kExactFormat) +
               "; this one reads up to " + std::to_string(kDesignVersion) + ")";
    }
    return {};
}

// ---- one value by its key

// Visits every value and acts on the number of one key only. D is Design or const Design.
template <class Act> class KeyedNumber {
public:
    // Keeps a view of the key, so its text must outlive the visitor. The action is copied; the one
    // in DesignNumber captures its result by reference, so the copy still writes to the caller's
    // variable.
    KeyedNumber(std::string_view fileKey, Act act) : m_key(fileKey), m_act(act) {}

    void number(std::string_view section, std::string_view key, auto& value, const Range&) {
        // The range is ignored: a number set by its key is stored as given, without the check that
        // reading a file makes.
        input(section, key, value);
    }
    void optionalNumber(std::string_view section, std::string_view key, auto& value, const Range&) {
        optionalInput(section, key, value);
    }
    void input(std::string_view section, std::string_view key, auto& value) {
        if (is(section, key)) {
            m_found = m_act(value);
        }
    }
    void optionalInput(std::string_view section, std::string_view key, auto& value) {
        if (is(section, key)) {
            m_found = m_act(value);
        }
    }
    // The empty methods let VisitDesign compile for this visitor. They also mean that a key of a
    // text, choice, count, flag or list matches nothing: "bank.series" gives no number although
    // the file holds one.
    void text(std::string_view, std::string_view, const auto&) {}
    void unit(std::string_view, std::string_view, const auto&) {}
    void choice(std::string_view, std::string_view, const auto&, const auto&) {}
    void count(std::string_view, std::string_view, const auto&) {}
    void optionalCount(std::string_view, std::string_view, const auto&, double) {}
    void flag(std::string_view, std::string_view, const auto&) {}
    void profile(std::string_view, std::string_view, const auto&) {}
    void steps(std::string_view, std::string_view, const auto&) {}
    void bankInputs(auto& bank) { VisitBankInputs(bank, *this); }

    bool found() const { return m_found; }

private:
    bool is(std::string_view section, std::string_view key) const {
        // Compares without building the joined key. For "part.esr_ohm" the length is 4 + 1 + 7 =
        // 12, the dot stands at index 4, and the two ends match section and key. The length test
        // comes first and makes the index valid.
        return m_key.size() == section.size() + 1 + key.size() && m_key.starts_with(section) &&
               m_key[section.size()] == '.' && m_key.ends_with(key);
    }

    std::string_view m_key;
    Act m_act;
    bool m_found = false;
};

// ---- listing

void Flatten(const std::string& key, const JsonValue& value,
             std::vector<std::pair<std::string, std::string>>& pairs) {
    // The root has an empty key and gets no dot, so its members keep their plain names. Deeper
    // ones are joined: a first step that rests gives "load_profile.steps.1.kind". An empty list or
    // object adds no pair.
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
    // Shared by DesignToJson and DesignKeyValues. The format and version are put in front here, as
    // the writer knows just the sections of the walk.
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
    // Must come before the Reader: it gives a foreign file a fitting message and makes sure of the
    // root object that checkKnown relies on.
    if (std::string header = CheckHeader(*parse.value); !header.empty()) {
        return {std::nullopt, std::move(header)};
    }
    Design design;
    Reader reader(*parse.value);
    VisitDesign(design, reader);
    reader.checkKnown();
    if (!reader.error().empty()) {
        return {std::nullopt, reader.error()};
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
    // Tested before opening, as opening a pipe can block until something writes to it, and a
    // device may have no end.
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt, "is not a regular file (a device or a pipe?)"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size > kMaxDesignFileBytes) {
        return {std::nullopt, "is over " + std::to_string(kMaxDesignFileBytes / 1024) +
                                  " KiB: not a design file"};
    }
    // Binary mode keeps line ends untranslated, so the size limit and the byte offset in a parse
    // message count the bytes of the file itself.
    std::ifstream in(path, std::ios::binary);
    std::string text;
    // One byte more than the limit shows a file that grew since its size was asked.
    text.resize(static_cast<std::size_t>(kMaxDesignFileBytes) + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Asking for more bytes than the file holds sets the end and fail bits on a normal read, so
    // the test is for bad() alone; gcount() below tells how much arrived.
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

std::optional<double> DesignNumber(const Design& design, std::string_view fileKey) {
    // Stays empty in two cases that the caller cannot tell apart: the key names no number of the
    // design, or it names an optional that holds none.
    std::optional<double> number;
    const auto read = [&number](const auto& value) {
        number = std::optional<double>(value);
        return true;
    };
    KeyedNumber<decltype(read)> visitor(fileKey, read);
    VisitDesign(design, visitor);
    return number;
}

bool SetDesignNumber(Design& design, std::string_view fileKey, std::optional<double> value) {
    // An empty value clears an optional but leaves a plain number as it was. With nothing given,
    // "mission.required_life_h" becomes empty and the result is true, while "conditions.ambient_C"
    // keeps its number and the result is false. DesignOfSelectionRow depends on this difference.
    const auto write = [value]<class V>(V& out) {
        if constexpr (std::is_same_v<V, std::optional<double>>) {
            out = value;
            return true;
        } else {
            if (value) {
                out = *value;
            }
            return value.has_value();
        }
    };
    KeyedNumber<decltype(write)> visitor(fileKey, write);
    VisitDesign(design, visitor);
    // True when a value was stored; false when the key matched no number, or when there was no
    // value for a number that cannot be empty.
    return visitor.found();
}

// The file's own keys: what is listed is what is written, key for key.
std::vector<std::pair<std::string, std::string>> DesignKeyValues(const Design& design) {
    std::vector<std::pair<std::string, std::string>> pairs;
    Flatten({}, DesignJson(design), pairs);
    return pairs;
}

} // namespace cap
