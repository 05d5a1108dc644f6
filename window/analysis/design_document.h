#pragma once
// The design's analysis inputs, the one place their values live while the program runs.
// Every analysis window shows and edits them through fields bound to a key
// (document_binding.h) and reads its options from here, never from another window's
// widgets; the main window's part and bank stay in its own fields (Form1::windowValues).
//
//   field edited ─► setText(key) ─► changed(key) ─┬─► every other field bound to key
//                                                 └─► the shown analysis windows analyse
//
// Each input is a text under the command line's option name (power, from, cap-loss, …), as
// typed, so that a field shows what the user wrote; "from" and "to" empty follow the main
// window. The keys and their starting texts are the analyses' input records' (one key where
// two analyses take one value), the bank design's own (its records' keys), then the choices
// (load, sort, limit, fade, balancing, repeat). What has no text is beside them: the life
// profile's rows and the load profile's steps.

#include "engine/holdup_analysis.h"
#include "engine/holdup_life.h"
#include "engine/load_profile.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace cap {

class DesignDocument : public QObject {
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);

    // The key's text; its default where none has been set.
    QString text(const QString& key) const;
    // Emits changed(key) where the text differs from the key's.
    void setText(const QString& key, const QString& text);
    // Every key, in the order the table lists them.
    static QStringList keys();
    // The text a key starts with.
    static QString defaultText(const QString& key);

    const std::vector<ProfileRow>& profile() const { return m_profile; }
    // Emits changed("profile") where the rows differ.
    void setProfile(const std::vector<ProfileRow>& rows);

    const std::vector<ProfileStep>& steps() const { return m_steps; }
    // Emits changed("steps") where the steps differ.
    void setSteps(const std::vector<ProfileStep>& steps);

    // Every key at its default, no profile rows and no steps, each change emitted.
    void reset();

    // The hold-up analysis's options as its fields read: an empty optional value, or a
    // followed voltage, is not given.
    HoldupOptions holdupOptions() const;
    // The number a key's text reads as, SI prefix included; none for an empty text.
    std::optional<double> number(const QString& key) const;

signals:
    void changed(const QString& key);

private:
    QHash<QString, QString> m_texts;
    std::vector<ProfileRow> m_profile;
    std::vector<ProfileStep> m_steps;
};

// The document's key of an analysis input record's key: one key where two analyses' records
// are one value (the selection's bus is the hold-up's start "from", the life's service life
// the selection's required life "life", in hours as both records hold it).
QString DocumentKeyOf(std::string_view recordKey);

// The key under which the profile's change is emitted.
inline const QString kProfileKey = QStringLiteral("profile");
// And the steps'.
inline const QString kStepsKey = QStringLiteral("steps");
// The load profile's repeat choice and the bank design's balancing, in their choices' order.
inline const QStringList kRepeatChoices{QStringLiteral("once"), QStringLiteral("passes"),
                                        QStringLiteral("until_cutoff")};
QStringList BalancingKeys();

} // namespace cap
