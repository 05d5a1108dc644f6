/*
 * Reads JSON text into a tree of JsonValue and writes such a tree back as indented text. ParseJson
 * runs a Reader, a recursive descent over one shared position in which each read function starts
 * at its first character and leaves the position just past what it took. The first failure stores
 * its message, and false then travels up through all callers, so the position still marks the
 * place. Writing mirrors this: WriteValue picks the form by the type held, and calls itself again
 * through WriteObject and WriteArray. Numbers that JSON cannot express are written as null.
 */
#include "engine/json_value.h"

#include "engine/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace cap {
namespace {

// Serves a single parse, since the position and the error are not reset. It views the text without
// copying it, so the text must outlive the reader. m_pos never passes the end of the text, which
// the substr calls rely on.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // Only blanks may follow the one value, so "1 2" fails with the offset at the 2. The value is
    // handed over only on success; on failure the result carries the message and the byte offset,
    // counted from 0.
    JsonParse parse() {
        JsonParse result;
        skipBlanks();
        JsonValue value;
        if (readValue(value, 0)) {
            skipBlanks();
            if (m_pos == m_text.size()) {
                result.value = std::move(value);
                return result;
            }
            fail("text after the value");
        }
        result.error = m_error;
        result.offset = m_pos;
        return result;
    }

private:
    // Keeps the first message, because the innermost failure knows the cause best and callers may
    // call this again on the way out. It returns false so that a reader can report and leave in
    // one statement.
    bool fail(const char* why) {
        if (m_error.empty()) {
            m_error = why;
        }
        return false;
    }

