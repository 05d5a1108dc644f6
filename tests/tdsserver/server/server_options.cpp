/*
 * Turns the command line into ServerOptions, or into no value plus a text saying why.
 * ParseServerOptions declares the options, checks help and the required ones first, then converts
 * the rest through small helpers that each return an empty optional or false after a failure. The
 * first failed check ends the parsing, so a returned ServerOptions has passed all of them.
 */
#include "tests/tdsserver/server/server_options.h"

#include "tests/tdsserver/server/tls_channel.h"

#include <QCommandLineParser>

namespace cap::tds {

namespace {

// Accepts 0 and maximum themselves. The optional is needed because 0 is a valid answer and cannot
// signal failure. Text that is no integer, an empty one included, is refused with a message such
// as "--port needs a number from 0 to 65535".
std::optional<int> NonNegative(const QCommandLineParser& parser, const QString& name, int maximum,
                               QString* error) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0 || value > maximum) {
        *error = QStringLiteral("--%1 needs a number from 0 to %2").arg(name).arg(maximum);
        return std::nullopt;
    }
    return value;
}

// Matches the exact lower-case word; anything else is an error and does not fall back to a default
// phase.
std::optional<TricklePhase> TricklePhaseNamed(const QString& word, QString* error) {
    if (word == QLatin1String("login")) {
        return TricklePhase::Login;
    }
    if (word == QLatin1String("rows")) {
        return TricklePhase::Rows;
    }
    *error = QStringLiteral("--trickle needs login or rows");
    return std::nullopt;
}

std::optional<TlsOffer> TlsOfferNamed(const QString& word, QString* error) {
    if (word == QLatin1String("off")) {
        return TlsOffer::None;
    }
    if (word == QLatin1String("login")) {
        return TlsOffer::Login;
    }
    if (word == QLatin1String("all")) {
        return TlsOffer::All;
    }
    *error = QStringLiteral("--tls needs off, login or all");
    return std::nullopt;
}

// Sets tlsOffer and, unless TLS is off, loads the certificate and key. On false the settings may
// be half filled, so the caller has to discard them.
bool ReadTls(const QCommandLineParser& parser, ServerSettings& settings, QString* error) {
    const std::optional<TlsOffer> offer = TlsOfferNamed(parser.value(QStringLiteral("tls")), error);
    if (!offer) {
        return false;
    }
    settings.tlsOffer = *offer;
    // With TLS off the certificate options are not looked at, so they may be given or left out,
    // and settings.tls keeps its initial value.
    if (*offer == TlsOffer::None) {
        return true;
    }
    if (!parser.isSet(QStringLiteral("tls-cert")) || !parser.isSet(QStringLiteral("tls-key"))) {
        *error = QStringLiteral("--tls login and --tls all need --tls-cert and --tls-key");
        return false;
    }
    settings.tls = TlsContext::load(parser.value(QStringLiteral("tls-cert")),
                                    parser.value(QStringLiteral("tls-key")), error);
    // A null context is the sign that loading failed; error was handed to load for the reason.
    return settings.tls != nullptr;
}

} // namespace

