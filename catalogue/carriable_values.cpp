#include "catalogue/carriable_values.h"

#include "catalogue/connection_string.h"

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
    const QList<std::tuple<QString, const QString*, bool>> values = {
        {QStringLiteral("CatalogueDriver"), &settings.driver, false},
        {QStringLiteral("CatalogueServer"), &settings.server, false},
        {QStringLiteral("CatalogueDatabase"), &settings.database, false},
        {QStringLiteral("CatalogueUser"), &settings.user, loginOutside},
        {kPasswordSettingWords, &password, loginOutside},
    };
    for (const auto& [key, value, outside] : values) {
        const std::optional<Uncarriable> fault =
            outside ? NulIn(*value) : UncarriableIn(*value, freeTds);
        if (fault) {
            return SettingProblem{key, UncarriableReason(*fault)};
        }
    }
    return std::nullopt;
}

} // namespace cap
