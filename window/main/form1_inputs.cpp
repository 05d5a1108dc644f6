// The input chain: every edit of an input field, every unit and mode choice and the button
// Command1 run one recalculation pass; the time fields keep their minutes labels in step.

#include "window/main/form1.h"

#include "report/report_content.h"
#include "window/main/form1_accessibility.h"
#include "window/shared/number_read_marker.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cap {

void Form1::connectInputChain() {
    // The thirteen input fields share one change handling: a pass. textChanged fires for
    // the program's writes as well as for the user's edits.
    for (QLineEdit* field : m_c.inputFields()) {
        connect(field, &QLineEdit::textChanged, this, &Form1::inputField_Change);
        NumberReadMarker::attach(field);
    }
    connect(m_c.txtCt, &QLineEdit::textChanged, this, &Form1::txtCt_Change);
    connect(m_c.txtfdt, &QLineEdit::textChanged, this, &Form1::txtfdt_Change);

    // idToggled with checked == true: once per newly selected member, whether the user
    // clicked it or the program selected it with setChecked. By then the group has already
    // released the member selected before.
    connect(m_c.opCGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            opC_Click(id);
        }
    });
    connect(m_c.Option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            Option1_Click(id);
        }
    });
    connect(m_c.Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::inputField_Change() {
    Recalculate();
}

void Form1::txtCt_Change() {
    ShowMinutes(m_c.txtCt, m_c.lbcdt);
}

void Form1::txtfdt_Change() {
    ShowMinutes(m_c.txtfdt, m_c.lbfdt);
}

void Form1::opC_Click(int index) {
    m_calculator.ChooseUnit(index);
    const std::string& unit = m_calculator.inputs().UnitName;
    const QString unitName = QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
    SetCaption(m_c.Label1[kCellCapacitanceUnitLabel], unitName);
    SetCaption(m_c.Label1[kModuleCapacitanceUnitLabel], unitName);
    DescribeCapacitanceUnit(m_c);
    Recalculate();
}

void Form1::Option1_Click(int index) {
    ChooseMode(index);
}

void Form1::Command1_Click() {
    Recalculate();
}

void Form1::Recalculate() {
    m_calculator.Recalculate();
    emit recalculated();
    showDesignModified();
}

void Form1::ChooseMode(int index) {
    const bool shown = index == 1;
    m_c.F6->setVisible(shown);
    m_c.F3->setVisible(shown);
    Recalculate();
}

void Form1::ShowMinutes(const QLineEdit* timeField, QLabel* label) {
    SetCaption(label, MinutesText(timeField->text()));
}

} // namespace cap
