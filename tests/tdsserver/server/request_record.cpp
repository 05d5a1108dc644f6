/*
 * Appends one line per event, opening and closing the file on each call, so no line stays in a
 * buffer.
 */
#include "tests/tdsserver/server/request_record.h"

#include <QFile>

namespace cap::tds {

void RecordRequest(const QString& statsFile, quint16 spid, const char* event) {
    if (statsFile.isEmpty()) {
        return;
    }
    QFile file(statsFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(QByteArray::number(spid) + ' ' + event + '\n');
    }
}

} // namespace cap::tds
