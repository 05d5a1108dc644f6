#pragma once
// The load profile window's panes: how often the steps run (once, a number of passes, or until
// the cut-off) and the charger's efficiency; and the results of the new and the end-of-life
// bank side by side, made from the engine's result table. Fields are named in_<key>, results
// out_<key> and out_<key>_eol.

#include "engine/load_profile.h"
#include "engine/load_profile_results.h"

#include <QGroupBox>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace cap {

class DesignDocument;

class ProfileOptionsPane : public QGroupBox {
    Q_OBJECT

public:
    // Its fields bound to the design document.
    explicit ProfileOptionsPane(DesignDocument& document, QWidget* parent = nullptr);

    // The repeat and the charger's efficiency into the profile; a count that is no whole
    // number of passes reads as 0, which the analysis names.
    void applyTo(LoadProfile& profile) const;
    void retranslate();

private:
    QComboBox* m_repeat;
    QLabel* m_repeatCaption;
    QLineEdit* m_count;
    QLabel* m_countCaption;
    QLineEdit* m_chargeEfficiency;
    QLabel* m_chargeCaption;
};

class ProfileResultPane : public QGroupBox {
    Q_OBJECT

public:
    explicit ProfileResultPane(QWidget* parent = nullptr);

    void showResult(const ProfileResult& result, const LoadProfile& profile);
    void retranslate();

private:
    struct ShownRow {
        const ProfileResultRow* row;
        QLabel* caption;
        QLabel* fresh;
        QLabel* aged;
    };
    void showLast();

    QLabel* m_freshHeading;
    QLabel* m_agedHeading;
    std::vector<ShownRow> m_rows;
    std::optional<std::pair<ProfileResult, LoadProfile>> m_shown;
};

} // namespace cap
