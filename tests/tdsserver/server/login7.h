#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cap::tds {

// TDS protocol versions as the LOGIN7 record carries them.
constexpr quint32 tdsVersion72 = 0x72090002;
constexpr quint32 tdsVersion73 = 0x730B0003;
constexpr quint32 tdsVersion74 = 0x74000004;

// What the server needs from a LOGIN7 record.
struct Login7 {
    quint32 tdsVersion = 0;
    quint32 packetSize = 0;
    QString hostName;
    QString userName;
    QString password;
    QString appName;
    QString serverName;
    QString libraryName;
    QString language;
    QString database;
};

std::optional<Login7> ParseLogin7(const QByteArray& payload);

} // namespace cap::tds
