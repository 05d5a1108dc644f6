#pragma once

#include <QString>

namespace capcalc::tds {

// What the server was started with; shared read-only by every session.
struct ServerSettings {
    QString catalogueFile;
    QString database = QStringLiteral("filedown");
    QString user;
    QString password;
    bool refuseLogin = false;
    int delayMs = 0;
    int dropAfterRows = -1; // negative: never cut a result short
};

} // namespace capcalc::tds
