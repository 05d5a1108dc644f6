/*
 * Parses a LOGIN7 record into its fields. The record starts with a fixed part, followed by a table
 * of offset and length pairs that point to UTF-16LE texts elsewhere in the same payload.
 * ParseLogin7 first reads the whole table in order, then fetches each text through RawText, which
 * checks the bounds, and decodes it.
 */
#include "tests/tdsserver/server/login7.h"

#include "tests/tdsserver/server/byte_io.h"

namespace cap::tds {

namespace {

constexpr qsizetype fixedPartSize = 36;

// The offset counts bytes from the start of the record, the length counts UTF-16 units of two
// bytes each.
struct TextRef {
    quint16 offset = 0;
    quint16 characters = 0;
};

TextRef ReadRef(ByteReader& reader) {
    TextRef ref;
    ref.offset = reader.u16();
    ref.characters = reader.u16();
    return ref;
}

QByteArray RawText(const QByteArray& payload, TextRef ref, bool* ok) {
    // Computed in qsizetype because the sum can reach 65535 + 2 * 65535 = 196605, far beyond 16
    // bits.
    const qsizetype end = qsizetype{ref.offset} + 2 * qsizetype{ref.characters};
    if (end > payload.size()) {
        *ok = false;
        return {};
    }
    return payload.mid(ref.offset, 2 * ref.characters);
}

QString Utf16Text(const QByteArray& raw) {
    ByteReader reader(raw);
    return reader.utf16(raw.size() / 2);
}

// LOGIN7 hides the password: every byte of its UTF-16LE form has its nibbles swapped and is
// then XORed with 0xA5. This undoes it.
QString DecodeLoginPassword(const QByteArray& obfuscated) {
    QByteArray plain = obfuscated;
    for (char& byte : plain) {
        // The XOR is undone before the swap, the reverse of the encoding: 0xB3 becomes 0x16, then
        // 0x61, the letter "a".
        const auto value = static_cast<quint8>(static_cast<quint8>(byte) ^ 0xA5);
        byte = static_cast<char>(static_cast<quint8>((value << 4) | (value >> 4)));
    }
    return Utf16Text(plain);
}

} // namespace

std::optional<Login7> ParseLogin7(const QByteArray& payload) {
    ByteReader reader(payload);
    Login7 login;
    const quint32 length = reader.u32();
    login.tdsVersion = reader.u32();
    login.packetSize = reader.u32();
    // Three 4-byte fields are read by now; the other 24 bytes of the fixed part are passed over to
    // reach the table.
    reader.skip(fixedPartSize - 12);
    const TextRef host = ReadRef(reader);
    const TextRef user = ReadRef(reader);
    const TextRef password = ReadRef(reader);
    const TextRef app = ReadRef(reader);
    const TextRef server = ReadRef(reader);
    ReadRef(reader); // extension block, not used
    const TextRef library = ReadRef(reader);
    const TextRef language = ReadRef(reader);
    const TextRef database = ReadRef(reader);
    // Rejects a table that is cut off and a record that claims more bytes than arrived. Extra
    // bytes after the record are tolerated.
    if (reader.failed() || length > static_cast<quint32>(payload.size())) {
        return std::nullopt;
    }

    // RawText can clear this flag but does not set it again, so one test after the last text
    // covers them all.
    bool ok = true;
    login.hostName = Utf16Text(RawText(payload, host, &ok));
    login.userName = Utf16Text(RawText(payload, user, &ok));
    login.password = DecodeLoginPassword(RawText(payload, password, &ok));
    login.appName = Utf16Text(RawText(payload, app, &ok));
    login.serverName = Utf16Text(RawText(payload, server, &ok));
    login.libraryName = Utf16Text(RawText(payload, library, &ok));
    login.language = Utf16Text(RawText(payload, language, &ok));
    login.database = Utf16Text(RawText(payload, database, &ok));
    if (!ok) {
        return std::nullopt;
    }
    return login;
}

} // namespace cap::tds
