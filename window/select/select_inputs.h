#pragma once
// The selection window's inputs: the load kind as two radio buttons, one field per option of
// the requirement (objectName "in_" and the command line's name, "-" written "_"), the sort
// and the number of rows. Every edit asks for a new selection; no button.

#include "engine/selection.h"
#include "report/report_selection.h"

#include <QGroupBox>

#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace cap {

class SelectInputPane : public QGroupBox {
    Q_OBJECT

public:
    explicit SelectInputPane(QWidget* parent = nullptr);

    struct Reading {
        std::optional<SelectionRequirement> requirement;
        QString problem; // why there is none, in the language in use
    };
    Reading reading() const;

    // The load kind, the inputs that take part (an optional one not given as its hint) and
    // the sort, as they read.
    std::vector<ReportSelectionInput> shownInputs() const;

    // Whether the parts are to ride through the load profile window's profile instead of the
    // load and time above.
    bool usesProfile() const;

    // The field of the option, such as "power" or "cap-loss"; null for another name.
    QLineEdit* field(std::string_view option) const;
    void chooseLoad(SelectionLoad load);
    void retranslate();

signals:
    void edited();

private:
    struct Input {
        std::string_view option;
        QLineEdit* edit;
        QLabel* caption;
        const char* source;
    };

    void addInput(std::string_view option, const char* caption, const char* unit, const char* text);
    void showLoadKind();

    std::vector<Input> m_inputs;
    std::vector<std::pair<QLabel*, const char*>> m_units;
    QRadioButton* m_powerLoad;
    QRadioButton* m_currentLoad;
    QCheckBox* m_useProfile;
    QComboBox* m_sort;
    QLineEdit* m_limit;
    QLabel* m_sortCaption;
    QLabel* m_limitCaption;
};

// Why the engine refuses a requirement, in words of the language in use; empty for None.
QString SelectionProblemWords(SelectionProblem problem);

} // namespace cap
