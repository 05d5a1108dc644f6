// The pick-lists: the eight overlay lists over the cell fields, and the two result lists
// that stand on their own (cmbType, cmbID). A row chosen in any of the ten runs the list's
// own step and then the row rule over the others.

#include "window/form1.h"

#include "webpanel/web_panel.h"
#include "window/overlay_list.h"

#include <QComboBox>
#include <QLineEdit>

void Form1::createPickLists() {
    using Copy = OverlayList::CopyForm;
    struct Pair {
        QLineEdit* field;
        QComboBox* list;
        OverlayList::Behaviour behaviour;
    };
    // Leaving cmbC or cmbV_c only closes it; cmbSup stays open after a pick.
    const std::array<Pair, 8> pairs = {{
        {m_c.txt_C, m_c.cmbC, {Copy::Number, false, true}},
        {m_c.txtV_c, m_c.cmbV_c, {Copy::Number, false, true}},
        {m_c.txtEsr, m_c.cmbEsr, {Copy::Number, true, true}},
        {m_c.txtIo, m_c.cmbIo, {Copy::Number, true, true}},
        {m_c.txtTo, m_c.cmbTo, {Copy::Number, true, true}},
        {m_c.txtLo, m_c.cmbLo, {Copy::Number, true, true}},
        {m_c.txtSize, m_c.cmbSize, {Copy::Text, true, true}},
        {m_c.txtSup, m_c.cmbSup, {Copy::Text, true, false}},
    }};
    for (const Pair& p : pairs) {
        auto* overlay = new OverlayList(p.field, p.list, p.behaviour, this);
        connect(overlay, &OverlayList::rowChosen, this,
                [this](QComboBox* list, int row) { m_resultLists.SelectRow(list, row); });
    }

    // currentIndexChanged: a pick by the user and a move by the program alike; -1 only
    // when the list is emptied. textEdited: the user's edits only.
    connect(m_c.cmbType, &QComboBox::currentIndexChanged, this, &Form1::cmbType_Click);
    connect(m_c.cmbType->lineEdit(), &QLineEdit::textEdited, this, &Form1::cmbType_Change);
    connect(m_c.cmbID, &QComboBox::currentIndexChanged, this, &Form1::cmbID_Click);
}

void Form1::cmbType_Click(int row) {
    if (row < 0) {
        return;
    }
    m_resultLists.SelectRow(m_c.cmbType, row);
    showPartPage();
}

void Form1::cmbType_Change() {
    showPartPage();
}

void Form1::cmbID_Click(int row) {
    if (row < 0) {
        return;
    }
    m_resultLists.SelectRow(m_c.cmbID, row);
}

void Form1::showPartPage() {
    m_c.Web1->showPartPage(m_c.cmbID->currentText(), m_c.cmbType->currentText());
}
