#pragma once

#include <QByteArray>

namespace cap::tds {

// True when the payload is a well-formed PRELOGIN option list.
bool IsPreLogin(const QByteArray& payload);

// The ENCRYPTION option's values.
enum class Encryption : quint8 { Off = 0x00, On = 0x01, NotSupported = 0x02, Required = 0x03 };

// The client's ENCRYPTION option; NotSupported when it sent none.
Encryption ClientEncryption(const QByteArray& payload);

// What the server offers (TLS off, for the login only, or for everything) meets what the
// client asked for, as SQL Server settles it: Off means TLS for the login alone, On and
// Required for everything after the handshake.
enum class TlsOffer { None, Login, All };
Encryption NegotiatedEncryption(TlsOffer offer, Encryption client);

// The server's PRELOGIN answer: its version, the settled encryption, no instance check, no
// MARS. A client that insists on TLS where the server has none gives up by itself.
QByteArray PreLoginResponse(Encryption encryption = Encryption::NotSupported);

} // namespace cap::tds
