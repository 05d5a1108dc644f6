// The analyses' input tables: a range holds what its bounds let through and says so in words;
// every record's text at start goes into the options and reads back, lies within its range and
// is what the options start with; and the design file refuses a value beyond any bound of a
// record it holds, and takes one on a closed bound, as the record says.

#include "engine/bank_inputs.h"
#include "engine/design_file.h"
#include "engine/holdup_inputs.h"
#include "engine/life_inputs.h"
#include "engine/number_format.h"
#include "engine/prefixed_number.h"
#include "engine/selection_options.h"

#include "tests/engine/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cap {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct RangeCase {
    std::string name;
    InputRange range;
    double value;
    bool holds;
};

class InputRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(InputRangeTest, HoldsWhatItsBoundsLetThrough) {
    EXPECT_EQ(GetParam().range.holds(GetParam().value), GetParam().holds);
}

constexpr InputRange kLoss{0, false, 100, true};

INSTANTIATE_TEST_SUITE_P(
    Bounds, InputRangeTest,
    testing::Values(RangeCase{"ClosedLowerOnIt", kLoss, 0, true},
                    RangeCase{"ClosedLowerBelowIt", kLoss, -1e-300, false},
                    RangeCase{"OpenUpperOnIt", kLoss, 100, false},
                    RangeCase{"OpenUpperBelowIt", kLoss, std::nextafter(100.0, 0.0), true},
                    RangeCase{"OpenLowerOnIt", kPercentValue, 0, false},
                    RangeCase{"ClosedUpperOnIt", kPercentValue, 100, true},
                    RangeCase{"ClosedUpperAboveIt", kPercentValue, std::nextafter(100.0, 200.0),
                              false},
                    RangeCase{"NaNHoldsNoRange", kAnyValue, std::nan(""), false},
                    RangeCase{"NaNAgainstABound", kPositiveValue, std::nan(""), false},
                    RangeCase{"InfinityWithoutAnUpperBound", kPositiveValue, kInfinity, true},
                    RangeCase{"InfinityAboveAnUpperBound", kPercentValue, kInfinity, false},
                    RangeCase{"MinusInfinityWithoutBounds", kAnyValue, -kInfinity, true}),
    test::CaseName<RangeCase>);

struct WordsCase {
    std::string name;
    InputRange range;
    std::string words;
};

class InputRangeWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(InputRangeWordsTest, SaysWhatTheValueMustBe) {
    EXPECT_EQ(GetParam().range.words(), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Words, InputRangeWordsTest,
    testing::Values(
        WordsCase{"NotNegative", kNotNegativeValue, "must not be negative"},
        WordsCase{"Positive", kPositiveValue, "must be above 0"},
        WordsCase{"HalfOpen", kLoss, "must be at least 0 and below 100"},
        WordsCase{"Percent", kPercentValue, "must be above 0 and at most 100"},
        WordsCase{"AtLeastOne", InputRange{1, false, std::nullopt, false}, "must be at least 1"},
        WordsCase{"UpperOnly", InputRange{std::nullopt, false, 2.5, true}, "must be below 2.5"},
        WordsCase{"NoBounds", kAnyValue, ""}),
    test::CaseName<WordsCase>);

// One record of any table, with what a test needs of it.
struct AnyRecord {
    std::string table;
    std::string key;
    std::string fileKey;
    std::string defaultText;
    bool optional;
    bool required;
    bool defaultWords;
    InputRange range;
    std::optional<double> roundTrip;  // the text at start through fresh options and back
    std::optional<double> startsWith; // what fresh options hold
};

template <class Options>
void Collect(std::vector<AnyRecord>& all, const std::string& table,
             std::span<const InputRecord<Options>> records) {
    for (const InputRecord<Options>& r : records) {
        Options options{};
        std::optional<double> back;
        if (*r.defaultText != '\0') {
            r.set(options, ReadPrefixedNumber(r.defaultText).value);
            back = r.get(options);
        }
        all.push_back({table, std::string(r.key), std::string(r.fileKey), r.defaultText, r.optional,
                       r.required, !r.defaultWords.empty(), r.range, back, r.get(Options{})});
    }
}

std::vector<AnyRecord> AllRecords() {
    std::vector<AnyRecord> all;
    Collect<HoldupOptions>(all, "holdup", HoldupInputRecords());
    Collect<LifeInputs>(all, "life", LifeInputRecords());
    Collect<SelectionRequirement>(all, "select", SelectionOptions());
    for (const BankInput& input : BankInputs()) {
        const InputRecord<BankOptions>& record = input;
        Collect<BankOptions>(all, "bank", std::span<const InputRecord<BankOptions>>(&record, 1));
    }
    return all;
}

TEST(InputRecords, KeysAreUniqueWithinATable) {
    std::set<std::string> seen;
    for (const AnyRecord& r : AllRecords()) {
        EXPECT_TRUE(seen.insert(r.table + " " + r.key).second) << r.table << " " << r.key;
    }
}

TEST(InputRecords, TextAtStartGoesIntoTheOptionsAndBack) {
    for (const AnyRecord& r : AllRecords()) {
        SCOPED_TRACE(r.table + " " + r.key);
        if (r.defaultText.empty()) {
            EXPECT_TRUE(r.optional) << "a field that starts empty must be optional";
            continue;
        }
        const double value = ReadPrefixedNumber(r.defaultText).value;
        ASSERT_TRUE(r.roundTrip);
        EXPECT_EQ(*r.roundTrip, value);
        EXPECT_TRUE(r.range.holds(value)) << r.defaultText << " " << r.range.words();
    }
}

// The command line starts from the options' own values and the window from the records' texts:
// where neither is a typical case nor required, they must be one value. The bank's window
// starts from a typical string, its command line from no spread.
TEST(InputRecords, OptionsStartWithTheTextAtStart) {
    for (const AnyRecord& r : AllRecords()) {
        SCOPED_TRACE(r.table + " " + r.key);
        if (r.table == "bank" || r.required || r.defaultWords) {
            continue;
        }
        if (r.defaultText.empty()) {
            EXPECT_FALSE(r.startsWith) << "an input left out at start is not given";
        } else {
            ASSERT_TRUE(r.startsWith);
            EXPECT_EQ(*r.startsWith, ReadPrefixedNumber(r.defaultText).value);
        }
    }
}

// Where two analyses read one value of the design, they must accept the same values.
TEST(InputRecords, RecordsOfOneFileKeyShareTheirRange) {
    std::map<std::string, std::string> words;
    for (const AnyRecord& r : AllRecords()) {
        if (r.fileKey.empty()) {
            continue;
        }
        const auto [it, added] = words.emplace(r.fileKey, r.range.words());
        EXPECT_EQ(it->second, r.range.words()) << r.table << " " << r.key << " " << r.fileKey;
    }
}

// ---- the design file against the records

std::string FileWith(const std::string& fileKey, double value) {
    const std::size_t dot = fileKey.find('.');
    return R"({"format": "capcalc-design", "version": 1, ")" + fileKey.substr(0, dot) + R"(": {")" +
           fileKey.substr(dot + 1) + R"(": )" + FormatNumber(value, kExactFormat) + "}}";
}

