#pragma once
// The program's settings: read once at start from an INI file, never written.

#include "catalogue/catalogue_settings.h"

#include <QString>

struct AppSettings {
    QString AppTitle;
    QString ContactText;
    QString SiteHost;
    CatalogueSettings catalogue;
};

// $XDG_CONFIG_HOME/capcalc/capcalc.ini on Linux; the platform's config folder elsewhere.
QString DefaultSettingsPath();

// A missing file or key gives the built-in value.
AppSettings LoadSettings(const QString& path = DefaultSettingsPath());
