#pragma once

#include "tests/tdsserver/server/prelogin.h"

#include <QString>

#include <memory>

namespace cap::tds {

class TlsContext;

// Which answers a trickling server sends one byte at a time.
enum class TricklePhase { Login, Rows };

// What the server was started with; shared read-only by every session.
struct ServerSettings {
    QString catalogueFile;
    QString database = QStringLiteral("filedown");
    QString user;
    QString password;
    bool refuseLogin = false;
    int delayMs = 0;
    int dropAfterRows = -1; // negative: never cut a result short
    int trickleMs = 0;      // 0: answers go out whole
    TricklePhase tricklePhase = TricklePhase::Rows;
    QString statsFile; // empty: requests are not recorded
    TlsOffer tlsOffer = TlsOffer::None;
    std::shared_ptr<TlsContext> tls; // the certificate and key, where TLS is offered
    int dropIdleMs = 0;              // 0: a logged-in connection stays open however long it is idle
};

} // namespace cap::tds
