#pragma once

#include <QString>

namespace cap::tds {

// One line on stderr: statements the server passes over, errors it reports to clients.
// Never given a password.
void ServerLog(const QString& line);

} // namespace cap::tds
