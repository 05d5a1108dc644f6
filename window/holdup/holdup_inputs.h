#pragma once
// The hold-up analysis's inputs: load, converter (efficiency, input current limit),
// voltages, requirement, end-of-life criteria and the cell's thermal data, a field per input
// record (engine/holdup_inputs.h) bound to its key of the design document, which the
// analysis reads. The start and cut-off
// voltages show the main window's values while their keys are empty (until the user types
// their own); a reset button beside each empties its key again. Captions, units and hints
// are set again in the language in use by retranslate.

#include "engine/holdup_analysis.h"
#include "engine/input_record.h"
#include "window/analysis/input_record_field.h"

#include <QGroupBox>

#include <optional>
#include <string_view>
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

    void addFollowingField(FollowingField& field, const InputRecord<HoldupOptions>& record,
                           const char* resetName);
    void setFollows(FollowingField& field, bool follows);
    void showFollowingKey(FollowingField& field);
    // The field of the record's key; null for another.
    QLineEdit* field(std::string_view key) const;
    QLineEdit* inputOf(HoldupProblem problem) const;

    DesignDocument& m_document;
    std::vector<RecordField> m_fields; // in the records' order
    FollowingField m_start;
    FollowingField m_cutoff;
};

} // namespace cap
