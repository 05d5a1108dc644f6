#pragma once
// OverlayList: a cell field with the hidden editable list that opens over it.
//
// The list opens when its field gains the focus and leaves the focus in the field; Alt+Down
// or F4 in the field moves the focus into the list and opens its drop-down. Typing
// into the list, Enter, picking a row and (for most pairs) leaving the list write the list's
// text into the field with CopyListToField; the field's own change handling then runs.
// While the list is shown its edit box reads the field's text, so leaving it or Enter without
// an edit or a pick leaves the field as it is.

#include <QObject>

class QComboBox;
class QEvent;
class QLineEdit;

namespace cap {

class OverlayList : public QObject {
    Q_OBJECT

public:
    enum class CopyForm {
        Number, // the field gets the number the list text reads as, in field form
        Text,   // the field gets the list text as it stands
    };

    struct Behaviour {
        CopyForm copyForm;
        bool leavingCopies; // leaving the list copies before it closes
        bool pickCloses;    // choosing a row closes the list
    };

    OverlayList(QLineEdit* field, QComboBox* list, Behaviour behaviour, QObject* parent);

    QComboBox* list() const { return m_list; }

    void CopyListToField();
    // The list has lost its items and its edit text; shown, it reads its field again.
    void listEmptied();

signals:
    // A row of the list was chosen and the list's own step has run; the row rule of the
    // result lists comes next.
    void rowChosen(QComboBox* list, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void field_GotFocus();
    void field_DropDown();
    void list_Change();
    void list_KeyDown_Enter();
    void list_LostFocus();
    void list_Click(int row);
    void followFieldText();
    void showFieldText();
    void copyEditedText();

    QLineEdit* m_field;
    QComboBox* m_list;
    Behaviour m_behaviour;
    bool m_showsFieldText = false; // the edit box holds the field's text, neither edited nor picked
    bool m_copying = false;        // the field's text is being written from the list
};

} // namespace cap
