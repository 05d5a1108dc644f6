#include "window/main/form1_accessibility.h"

#include "catalogue/catalogue_record.h"
#include "webpanel/web_panel.h"
#include "window/main/form1_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace cap {

namespace {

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

// The overlay list that opens over a field, as the catalogue's column table pairs them; none
// for the fields without one.
QComboBox* OverlayOf(const Form1Controls& c, FieldId field) {
    for (const CatalogueColumn& column : kCatalogueColumns) {
        if (column.field == field) {
            return c.Frame2->findChild<QComboBox*>(QLatin1String(column.list));
        }
    }
    return nullptr;
}

const QLabel* UnitLabelOf(const Form1Controls& c, FieldId field) {
    const std::size_t unit = LabelsOf(field).unit;
    return unit == kNoLabel ? nullptr : c.Label1[unit];
}

// A text field with its caption label as buddy and name, its unit label as description, and
// the same for the overlay list that opens over it.
void NameLabelledField(const Form1Controls& c, FieldId key) {
    QLineEdit* field = c.fields[IndexOf(key)];
    QLabel* caption = c.Label1[LabelsOf(key).caption];
    const QLabel* unit = UnitLabelOf(c, key);
    caption->setBuddy(field); // no "&" in any caption: no mnemonic, the caption stays as it is
    Describe(field, caption->text(), unit);
    if (QComboBox* list = OverlayOf(c, key)) {
        DescribeList(list, caption->text(), unit);
    }
}

} // namespace

void NameForScreenReaders(const Form1Controls& c) {
    for (const FieldLabels& labels : kFieldLabels) {
        if (labels.caption != kNoLabel) {
            NameLabelledField(c, labels.field);
        }
    }

    // The module results have no caption label: their frames' titles name them.
    Describe(c.txtSerQ, c.Frame4->title(), nullptr);
    Describe(c.txtParQ, c.Frame7->title(), nullptr);
    Describe(c.txtMEsr, c.Frame3->title(), UnitLabelOf(c, FieldId::ModuleEsr));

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
    const QString cellUnit = c.Label1[kCellCapacitanceUnitLabel]->text();
    c.txt_C->setAccessibleDescription(cellUnit);
    c.cmbC->setAccessibleDescription(cellUnit);
    c.cmbC->lineEdit()->setAccessibleDescription(cellUnit);
    c.txtMc->setAccessibleDescription(c.Label1[kModuleCapacitanceUnitLabel]->text());
}

} // namespace cap
