#pragma once

#include "tests/tdsserver/server/login7.h"
#include "tests/tdsserver/server/server_settings.h"

#include <QByteArray>

namespace cap::tds {

struct LoginOutcome {
    bool accepted = false;
    QByteArray tokens;
    int packetSize = 0;
};

// Checks a LOGIN7 against the server's login, password and database and builds the answer:
// on success the environment changes, LOGINACK and DONE; otherwise an ERROR (18456 for a
// refused login, 4060 for an unknown database) and a DONE that flags the error.
LoginOutcome AnswerLogin(const Login7& login, const ServerSettings& settings);

} // namespace cap::tds
