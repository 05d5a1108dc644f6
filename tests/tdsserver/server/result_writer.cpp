/*
 * Encodes a result set as TDS tokens: one column description, then one token per row. A row
 * carries no type information, so the client reads it by the description before it;
 * WriteColumnMetadata and WriteRow must therefore get the same column list, metadata first.
 * WriteTypeInfo and WriteValue both choose by wire type, and each length form announced by the
 * first must be the one written by the second.
 */
#include "tests/tdsserver/server/result_writer.h"

#include "tests/tdsserver/server/decimal_codec.h"
#include "tests/tdsserver/server/tokens.h"

namespace cap::tds {

namespace {

// These are the nullable, variable-length type codes: each value brings its own length, which is
// what leaves room for NULL in every column.
enum TypeCode : quint8 {
    typeIntN = 0x26,
    typeBitN = 0x68,
    typeDecimalN = 0x6A,
    typeFloatN = 0x6D,
    typeBigVarBinary = 0xA5,
    typeNVarChar = 0xE7,
};

constexpr quint16 flagNullable = 0x0001;
constexpr quint16 flagUpdatableUnknown = 0x0008;
// Same number, two places: this one is a column's declared length in the metadata and announces
// the PLP form, while nullLength stands in front of a single value in a row.
constexpr quint16 unlimitedLength = 0xFFFF;
constexpr quint16 nullLength = 0xFFFF;
constexpr quint64 plpNull = 0xFFFFFFFFFFFFFFFFull;

void WriteTypeInfo(ByteWriter& out, const ColumnType& type) {
    switch (type.wire) {
    case WireType::Int:
        out.u8(typeIntN);
        out.u8(static_cast<quint8>(type.size));
        break;
    case WireType::Float:
        out.u8(typeFloatN);
        out.u8(static_cast<quint8>(type.size));
        break;
    case WireType::Bit:
        out.u8(typeBitN);
        out.u8(1);
        break;
    case WireType::Decimal:
        out.u8(typeDecimalN);
        out.u8(static_cast<quint8>(DecimalWireLength(type.precision)));
        out.u8(static_cast<quint8>(type.precision));
        out.u8(static_cast<quint8>(type.scale));
        break;
    case WireType::NVarChar:
        out.u8(typeNVarChar);
        // The declared length counts bytes, two for each UTF-16 unit: a size of 50 characters is
        // sent as 100.
        out.u16(type.size == ColumnType::maxLength ? unlimitedLength
                                                   : static_cast<quint16>(2 * type.size));
        out.bytes(ServerCollation());
        break;
    case WireType::VarBinary:
        out.u8(typeBigVarBinary);
        out.u16(type.size == ColumnType::maxLength ? unlimitedLength
                                                   : static_cast<quint16>(type.size));
        break;
    }
}

// Writes the length byte, then the value in two's complement, lowest byte first. For example, -2
// with size 2 goes out as 02 FE FF.
void WriteIntBytes(ByteWriter& out, qint64 value, int size) {
    out.u8(static_cast<quint8>(size));
    for (int i = 0; i < size; ++i) {
        out.u8(static_cast<quint8>((static_cast<quint64>(value) >> (8 * i)) & 0xFF));
    }
}

void WriteInt(ByteWriter& out, const QVariant& value, int size) {
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok) {
        // A length byte of 0 is how the IntN, FloatN, BitN and DecimalN types spell NULL; no value
        // bytes may follow it.
        return out.u8(0);
    }
    WriteIntBytes(out, number, size);
}

void WriteFloat(ByteWriter& out, const QVariant& value, int size) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return out.u8(0);
    }
    out.u8(static_cast<quint8>(size));
    if (size == 4) {
        out.f32(static_cast<float>(number));
    } else {
        out.f64(number);
    }
}

