#pragma once
// The controls of the window Form1, created with their design places, sizes, captions and
// default texts. Each member carries the control's name; an array member's objectName is
// the name, "_" and the index.

#include "engine/field_catalogue.h"
#include "window/main/form1_labels.h"

#include <QString>

#include <array>
#include <span>
#include <utility>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace cap {

class WebPanel;

struct Form1Controls {
    QTimer* Timer1 = nullptr;
    WebPanel* Web1 = nullptr; // none until CreateWeb1

    QGroupBox* Frame5 = nullptr; // application: mode, unit, module totals
    QGroupBox* Frame6 = nullptr; // unit choice
    QGroupBox* F6 = nullptr;     // module totals
    QGroupBox* Frame1 = nullptr; // calculator
    QGroupBox* Frame2 = nullptr; // cell parameters
    QGroupBox* F3 = nullptr;     // module composition
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame3 = nullptr;

    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 4> opC{};
    QButtonGroup* Option1Group = nullptr; // ids are the member indexes
    QButtonGroup* opCGroup = nullptr;

    std::array<QLabel*, kLabel1Count> Label1{};
    QLabel* lbcdt = nullptr;
    QLabel* lbfdt = nullptr;

    // Cell parameters.
    QLineEdit* txt_C = nullptr;
    QLineEdit* txtV_c = nullptr;
    QLineEdit* txtEsr = nullptr;
    QLineEdit* txtIo = nullptr;
    QLineEdit* txtIx = nullptr;
    QLineEdit* txtTo = nullptr;
    QLineEdit* txtTx = nullptr;
    QLineEdit* txtLo = nullptr;
    QLineEdit* txtSize = nullptr;
    QLineEdit* txtSup = nullptr;
    // Module totals.
    QLineEdit* txtMc = nullptr;
    QLineEdit* txtMv = nullptr;
    // Operating conditions and results.
    QLineEdit* txtI_c = nullptr;
    QLineEdit* txtCt = nullptr;
    QLineEdit* txtFdv = nullptr;
    QLineEdit* txtFdi = nullptr;
    QLineEdit* txtfdt = nullptr;
    QLineEdit* txtLx = nullptr;
    QLineEdit* txtYear = nullptr;
    // Module composition.
    QLineEdit* txtSerQ = nullptr;
    QLineEdit* txtParQ = nullptr;
    QLineEdit* txtMEsr = nullptr;

    // The eight overlay pick-lists, each over its cell field.
    QComboBox* cmbC = nullptr;
    QComboBox* cmbV_c = nullptr;
    QComboBox* cmbEsr = nullptr;
    QComboBox* cmbIo = nullptr;
    QComboBox* cmbTo = nullptr;
    QComboBox* cmbLo = nullptr;
    QComboBox* cmbSize = nullptr;
    QComboBox* cmbSup = nullptr;
    // The two result lists that stand on their own.
    QComboBox* cmbType = nullptr;
    QComboBox* cmbID = nullptr;

    QPushButton* Command1 = nullptr; // calculate
    QPushButton* Command2 = nullptr; // catalogue lookup

    // Every control whose caption is a design text, with that text in the original language:
    // the captions are set again from these when the language changes.
    std::vector<std::pair<QWidget*, QString>> captions;

    // Every text field at its key's place, as the field store reaches them.
    std::array<QLineEdit*, kFieldCount> fields{};

    const std::array<QLineEdit*, kFieldCount>& textFields() const;
    // The number fields the user types, each of which runs a pass when it changes.
    std::array<QLineEdit*, kInputFieldCount> inputFields() const;
};

// Creates every control of the window as a child of form, in its design state: lists
// empty or holding nothing but their edit text, F6 and F3 hidden, no option selected.
// The timer is created stopped. The web panel is not among them: it starts the web engine,
// which is slow, and so it comes later through CreateWeb1.
Form1Controls CreateForm1Controls(QWidget* form);

// Creates Web1 in its design place, last in the focus order, and returns it; c.Web1 holds it
// from then on. It must be shown by the caller if form is visible.
WebPanel* CreateWeb1(Form1Controls& c, QWidget* form, const QString& siteHost);

// Sets the focus order along order; an entry without a control is a fault of the window's
// making and throws std::logic_error before any order is set.
void ChainFocus(std::span<QWidget* const> order);

// A label sizes itself to its caption.
void SetCaption(QLabel* label, const QString& caption);

} // namespace cap
