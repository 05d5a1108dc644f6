// The pick-lists: the eight overlay lists over the cell fields, and the two result lists
// that stand on their own (cmbType, cmbID). A row chosen in any of the ten runs the list's
// own step and then the row rule over the others.

#include "window/main/form1.h"

#include "catalogue/catalogue_record.h"
#include "webpanel/web_panel.h"
#include "window/main/overlay_list.h"
#include "window/main/text_from_start.h"
#include "window/shared/number_read_marker.h"

#include <QComboBox>
#include <QLineEdit>

#include <string_view>

namespace cap {

namespace {

using Copy = OverlayList::CopyForm;

// Leaving cmbC or cmbV_c only closes it; cmbSup stays open after a pick.
OverlayList::Behaviour BehaviourOf(std::string_view list) {
    if (list == "cmbC" || list == "cmbV_c") {
        return {Copy::Number, false, true};
    }
    if (list == "cmbSize") {
        return {Copy::Text, true, true};
    }
    if (list == "cmbSup") {
        return {Copy::Text, true, false};
    }
    return {Copy::Number, true, true};
}

} // namespace

// Every result list with a field of its own lies over that field.
void Form1::createPickLists() {
    QList<OverlayList*> overlays;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        if (!column.field) {
            continue;
        }
        QLineEdit* field = m_c.fields[IndexOf(*column.field)];
        auto* list = findChild<QComboBox*>(QLatin1String(column.list));
        const OverlayList::Behaviour behaviour = BehaviourOf(column.list);
        auto* overlay = new OverlayList(field, list, behaviour, this);
        if (behaviour.copyForm == Copy::Number) {
            // The list's edit box covers the field while it is open, so it carries the mark.
            NumberReadMarker::attach(list->lineEdit());
        } else {
            // A catalogue's size or supplier can be a whole sentence. What the list writes into
            // the field, typed or picked, shows from its start once the list has closed; the
            // list's edit box follows the typing in the field it covers.
            ShowTextFromStart(field);
            ShowTextFromStart(list->lineEdit(), field);
        }
        connect(overlay, &OverlayList::rowChosen, this,
                [this](QComboBox* chosen, int row) { m_resultLists.SelectRow(chosen, row); });
        overlays.append(overlay);
    }
    m_resultLists.setOverlays(overlays);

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
    navigateWebPanel([id = m_c.cmbID->currentText(), type = m_c.cmbType->currentText()](
                         WebPanel& panel) { panel.showPartPage(id, type); });
}

} // namespace cap
