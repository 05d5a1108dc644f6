#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

namespace cap::tds {

// Message types of the packet header.
enum class PacketType : quint8 {
    SqlBatch = 0x01,
    Rpc = 0x03,
    TabularResult = 0x04,
    Attention = 0x06,
    BulkLoad = 0x07,
    TransactionManager = 0x0E,
    Login7 = 0x10,
    Sspi = 0x11,
    PreLogin = 0x12,
};

constexpr int packetHeaderSize = 8;
constexpr int defaultPacketSize = 4096;
constexpr int minimumPacketSize = 512;
constexpr int maximumPacketSize = 32767;

// One client message: the payloads of its packets joined, up to the end-of-message packet.
struct Message {
    PacketType type = PacketType::SqlBatch;
    QByteArray payload;
};

// Collects bytes from the socket and cuts them into messages. A header with an impossible
// length makes the stream unusable: broken() then stays true and the session should close.
class MessageAssembler {
public:
    void feed(const QByteArray& bytes);
    std::optional<Message> next();
    bool broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    QByteArray m_partial;
    std::optional<quint8> m_partialType;
    bool m_broken = false;
};

// Splits a server message into packets of at most packetSize bytes. The last packet carries
// the end-of-message flag unless endOfMessage is false (a stream cut short on purpose).
QByteArray FramePackets(PacketType type, const QByteArray& payload, int packetSize, quint16 spid,
                        bool endOfMessage = true);

} // namespace cap::tds
