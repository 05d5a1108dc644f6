#pragma once
// An analysis's inputs as one table of records: per number the command line's name, the
// design file's key, the caption, the unit, the field's text at start, whether it may be left
// out, the values it may take, and how it goes into the analysis's options and is read back.
// The window's fields, the command line's options and help, the design file's ranges, the
// design's conversions to the analyses and the report's input rows are all made from these
// tables, so that a new input is its record beside its value in the options.
//
//   holdup_inputs.h (HoldupOptions), life_inputs.h (LifeInputs),
//   selection_options.h (SelectionRequirement), bank_inputs.h (BankOptions);
//   the end-of-life criteria and the converter, which every analysis takes, in
//   end_of_life_inputs.h.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cap {

// The translation's context of the analyses' input captions (the bank design's stay in
// "FormBank").
inline constexpr const char* kAnalysisInputContext = "AnalysisInputs";

// The values a number may take: each bound open, closed or absent. NaN holds none; an
// infinity holds where no bound stops it (a reader that wants finite numbers says so).
struct InputRange {
    std::optional<double> lower;
    bool lowerOpen = false;
    std::optional<double> upper;
    bool upperOpen = false;

    bool holds(double value) const;
    // What the value must be, after its name: "must be above 0", "must not be negative",
    // "must be at least 0 and below 100"; empty for a range without bounds.
    std::string words() const;
};

inline constexpr InputRange kAnyValue{};
inline constexpr InputRange kNotNegativeValue{0, false, std::nullopt, false};
inline constexpr InputRange kPositiveValue{0, true, std::nullopt, false};
inline constexpr InputRange kPercentValue{0, true, 100, false}; // (0, 100]

template <class Options> struct InputRecord {
    std::string_view key;     // the command line's option without "--": "cap-loss"
    std::string_view fileKey; // "end_of_life.cap_loss_pct"; empty where the file holds none
    const char* caption;      // source text in kAnalysisInputContext (FormBank for the bank)
    const char* unit;         // as shown; a unit in words is marked for translation too
    const char* defaultText;  // the field's text at start; "" for one left out at start
    const char* hint;         // what an empty optional field shows; nullptr where none
    bool optional;            // may be left out: then it is not given
    bool required;            // the command line has no default for it
    InputRange range;
    void (*set)(Options& options, double value);
    // The value the options hold; nothing for an optional value not given.
    std::optional<double> (*get)(const Options& options);
    // The command line's help: the value's placeholder, its unit there (a symbol, where the
    // window's may be words), the meaning in English, and the default in words where the
    // options' own value is none or would mislead.
    std::string_view placeholder;
    std::string_view helpUnit;
    std::string_view meaning;
    std::string_view defaultWords = {};
};

// The record of that command-line name; null where the table has none.
template <class Options>
const InputRecord<Options>* FindInput(std::span<const InputRecord<Options>> table,
                                      std::string_view key) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [key](const InputRecord<Options>& r) { return r.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// The record's value refused, in one line: "--cap-loss must be at least 0 and below 100".
std::string RangeMessage(std::string_view name, const InputRange& range);

} // namespace cap
