// The design file: a design written and read back is the same design; every kind of file
// that is no design of this version is refused with one message that names what is wrong.

#include "engine/design_file.h"
#include "engine/json_value.h"

#include "tests/engine/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace cap {
namespace {

// BankInputs() and the design's values run side by side, so the place of a key in the one is the
// place of its value in the other. An unknown key gives the end of the inputs, an index one past
// the last input, which at() refuses by throwing where the two are equally long. The reference
// lets the caller assign the value or reset it.
std::optional<double>& BankValue(Design& design, std::string_view key) {
    const std::span<const BankInput> inputs = BankInputs();
    const auto found = std::ranges::find(inputs, key, &BankInput::key);
    return design.bankDesign.values.at(static_cast<std::size_t>(found - inputs.begin()));
}

// A new field of the design belongs here with a value other than its default. The reader fills a
// missing key with its default, so a field that the writer drops would come back unchanged if it
// stood at that default, and the round trip would notice nothing.
Design FullDesign() {
    Design design;
    design.part = {"17", "VC0100-3R0", "锦州凯美能源有限公司", "22 x 45", 100, "F", 3.0, 0.012, 0,
                   65,   1000};
    design.bank = {BankMode::Module, 16, 1};
    design.conditions = {24, 9, 55, 50, 90, 12.5, 0.25, 0.1};
    design.load = {SelectionLoad::Power, 150, 0, 2};
    design.endOfLife = {30, 2.5, 1.5, 1.25};
    // A row is share, ambient, cell voltage and rms current, and the two shares make up 100 %. The
    // key test looks for the 1.4 of the second row under mission.profile.2.cell_V and for the fade
    // as "sqrt".
    design.mission = {{{60, 40, 1.5, 0}, {40, 60, 1.4, 0.5}}, 87600, Fade::SquareRoot};
    design.selection = {SelectionSort::Volume, 5};
    // One flag is false among the true ones, so both spellings of a flag are written and read.
    design.windows = {true, true, false, true, true};
    design.bankDesign.balancing = BalancingKind::Active;
    BankValue(design, "leakage_max") = 0.03;
    BankValue(design, "charge_current") = 2;
    // DesignKeyValues gives no pair for the emptied value, and the round trip expects it to be
    // empty after reading too, not filled with its default again.
    BankValue(design, "cap_tolerance_plus").reset(); // a field with a default, emptied
    // All four kinds of step stand here, and charge stands twice: step 2 has a power limit of 60
    // W, step 5 has none. The order matters, because the key test names the steps by their place,
    // counted from 1.
    design.loadProfile = {{{2, StepKind::Power, 150},
                           {10, StepKind::Charge, 5, 60},
                           {3, StepKind::Rest},
                           {1.5, StepKind::Current, 4},
                           {4, StepKind::Charge, 1}},
                          3,
                          false,
                          92};
    return design;
}

// Gives the two members without braces, so that a caller puts "{" before them and further members,
// each led by a comma, after them.
std::string Header() {
    return R"("format": "capcalc-design", "version": 1)";
}

// Compares the design twice: as pairs of key and value, where a difference shows the field by its
// key, and as text, which must come out the same when the design read back is written again. The
// ASSERT ends the test before an empty design would be dereferenced.
TEST(DesignFile, WrittenAndReadBackIsTheSameDesign) {
    const Design design = FullDesign();
    const std::string json = DesignToJson(design);
    const DesignRead read = DesignFromJson(json);
    ASSERT_TRUE(read.design) << read.error;
    EXPECT_EQ(DesignKeyValues(*read.design), DesignKeyValues(design));
    EXPECT_EQ(DesignToJson(*read.design), json);
}

// Pins the names and the spelling that stand in saved files. Rows of a list count from 1 in a key,
// and numbers are written in their short form, 3.0 as "3".
TEST(DesignFile, KeysAreReadableAndDotted) {
    const auto pairs = DesignKeyValues(FullDesign());
    // Looks for key and value as one pair, so a right key with a wrong value counts as not found.
    // The failure shows only the arguments; the value really written has to be looked up in the
    // pairs.
    const auto has = [&](const std::string& key, const std::string& value) {
        return std::find(pairs.begin(), pairs.end(), std::pair(key, value)) != pairs.end();
    };
    EXPECT_TRUE(has("part.rated_V", "3"));
    EXPECT_TRUE(has("part.supplier", "锦州凯美能源有限公司"));
    EXPECT_TRUE(has("bank.series", "16"));
    EXPECT_TRUE(has("mission.profile.2.cell_V", "1.4"));
    EXPECT_TRUE(has("windows.life", "true"));
    EXPECT_TRUE(has("mission.fade", "sqrt"));
    EXPECT_TRUE(has("windows.bank", "true"));
    EXPECT_TRUE(has("windows.profile", "true"));
    EXPECT_TRUE(has("bank_design.balancing", "active"));
    EXPECT_TRUE(has("bank_design.leakage_max_mA", "0.03"));
    // Step 2 is the second entry of FullDesign's list, the charge of 5 A limited to 60 W.
    EXPECT_TRUE(has("load_profile.steps.2.kind", "charge"));
    EXPECT_TRUE(has("load_profile.steps.2.power_limit_W", "60"));
    EXPECT_TRUE(has("load_profile.steps.4.current_A", "4"));
    EXPECT_TRUE(has("load_profile.repeat", "3"));
    // An optional value not given has no key.
    Design bare = FullDesign();
    // Empties one optional value more; the bank design's tolerance was already emptied by
    // FullDesign.
    bare.conditions.currentLimit.reset();
    // These are checks of absence, so they must follow when a key is renamed: a name that no
    // design can have passes here and tests nothing.
    for (const auto& pair : DesignKeyValues(bare)) {
        EXPECT_NE(pair.first, "conditions.current_limit_A");
        EXPECT_NE(pair.first, "bank_design.cap_tolerance_plus_pct");
        EXPECT_NE(pair.first, "load_profile.steps.3.power_W"); // a rest has no value
        EXPECT_NE(pair.first, "load_profile.steps.5.power_limit_W");
    }
}

// Only the rated voltage is given, so the other values must come from the defaults. A value that
// has no default, such as the required time, stays empty rather than becoming 0.
TEST(DesignFile, MissingKeysTakeTheDefaults) {
    const DesignRead read = DesignFromJson("{" + Header() + R"(, "part": {"rated_V": 2.7}})");
    ASSERT_TRUE(read.design) << read.error;
    EXPECT_EQ(read.design->part.ratedVoltage, 2.7);
    EXPECT_EQ(read.design->endOfLife.voltageLifeFactor, kDefaultVoltageLifeFactor);
    EXPECT_FALSE(read.design->load.requiredTime);
    // A file without the bank design's section: its fields as they start.
    EXPECT_EQ(read.design->bankDesign.values, DefaultBankDesignInputs().values);
}

// One refused text and what its message must contain. CaseName makes the name a part of the test's
// name, so it has to be unique in the table and made of letters, digits and underscores.
struct HostileText {
    std::string name;
    std::string text;
    std::string message; // a part of the one message
};

class DesignFileRefuses : public testing::TestWithParam<HostileText> {};

// The message is searched for a fragment, so its wording around the fragment may change without
// touching the table. The last check keeps it to a single line.
TEST_P(DesignFileRefuses, TheTextWithOneMessage) {
    const DesignRead read = DesignFromJson(GetParam().text);
    EXPECT_FALSE(read.design);
    EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
}

// The object is left open: a row adds its faulty member and the closing brace, and the reader gets
// past format and version to that fault. Rows about the header itself spell out their own.
const std::string kH = "{" + Header();

// A new row should hold one fault, since one message comes back and a second fault could be the
// one it names. The nested row is an exception: its key x is unknown too, and the expected message
// shows that the depth is refused before keys are looked at. Raw literals pass a backslash on to
// the parser, as the lone surrogate needs; the rows with \x use ordinary literals, because there
// the bytes themselves must be in the text.
INSTANTIATE_TEST_SUITE_P(
    Hostile, DesignFileRefuses,
    testing::Values(
        HostileText{"Empty", "", "no JSON"}, HostileText{"NotJson", "part.rated_V=3", "no JSON"},
        HostileText{"TextAfterTheObject", kH + "} {}", "text after the value"},
        HostileText{"AnArray", "[1, 2]", "no JSON object"},
        HostileText{"NoFormat", R"({"version": 1})", "\"format\" is not \"capcalc-design\""},
        HostileText{"AnotherFormat", R"({"format": "kicad", "version": 1})", "format"},
        HostileText{"NewerVersion", R"({"format": "capcalc-design", "version": 2})",
                    "newer capcalc"},
        HostileText{"VersionNotWhole", R"({"format": "capcalc-design", "version": 1.5})",
                    "\"version\" is not a whole number"},
        HostileText{"NumberAsText", kH + R"(, "part": {"rated_V": "2.7"}})",
                    "part.rated_V is not a number"},
        HostileText{"SectionNotObject", kH + R"(, "part": 3})", "part is not an object"},
        HostileText{"NegativeRating", kH + R"(, "part": {"rated_V": -1}})",
                    "part.rated_V must not be negative"},
        HostileText{"NumberBeyondDouble", kH + R"(, "part": {"rated_V": 1e999}})",
                    "beyond the range of numbers"},
        HostileText{"DeratingOver100", kH + R"(, "conditions": {"derating_pct": 150}})",
                    "conditions.derating_pct must be above 0 and at most 100"},
        HostileText{"SeriesZero", kH + R"(, "bank": {"series": 0}})", "bank.series must be"},
        HostileText{"SeriesNotWhole", kH + R"(, "bank": {"series": 2.5}})",
                    "bank.series is not a whole number"},
        HostileText{"UnknownMode", kH + R"(, "bank": {"mode": "stack"}})",
                    "bank.mode is not cell or module"},
        HostileText{"UnknownUnit", kH + R"(, "part": {"unit": "mF"}})", "part.unit is not F"},
        HostileText{"CapacitanceLossAll", kH + R"(, "end_of_life": {"cap_loss_pct": 100}})",
                    "end_of_life.cap_loss_pct must be at least 0 and below 100"},
        HostileText{"UnknownFade", kH + R"(, "mission": {"fade": "cubic"}})",
                    "mission.fade is not linear or sqrt"},
        HostileText{"FlagAsNumber", kH + R"(, "windows": {"life": 1}})",
                    "windows.life is not true or false"},
        HostileText{"UnknownKey", kH + R"(, "part": {"rated_v": 3}})", "unknown key part.rated_v"},
        HostileText{"DuplicateKey", kH + R"(, "part": {"esr_ohm": 1, "esr_ohm": 2}})",
                    "a key stands twice"},
        HostileText{"ProfileNotList", kH + R"(, "mission": {"profile": {}}})",
                    "mission.profile is not a list"},
        HostileText{"ProfileRowIncomplete",
                    kH + R"(, "mission": {"profile": [{"share_pct": 100, "ambient_C": 40}]}})",
                    "mission.profile.1.cell_V is missing"},
        HostileText{"ProfileRowExtraKey",
                    kH + R"(, "mission": {"profile": [{"share_pct": 100, "ambient_C": 40,)"
                         R"( "cell_V": 1, "rms_A": 0, "hours": 5}]}})",
                    "mission.profile.1 holds a key other than"},
        HostileText{"StepsNotList", kH + R"(, "load_profile": {"steps": 2}})",
                    "load_profile.steps is not a list"},
        HostileText{"StepUnknownKind",
                    kH + R"(, "load_profile": {"steps": [{"kind": "jump", "duration_s": 1}]}})",
                    "load_profile.steps.1.kind is not power, current, charge or rest"},
        HostileText{"StepNoSeconds", kH + R"(, "load_profile": {"steps": [{"kind": "rest"}]}})",
                    "load_profile.steps.1.duration_s is missing"},
        HostileText{"StepZeroSeconds",
                    kH + R"(, "load_profile": {"steps": [{"kind": "rest", "duration_s": 0}]}})",
                    "load_profile.steps.1.duration_s must be above 0"},
        HostileText{"StepSecondsAsText",
                    kH + R"(, "load_profile": {"steps": [{"kind": "rest", "duration_s": "1"}]}})",
                    "load_profile.steps.1.duration_s is not a number"},
        HostileText{"StepWithoutItsValue",
                    kH + R"(, "load_profile": {"steps": [{"kind": "current", "duration_s": 1}]}})",
                    "load_profile.steps.1.current_A is missing"},
        HostileText{"SecondStepNegativePower",
                    kH + R"(, "load_profile": {"steps": [{"kind": "rest", "duration_s": 1},)"
                         R"( {"kind": "power", "duration_s": 1, "power_W": -5}]}})",
                    "load_profile.steps.2.power_W must be above 0"},
        HostileText{"ChargeLimitZero",
                    kH + R"(, "load_profile": {"steps": [{"kind": "charge", "duration_s": 1,)"
                         R"( "current_A": 2, "power_limit_W": 0}]}})",
                    "load_profile.steps.1.power_limit_W must be above 0"},
        HostileText{"StepValueInfinite",
                    kH + R"(, "load_profile": {"steps": [{"kind": "power", "duration_s": 1,)"
                         R"( "power_W": 1e999}]}})",
                    "beyond the range of numbers"},
        HostileText{"RestWithAValue",
                    kH + R"(, "load_profile": {"steps": [{"kind": "rest", "duration_s": 1,)"
                         R"( "power_W": 3}]}})",
                    "load_profile.steps.1 holds a key other than kind, duration_s"},
        HostileText{"PowerStepWithALimit",
                    kH + R"(, "load_profile": {"steps": [{"kind": "power", "duration_s": 1,)"
                         R"( "power_W": 3, "power_limit_W": 3}]}})",
                    "load_profile.steps.1 holds a key other than kind, duration_s, power_W"},
        HostileText{"RepeatZero", kH + R"(, "load_profile": {"repeat": 0}})",
                    "load_profile.repeat must be at least 1"},
        HostileText{"RepeatNotWhole", kH + R"(, "load_profile": {"repeat": 2.5}})",
                    "load_profile.repeat is not a whole number"},
        HostileText{"ChargeEfficiencyOver100",
                    kH + R"(, "load_profile": {"charge_efficiency_pct": 101}})",
                    "load_profile.charge_efficiency_pct must be above 0 and at most 100"},
        HostileText{"UnknownBalancing", kH + R"(, "bank_design": {"balancing": "passive"}})",
                    "bank_design.balancing is not none, resistor or active"},
        HostileText{"NegativeLeakage", kH + R"(, "bank_design": {"leakage_max_mA": -1}})",
                    "bank_design.leakage_max_mA must not be negative"},
        HostileText{"ToleranceOfAll", kH + R"(, "bank_design": {"cap_tolerance_plus_pct": 100}})",
                    "bank_design.cap_tolerance_plus_pct must be at least 0 and below 100"},
        HostileText{"UnknownBankKey", kH + R"(, "bank_design": {"leakage_mA": 1}})",
                    "unknown key bank_design.leakage_mA"},
        HostileText{"NotUtf8", kH + ", \"part\": {\"model\": \"\xC0\xAF\"}}", "not UTF-8"},
        HostileText{"LoneSurrogate", kH + R"(, "part": {"model": "\udc00"}})", "lone surrogate"},
        HostileText{"ControlCharacter", kH + ", \"part\": {\"model\": \"a\x01\"}}",
                    "control character"},
        HostileText{"NestedTooDeeply",
                    kH + ", \"x\": " + std::string(100, '[') + std::string(100, ']') + "}",
                    "nested too deeply"}),
    test::CaseName<HostileText>);

// The raw literal leaves the escapes to the parser. The surrogate pair d83d de00 must join into
// one character: 0x10000 + 0x3d · 0x400 + 0x200 = 0x1f600.
TEST(Json, StringsAndNumbersReadAsWritten) {
    const JsonParse parse =
        ParseJson(R"({"a": "\u00e9\ud83d\ude00\n\"", "b": -0.5e-3, "c": [true, null]})");
    ASSERT_TRUE(parse.value) << parse.error;
    EXPECT_EQ(std::get<std::string>(parse.value->find("a")->value), "é😀\n\"");
    // Compared exactly: -0.5e-3 and -0.0005 are the same decimal number, so correct rounding gives
    // the same double.
    EXPECT_EQ(std::get<double>(parse.value->find("b")->value), -0.0005);
    // Written text is compared with written text, not with the source, because the writer may
    // spell a number or an escape differently. This is also the only check that covers the list
    // with true and null.
    const JsonParse again = ParseJson(WriteJson(*parse.value));
    ASSERT_TRUE(again.value);
    EXPECT_EQ(WriteJson(*again.value), WriteJson(*parse.value));
}

