#include "window/form1_accessibility.h"

#include "webpanel/web_panel.h"
#include "window/form1_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace cap {

namespace {

constexpr int kNoUnit = -1;

void Describe(QWidget* control, const QString& caption, const QLabel* unit) {
    control->setAccessibleName(caption);
    if (unit) {
        control->setAccessibleDescription(unit->text());
    }
}

// On Unix Qt names a combo box by its text and expects the caption from a label relation, and
// the caption label here is the field's buddy; the list's edit box, which a screen reader
// reaches as the box's focused part, carries the caption as well.
void DescribeList(QComboBox* list, const QString& caption, const QLabel* unit) {
    Describe(list, caption, unit);
    Describe(list->lineEdit(), caption, unit);
}

// A text field with the Label1 member left of it as caption, the one right of it as unit, and
// the overlay list that opens over it.
struct LabelledField {
    QLineEdit* field;
    int caption;
    int unit;
    QComboBox* list;
};

void NameLabelledField(const Form1Controls& c, const LabelledField& f) {
    QLabel* caption = c.Label1[static_cast<std::size_t>(f.caption)];
    const QLabel* unit = f.unit == kNoUnit ? nullptr : c.Label1[static_cast<std::size_t>(f.unit)];
    caption->setBuddy(f.field); // no "&" in any caption: no mnemonic, the caption stays as it is
    Describe(f.field, caption->text(), unit);
    if (f.list) {
        DescribeList(f.list, caption->text(), unit);
    }
}

} // namespace

void NameForScreenReaders(const Form1Controls& c) {
    const std::array<LabelledField, 19> labelled = {{
        {c.txt_C, 2, 6, c.cmbC},
        {c.txtV_c, 1, 5, c.cmbV_c},
        {c.txtEsr, 17, 16, c.cmbEsr},
        {c.txtIo, 22, 27, c.cmbIo},
        {c.txtIx, 23, 28, nullptr},
        {c.txtTo, 24, 29, c.cmbTo},
        {c.txtTx, 25, 30, nullptr},
        {c.txtLo, 26, 31, c.cmbLo},
        {c.txtSize, 35, kNoUnit, c.cmbSize},
        {c.txtSup, 36, kNoUnit, c.cmbSup},
        {c.txtMc, 8, 10, nullptr},
        {c.txtMv, 9, 11, nullptr},
        {c.txtI_c, 3, 7, nullptr},
        {c.txtCt, 0, 4, nullptr},
        {c.txtFdv, 19, 18, nullptr},
        {c.txtFdi, 14, 12, nullptr},
        {c.txtfdt, 15, 13, nullptr},
        {c.txtLx, 21, 32, nullptr},
        {c.txtYear, 34, 33, nullptr},
    }};
    for (const LabelledField& f : labelled) {
        NameLabelledField(c, f);
    }

    // The module results have no caption label: their frames' titles name them.
    Describe(c.txtSerQ, c.Frame4->title(), nullptr);
    Describe(c.txtParQ, c.Frame7->title(), nullptr);
    Describe(c.txtMEsr, c.Frame3->title(), c.Label1[20]);

    DescribeList(c.cmbType, QCoreApplication::translate("Form1", "型号"), nullptr);
    DescribeList(c.cmbID, QCoreApplication::translate("Form1", "编号"), nullptr);
}

void NameWebPanel(const Form1Controls& c) {
    const QString name = QCoreApplication::translate("Form1", "网页");
    c.Web1->setAccessibleName(name);
    if (QWidget* view = c.Web1->view()) { // the part that takes the focus
        view->setAccessibleName(name);
    }
}

void DescribeCapacitanceUnit(const Form1Controls& c) {
    const QString cellUnit = c.Label1[6]->text();
    c.txt_C->setAccessibleDescription(cellUnit);
    c.cmbC->setAccessibleDescription(cellUnit);
    c.cmbC->lineEdit()->setAccessibleDescription(cellUnit);
    c.txtMc->setAccessibleDescription(c.Label1[10]->text());
}

} // namespace cap