// Goes through double so that a stored fraction such as 0.5 counts as true; a conversion to
// integer first could lose it.
void WriteBit(ByteWriter& out, const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return out.u8(0);
    }
    out.u8(1);
    out.u8(number != 0.0 ? 1 : 0);
}

void WriteDecimal(ByteWriter& out, const QVariant& value, const ColumnType& type) {
    const auto scaled = ScaleDecimalText(value.toString(), type.scale);
    // The metadata has already promised a byte length derived from the precision, so a number with
    // more digits than that is sent as NULL instead.
    if (!scaled || scaled->digits > type.precision) {
        return out.u8(0);
    }
    const QByteArray bytes = EncodeDecimalValue(*scaled, type.precision);
    out.u8(static_cast<quint8>(bytes.size()));
    out.bytes(bytes);
}

// Unlimited (MAX) columns travel as a partially length-prefixed stream: total length, one
// chunk, and an empty chunk that ends it.
void WritePlp(ByteWriter& out, const QByteArray& bytes) {
    out.u64(static_cast<quint64>(bytes.size()));
    // An empty value gets no chunk of its own, because a chunk length of 0 already means the end.
    // It travels as total 0 and the closing 0; five bytes travel as total 5, chunk length 5, the
    // bytes, then 0.
    if (!bytes.isEmpty()) {
        out.u32(static_cast<quint32>(bytes.size()));
        out.bytes(bytes);
    }
    out.u32(0);
}

// Keeps NULL apart from an empty value: NULL is the all-ones length of the chosen form, empty is a
// length of 0. The null test looks at value, since bytes is empty in both cases.
void WriteVariableBytes(ByteWriter& out, const QVariant& value, bool unlimited,
                        const QByteArray& bytes) {
    if (unlimited) {
        if (value.isNull()) {
            return out.u64(plpNull);
        }
        return WritePlp(out, bytes);
    }
    if (value.isNull()) {
        return out.u16(nullLength);
    }
    out.u16(static_cast<quint16>(bytes.size()));
    out.bytes(bytes);
}

QByteArray Utf16Bytes(const QString& text) {
    ByteWriter out;
    out.utf16(text);
    return out.take();
}

void WriteValue(ByteWriter& out, const ColumnType& type, const QVariant& value) {
    const bool unlimited = type.size == ColumnType::maxLength;
    if (type.wire == WireType::NVarChar) {
        return WriteVariableBytes(out, value, unlimited, Utf16Bytes(value.toString()));
    }
    if (type.wire == WireType::VarBinary) {
        return WriteVariableBytes(out, value, unlimited, value.toByteArray());
    }
    // The two variable-length types have returned above because their NULL has another form; for
    // the remaining types a single zero length byte is enough.
    if (value.isNull()) {
        return out.u8(0);
    }
    switch (type.wire) {
    case WireType::Int:
        return WriteInt(out, value, type.size);
    case WireType::Float:
        return WriteFloat(out, value, type.size);
    case WireType::Bit:
        return WriteBit(out, value);
    case WireType::Decimal:
        return WriteDecimal(out, value, type);
    // Handled before the switch; listed so that the switch names every wire type.
    case WireType::NVarChar:
    case WireType::VarBinary:
        break;
    }
}

} // namespace

void WriteColumnMetadata(ByteWriter& out, const QList<Column>& columns) {
    out.u8(tokenColMetadata);
    out.u16(static_cast<quint16>(columns.size()));
    for (const Column& column : columns) {
        out.u32(0); // user type
        out.u16(flagNullable | flagUpdatableUnknown);
        WriteTypeInfo(out, column.type);
        out.bVarChar(column.name);
    }
}

void WriteRow(ByteWriter& out, const QList<Column>& columns, const Row& row) {
    out.u8(tokenRow);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // QList::value gives a null QVariant past the end, so a row shorter than the column list
        // is filled up with NULLs and the token keeps its shape.
        WriteValue(out, columns[i].type, row.value(i));
    }
}

} // namespace cap::tds
