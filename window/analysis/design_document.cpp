/*
 * Keeps a design's analysis inputs as texts under keys, beside the life profile's rows and the
 * load steps. A key list built once from the input records settles which keys exist and what each
 * reads until it is set; numbers are parsed from the texts at each request. The setters compare
 * first and emit changed only for a real difference, after storing it, so that a listener reads
 * the new value.
 */
#include "window/analysis/design_document.h"

#include "engine/bank_inputs.h"
#include "engine/holdup_inputs.h"
#include "engine/holdup_life_wear.h"
#include "engine/life_inputs.h"
#include "engine/prefixed_number.h"
#include "engine/selection_options.h"

#include <QStringList>

#include <algorithm>
#include <string_view>
#include <vector>

namespace cap {
namespace {

struct KeyDefault {
    QString key;
    QString text;
};

// Every analysis input record's key with its field's text at start, the hold-up analysis's
// first: a value two analyses take (the efficiency, the end of life, the required life) is
// one key. Then the choices beside them.
std::vector<KeyDefault> MakeKeys() {
    std::vector<KeyDefault> keys;
    // The first text for a key wins and later ones are dropped, so the order of the calls below
    // decides the defaults. The comparison uses the document's name: records keyed "service-life"
    // and "life" end up as one entry.
    const auto add = [&keys](std::string_view key, std::string_view text) {
        const QString name = DocumentKeyOf(key);
        const bool known = std::any_of(keys.begin(), keys.end(),
                                       [&name](const KeyDefault& k) { return k.key == name; });
        if (!known) {
            keys.push_back({name, QString::fromUtf8(text.data(), qsizetype(text.size()))});
        }
    };
    const auto addRecords = [&add](const auto& records) {
        for (const auto& record : records) {
            add(record.key, record.defaultText);
        }
    };
    addRecords(HoldupInputRecords());
    addRecords(LifeInputRecords());
    addRecords(SelectionOptions());
    addRecords(BankInputs());
    add("load", "power");
    add("sort", "cells");
    add("limit", "20");
    add("fade", FadeName(Fade::Linear));
    // Relies on the list of choices not being empty.
    add("balancing", BalancingChoices()[0].key);
    // The load profile's window's own; its charger's efficiency is not the bank design's.
    add("repeat", "once");
    add("repeat_count", "10");
    add("profile_charge_efficiency", "100");
    return keys;
}

// Built on first use and never changed afterwards, so the pointers that Find returns stay valid.
const std::vector<KeyDefault>& Keys() {
    static const std::vector<KeyDefault> keys = MakeKeys();
    return keys;
}

const KeyDefault* Find(const QString& key) {
    for (const KeyDefault& entry : Keys()) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// With both ends given, std::equal also compares the lengths, so an added or removed row counts as
// a change, as does a new order. The numbers are compared exactly, without a tolerance.
bool SameRows(const std::vector<ProfileRow>& a, const std::vector<ProfileRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ProfileRow& x, const ProfileRow& y) {
                          return x.sharePercent == y.sharePercent &&
                                 x.ambientTemperature == y.ambientTemperature &&
                                 x.cellVoltage == y.cellVoltage && x.rmsCurrent == y.rmsCurrent;
                      });
}

bool SameSteps(const std::vector<ProfileStep>& a, const std::vector<ProfileStep>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ProfileStep& x, const ProfileStep& y) {
                          return x.duration == y.duration && x.kind == y.kind &&
                                 x.value == y.value && x.value2 == y.value2;
                      });
}

} // namespace

QStringList BalancingKeys() {
    QStringList keys;
    for (const BalancingChoice& choice : BalancingChoices()) {
        keys << QString::fromLatin1(choice.key.data(), qsizetype(choice.key.size()));
    }
    return keys;
}

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("designDocument"));
}

QStringList DesignDocument::keys() {
    QStringList all;
    for (const KeyDefault& entry : Keys()) {
        all << entry.key;
    }
    return all;
}

// An unknown key is a programming error: it stops a build with assertions, and gives an empty text
// in one without.
QString DesignDocument::defaultText(const QString& key) {
    const KeyDefault* entry = Find(key);
    Q_ASSERT_X(entry != nullptr, "DesignDocument", qPrintable(key));
    return entry ? entry->text : QString();
}

// A text set to empty is found here and returned as empty; the default stands in only for a key
// that was never set.
QString DesignDocument::text(const QString& key) const {
    const auto found = m_texts.constFind(key);
    return found != m_texts.cend() ? *found : defaultText(key);
}

void DesignDocument::setText(const QString& key, const QString& text) {
    // Find comes first so that an unknown key is ignored quietly, before text() could run into the
    // assertion in defaultText. An equal text ends here too, which stops a field and the document
    // from answering each other without end.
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

void DesignDocument::setSteps(const std::vector<ProfileStep>& steps) {
    if (SameSteps(steps, m_steps)) {
        return;
    }
    m_steps = steps;
    emit changed(kStepsKey);
}

// Goes through the setters, so each entry that really differs sends its own signal. Listeners run
// in between and can see a document that is only partly reset.
void DesignDocument::reset() {
    for (const KeyDefault& entry : Keys()) {
        setText(entry.key, entry.text);
    }
    setProfile({});
    setSteps({});
}

// Blank text gives no value, which callers can tell from a typed 0.
std::optional<double> DesignDocument::number(const QString& key) const {
    const QString shown = text(key).trimmed();
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    return ReadPrefixedNumber(shown.toStdString()).value;
}

// As the hold-up window's fields read: an empty optional value is not given, any other text is
// read by its leading number (an empty required one as 0, which the analysis refuses).
HoldupOptions DesignDocument::holdupOptions() const {
    HoldupOptions options;
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        const std::optional<double> value =
            number(QString::fromLatin1(record.key.data(), qsizetype(record.key.size())));
        // A blank optional field is skipped and keeps what HoldupOptions starts with; a blank
        // required one is set to 0.
        if (value || !record.optional) {
            record.set(options, value.value_or(0));
        }
    }
    // A name that FadeNamed does not know falls back to linear, the same as the default text.
    options.fade = FadeNamed(text(QStringLiteral("fade")).toStdString()).value_or(Fade::Linear);
    return options;
}

// Gives two record keys the name under which the document shares their value: "bus" is kept as
// "from". Other keys pass unchanged.
QString DocumentKeyOf(std::string_view recordKey) {
    if (recordKey == "bus") {
        return QStringLiteral("from");
    }
    if (recordKey == "service-life") {
        return QStringLiteral("life");
    }
    return QString::fromLatin1(recordKey.data(), qsizetype(recordKey.size()));
}

} // namespace cap
