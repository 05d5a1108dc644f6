#pragma once
// The program's settings: read once at start from an INI file, never written.

#include "catalogue/catalogue_settings.h"

#include <QString>

namespace cap {

struct AppSettings {
    QString AppTitle;
    QString ContactText;
    QString SiteHost;
    CatalogueSettings catalogue;
};

// $XDG_CONFIG_HOME/capcalc/capcalc.ini on Linux; the platform's config folder elsewhere.
QString DefaultSettingsPath();

// A missing file or key gives the built-in value. A catalogue value that is there but
// unusable, or a file that cannot be read as INI, is listed in catalogue.problems for the
// lookup to report; the window's own settings are taken as they are.
AppSettings LoadSettings(const QString& path = DefaultSettingsPath());

} // namespace cap
