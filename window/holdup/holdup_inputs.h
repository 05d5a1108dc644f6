#pragma once
// The hold-up analysis's inputs: load, converter (efficiency, input current limit),
// voltages, requirement, end-of-life criteria and the cell's thermal data, each field bound
// to its key of the design document, which the analysis reads. The start and cut-off
// voltages show the main window's values while their keys are empty (until the user types
// their own); a reset button beside each empties its key again. Captions, units and hints
// are set again in the language in use by retranslate.

#include "engine/holdup_analysis.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace cap {

class DesignDocument;

class HoldupInputPane : public QGroupBox {
    Q_OBJECT

public:
    HoldupInputPane(DesignDocument& document, QWidget* parent = nullptr);

    // Writes the main window's start and cut-off voltages into the fields that follow it.
    void follow(double startVoltage, double cutoffVoltage);
    void retranslate();
    // What to say instead of the problem's own words when the input it is about holds no
    // number at all ("abc" is read as 0, and 0 is no load power): nothing otherwise.
    std::optional<QString> notANumberWords(HoldupProblem problem) const;

signals:
    // A voltage returned to following, whose key may have been empty already.
    void followingReset();

private:
    // A voltage field that follows the main window while its key is empty.
    struct FollowingField {
        QString key;
        QLineEdit* edit = nullptr;
        QToolButton* reset = nullptr;
        bool follows = true;
        bool typing = false; // the user's edit is being written into the document
    };

    // A label and the source of its text, looked up again on every retranslate; a unit
    // such as "W" is not marked for translation and stays as it is.
    struct ShownText {
        QLabel* label;
        const char* source;
    };

    QLineEdit* addField(const char* key, const char* caption, const char* unit);
    QLineEdit* addCaptionedField(const char* key, const char* caption, const char* unit);
    void addFollowingField(FollowingField& field, const char* key, const char* resetName,
                           const char* caption);
    void setFollows(FollowingField& field, bool follows);
    void showFollowingKey(FollowingField& field);
    QLineEdit* inputOf(HoldupProblem problem) const;

    DesignDocument& m_document;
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
