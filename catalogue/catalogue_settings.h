#pragma once
// What the lookup needs to reach the catalogue database; read once at start.

#include <QList>
#include <QString>

namespace cap {

// A catalogue setting that the file holds but that cannot be used, or a settings file
// that cannot be read at all. The lookup stops at the first one and says so; the
// calculator never depends on these settings.
struct SettingProblem {
    QString setting; // the key, such as "CataloguePort"; empty when the file itself is at fault
    QString reason;  // Chinese: what is wrong and how to put it right; never the password
    bool missing = false; // the file lacks a setting that has no built-in value
};

// The largest CatalogueCAFile read: a few hundred certificates, far more than a company's own.
inline constexpr qint64 kMostCaFileBytes = qint64(1) << 20;

struct CatalogueSettings {
    QString driver; // ODBC driver name
    QString server; // no built-in value
    int port = 9999;
    QString database = QStringLiteral("filedown");
    QString user;                                // no built-in value
    QString password;                            // from the settings file; never logged or shown
    QString encrypt = QStringLiteral("request"); // "request", "require" or "off"
    int loginTimeoutSeconds = 10;
    int queryTimeoutSeconds = 15;
    // A local catalogue (SQLite), absolute or relative to the settings file's folder.
    QString file;
    // "server", "file" or "server-then-file"; empty: by which of CatalogueServer and
    // CatalogueFile is set (catalogue_source.h).
    QString source;
    QString caFile;                      // PEM file of CAs trusted besides the system's
    bool trustServerCertificate = false; // true: any certificate is accepted
    int idleSeconds = 300; // how long the window keeps a connection unused; 0: never keeps one
    // The file the values came from: a password in it counts only while no one
    // but its owner can read it.
    QString settingsFile;
    // In the order the keys are read; a bad value keeps the built-in value above.
    QList<SettingProblem> problems;
};

} // namespace cap
