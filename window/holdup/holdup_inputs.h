#pragma once
// The hold-up analysis's own inputs: load, converter (efficiency, input current limit),
// voltages, requirement, end-of-life criteria and the cell's thermal data. The start and
// cut-off voltages show the main window's values until the user types their own; a reset
// button beside each returns it to following. Captions, units and hints are set again in
// the language in use by retranslate.

#include "engine/holdup_analysis.h"
#include "window/main/kept_inputs.h"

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
    // What to say instead of the problem's own words when the input it is about holds no
    // number at all ("abc" is read as 0, and 0 is no load power): nothing otherwise.
    std::optional<QString> notANumberWords(HoldupProblem problem) const;

    // The own inputs by field name: each field's text, the start and cut-off voltages only
    // while they hold the user's own.
    KeptInputs keptInputs() const;
    // Each field from inputs, else its default; a voltage not among them follows the main
    // window. Nothing is emitted: the caller analyses.
    void restore(const KeptInputs& inputs);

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

    // A field of the user's own, with the text it starts with.
    struct OwnField {
        QLineEdit* edit;
        const char* defaultText;
    };

    QLineEdit* addField(const char* name, const char* caption, const char* unit, const char* text);
    void addFollowingField(FollowingField& field, const char* name, const char* resetName,
                           const char* caption);
    void setFollows(FollowingField& field, bool follows);
    static std::optional<double> givenValue(const FollowingField& field);
    QLineEdit* inputOf(HoldupProblem problem) const;

    std::vector<ShownText> m_texts;
    std::vector<OwnField> m_own;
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
