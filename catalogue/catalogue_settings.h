#pragma once
// What the lookup needs to reach the catalogue database; read once at start.

#include <QString>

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
    // The file the values came from: a password in it counts only while no one
    // but its owner can read it.
    QString settingsFile;
};