struct BoundCase {
    std::string fileKey;
    double value;
    bool holds;
};

// Each bound of each record the file holds: on it, and the nearest value beyond it.
std::vector<BoundCase> FileBounds() {
    std::vector<BoundCase> cases;
    std::set<std::string> seen;
    for (const AnyRecord& r : AllRecords()) {
        if (r.fileKey.empty() || !seen.insert(r.fileKey).second) {
            continue;
        }
        if (r.range.lower) {
            cases.push_back({r.fileKey, *r.range.lower, !r.range.lowerOpen});
            cases.push_back({r.fileKey, std::nextafter(*r.range.lower, -kInfinity), false});
        }
        if (r.range.upper) {
            cases.push_back({r.fileKey, *r.range.upper, !r.range.upperOpen});
            cases.push_back({r.fileKey, std::nextafter(*r.range.upper, kInfinity), false});
        }
    }
    return cases;
}

TEST(InputRecords, DesignFileRefusesWhatTheRecordRefuses) {
    const std::vector<BoundCase> cases = FileBounds();
    ASSERT_FALSE(cases.empty());
    for (const BoundCase& c : cases) {
        const std::string text = FileWith(c.fileKey, c.value);
        SCOPED_TRACE(text);
        const DesignRead read = DesignFromJson(text);
        EXPECT_EQ(read.design.has_value(), c.holds) << read.error;
        if (!c.holds) {
            EXPECT_EQ(read.error.rfind(c.fileKey + " must", 0), 0u) << read.error;
        }
    }
}

// A value inside the range, unlike any text at start.
double Inside(const InputRange& range) {
    if (range.lower && range.upper) {
        return (*range.lower + *range.upper) / 2;
    }
    return range.lower.value_or(0) + 1.5;
}

TEST(InputRecords, EveryFileKeyNamesANumberOfTheDesign) {
    for (const AnyRecord& r : AllRecords()) {
        if (r.fileKey.empty()) {
            continue;
        }
        SCOPED_TRACE(r.table + " " + r.key + " " + r.fileKey);
        Design design;
        ASSERT_TRUE(SetDesignNumber(design, r.fileKey, Inside(r.range)));
        EXPECT_EQ(DesignNumber(design, r.fileKey), Inside(r.range));
    }
}

// The hold-up analysis of a design takes each of its inputs from the design's value.
TEST(InputRecords, HoldupOptionsOfADesignTakeEachFileKeysValue) {
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        if (record.fileKey.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(record.key));
        Design design;
        SetDesignNumber(design, record.fileKey, Inside(record.range));
        EXPECT_EQ(record.get(DesignHoldupOptions(design)), Inside(record.range));
    }
}

// The selection of a design takes each of its inputs from the design's value (the ambient with
// a required life, whose ambient it is), and the design of a row it chose takes them back.
TEST(InputRecords, SelectionOfADesignTakesEachFileKeysValueAndGivesItBack) {
    for (const SelectionOption& option : SelectionOptions()) {
        if (option.fileKey.empty()) {
            continue;
        }
        SCOPED_TRACE(std::string(option.key));
        Design design;
        design.mission.requiredLife = 1000;
        SetDesignNumber(design, option.fileKey, Inside(option.range));
        const SelectionRequirement requirement = DesignSelectionRequirement(design);
        EXPECT_EQ(option.get(requirement), Inside(option.range));
        const Design chosen =
            DesignOfSelectionRow(Design{}, CataloguePart{}, SelectionRow{}, requirement);
        EXPECT_EQ(DesignNumber(chosen, option.fileKey), Inside(option.range));
    }
}

TEST(InputRecords, AnOptionalDesignValueIsLeftOutByNothing) {
    Design design;
    design.endOfLife.thermalResistance = 3;
    EXPECT_TRUE(SetDesignNumber(design, "end_of_life.rth_K_per_W", std::nullopt));
    EXPECT_FALSE(design.endOfLife.thermalResistance);
    EXPECT_FALSE(SetDesignNumber(design, "end_of_life.esr_factor", std::nullopt));
    EXPECT_EQ(design.endOfLife.esrFactor, kDefaultEsrFactor);
    EXPECT_FALSE(SetDesignNumber(design, "part.model", 1));
    EXPECT_FALSE(DesignNumber(design, "end_of_life"));
}

} // namespace
} // namespace cap
