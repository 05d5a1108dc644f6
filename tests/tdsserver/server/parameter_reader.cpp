/*
 * Decodes one RPC parameter, type description and value together, into a QVariant.
 * ReadParameterValue reads the type byte and hands over to a helper for that family of layouts:
 * fixed size, one-byte length, two-byte length, chunked, four-byte length or decimal. The helpers
 * share the one ByteReader and must consume exactly the bytes of their layout, since the next
 * parameter starts where this one ends. They report bad sizes by failing the reader, which
 * ReadParameterValue checks once at the end.
 */
#include "tests/tdsserver/server/parameter_reader.h"

#include "tests/tdsserver/server/decimal_codec.h"

namespace cap::tds {

namespace {

enum TypeCode : quint8 {
    typeNull = 0x1F,
    typeImage = 0x22,
    typeText = 0x23,
    typeIntN = 0x26,
    typeInt1 = 0x30,
    typeBit = 0x32,
    typeInt2 = 0x34,
    typeInt4 = 0x38,
    typeFloat4 = 0x3B,
    typeFloat8 = 0x3E,
    typeNText = 0x63,
    typeBitN = 0x68,
    typeDecimalN = 0x6A,
    typeNumericN = 0x6C,
    typeFloatN = 0x6D,
    typeInt8 = 0x7F,
    typeBigVarBinary = 0xA5,
    typeBigVarChar = 0xA7,
    typeBigBinary = 0xAD,
    typeBigChar = 0xAF,
    typeNVarChar = 0xE7,
    typeNChar = 0xEF,
};

constexpr int collationSize = 5;
constexpr quint16 unlimitedLength = 0xFFFF;
constexpr quint64 plpNull = 0xFFFFFFFFFFFFFFFFull;

// Chooses how raw bytes become a value, and also whether a collation precedes them: the two text
// kinds have one, Binary has none.
enum class TextKind { Utf16, SingleByte, Binary };

qint64 ReadSignedInt(ByteReader& reader, int size) {
    switch (size) {
    case 1:
        // One-byte integers are unsigned (0 to 255), unlike the wider ones, whose casts restore
        // the sign.
        return reader.u8();
    case 2:
        return static_cast<qint16>(reader.u16());
    case 4:
        return static_cast<qint32>(reader.u32());
    case 8:
        return static_cast<qint64>(reader.u64());
    default:
        // A length such as 3 comes from the client's data. Failing the reader turns it into the
        // malformed-value error.
        reader.fail();
        return 0;
    }
}

QVariant ReadFloat(ByteReader& reader, int size) {
    if (size == 4) {
        return static_cast<double>(reader.f32());
    }
    if (size == 8) {
        return reader.f64();
    }
    reader.fail();
    return {};
}

// Turns bytes already cut to length into a value. For UTF-16 an odd last byte is ignored, as the
// size is halved.
QVariant BytesAs(TextKind kind, const QByteArray& bytes) {
    switch (kind) {
    case TextKind::Utf16: {
        ByteReader text(bytes);
        return text.utf16(bytes.size() / 2);
    }
    case TextKind::SingleByte:
        return QString::fromLatin1(bytes);
    case TextKind::Binary:
        return bytes;
    }
    return {};
}

std::optional<QByteArray> ReadPlp(ByteReader& reader) {
    // The total serves only to recognise NULL. The data size comes from the chunks, each with its
    // own 4-byte length, up to a chunk of length 0.
    const quint64 total = reader.u64();
    if (total == plpNull) {
        return std::nullopt;
    }
    QByteArray bytes;
    // The failed() test ends the loop when the data stops before the closing zero chunk.
    for (quint32 chunk = reader.u32(); chunk != 0 && !reader.failed(); chunk = reader.u32()) {
        bytes.append(reader.bytes(chunk));
    }
    return bytes;
}

QVariant ReadVariableLength(ByteReader& reader, TextKind kind) {
    const quint16 maxLength = reader.u16();
    if (kind != TextKind::Binary) {
        reader.skip(collationSize);
    }
    // A declared maximum of 0xFFFF marks the "max" types, whose value comes in chunks and not
    // behind a two-byte length.
    if (maxLength == unlimitedLength) {
        const auto bytes = ReadPlp(reader);
        return bytes ? BytesAs(kind, *bytes) : QVariant();
    }
    const quint16 length = reader.u16();
    // Here 0xFFFF is the length of the value itself and means NULL. A length of 0 is an empty
    // value, which is not the same.
    if (length == 0xFFFF) {
        return {};
    }
    return BytesAs(kind, reader.bytes(length));
}

QVariant ReadLongLength(ByteReader& reader, TextKind kind) {
    reader.u32(); // maximum length
    if (kind != TextKind::Binary) {
        reader.skip(collationSize);
    }
    // As with the shorter types, all bits set means NULL and 0 an empty value, but the length has
    // four bytes.
    const quint32 length = reader.u32();
    if (length == 0xFFFFFFFFu) {
        return {};
    }
    return BytesAs(kind, reader.bytes(length));
}

QVariant ReadDecimal(ByteReader& reader) {
    reader.u8(); // maximum length
    reader.u8(); // precision
    const int scale = reader.u8();
    // Counts the sign byte plus the magnitude, so 5 means four magnitude bytes; 0 means NULL.
    const int length = reader.u8();
    if (length == 0) {
        return {};
    }
    const bool positive = reader.u8() == 1;
    QByteArray magnitude = reader.bytes(length - 1);
    // The zeros go to the high end of a little-endian number, so its value stays the same: 8
    // magnitude bytes get 8 more.
    magnitude.append(QByteArray(16 - magnitude.size(), '\0'));
    // Kept as its exact text: SQLite compares it as a number with numeric columns anyway.
    return DecimalText(positive, magnitude, scale);
}

// A type whose TYPE_INFO is one maximum-length byte and whose value has a length byte.
QVariant ReadByteLength(ByteReader& reader, quint8 type) {
    // The declared maximum is dropped. The length of the value decides how many bytes to read, so
    // a column declared with 8 may send 4.
    reader.u8();
    const int length = reader.u8();
    if (length == 0) {
        return {};
    }
    if (type == typeFloatN) {
        return ReadFloat(reader, length);
    }
    const qint64 value = ReadSignedInt(reader, length);
    // A bit is reduced to 0 or 1 whatever non-zero byte arrived.
    return type == typeBitN ? QVariant(qlonglong{value != 0}) : QVariant(qlonglong{value});
}

} // namespace

std::optional<QVariant> ReadParameterValue(ByteReader& reader, QString* error) {
    const quint8 type = reader.u8();
    QVariant value;
    switch (type) {
    // This type has no further bytes; the value stays a null QVariant.
    case typeNull:
        break;
    case typeInt1:
        value = qlonglong{reader.u8()};
        break;
    case typeBit:
        value = qlonglong{reader.u8() != 0};
        break;
    case typeInt2:
        value = qlonglong{ReadSignedInt(reader, 2)};
        break;
    case typeInt4:
        value = qlonglong{ReadSignedInt(reader, 4)};
        break;
    case typeInt8:
        value = qlonglong{ReadSignedInt(reader, 8)};
        break;
    case typeFloat4:
        value = ReadFloat(reader, 4);
        break;
    case typeFloat8:
        value = ReadFloat(reader, 8);
        break;
    case typeIntN:
    case typeBitN:
    case typeFloatN:
        value = ReadByteLength(reader, type);
        break;
    case typeDecimalN:
    case typeNumericN:
        value = ReadDecimal(reader);
        break;
    case typeNVarChar:
    case typeNChar:
        value = ReadVariableLength(reader, TextKind::Utf16);
        break;
    case typeBigVarChar:
    case typeBigChar:
        value = ReadVariableLength(reader, TextKind::SingleByte);
        break;
    case typeBigVarBinary:
    case typeBigBinary:
        value = ReadVariableLength(reader, TextKind::Binary);
        break;
    case typeNText:
        value = ReadLongLength(reader, TextKind::Utf16);
        break;
    case typeText:
        value = ReadLongLength(reader, TextKind::SingleByte);
        break;
    case typeImage:
        value = ReadLongLength(reader, TextKind::Binary);
        break;
    // The layout of an unknown type is unknown too, so its bytes cannot be passed over to reach
    // later parameters.
    default:
        *error = QStringLiteral("parameter type 0x%1 is not supported")
                     .arg(type, 2, 16, QLatin1Char('0'));
        return std::nullopt;
    }
    // Must come before value is used: after a failed read it may hold a partial result.
    if (reader.failed()) {
        *error = QStringLiteral("malformed parameter value");
        return std::nullopt;
    }
    return value;
}

} // namespace cap::tds
