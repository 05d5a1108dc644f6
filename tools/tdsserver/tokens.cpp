/*
 * Writes the tokens of a TDS reply into a ByteWriter the caller passes in. Tokens with a length
 * field go through beginSized() and endSized(), which reserve two bytes and fill them in once the
 * body is written; the done, return status and return value tokens are written straight through.
 * No state is kept between calls, so the caller alone decides the order of the tokens.
 */
#include "tokens.h"

namespace cap::tds {

namespace {

enum EnvChangeType : quint8 {
    envDatabase = 1,
    envLanguage = 2,
    envPacketSize = 4,
    envCollation = 7,
};

constexpr quint8 typeIntN = 0x26;
constexpr quint8 statusOutputParameter = 0x01;
constexpr quint8 interfaceTransactSql = 0x01;

// Starts a token with a two-byte length; the returned place is patched by endSized().
qsizetype beginSized(ByteWriter& out, Token token) {
    out.u8(token);
    const qsizetype lengthAt = out.size();
    out.u16(0);
    return lengthAt;
}

// The length counts neither the token byte nor its own two bytes. With the length at offset 1 and
// the writer now at size 10, the body is 10 - 1 - 2 = 7 bytes. It is cast to 16 bits, so a body
// must stay within 65535 bytes.
void endSized(ByteWriter& out, qsizetype lengthAt) {
    out.patchU16(lengthAt, static_cast<quint16>(out.size() - lengthAt - 2));
}

void writeEnvChangeText(ByteWriter& out, EnvChangeType type, const QString& newValue,
                        const QString& oldValue) {
    const qsizetype at = beginSized(out, tokenEnvChange);
    out.u8(type);
    out.bVarChar(newValue);
    out.bVarChar(oldValue);
    endSized(out, at);
}

// Errors and infos share this layout; the client tells them apart by the token byte alone.
void writeMessage(ByteWriter& out, Token token, const ServerMessage& message) {
    const qsizetype at = beginSized(out, token);
    out.i32(message.number);
    out.u8(message.state);
    out.u8(message.severity);
    out.usVarChar(message.text);
    out.bVarChar(serverName());
    out.bVarChar(message.procedure);
    out.i32(message.line);
    endSized(out, at);
}

} // namespace

QString serverName() {
    return QStringLiteral("CAPCALC-TDS");
}

QByteArray serverCollation() {
    return QByteArray::fromHex("0904d00034");
}

void writeEnvChangeDatabase(ByteWriter& out, const QString& newName, const QString& oldName) {
    writeEnvChangeText(out, envDatabase, newName, oldName);
}

void writeEnvChangeLanguage(ByteWriter& out, const QString& language) {
    writeEnvChangeText(out, envLanguage, language, QString());
}

void writeEnvChangePacketSize(ByteWriter& out, int newSize, int oldSize) {
    writeEnvChangeText(out, envPacketSize, QString::number(newSize), QString::number(oldSize));
}

// The collation is raw bytes with a length byte, not text, so it cannot go through
// writeEnvChangeText().
void writeEnvChangeCollation(ByteWriter& out) {
    const qsizetype at = beginSized(out, tokenEnvChange);
    out.u8(envCollation);
    const QByteArray collation = serverCollation();
    out.u8(static_cast<quint8>(collation.size()));
    out.bytes(collation);
    // An empty old value still needs its zero length byte.
    out.u8(0);
    endSized(out, at);
}

void writeLoginAck(ByteWriter& out, quint32 tdsVersion) {
    const qsizetype at = beginSized(out, tokenLoginAck);
    out.u8(interfaceTransactSql);
    // Unlike LOGIN7, LOGINACK carries the version most significant byte first.
    out.u16be(static_cast<quint16>(tdsVersion >> 16));
    // For example, 0x74000004 goes out as 0x7400 and then 0x0004.
    out.u16be(static_cast<quint16>(tdsVersion & 0xFFFF));
    out.bVarChar(QStringLiteral("Microsoft SQL Server"));
    out.u8(16);
    out.u8(0);
    out.u16be(1000);
    endSized(out, at);
}

void writeError(ByteWriter& out, const ServerMessage& message) {
    writeMessage(out, tokenError, message);
}

void writeInfo(ByteWriter& out, const ServerMessage& message) {
    writeMessage(out, tokenInfo, message);
}

// Fixed size, 1 + 2 + 2 + 8 = 13 bytes, so no length is written.
void writeDone(ByteWriter& out, Token token, quint16 status, quint16 command, quint64 rowCount) {
    out.u8(token);
    out.u16(status);
    out.u16(command);
    out.u64(rowCount);
}

void writeReturnStatus(ByteWriter& out, qint32 status) {
    out.u8(tokenReturnStatus);
    out.i32(status);
}

void writeReturnValueInt(ByteWriter& out, quint16 ordinal, const QString& name, qint32 value) {
    out.u8(tokenReturnValue);
    out.u16(ordinal);
    out.bVarChar(name);
    out.u8(statusOutputParameter);
    out.u32(0);      // user type
    out.u16(0x0001); // nullable
    out.u8(typeIntN);
    out.u8(4);
    // The 4 before this is the type's maximum size; this one is the length of the value that
    // follows, where 0 would mean null.
    out.u8(4);
    out.i32(value);
}

} // namespace cap::tds
