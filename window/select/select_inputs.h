#pragma once
// The selection window's inputs: the load kind as two radio buttons, one field per input
// record of the requirement (engine/selection_options.h; objectName "in_" and the command
// line's name, "-" written "_"), the sort
// and the number of rows, each bound to its key of the design document; the bus voltage is
// the key "from" that the hold-up analysis shows as its start. Every edit asks for a new
// selection (the window follows the document's changes); no button.

#include "engine/selection.h"
#include "engine/selection_options.h"
#include "report/report_selection.h"
#include "window/analysis/document_binding.h"
#include "window/analysis/input_record_field.h"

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
    // What the bus, cut-off and ambient fields show while their keys are empty: the voltages
    // the hold-up analysis follows, and the design's ambient (the main window's), which the
    // ambient field shows only while a life is required, the one thing it is for.
    struct FollowedValues {
        ShownWhenEmpty bus;
        ShownWhenEmpty cutoff;
        ShownWhenEmpty ambient;
    };
    SelectInputPane(DesignDocument& document, FollowedValues followed, QWidget* parent = nullptr);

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
    // Shows the main window's values again in the bus, cut-off and ambient fields whose keys
    // follow it; true where a field's text changed.
    bool showFollowedValues();
    void retranslate();

signals:
    // An edit that leaves the document as it was (an emptied field that shows a followed
    // value), or the profile's box: the document's own changes the window follows itself.
    void edited();

private:
    struct Input {
        const SelectionOption* record;
        RecordField field;
        ShownWhenEmpty shownWhenEmpty;
    };

    void addInput(const SelectionOption& record, ShownWhenEmpty shownWhenEmpty);
    void bindField(const QString& key, QLineEdit& edit, ShownWhenEmpty shownWhenEmpty);
    void bindLoadKind();
    void showLoadKind();

    DesignDocument& m_document;
    std::vector<Input> m_inputs;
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
