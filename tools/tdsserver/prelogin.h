#pragma once

#include <QByteArray>

namespace cap::tds {

// True when the payload is a well-formed PRELOGIN option list.
bool IsPreLogin(const QByteArray& payload);

// The server's PRELOGIN answer: its version, no encryption available (ENCRYPT_NOT_SUP), no
// instance check, no MARS. A client that insists on TLS gives up at this point by itself.
QByteArray PreLoginResponse();

} // namespace cap::tds
