#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace cap::tds {

// Appends TDS wire values: little-endian integers, UTF-16LE texts with their length prefixes.
class ByteWriter {
public:
    void u8(quint8 value);
    void u16(quint16 value);
    void u16be(quint16 value);
    void u32(quint32 value);
    void u64(quint64 value);
    void i32(qint32 value) { u32(static_cast<quint32>(value)); }
    void f32(float value);
    void f64(double value);
    void bytes(const QByteArray& data) { m_data.append(data); }
    void utf16(const QString& text);
    // B_VARCHAR: one byte of character count, then UTF-16LE (at most 255 characters).
    void bVarChar(const QString& text);
    // US_VARCHAR: two bytes of character count, then UTF-16LE.
    void usVarChar(const QString& text);
    // Overwrites a two-byte little-endian value written earlier, e.g. a token length.
    void patchU16(qsizetype at, quint16 value);

    qsizetype size() const { return m_data.size(); }
    const QByteArray& data() const { return m_data; }
    QByteArray take() { return std::exchange(m_data, {}); }

private:
    QByteArray m_data;
};

// Reads TDS wire values. A read past the end sets failed() and yields zeros, so parsers can
// read a whole structure and check once.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& data, qsizetype offset = 0)
        : m_data(data), m_pos(offset) {}

    quint8 u8();
    quint16 u16();
    quint16 u16be();
    quint32 u32();
    quint64 u64();
    float f32();
    double f64();
    QByteArray bytes(qsizetype count);
    QString utf16(qsizetype characters);
    QString bVarChar() { return utf16(u8()); }
    void skip(qsizetype count);

    qsizetype pos() const { return m_pos; }
    qsizetype remaining() const { return m_failed ? 0 : m_data.size() - m_pos; }
    bool atEnd() const { return remaining() <= 0; }
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    quint8 peek() const;

private:
    bool take(qsizetype count);

    const QByteArray& m_data;
    qsizetype m_pos;
    bool m_failed = false;
};

} // namespace cap::tds