// A C conversion such as strtod reads 01, 1., .5, +1, inf and NaN, so a parser that handed it the
// text unchecked would take them. The last entry is a string with the escape \x, which JSON does
// not have.
TEST(Json, RefusesWhatTheGrammarDoesNot) {
    for (const char* text : {"01", "1.", ".5", "+1", "-", "1e", "inf", "NaN", "[1,]", "{\"a\":1,}",
                             "'a'", "tru", "\"\\x\""}) {
        EXPECT_FALSE(ParseJson(text).value) << text;
    }
}

// ---- files

class DesignFileOnDisk : public testing::Test {
protected:
    // The test's name keeps the folders of two tests apart. A folder left by an earlier run is no
    // error for create_directories, and write() replaces the files in it.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("capcalc-design-test-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    // Deletes the folder with all it holds, also after a failed assertion, so m_folder must never
    // point to anything but the test's own folder.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Binary mode keeps the bytes as given, with no change of line ends on Windows. The temporary
    // stream closes at the end of its statement, so the file is complete before its path is
    // returned.
    std::filesystem::path write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::filesystem::path m_folder;
};

// One field is enough here to show that the file's content reaches the reader; the round trip over
// the text compares all the pairs.
TEST_F(DesignFileOnDisk, ReadsASavedDesign) {
    const DesignRead read = ReadDesignFile(write("a.capcalc", DesignToJson(FullDesign())));
    ASSERT_TRUE(read.design) << read.error;
    EXPECT_EQ(read.design->bank.series, 16);
}

TEST_F(DesignFileOnDisk, RefusesWhatIsNoDesignFile) {
    // A file over the size, even one that begins as a design, is not read at all.
    std::string large = DesignToJson(FullDesign());
    // The blanks alone are as many as the limit has bytes, so with the design's own text the file
    // is over it, however long the design is.
    large.insert(large.size() - 2, std::string(kMaxDesignFileBytes, ' '));
    // write() runs while the table is built, so the large file exists before the loop. /dev/zero
    // opens and delivers bytes without end, so it must be refused for its kind and not read until
    // it ends.
    const struct {
        const char* name;
        std::filesystem::path path;
        const char* message;
    } cases[] = {
        {"folder", m_folder, "is a folder"},
        {"missing", m_folder / "none.capcalc", "cannot be read"},
        {"too large", write("large.capcalc", large), "KiB"},
#ifndef _WIN32
        {"device", "/dev/zero", "not a regular file"},
#endif
    };
    for (const auto& c : cases) {
        const DesignRead read = ReadDesignFile(c.path);
        EXPECT_FALSE(read.design) << c.name;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.name << ": " << read.error;
    }
}

} // namespace
} // namespace cap
