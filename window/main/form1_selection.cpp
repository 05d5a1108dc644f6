// A part chosen in the selection window reaches the main window as a choice from the result
// lists does: the lists hold that part alone and their first row fills the cell's fields and
// shows its page. The unit and module mode are chosen first, so that the lists' fill
// recalculates in them; the module's texts come last and give the pass its bank.

#include "window/main/form1.h"

#include "engine/number_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace cap {

cap::MainWindowValues Form1::windowValues() const {
    cap::MainWindowValues values = ReadMainWindowValues(m_fields, calcInputs().UnitFactor);
    if (m_c.cmbV_c->currentIndex() >= 0) {
        values.ratedCellVoltage = ParseNumber(m_c.cmbV_c->currentText().toStdString());
    }
    return values;
}

void Form1::takeSelectedBank(const SelectedBank& bank) {
    if (QAbstractButton* unit = m_c.opCGroup->button(bank.unitOption)) {
        unit->setChecked(true);
    }
    m_c.Option1[1]->setChecked(true);
    m_resultLists.clear();
    m_resultLists.fill({bank.part});
    m_resultLists.chooseFirstRow();
    if (!bank.cellVoltage.isEmpty()) {
        m_c.txtV_c->setText(bank.cellVoltage);
    }
    if (!bank.dischargeCurrent.isEmpty()) {
        m_c.txtFdi->setText(bank.dischargeCurrent);
    }
    if (!bank.cutoffVoltage.isEmpty()) {
        m_c.txtFdv->setText(bank.cutoffVoltage);
    }
    if (!bank.ambientTemperature.isEmpty()) {
        m_c.txtTx->setText(bank.ambientTemperature);
    }
    m_c.txtMv->setText(bank.moduleVoltage);
    m_c.txtMc->setText(bank.moduleCapacitance);
}

} // namespace cap
