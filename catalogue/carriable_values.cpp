#include "catalogue/carriable_values.h"

#include "catalogue/connection_string.h"

#include <QList>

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

} // namespace

// A NUL is named first wherever it stands: no driver at all could take the value.
std::optional<Uncarriable> UncarriableIn(const QString& value, bool freeTds) {
    if (value.contains(QChar(u'\0'))) {
        return Uncarriable::Nul;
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
    const QList<QPair<QString, const QString*>> values = {
        {QStringLiteral("CatalogueDriver"), &settings.driver},
        {QStringLiteral("CatalogueServer"), &settings.server},
        {QStringLiteral("CatalogueDatabase"), &settings.database},
        {QStringLiteral("CatalogueUser"), &settings.user},
        {kPasswordSettingWords, &password},
    };
    for (const auto& [key, value] : values) {
        if (const std::optional<Uncarriable> fault = UncarriableIn(*value, freeTds)) {
            return SettingProblem{key, UncarriableReason(*fault)};
        }
    }
    return std::nullopt;
}

} // namespace cap