// The error pointer must not be null: it is written through without a check. Arguments include the
// program name first, as QCommandLineParser expects.
std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A TDS 7.4 server for tests: answers SQL Server clients from a SQLite file."));
    parser.addHelpOption();
    // An option without a value name is a plain switch, tested with isSet. The fourth argument is
    // a default that value() returns when the option is absent, which lets the conversions below
    // run without asking isSet first.
    parser.addOptions({
        {QStringLiteral("db"), QStringLiteral("SQLite catalogue file."), QStringLiteral("FILE")},
        {QStringLiteral("port"), QStringLiteral("TCP port on 127.0.0.1; 0 picks a free one."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("user"), QStringLiteral("Login name to accept."), QStringLiteral("U")},
        {QStringLiteral("password"),
         QStringLiteral("Password to accept; without it, taken from CAPCALC_TDS_PASSWORD."),
         QStringLiteral("P")},
        {QStringLiteral("database"), QStringLiteral("Database name to offer."),
         QStringLiteral("NAME"), QStringLiteral("filedown")},
        {QStringLiteral("refuse-login"), QStringLiteral("Refuse every login (error 18456).")},
        {QStringLiteral("delay-ms"), QStringLiteral("Hold every answer back by N ms."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("drop-after-rows"),
         QStringLiteral("Close the connection after N rows of a result."), QStringLiteral("N")},
        {QStringLiteral("trickle-ms"),
         QStringLiteral("Send the answers of one phase one byte every N ms."), QStringLiteral("N"),
         QStringLiteral("0")},
        {QStringLiteral("trickle"),
         QStringLiteral("The phase that trickles: login (PRELOGIN and LOGIN7) or rows (queries)."),
         QStringLiteral("PHASE"), QStringLiteral("rows")},
        {QStringLiteral("drop-idle-ms"),
         QStringLiteral("Close a logged-in connection that sent nothing for N ms."),
         QStringLiteral("N"), QStringLiteral("0")},
        {QStringLiteral("tls"),
         QStringLiteral("TLS offered: off (none), login (the login only, unless the client "
                        "asks for more) or all (everything after the handshake)."),
         QStringLiteral("MODE"), QStringLiteral("off")},
        {QStringLiteral("tls-cert"), QStringLiteral("PEM certificate chain for TLS."),
         QStringLiteral("FILE")},
        {QStringLiteral("tls-key"), QStringLiteral("PEM private key for TLS."),
         QStringLiteral("FILE")},
        {QStringLiteral("stats-file"),
         QStringLiteral("Append one line per client request (SPID and kind) to FILE."),
         QStringLiteral("FILE")},
    });
    // parse() reports a problem to the caller, where process() would print it and exit the
    // program.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Help is returned through error as well, so the caller sees no options and a text to print.
    // It comes before the checks for required options so that --help works alone.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }
    // The environment keeps the password out of the process list that every user can read.
    const QString passwordFromEnvironment = qEnvironmentVariable("CAPCALC_TDS_PASSWORD");
    if (!parser.isSet(QStringLiteral("password")) && passwordFromEnvironment.isEmpty()) {
        *error = QStringLiteral("--password or CAPCALC_TDS_PASSWORD is required");
        return std::nullopt;
    }
    // These two have no default that would make sense, so their absence has to be caught here;
    // value() would just return an empty string.
    for (const char* required : {"db", "user"}) {
        if (!parser.isSet(QLatin1String(required))) {
            *error = QStringLiteral("--%1 is required").arg(QLatin1String(required));
            return std::nullopt;
        }
    }

    ServerOptions options;
    ServerSettings& settings = options.settings;
    settings.catalogueFile = parser.value(QStringLiteral("db"));
    settings.user = parser.value(QStringLiteral("user"));
    // The command line wins over the environment when both supply a password.
    settings.password = parser.isSet(QStringLiteral("password"))
                            ? parser.value(QStringLiteral("password"))
                            : passwordFromEnvironment;
    settings.database = parser.value(QStringLiteral("database"));
    settings.refuseLogin = parser.isSet(QStringLiteral("refuse-login"));
    settings.statsFile = parser.value(QStringLiteral("stats-file"));
    if (!ReadTls(parser, settings, error)) {
        return std::nullopt;
    }
    // Both are converted before either is tested, so if both are bad the message about --delay-ms
    // is the one left in error.
    const auto port = NonNegative(parser, QStringLiteral("port"), 65535, error);
    const auto delay = NonNegative(parser, QStringLiteral("delay-ms"), 600000, error);
    if (!port || !delay) {
        return std::nullopt;
    }
    // The limit of 65535 above is what makes this cast lossless.
    options.port = static_cast<quint16>(*port);
    settings.delayMs = *delay;
    const auto trickle = NonNegative(parser, QStringLiteral("trickle-ms"), 600000, error);
    // Checked even when --trickle-ms is 0: the default "rows" passes, but a misspelt phase is
    // refused although nothing would trickle.
    const auto phase = TricklePhaseNamed(parser.value(QStringLiteral("trickle")), error);
    if (!trickle || !phase) {
        return std::nullopt;
    }
    settings.trickleMs = *trickle;
    const auto dropIdle = NonNegative(parser, QStringLiteral("drop-idle-ms"), 600000, error);
    if (!dropIdle) {
        return std::nullopt;
    }
    settings.dropIdleMs = *dropIdle;
    settings.tricklePhase = *phase;
    // Has no default and is read only when given, because 0 is a real limit: Reply then writes the
    // column metadata and no row, while a negative limit means no cut at all.
    if (parser.isSet(QStringLiteral("drop-after-rows"))) {
        const auto rows = NonNegative(parser, QStringLiteral("drop-after-rows"), 1 << 30, error);
        if (!rows) {
            return std::nullopt;
        }
        settings.dropAfterRows = *rows;
    }
    return options;
}

} // namespace cap::tds
