#pragma once
// Which catalogue values an ODBC driver cannot be handed inside a connection string.
// Such a value is refused before anything is loaded, by a message that names its setting.

#include "catalogue/catalogue_settings.h"

#include <QString>

#include <optional>

enum class Uncarriable {
    Nul,          // no driver takes a NUL: the string would end there
    EndsTdsValue, // FreeTDS ends a braced value there and reads on as attributes
};

// What in value the driver cannot carry, if anything.
std::optional<Uncarriable> UncarriableIn(const QString& value, bool freeTds);

// Chinese: what is wrong with such a value. It never repeats the value, so that it
// serves for the password too.
QString UncarriableReason(Uncarriable fault);

// The first value the driver named in settings cannot carry, as a problem of its setting:
// CatalogueDriver, CatalogueServer, CatalogueDatabase or CatalogueUser, then
// CataloguePassword for password (from the keyring or the file; empty: not checked).
std::optional<SettingProblem> FirstUncarriableValue(const CatalogueSettings& settings,
                                                    const QString& password);
