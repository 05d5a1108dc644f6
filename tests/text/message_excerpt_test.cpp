// How a message repeats a value: the bytes that are UTF-8 stay, the rest is escaped, and
// the cut falls between characters.

#include "case_name.h"
#include "text/message_excerpt.h"

#include <gtest/gtest.h>

#include <string>

using namespace cap;
using namespace cap::test;

namespace {

// The byte strings in value and shown are compared whole, so a case fixes the escapes, the cut and
// the ellipsis in one go. Both are std::string, not a C string, because a value may hold a NUL.
struct ExcerptCase {
    const char* name;
    std::string value;
    std::string shown;
};

class MessageExcerptTest : public testing::TestWithParam<ExcerptCase> {};

TEST_P(MessageExcerptTest, ShowsWhatATerminalCanPrintOnOneLine) {
    EXPECT_EQ(cap::MessageExcerpt(GetParam().value), GetParam().shown);
}

// Escapes go byte by byte: the overlong "\xe0\x80\xaf" turns into three of them. Being well-formed
// UTF-8 is not enough to stay: "\xc2\x85" is a valid sequence but a control character, while
// "\xc2\xa0" is kept. The "nul" row passes the length 3, since the literal alone would end at its
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Values, MessageExcerptTest,
    testing::Values(
        ExcerptCase{"empty", "", ""}, ExcerptCase{"plain", "1.5V", "1.5V"},
        ExcerptCase{"chinese_and_four_byte_characters", "上海😀", "上海😀"},
        ExcerptCase{"exactly_40_characters_uncut", std::string(40, 'a'), std::string(40, 'a')},
        ExcerptCase{"41_characters_cut", std::string(41, 'a'), std::string(40, 'a') + "…"},
        ExcerptCase{"escapes_count_as_one_character", std::string(45, '\n'),
                    [] {
                        std::string shown;
                        // 45 line feeds go in and 40 escapes come out: the limit counts characters
                        // of the value, not the four that each escape takes up.
                        for (int i = 0; i < 40; ++i) {
                            shown += "\\x0a";
                        }
                        return shown + "…";
                    }()},
        ExcerptCase{"control_characters", "a\tb\x1b[2J\x7f", "a\\x09b\\x1b[2J\\x7f"},
        ExcerptCase{"nul", std::string("a\0b", 3), "a\\x00b"},
        ExcerptCase{"c1_control", "\xc2\x85x", "\\xc2\\x85x"},
        ExcerptCase{"no_break_space_is_printable", "\xc2\xa0", "\xc2\xa0"},
        ExcerptCase{"quote_and_backslash", "a\"b\\c", "a\\\"b\\\\c"},
        ExcerptCase{"stray_continuation_byte", "\x80x", "\\x80x"},
        ExcerptCase{"truncated_sequence_at_the_end", "a\xe4\xb8", "a\\xe4\\xb8"},
        ExcerptCase{"truncated_sequence_before_ascii", "\xe4\xb8x", "\\xe4\\xb8x"},
        ExcerptCase{"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
        ExcerptCase{"overlong_three_bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        ExcerptCase{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        ExcerptCase{"beyond_u10ffff", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        ExcerptCase{"latin1_byte", "caf\xe9", "caf\\xe9"}),
    CaseName<ExcerptCase>);

// A path keeps its escapes but is cut only at kPathExcerptCharacters.
TEST(PathExcerpt, IsCutLaterThanAValue) {
    // 307 characters with the line feed last, so the cut has to fall before it; otherwise the
    // expected text below would need an escape.
    const std::string path = "/home/" + std::string(300, 'p') + "\n";
    const std::string shown = MessageExcerpt(path, kPathExcerptCharacters);
    EXPECT_EQ(shown, path.substr(0, kPathExcerptCharacters) + "…");
    // The longer limit leaves the escaping as it is.
    EXPECT_EQ(MessageExcerpt("/a\nb", kPathExcerptCharacters), "/a\\x0ab");
}

} // namespace
