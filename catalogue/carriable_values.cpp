#include "catalogue/carriable_values.h"

#include "catalogue/connection_string.h"

#include <QList>

std::optional<Uncarriable> UncarriableIn(const QString& value, bool freeTds) {
    if (value.contains(QChar(u'\0'))) {
        return Uncarriable::Nul;
    }
    // FreeTDS takes "}}" as two characters, so a "}" cannot be escaped for it.
    if (freeTds && value.contains(QLatin1String("};"))) {
        return Uncarriable::EndsTdsValue;
    }
    return std::nullopt;
}

QString UncarriableReason(Uncarriable fault) {
    switch (fault) {
    case Uncarriable::Nul:
        return QStringLiteral("含有 NUL 字符（\\0），数据库驱动无法接收含有它的值。");
    case Uncarriable::EndsTdsValue:
        return QStringLiteral("含有“};”：FreeTDS 驱动会在那里结束这个值，"
                              "把其后的文字当作另外的连接设置，因此不能使用。");
    }
    return {};
}

std::optional<SettingProblem> FirstUncarriableValue(const CatalogueSettings& settings,
                                                    const QString& password) {
    const bool freeTds = IsFreeTdsDriver(settings.driver);
    const QList<QPair<const char*, const QString*>> values = {
        {"CatalogueDriver", &settings.driver},     {"CatalogueServer", &settings.server},
        {"CatalogueDatabase", &settings.database}, {"CatalogueUser", &settings.user},
        {"CataloguePassword", &password},
    };
    for (const auto& [key, value] : values) {
        if (const std::optional<Uncarriable> fault = UncarriableIn(*value, freeTds)) {
            return SettingProblem{QLatin1String(key),
                                  UncarriableReason(*fault) + QStringLiteral("请改正这个设置。")};
        }
    }
    return std::nullopt;
}
