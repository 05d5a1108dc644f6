/*
 * Turns a byte stream into whole messages and messages into packets. MessageAssembler buffers what
 * feed() gets, and next() strips headers and joins payloads until a packet carries the
 * end-of-message flag; callers repeat next() until it yields nothing. FramePackets does the
 * reverse for the server's answers.
 */
#include "tests/tdsserver/server/packet.h"

#include "tests/tdsserver/server/byte_io.h"

namespace cap::tds {

namespace {
constexpr quint8 statusEndOfMessage = 0x01;
} // namespace

void MessageAssembler::feed(const QByteArray& bytes) {
    m_buffer.append(bytes);
}

std::optional<Message> MessageAssembler::next() {
    while (!m_broken && m_buffer.size() >= packetHeaderSize) {
        ByteReader header(m_buffer);
        const quint8 type = header.u8();
        const quint8 status = header.u8();
        const quint16 length = header.u16be();
        // The length field includes the 8 header bytes, so a smaller number is impossible.
        if (length < packetHeaderSize || length > maximumPacketSize + packetHeaderSize) {
            m_broken = true;
            return std::nullopt;
        }
        // Nothing has been removed from the buffer yet, so the next call reads this header again
        // once more bytes are in.
        if (m_buffer.size() < length) {
            return std::nullopt;
        }
        // The packets of one message must share a type; a change midway breaks the stream.
        if (m_partialType && *m_partialType != type) {
            m_broken = true;
            return std::nullopt;
        }
        m_partialType = type;
        m_partial.append(m_buffer.constData() + packetHeaderSize, length - packetHeaderSize);
        m_buffer.remove(0, length);
        if (status & statusEndOfMessage) {
            Message message{static_cast<PacketType>(type), std::exchange(m_partial, {})};
            m_partialType.reset();
            return message;
        }
    }
    return std::nullopt;
}

QByteArray FramePackets(PacketType type, const QByteArray& payload, int packetSize, quint16 spid,
                        bool endOfMessage) {
    // packetSize includes the header: 4096 leaves 4088 bytes of payload.
    const qsizetype chunk = qMax(packetSize, minimumPacketSize) - packetHeaderSize;
    ByteWriter out;
    quint8 packetId = 1;
    qsizetype offset = 0;
    // An empty payload still yields one packet, a bare header that can carry the end flag.
    do {
        const qsizetype length = qMin(chunk, payload.size() - offset);
        const bool last = offset + length >= payload.size();
        out.u8(static_cast<quint8>(type));
        out.u8(last && endOfMessage ? statusEndOfMessage : 0);
        out.u16be(static_cast<quint16>(length + packetHeaderSize));
        out.u16be(spid);
        out.u8(packetId++);
        out.u8(0);
        out.bytes(payload.mid(offset, length));
        offset += length;
    } while (offset < payload.size());
    return out.take();
}

} // namespace cap::tds
