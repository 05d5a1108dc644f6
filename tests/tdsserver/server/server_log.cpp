/*
 * Writes one prefixed line to stderr and flushes it at once.
 */
#include "tests/tdsserver/server/server_log.h"

#include <cstdio>

namespace cap::tds {

void ServerLog(const QString& line) {
    std::fprintf(stderr, "capcalc-tdsserver: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace cap::tds