    // These four are the blanks JSON allows. isspace would take more and depends on the locale.
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }

    // Moves on only when the whole word matches. Near the end substr gives a shorter piece, which
    // then compares unequal, so no separate length check is needed.
    bool take(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) {
            return false;
        }
        m_pos += word.size();
        return true;
    }

    // The first character decides the kind, and whatever fits no other kind goes to readNumber,
    // which refuses it as "not a value". The outermost value has depth 0 and each object or array
    // adds 1. The limit bounds the recursion, so deeply nested text ends in an error and does not
    // exhaust the stack.
    bool readValue(JsonValue& out, int depth) {
        if (depth > kMaxJsonDepth) {
            return fail("nested too deeply");
        }
        if (m_pos >= m_text.size()) {
            return fail("the text ends where a value should be");
        }
        const char c = m_text[m_pos];
        if (c == '{') {
            return readObject(out, depth);
        }
        if (c == '[') {
            return readArray(out, depth);
        }
        if (c == '"') {
            std::string text;
            if (!readString(text)) {
                return false;
            }
            out.value = std::move(text);
            return true;
        }
        // Nothing checks what follows the word here: "trueish" leaves "ish" behind, which the
        // caller refuses because it expects a comma, a closing bracket or the end.
        if (take("true")) {
            out.value = true;
            return true;
        }
        if (take("false")) {
            out.value = false;
            return true;
        }
        if (take("null")) {
            out.value = nullptr;
            return true;
        }
        return readNumber(out);
    }

    // The empty object is taken before the loop, so inside the loop a key is required each time.
    // That refuses a comma before the closing brace, as in {"a":1,}.
    bool readObject(JsonValue& out, int depth) {
        ++m_pos; // {
        JsonObject members;
        skipBlanks();
        if (take("}")) {
            out.value = std::move(members);
            return true;
        }
        for (;;) {
            skipBlanks();
            std::string key;
            if (m_pos >= m_text.size() || m_text[m_pos] != '"') {
                return fail("a key in double quotes expected");
            }
            if (!readString(key)) {
                return false;
            }
            for (const auto& member : members) {
                if (member.first == key) {
                    return fail("a key stands twice in one object");
                }
            }
            skipBlanks();
            if (!take(":")) {
                return fail("':' expected after a key");
            }
            skipBlanks();
            JsonValue value;
            if (!readValue(value, depth + 1)) {
                return false;
            }
            // Members are appended, so the object keeps the order of the text.
            members.emplace_back(std::move(key), std::move(value));
            skipBlanks();
            if (take("}")) {
                out.value = std::move(members);
                return true;
            }
            if (!take(",")) {
                return fail("',' or '}' expected in an object");
            }
        }
    }

    // Works as readObject does, without keys. After a comma a value must follow, so in [1,] the
    // closing bracket reaches readNumber and is refused.
    bool readArray(JsonValue& out, int depth) {
        ++m_pos; // [
        JsonArray items;
        skipBlanks();
        if (take("]")) {
            out.value = std::move(items);
            return true;
        }
        for (;;) {
            skipBlanks();
            JsonValue value;
            if (!readValue(value, depth + 1)) {
                return false;
            }
            items.push_back(std::move(value));
            skipBlanks();
            if (take("]")) {
                out.value = std::move(items);
                return true;
            }
            if (!take(",")) {
                return fail("',' or ']' expected in an array");
            }
        }
    }

    // Scans with its own index and moves m_pos only on success, so the offset of an error is where
    // the number begins, not the character that broke it.
    bool readNumber(JsonValue& out) {
        // The JSON grammar first, since from_chars also takes "inf", "1." and leading zeros.
        const std::size_t begin = m_pos;
        std::size_t i = m_pos;
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < m_text.size() && m_text[i] >= '0' && m_text[i] <= '9') {
                ++i;
            }
            return i - from;
        };
        if (i < m_text.size() && m_text[i] == '-') {
            ++i;
        }
        const std::size_t intBegin = i;
        const std::size_t intDigits = digits();
        // A lone 0 is fine, also in 0.5 or -0, but 01 and -01 have two digits with a zero in front
        // and are refused.
        if (intDigits == 0 || (intDigits > 1 && m_text[intBegin] == '0')) {
            return fail("not a value");
        }
        if (i < m_text.size() && m_text[i] == '.') {
            ++i;
            if (digits() == 0) {
                return fail("digits expected after '.'");
            }
        }
        if (i < m_text.size() && (m_text[i] == 'e' || m_text[i] == 'E')) {
            ++i;
            if (i < m_text.size() && (m_text[i] == '+' || m_text[i] == '-')) {
                ++i;
            }
            if (digits() == 0) {
                return fail("digits expected in an exponent");
            }
        }
        double number = 0;
        const auto [end, ec] = std::from_chars(m_text.data() + begin, m_text.data() + i, number);
        // The grammar is already checked, so what fails here is the size: 1e999 has no finite
        // double.
        if (ec != std::errc() || end != m_text.data() + i || !std::isfinite(number)) {
            return fail("a number beyond the range of numbers");
        }
        m_pos = i;
        out.value = number;
        return true;
    }

    // Reads exactly four digits, each shifting the earlier ones up by 4 bits: 00e9 gives 0xE9. The
    // length is checked once before the loop, so the reads inside stay within the text.
    bool readHex4(std::uint32_t& code) {
        if (m_pos + 4 > m_text.size()) {
            return fail("four hex digits expected after \\u");
        }
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = m_text[m_pos++];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= std::uint32_t(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= std::uint32_t(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= std::uint32_t(c - 'A' + 10);
            } else {
                return fail("four hex digits expected after \\u");
            }
        }
        return true;
    }

    // Splits the code point into 6-bit groups behind a lead byte that tells the length. 0xE9 takes
    // two bytes: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9. The caller must have joined surrogates
    // before, since nothing here refuses them.
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // Expects the position just past the backslash. The simple escapes return from the switch, and
    // only 'u' goes on below it.
    bool readEscape(std::string& out) {
        if (m_pos >= m_text.size()) {
            return fail("the text ends in a string");
        }
        const char c = m_text[m_pos++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return fail("an unknown escape in a string");
        }
        std::uint32_t code = 0;
        if (!readHex4(code)) {
            return false;
        }
        // A low surrogate has meaning only after a high one, so one that comes first is refused.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return fail("a lone surrogate in a string");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            // If the second escape has bad hex digits, readHex4 has already stored its message,
            // and fail keeps that one.
            if (!take("\\u") || !readHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return fail("a lone surrogate in a string");
            }
            // Each half carries 10 bits, counted from 0x10000. D83D and DE00 give 0x10000 + 0xF400
            // + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    // The length of the valid UTF-8 sequence at m_pos; 0 for bytes that are not UTF-8.
    std::size_t utf8Length() const {
        const auto byte = [&](std::size_t k) {
            // Past the end this gives 0, which is no continuation byte, so a sequence cut off by
            // the end of the text is refused without a check of its own.
            return m_pos + k < m_text.size() ? static_cast<unsigned char>(m_text[m_pos + k]) : 0U;
        };
        const unsigned lead = byte(0);
        const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0U) == 0x80U; };
        // The leads 0xC0 and 0xC1 are left out because they could only encode ASCII in two bytes,
        // a longer form than needed.
        if (lead >= 0xC2 && lead <= 0xDF) {
            return continuation(1) ? 2 : 0;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned second = byte(1);
            // Some second bytes are continuation bytes but still wrong: after 0xE0 below 0xA0 the
            // code would fit in two bytes, and after 0xED from 0xA0 on it would be a surrogate.
            const bool overlong = lead == 0xE0 && second < 0xA0;
            const bool surrogate = lead == 0xED && second >= 0xA0;
            return continuation(1) && continuation(2) && !overlong && !surrogate ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned second = byte(1);
            const bool overlong = lead == 0xF0 && second < 0x90;
            // After 0xF4 a second byte from 0x90 on would lie beyond U+10FFFF, the last code
            // point.
            const bool beyond = lead == 0xF4 && second >= 0x90;
            return continuation(1) && continuation(2) && continuation(3) && !overlong && !beyond
                       ? 4
                       : 0;
        }
        return 0;
    }

    // The caller has seen the opening quote, which is skipped unchecked. Text is appended to out
    // decoded and without its quotes; after a failure out may hold a part of it.
    bool readString(std::string& out) {
        ++m_pos; // "
        while (m_pos < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c == '\\') {
                ++m_pos;
                if (!readEscape(out)) {
                    return false;
                }
            } else if (c < 0x20) {
                return fail("a control character in a string");
            } else if (c < 0x80) {
                out += char(c);
                ++m_pos;
            } else {
                const std::size_t length = utf8Length();
                if (length == 0) {
                    return fail("bytes that are not UTF-8 in a string");
                }
                // The sequence is copied whole, so its continuation bytes are never looked at as
                // characters of their own.
                out.append(m_text.substr(m_pos, length));
                m_pos += length;
            }
        }
        return fail("the text ends in a string");
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

