#pragma once
// The hold-up analysis's own inputs: load, converter (efficiency, input current limit),
// voltages, requirement, end-of-life criteria and the cell's thermal data. The start and
// cut-off voltages show the main window's values until the user types their own; a reset
// button beside each returns it to following. Captions, units and hints are set again in
// the language in use by retranslate.

#include "engine/holdup_analysis.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace cap {

class HoldupInputPane : public QGroupBox {
    Q_OBJECT

public:
    explicit HoldupInputPane(QWidget* parent = nullptr);

    // The options as the fields read now; a followed or empty voltage is not given.
    HoldupOptions options() const;
    // Writes the main window's start and cut-off voltages into the fields that follow it.
    void follow(double startVoltage, double cutoffVoltage);
    // A requirement from the selection window, as if typed: the load power where one is
    // given, the efficiency, the current limit (empty where none is given), a given cut-off (which then stops following), the time and the
    // end-of-life criteria. The start voltage goes on following the main window.
    void takeRequirement(const HoldupOptions& options);
    void retranslate();

signals:
    // The user changed an input or returned a voltage to following.
    void edited();

private:
    // A voltage field that follows the main window until the user types into it.
    struct FollowingField {
        QLineEdit* edit = nullptr;
        QToolButton* reset = nullptr;
        bool follows = true;
    };

    // A label and the source of its text, looked up again on every retranslate; a unit
    // such as "W" is not marked for translation and stays as it is.
    struct ShownText {
        QLabel* label;
        const char* source;
    };

    QLineEdit* addField(const char* name, const char* caption, const char* unit, const char* text);
    void addFollowingField(FollowingField& field, const char* name, const char* resetName,
                           const char* caption);
    void setFollows(FollowingField& field, bool follows);
    static std::optional<double> givenValue(const FollowingField& field);

    std::vector<ShownText> m_texts;
    QLineEdit* m_power;
    QLineEdit* m_efficiency;
    QLineEdit* m_currentLimit;
    FollowingField m_start;
    FollowingField m_cutoff;
    QLineEdit* m_time;
    QLineEdit* m_capacitanceLoss;
    QLineEdit* m_esrFactor;
    QLineEdit* m_thermalResistance;
    QLineEdit* m_voltageFactor;
};

} // namespace cap
