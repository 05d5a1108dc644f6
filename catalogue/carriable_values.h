#pragma once
// Which catalogue values an ODBC driver cannot be handed inside a connection string, or on
// a line of the process's own freetds.conf and odbc.ini (freetds_conf.h). Every value goes
// into the string in braces, and the driver manager reads the driver to load from the same
// string: a value that ended its braces early could add keywords, a DRIVER that loads any
// library among them; a value that ran past its line in a file would add lines. Such a
// value is refused before anything is loaded, by a message that names its setting.

#include "catalogue/catalogue_settings.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace cap {

enum class Uncarriable {
    Nul,                    // no driver takes a NUL: the string would end there
    ClosingBrace,           // FreeTDS knows no escape inside braces: a "}" ends the value
    ReadAsBraceByte,        // unixODBC keeps only the low byte of a UTF-16 unit when it looks for
                            // the driver to load: U+017D "Ž" or U+4E7D "乽" read as "}"
    LongerThanItsLine,      // freetds.conf and odbc.ini are read in pieces of a fixed size: the
                            // rest of a longer line is read as a line of its own
    ReadOtherwiseOnItsLine, // a line break, a comment sign or spaces that the file's reader
                            // would end, cut or squeeze the value at
};

// How the messages name the password, which is never shown. A SettingProblem names the
// password by these words untranslated, whatever the language, so that they can be told
// from a setting's key; a message translates them where it shows them.
inline constexpr const char* kPasswordSettingText =
    QT_TRANSLATE_NOOP("Catalogue", "电容数据库的登录密码");
inline const QString kPasswordSettingWords = QString::fromUtf8(kPasswordSettingText);

// What in value the driver cannot carry, if anything.
std::optional<Uncarriable> UncarriableIn(const QString& value, bool freeTds);

// The first value the driver named in settings cannot carry (the login name and password
// go outside any string where FreeTDS's data source serves: only a NUL is refused then), as a
// problem of its setting whose reason (translated) says what is wrong without repeating the value:
// CatalogueDriver, CatalogueServer, CatalogueDatabase or CatalogueUser, then the password
// (from the keyring or the file, named kPasswordSettingWords; empty: not checked).
std::optional<SettingProblem> FirstUncarriableValue(const CatalogueSettings& settings,
                                                    const QString& password);

} // namespace cap