// Escapes what JSON demands: quotes, backslashes and control characters. All other bytes go out
// unchanged, so UTF-8 text stays readable but is not checked here.
void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Declared ahead, because objects and arrays write their contents through it and it calls them in
// turn.
void WriteValue(std::string& out, const JsonValue& value, int indent);

// Starts a new line as well, with two spaces per level, so callers write no line breaks
// themselves.
void Indent(std::string& out, int indent) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * 2, ' ');
}

// Members are written one level deeper than the braces, and the closing brace returns to the
// object's own level. The comma goes before each member but the first, so none is left at the end.
void WriteObject(std::string& out, const JsonObject& object, int indent) {
    if (object.empty()) {
        out += "{}";
        return;
    }
    out += '{';
    for (std::size_t i = 0; i < object.size(); ++i) {
        out += i == 0 ? "" : ",";
        Indent(out, indent + 1);
        WriteString(out, object[i].first);
        out += ": ";
        WriteValue(out, object[i].second, indent + 1);
    }
    Indent(out, indent);
    out += '}';
}

void WriteArray(std::string& out, const JsonArray& array, int indent) {
    if (array.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
        out += i == 0 ? "" : ",";
        Indent(out, indent + 1);
        WriteValue(out, array[i], indent + 1);
    }
    Indent(out, indent);
    out += ']';
}

void WriteValue(std::string& out, const JsonValue& value, int indent) {
    if (const auto* object = std::get_if<JsonObject>(&value.value)) {
        WriteObject(out, *object, indent);
    } else if (const auto* array = std::get_if<JsonArray>(&value.value)) {
        WriteArray(out, *array, indent);
    } else if (const auto* text = std::get_if<std::string>(&value.value)) {
        WriteString(out, *text);
    } else if (const auto* number = std::get_if<double>(&value.value)) {
        // JSON has no form for infinity or NaN. Such a number becomes null and so reads back as
        // null, not as a number.
        out += std::isfinite(*number) ? FormatNumber(*number, kExactFormat) : "null";
    } else if (const auto* flag = std::get_if<bool>(&value.value)) {
        out += *flag ? "true" : "false";
    } else {
        out += "null";
    }
}

} // namespace

// Null means that the key is absent or that this value is no object. A key whose value is JSON
// null still gives a pointer. The pointer leads into this value's own members, so it lasts only as
// long as they stay unchanged.
const JsonValue* JsonValue::find(std::string_view key) const {
    const auto* object = std::get_if<JsonObject>(&value);
    if (object == nullptr) {
        return nullptr;
    }
    for (const auto& member : *object) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

JsonParse ParseJson(std::string_view text) {
    return Reader(text).parse();
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    WriteValue(out, value, 0);
    // The closing line break is no obstacle to reading the text back, since the parser skips
    // blanks after the value.
    out += '\n';
    return out;
}

} // namespace cap
