/*
 * Reads the client's PRELOGIN options, settles the encryption and builds the server's answer. Both
 * directions use the same layout: a list of five-byte entries (option, big-endian offset and
 * length), a terminator byte, then the values the offsets point to. ClientEncryption supplies the
 * client's wish, NegotiatedEncryption matches it with the server's offer, and PreLoginResponse
 * sends the outcome.
 */
#include "tests/tdsserver/server/prelogin.h"

#include "tests/tdsserver/server/byte_io.h"

#include <array>

namespace cap::tds {

namespace {

enum PreLoginOption : quint8 {
    optionVersion = 0x00,
    optionEncryption = 0x01,
    optionInstance = 0x02,
    optionThreadId = 0x03,
    optionMars = 0x04,
    optionTerminator = 0xFF,
};

struct OptionValue {
    quint8 option;
    QByteArray value;
};

} // namespace

// Walks the entries and accepts the payload only on reaching the terminator, so a list that runs
// out of bytes is refused. The values themselves are not examined.
bool IsPreLogin(const QByteArray& payload) {
    ByteReader reader(payload);
    while (!reader.failed()) {
        const quint8 option = reader.u8();
        if (option == optionTerminator) {
            return true;
        }
        const quint16 offset = reader.u16be();
        const quint16 length = reader.u16be();
        // The sum is computed as int, so two 16-bit numbers cannot wrap round and pass.
        if (offset + length > payload.size()) {
            return false;
        }
    }
    return false;
}

Encryption ClientEncryption(const QByteArray& payload) {
    ByteReader reader(payload);
    while (!reader.failed()) {
        const quint8 option = reader.u8();
        if (option == optionTerminator) {
            break;
        }
        const quint16 offset = reader.u16be();
        const quint16 length = reader.u16be();
        // One byte is all that is read, so it is enough that the offset lies inside the payload.
        if (option == optionEncryption && length >= 1 && offset < payload.size()) {
            return static_cast<Encryption>(static_cast<quint8>(payload.at(offset)));
        }
    }
    // A missing option counts the same as a client that states it has no TLS.
    return Encryption::NotSupported;
}

Encryption NegotiatedEncryption(TlsOffer offer, Encryption client) {
    switch (offer) {
    case TlsOffer::None:
        return Encryption::NotSupported; // a client that insists gives up by itself
    case TlsOffer::Login:
        if (client == Encryption::NotSupported) {
            return Encryption::NotSupported;
        }
        // Off keeps TLS to the login; a client that sent On or Required gets On, which covers the
        // whole session.
        return client == Encryption::Off ? Encryption::Off : Encryption::On;
    case TlsOffer::All:
        return Encryption::Required; // a client without TLS can only give up
    }
    return Encryption::NotSupported;
}

QByteArray PreLoginResponse(Encryption encryption) {
    // Version 16.0.1000 (a SQL Server 2022 number) and sub-build 0.
    const std::array<OptionValue, 5> options{{
        {optionVersion, QByteArray::fromHex("1000"
                                            "03e8"
                                            "0000")},
        {optionEncryption, QByteArray(1, static_cast<char>(encryption))},
        {optionInstance, QByteArray(1, '\0')},
        {optionThreadId, QByteArray()},
        {optionMars, QByteArray(1, '\0')},
    }};
    ByteWriter header;
    ByteWriter values;
    // Five entries of 5 bytes and the terminator make 26, so the version value starts at offset 26
    // and the encryption byte after its 6 bytes, at 32.
    const auto headerSize = static_cast<quint16>(options.size() * 5 + 1);
    for (const OptionValue& entry : options) {
        header.u8(entry.option);
        // The offset must be taken before this entry's value is appended, while values.size() is
        // still its start.
        header.u16be(static_cast<quint16>(headerSize + values.size()));
        header.u16be(static_cast<quint16>(entry.value.size()));
        values.bytes(entry.value);
    }
    header.u8(optionTerminator);
    header.bytes(values.data());
    return header.take();
}

} // namespace cap::tds
