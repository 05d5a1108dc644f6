/*
 * Serialises the server's side of the TDS token stream into a ByteWriter. Tokens with a length
 * field are written between BeginSized() and EndSized(), which fills in the length once the body
 * is known; DONE, RETURNSTATUS and RETURNVALUE carry no such field and are written straight
 * through. Nothing is sent from here, so the order of tokens is up to the caller.
 */
#include "tests/tdsserver/server/tokens.h"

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
qsizetype BeginSized(ByteWriter& out, Token token) {
    out.u8(token);
    const qsizetype lengthAt = out.size();
    out.u16(0);
    return lengthAt;
}

void EndSized(ByteWriter& out, qsizetype lengthAt) {
    // The length counts neither the token byte nor itself. With the token at offset 0 the length
    // sits at 1; if the writer then holds 10 bytes, 10 - 1 - 2 = 7 is stored.
    out.patchU16(lengthAt, static_cast<quint16>(out.size() - lengthAt - 2));
}

void WriteEnvChangeText(ByteWriter& out, EnvChangeType type, const QString& newValue,
                        const QString& oldValue) {
    const qsizetype at = BeginSized(out, tokenEnvChange);
    out.u8(type);
    out.bVarChar(newValue);
    out.bVarChar(oldValue);
    EndSized(out, at);
}

void WriteMessage(ByteWriter& out, Token token, const ServerMessage& message) {
    const qsizetype at = BeginSized(out, token);
    out.i32(message.number);
    out.u8(message.state);
    out.u8(message.severity);
    out.usVarChar(message.text);
    out.bVarChar(ServerName());
    out.bVarChar(message.procedure);
    out.i32(message.line);
    EndSized(out, at);
}

} // namespace

QString ServerName() {
    return QStringLiteral("CAPCALC-TDS");
}

QByteArray ServerCollation() {
    return QByteArray::fromHex("0904d00034");
}

void WriteEnvChangeDatabase(ByteWriter& out, const QString& newName, const QString& oldName) {
    WriteEnvChangeText(out, envDatabase, newName, oldName);
}

void WriteEnvChangeLanguage(ByteWriter& out, const QString& language) {
    WriteEnvChangeText(out, envLanguage, language, QString());
}

// The sizes travel as decimal text, so 4096 is sent as the four characters "4096", not as an
// integer.
void WriteEnvChangePacketSize(ByteWriter& out, int newSize, int oldSize) {
    WriteEnvChangeText(out, envPacketSize, QString::number(newSize), QString::number(oldSize));
}

// Cannot go through WriteEnvChangeText(), since the new value is raw bytes behind a byte count.
// The body is 8 bytes: type, count 5, the five collation bytes, and a zero count for the absent
// old value.
void WriteEnvChangeCollation(ByteWriter& out) {
    const qsizetype at = BeginSized(out, tokenEnvChange);
    out.u8(envCollation);
    const QByteArray collation = ServerCollation();
    out.u8(static_cast<quint8>(collation.size()));
    out.bytes(collation);
    out.u8(0);
    EndSized(out, at);
}

void WriteLoginAck(ByteWriter& out, quint32 tdsVersion) {
    const qsizetype at = BeginSized(out, tokenLoginAck);
    out.u8(interfaceTransactSql);
    // Unlike LOGIN7, LOGINACK carries the version most significant byte first.
    out.u16be(static_cast<quint16>(tdsVersion >> 16));
    // A version of 0x74000004 goes out as 74 00 00 04.
    out.u16be(static_cast<quint16>(tdsVersion & 0xFFFF));
    out.bVarChar(QStringLiteral("Microsoft SQL Server"));
    out.u8(16);
    out.u8(0);
    // Completes the program version 16.0.1000; the build number is high byte first, 03 E8.
    out.u16be(1000);
    EndSized(out, at);
}

void WriteError(ByteWriter& out, const ServerMessage& message) {
    WriteMessage(out, tokenError, message);
}

void WriteDone(ByteWriter& out, Token token, quint16 status, quint16 command, quint64 rowCount) {
    out.u8(token);
    out.u16(status);
    out.u16(command);
    out.u64(rowCount);
}

void WriteReturnStatus(ByteWriter& out, qint32 status) {
    out.u8(tokenReturnStatus);
    out.i32(status);
}

void WriteReturnValueInt(ByteWriter& out, quint16 ordinal, const QString& name, qint32 value) {
    out.u8(tokenReturnValue);
    out.u16(ordinal);
    out.bVarChar(name);
    out.u8(statusOutputParameter);
    out.u32(0);      // user type
    out.u16(0x0001); // nullable
    out.u8(typeIntN);
    // The first 4 is the declared maximum size of the INTN type, the second the actual length of
    // this value; a length of 0 would mean NULL.
    out.u8(4);
    out.u8(4);
    out.i32(value);
}

} // namespace cap::tds
