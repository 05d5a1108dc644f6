#pragma once
// A bad value repeated in a message: short, on one line, and readable whatever its bytes.

#include <string>
#include <string_view>

namespace cap {

// The longest beginning of a value that a message repeats, in characters.
inline constexpr std::size_t kExcerptCharacters = 40;

// A path is repeated longer: cut at 40 characters it would name no file at all.
inline constexpr std::size_t kPathExcerptCharacters = 260;

// The value's first `characters` characters, then "…" if it goes on. Control characters
// and bytes that are not UTF-8 become \xHH, and '\' and '"' are preceded by '\', so the
// message stays one line and the excerpt cannot be mistaken for its quotes.
std::string MessageExcerpt(std::string_view utf8, std::size_t characters = kExcerptCharacters);

} // namespace cap
