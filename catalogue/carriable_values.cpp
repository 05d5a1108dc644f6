#include "catalogue/carriable_values.h"

#include "catalogue/connection_string.h"
#include "catalogue/freetds_conf.h"

#include <QList>

#include <tuple>

namespace cap {

namespace {

bool ReadAsClosingBrace(QChar c) {
    return c.unicode() > 0xff && (c.unicode() & 0xff) == u'}';
}

// What is wrong with such a value, as the rest of a sentence that names the setting. It never
// repeats the value, so that it serves for the password too.
QString UncarriableReason(Uncarriable fault) {
    switch (fault) {
    case Uncarriable::Nul:
        return QCoreApplication::translate("Catalogue",
                                           "含有 NUL 字符（\\0），数据库驱动无法接收含有它的值。");
    case Uncarriable::ClosingBrace:
        return QCoreApplication::translate("Catalogue",
                                           "含有“}”：FreeTDS 驱动会在那里结束这个值，"
                                           "把其后的文字当作另外的连接设置，因此不能使用。");
    case Uncarriable::ReadAsBraceByte:
        return QCoreApplication::translate(
            "Catalogue", "含有会被 ODBC 驱动管理器读作“}”的字符（某些拉丁字母或汉字），"
                         "它会在那里结束这个值，因此不能使用。");
    case Uncarriable::LongerThanItsLine:
        return QCoreApplication::translate(
            "Catalogue", "太长，写不进驱动配置文件（freetds.conf 或 odbc.ini）的一行：超出的部分"
                         "会被读作另外的设置，因此不能使用。");
    case Uncarriable::ReadOtherwiseOnItsLine:
        return QCoreApplication::translate(
            "Catalogue", "含有在驱动配置文件（freetds.conf 或 odbc.ini）中另有含义的字符（换行等"
                         "控制字符、“;”“#”、首尾或连续的空白），读回的值会与所写的不同，"
                         "因此不能使用。");
    }
    return {};
}

std::optional<Uncarriable> NulIn(const QString& value) {
    if (value.contains(QChar(u'\0'))) {
        return Uncarriable::Nul;
    }
    return std::nullopt;
}

} // namespace

// A NUL is named first wherever it stands: no driver at all could take the value.
std::optional<Uncarriable> UncarriableIn(const QString& value, bool freeTds) {
    if (std::optional<Uncarriable> nul = NulIn(value)) {
        return nul;
    }
    for (const QChar c : value) {
        if (freeTds && c == QChar(u'}')) {
            return Uncarriable::ClosingBrace;
        }
        if (ReadAsClosingBrace(c)) {
            return Uncarriable::ReadAsBraceByte;
        }
    }
    return std::nullopt;
}

std::optional<SettingProblem> FirstUncarriableValue(const CatalogueSettings& settings,
                                                    const QString& password) {
    const bool freeTds = IsFreeTdsDriver(settings.driver);
    // Handed to SQLConnect as they are, the login name and password meet no braces.
    const bool loginOutside = freeTds && FreeTdsLoginOutsideString();
    // The lines of the process's own files that FreeTDS writes each value on, if any.
    const PrivateFileLine none = nullptr;
    const PrivateFileLine driverLine = loginOutside ? OdbcIniDriverLineFault : none;
    const PrivateFileLine databaseLine = loginOutside ? OdbcIniDatabaseLineFault : none;
    const PrivateFileLine serverLine = freeTds ? FreeTdsConfHostLineFault : none;
    const QList<std::tuple<QString, const QString*, bool, PrivateFileLine>> values = {
        {QStringLiteral("CatalogueDriver"), &settings.driver, false, driverLine},
        {QStringLiteral("CatalogueServer"), &settings.server, false, serverLine},
        {QStringLiteral("CatalogueDatabase"), &settings.database, false, databaseLine},
        {QStringLiteral("CatalogueUser"), &settings.user, loginOutside, none},
        {kPasswordSettingWords, &password, loginOutside, none},
    };
    for (const auto& [key, value, outside, line] : values) {
        std::optional<Uncarriable> fault = outside ? NulIn(*value) : UncarriableIn(*value, freeTds);
        if (!fault && line) {
            fault = line(*value);
        }
        if (fault) {
            return SettingProblem{key, UncarriableReason(*fault)};
        }
    }
    return std::nullopt;
}

} // namespace cap
