/*
 * Parses the login message a client sends: fixed fields, then a table of references, then the
 * texts those point to anywhere in the payload. The whole table is read before a text is fetched,
 * and a short payload or a single reference beyond its end rejects the login as a whole.
 */
#include "login7.h"

#include "byte_io.h"

namespace cap::tds {

namespace {

constexpr qsizetype fixedPartSize = 36;

// The offset counts bytes from the start of the payload, but the length counts UTF-16 units of two
// bytes each.
struct TextRef {
    quint16 offset = 0;
    quint16 characters = 0;
};

TextRef readRef(ByteReader& reader) {
    TextRef ref;
    ref.offset = reader.u16();
    ref.characters = reader.u16();
    return ref;
}

QByteArray rawText(const QByteArray& payload, TextRef ref, bool* ok) {
    // Computed in qsizetype because the largest sum, 65535 + 131070, does not fit 16 bits.
    const qsizetype end = qsizetype{ref.offset} + 2 * qsizetype{ref.characters};
    if (end > payload.size()) {
        *ok = false;
        return {};
    }
    return payload.mid(ref.offset, 2 * ref.characters);
}

QString utf16Text(const QByteArray& raw) {
    ByteReader reader(raw);
    return reader.utf16(raw.size() / 2);
}

} // namespace

QString decodeLoginPassword(const QByteArray& obfuscated) {
    QByteArray plain = obfuscated;
    for (char& byte : plain) {
        // Undoes the sender's steps in reverse, first the XOR and then the swap of half bytes:
        // 0xB3 becomes 0x16, then 0x61, the letter a.
        const auto value = static_cast<quint8>(static_cast<quint8>(byte) ^ 0xA5);
        byte = static_cast<char>(static_cast<quint8>((value << 4) | (value >> 4)));
    }
    return utf16Text(plain);
}

std::optional<Login7> parseLogin7(const QByteArray& payload) {
    ByteReader reader(payload);
    Login7 login;
    const quint32 length = reader.u32();
    login.tdsVersion = reader.u32();
    login.packetSize = reader.u32();
    // The three fields above took 12 bytes; the other 24 are passed over to reach the table.
    reader.skip(fixedPartSize - 12);
    const TextRef host = readRef(reader);
    const TextRef user = readRef(reader);
    const TextRef password = readRef(reader);
    const TextRef app = readRef(reader);
    const TextRef server = readRef(reader);
    // Still has to be read, or the references after it would be shifted by one.
    readRef(reader); // extension block, not used
    const TextRef library = readRef(reader);
    const TextRef language = readRef(reader);
    const TextRef database = readRef(reader);
    if (reader.failed() || length > static_cast<quint32>(payload.size()))
        return std::nullopt;

    bool ok = true;
    login.hostName = utf16Text(rawText(payload, host, &ok));
    login.userName = utf16Text(rawText(payload, user, &ok));
    login.password = decodeLoginPassword(rawText(payload, password, &ok));
    login.appName = utf16Text(rawText(payload, app, &ok));
    login.serverName = utf16Text(rawText(payload, server, &ok));
    login.libraryName = utf16Text(rawText(payload, library, &ok));
    login.language = utf16Text(rawText(payload, language, &ok));
    login.database = utf16Text(rawText(payload, database, &ok));
    if (!ok)
        return std::nullopt;
    return login;
}

} // namespace cap::tds
