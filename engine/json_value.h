#pragma once
// A small JSON reader and writer for the design file: UTF-8 text in, one value out, and
// back. Objects keep their keys in the order written, so a file reads as it was saved.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cap {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

struct JsonValue {
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;

    // The member of an object under key; null when this is no object or has no such key.
    const JsonValue* find(std::string_view key) const;
};

struct JsonParse {
    std::optional<JsonValue> value;
    std::string error;      // why the text is no JSON, in English, when value is empty
    std::size_t offset = 0; // of the byte where reading stopped
};

// Strict RFC 8259: one value and nothing after it but blanks, strings of valid UTF-8, no
// duplicate keys, numbers within the double range, at most kMaxJsonDepth levels deep.
JsonParse ParseJson(std::string_view text);

inline constexpr int kMaxJsonDepth = 64;

// The value as indented text ending in a line break; numbers in the shortest form that
// reads back as the same double. Not finite numbers are written as null.
std::string WriteJson(const JsonValue& value);

} // namespace cap
