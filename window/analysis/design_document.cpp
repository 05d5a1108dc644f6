#include "window/analysis/design_document.h"

#include "engine/holdup_life_wear.h"
#include "engine/prefixed_number.h"

#include <QStringList>

#include <array>

namespace cap {
namespace {

struct KeyDefault {
    const char* key;
    const char* text;
};

// The texts of the engine's defaults, so that the fields show what the analyses use. One key
// per value, where two windows show it (the hold-up's start voltage is the selection's bus).
constexpr std::array kKeys{
    KeyDefault{"power", "10"},
    KeyDefault{"efficiency", "100"},
    KeyDefault{"current-limit", ""},
    KeyDefault{"from", ""},
    KeyDefault{"to", ""},
    KeyDefault{"time", ""},
    KeyDefault{"cap-loss", "20"},
    KeyDefault{"esr-factor", "2"},
    KeyDefault{"rth", ""},
    KeyDefault{"volt-factor", "1.3"},
    KeyDefault{"load", "power"},
    KeyDefault{"current", "1"},
    KeyDefault{"derating", "100"},
    KeyDefault{"ambient", ""},
    KeyDefault{"life", ""},
    KeyDefault{"sort", "cells"},
    KeyDefault{"limit", "20"},
    KeyDefault{"service-life", ""},
    KeyDefault{"fade", "linear"},
};

const KeyDefault* Find(const QString& key) {
    for (const KeyDefault& entry : kKeys) {
        if (key == QLatin1String(entry.key)) {
            return &entry;
        }
    }
    return nullptr;
}

bool SameRows(const std::vector<ProfileRow>& a, const std::vector<ProfileRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ProfileRow& x, const ProfileRow& y) {
                          return x.sharePercent == y.sharePercent &&
                                 x.ambientTemperature == y.ambientTemperature &&
                                 x.cellVoltage == y.cellVoltage && x.rmsCurrent == y.rmsCurrent;
                      });
}

} // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("designDocument"));
}

QStringList DesignDocument::keys() {
    QStringList all;
    for (const KeyDefault& entry : kKeys) {
        all << QLatin1String(entry.key);
    }
    return all;
}

QString DesignDocument::defaultText(const QString& key) {
    const KeyDefault* entry = Find(key);
    Q_ASSERT_X(entry != nullptr, "DesignDocument", qPrintable(key));
    return entry ? QString::fromUtf8(entry->text) : QString();
}

QString DesignDocument::text(const QString& key) const {
    const auto found = m_texts.constFind(key);
    return found != m_texts.cend() ? *found : defaultText(key);
}

void DesignDocument::setText(const QString& key, const QString& text) {
    if (Find(key) == nullptr || this->text(key) == text) {
        return;
    }
    m_texts.insert(key, text);
    emit changed(key);
}

void DesignDocument::setProfile(const std::vector<ProfileRow>& rows) {
    if (SameRows(rows, m_profile)) {
        return;
    }
    m_profile = rows;
    emit changed(kProfileKey);
}

void DesignDocument::reset() {
    for (const KeyDefault& entry : kKeys) {
        setText(QLatin1String(entry.key), QString::fromUtf8(entry.text));
    }
    setProfile({});
}

std::optional<double> DesignDocument::number(const QString& key) const {
    const QString shown = text(key).trimmed();
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    return ReadPrefixedNumber(shown.toStdString()).value;
}

HoldupOptions DesignDocument::holdupOptions() const {
    const auto value = [this](const char* key) { return number(QLatin1String(key)).value_or(0); };
    HoldupOptions options;
    options.loadPower = value("power");
    options.efficiencyPercent = value("efficiency");
    options.startVoltage = number(QStringLiteral("from"));
    options.cutoffVoltage = number(QStringLiteral("to"));
    options.requiredTime = number(QStringLiteral("time"));
    options.capacitanceLossPercent = value("cap-loss");
    options.esrFactor = value("esr-factor");
    options.thermalResistance = number(QStringLiteral("rth"));
    options.voltageLifeFactor = value("volt-factor");
    options.currentLimit = number(QStringLiteral("current-limit"));
    options.fade = FadeNamed(text(QStringLiteral("fade")).toStdString()).value_or(Fade::Linear);
    return options;
}

} // namespace cap
