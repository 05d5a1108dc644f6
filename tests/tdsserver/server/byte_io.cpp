/*
 * Converts between C++ values and the bytes of the TDS wire format. On both sides the wider
 * integers are composed from the narrower ones, down to u8(), so byte order is decided in the
 * 16-bit methods and the order in which halves are handled. Floats pass through integers of the
 * same width. Reads go through take(), whose failure flag is never cleared, so once one read fails
 * the later ones consume nothing.
 */
#include "tests/tdsserver/server/byte_io.h"

#include <cstring>

namespace cap::tds {

void ByteWriter::u8(quint8 value) {
    m_data.append(static_cast<char>(value));
}

void ByteWriter::u16(quint16 value) {
    u8(static_cast<quint8>(value & 0xFF));
    u8(static_cast<quint8>(value >> 8));
}

void ByteWriter::u16be(quint16 value) {
    u8(static_cast<quint8>(value >> 8));
    u8(static_cast<quint8>(value & 0xFF));
}

void ByteWriter::u32(quint32 value) {
    u16(static_cast<quint16>(value & 0xFFFF));
    u16(static_cast<quint16>(value >> 16));
}

void ByteWriter::u64(quint64 value) {
    u32(static_cast<quint32>(value & 0xFFFFFFFFu));
    u32(static_cast<quint32>(value >> 32));
}

// Copying the bits with memcpy keeps the exact pattern without breaking the aliasing rules, as a
// pointer cast would.
void ByteWriter::f32(float value) {
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    u32(bits);
}

void ByteWriter::f64(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    u64(bits);
}

void ByteWriter::utf16(const QString& text) {
    for (QChar unit : text) {
        u16(unit.unicode());
    }
}

// The text is clipped before its size is written, so the count always matches the units that
// follow. It counts UTF-16 units, not bytes: "abc" gives 3 and then six bytes.
void ByteWriter::bVarChar(const QString& text) {
    const QString clipped = text.left(255);
    u8(static_cast<quint8>(clipped.size()));
    utf16(clipped);
}

void ByteWriter::usVarChar(const QString& text) {
    const QString clipped = text.left(0xFFFF);
    u16(static_cast<quint16>(clipped.size()));
    utf16(clipped);
}

// Both bytes must already have been written; this changes them in place and does not extend the
// buffer.
void ByteWriter::patchU16(qsizetype at, quint16 value) {
    m_data[at] = static_cast<char>(value & 0xFF);
    m_data[at + 1] = static_cast<char>(value >> 8);
}

// Checks without advancing; callers move m_pos themselves. Comparing against the bytes left, not
// adding count to m_pos, avoids overflow for a huge count.
bool ByteReader::take(qsizetype count) {
    if (m_failed || count < 0 || m_data.size() - m_pos < count) {
        m_failed = true;
        return false;
    }
    return true;
}

quint8 ByteReader::u8() {
    if (!take(1)) {
        return 0;
    }
    return static_cast<quint8>(m_data[m_pos++]);
}

quint16 ByteReader::u16() {
    // Separate statements fix the order of the two reads, which a single expression would leave
    // unspecified.
    const quint16 low = u8();
    const quint16 high = u8();
    return static_cast<quint16>(low | (high << 8));
}

quint16 ByteReader::u16be() {
    const quint16 high = u8();
    const quint16 low = u8();
    return static_cast<quint16>(low | (high << 8));
}

quint32 ByteReader::u32() {
    const quint32 low = u16();
    const quint32 high = u16();
    return low | (high << 16);
}

quint64 ByteReader::u64() {
    const quint64 low = u32();
    const quint64 high = u32();
    return low | (high << 32);
}

float ByteReader::f32() {
    const quint32 bits = u32();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double ByteReader::f64() {
    const quint64 bits = u64();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray ByteReader::bytes(qsizetype count) {
    if (!take(count)) {
        return {};
    }
    QByteArray out = m_data.mid(m_pos, count);
    m_pos += count;
    return out;
}

// If the bytes are not all there, bytes() returns an empty array and the text is empty, never
// partial.
QString ByteReader::utf16(qsizetype characters) {
    const QByteArray raw = bytes(characters * 2);
    QString text(raw.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto low = static_cast<quint8>(raw[2 * i]);
        const auto high = static_cast<quint8>(raw[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

void ByteReader::skip(qsizetype count) {
    if (take(count)) {
        m_pos += count;
    }
}

quint8 ByteReader::peek() const {
    if (m_failed || m_pos >= m_data.size()) {
        return 0;
    }
    return static_cast<quint8>(m_data[m_pos]);
}

} // namespace cap::tds
