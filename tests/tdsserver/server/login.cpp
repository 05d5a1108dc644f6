/*
 * Decides whether a LOGIN7 is accepted and builds the complete token stream of the answer.
 * AnswerLogin checks the protocol version, then the credentials, then the database, and the first
 * check that fails returns through Refuse with one ERROR and its DONE. When all pass, it settles
 * the packet size and version and writes the environment changes, LOGINACK and the final DONE.
 */
#include "tests/tdsserver/server/login.h"

#include "tests/tdsserver/server/packet.h"
#include "tests/tdsserver/server/tokens.h"

namespace cap::tds {

namespace {

constexpr quint8 loginFailedSeverity = 14;

LoginOutcome Refuse(const ServerMessage& message) {
    ByteWriter out;
    WriteError(out, message);
    WriteDone(out, tokenDone, doneError, commandNone, 0);
    return {false, out.take(), defaultPacketSize};
}

LoginOutcome LoginFailed(const QString& user) {
    return Refuse({18456, 1, loginFailedSeverity,
                   QStringLiteral("Login failed for user '%1'.").arg(user), QString(), 1});
}

// A request of 0 leaves the choice to the server. Others are clamped, 100 to 512 and 65536 to
// 32767, while still unsigned, so a huge request cannot turn negative in the cast.
int NegotiatedPacketSize(quint32 requested) {
    if (requested == 0) {
        return defaultPacketSize;
    }
    return static_cast<int>(qBound<quint32>(minimumPacketSize, requested, maximumPacketSize));
}

} // namespace

LoginOutcome AnswerLogin(const Login7& login, const ServerSettings& settings) {
    if (login.tdsVersion < tdsVersion72) {
        return Refuse(
            {4002, 1, 16, QStringLiteral("This server speaks TDS 7.2 to 7.4 only."), QString(), 1});
    }
    // Login names compare without case as on a case-insensitive server; passwords exactly.
    const bool credentialsMatch = login.userName.compare(settings.user, Qt::CaseInsensitive) == 0 &&
                                  login.password == settings.password;
    if (settings.refuseLogin || !credentialsMatch) {
        return LoginFailed(login.userName);
    }
    // A login that names no database gets the configured one and so passes the next check.
    const QString database = login.database.isEmpty() ? settings.database : login.database;
    if (database.compare(settings.database, Qt::CaseInsensitive) != 0) {
        return Refuse({4060, 1, 11,
                       QStringLiteral("Cannot open database \"%1\" requested by the login. The "
                                      "login failed.")
                           .arg(database),
                       QString(), 1});
    }

    LoginOutcome outcome;
    outcome.accepted = true;
    outcome.packetSize = NegotiatedPacketSize(login.packetSize);
    // A client newer than 7.4 is answered with 7.4; an older one keeps its own version.
    const quint32 version = qMin(login.tdsVersion, tdsVersion74);
    ByteWriter out;
    // Reports the configured spelling of the name, which may differ in case from the client's.
    WriteEnvChangeDatabase(out, settings.database, QStringLiteral("master"));
    WriteEnvChangeCollation(out);
    WriteEnvChangeLanguage(out, QStringLiteral("us_english"));
    WriteLoginAck(out, version);
    WriteEnvChangePacketSize(out, outcome.packetSize, outcome.packetSize);
    WriteDone(out, tokenDone, doneFinal, commandNone, 0);
    outcome.tokens = out.take();
    return outcome;
}

} // namespace cap::tds
