/*
 * Writes one prefixed line to stderr and flushes it at once.
 */
#include "server_log.h"

#include <cstdio>

namespace capcalc::tds {

void serverLog(const QString& line) {
    std::fprintf(stderr, "capcalc-tdsserver: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace capcalc::tds
