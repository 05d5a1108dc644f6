#pragma once
// Why a lookup found no answer, and the one message that tells the user.

#include <QString>
#include <QStringList>

class QSqlError;

enum class LookupFailure {
    None,
    NotConfigured,    // no server or no login name in the settings
    NoPassword,       // neither the keyring nor a private settings file holds one
    PasswordFileOpen, // the settings file holds one, but others can read the file
    UncarriableValue, // a setting or the password holds what the driver cannot quote
    Unreachable,
    LoginRefused,
    UnknownDatabase,
    QueryFailed,
    TimedOut,
    ConnectionLost,
};

enum class LookupPhase { Connect, Query, Fetch };

// What the driver reported: native error numbers and, where they can be had, SQLSTATEs.
struct DriverDiagnostics {
    QStringList nativeCodes;
    QStringList sqlStates;
    bool reachedTimeLimit = false; // the call failed only when its time limit ran out
};

DriverDiagnostics DiagnosticsOf(const QSqlError& error);

LookupFailure ClassifyFailure(LookupPhase phase, const DriverDiagnostics& diagnostics);

struct FailureContext {
    QString database;     // CatalogueDatabase
    QString settingsFile; // where CataloguePassword was found
};

// Chinese, for the message box and the command line; it never holds the password or
// the connection string.
QString FailureMessage(LookupFailure failure, const FailureContext& context);
