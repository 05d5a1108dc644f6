#pragma once
// Why a lookup found no answer, and the one message that tells the user.

#include "catalogue/catalogue_settings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace cap {

enum class LookupFailure {
    None,
    BadSetting,       // a catalogue setting missing or unusable, or the file unreadable
    NoPassword,       // neither the keyring nor a private settings file holds one
    PasswordFileOpen, // the settings file holds one, but others can read the file
    UncarriableValue, // a value, the password among them, that the driver cannot carry
    Unreachable,
    LoginRefused,
    UnknownDatabase,
    QueryFailed,
    TimedOut,
    ConnectionLost,
    CatalogueFileUnusable, // the local catalogue file is missing, unreadable, locked or malformed
    ServerIdentityUnconfirmed, // the server's certificate was refused
    ServerWithoutEncryption,   // encryption was demanded of a server that offers none
};

enum class LookupPhase { Connect, Query, Fetch };

// What the driver reported: native error numbers and, where they can be had, SQLSTATEs.
struct DriverDiagnostics {
    QStringList nativeCodes;
    QStringList sqlStates;
    bool reachedTimeLimit = false; // the call failed only when its time limit ran out
};

LookupFailure ClassifyFailure(LookupPhase phase, const DriverDiagnostics& diagnostics);

// Checked before anything else, so that a bad setting never reaches the driver: the
// first problem found while reading the file, else a server or login name never given,
// else a value the driver cannot carry.
std::optional<SettingProblem> FirstSettingProblem(const CatalogueSettings& settings);

struct FailureContext {
    QString database;       // CatalogueDatabase
    QString settingsFile;   // where the settings, and CataloguePassword, were read from
    SettingProblem problem; // for BadSetting and UncarriableValue
    QString catalogueFile;  // CatalogueFile
    QString fileFault;      // for CatalogueFileUnusable: what is wrong with that file
};

// What a message may name, taken from the settings; never the password. A value the
// driver cannot carry is found only with the password, so the fetch hands it in.
// The setting problem is the one the chosen source stops at (catalogue_source.h).
FailureContext FailureContextOf(const CatalogueSettings& settings,
                                const std::optional<SettingProblem>& uncarriable = {},
                                const QString& fileFault = {});

// In the language in use, for the message box and the command line; it never holds the password or
// the connection string.
QString FailureMessage(LookupFailure failure, const FailureContext& context);

} // namespace cap
