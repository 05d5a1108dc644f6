#pragma once
// The load profile's steps as an editable table: a row per step (seconds, kind as a choice,
// value, value 2), rows added and removed with the buttons or with Insert and Delete on the
// table, and rows pasted from a spreadsheet (Ctrl+V: tab- or comma-separated lines of
// seconds, kind, value, value 2; a header line and lines of an unknown kind are left out and
// named below the table).

#include "engine/load_profile.h"

#include <QGroupBox>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace cap {

class LoadStepEditor : public QGroupBox {
    Q_OBJECT

public:
    explicit LoadStepEditor(QWidget* parent = nullptr);

    // The steps as the cells read now; an empty value 2 is not given.
    std::vector<ProfileStep> steps() const;
    void setSteps(const std::vector<ProfileStep>& steps);
    // A row after the current one, a copy of it (a rest of 1 s in an empty table).
    void addRow();
    void removeRow();
    // Rows from text after the current row; false where no line was a step.
    bool pasteText(const QString& text);
    void retranslate();

signals:
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertStep(int row, const ProfileStep& step);
    void showKinds();

    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_note;
};

// A line of a spreadsheet's or the command line's form as a step: seconds, kind (power,
// current, charge, rest or their captions), value, value 2, separated by tabs or commas;
// nothing for a line that is none.
std::optional<ProfileStep> StepFromLine(const QString& line);

} // namespace cap
