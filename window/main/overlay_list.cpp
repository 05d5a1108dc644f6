#include "window/main/overlay_list.h"

#include "engine/number_text.h"
#include "presentation/number_string.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QShortcut>

namespace cap {

namespace {

// The focus coming from another control of the window, as opposed to coming back from a
// drop-down or a context menu, or with the window becoming active again.
bool ComesFromWithinWindow(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

// Whether the focus has gone from the list to another control of its window. Qt has already
// moved it when the list hears of it; a drop-down of the list's own, a menu or another window
// taking the focus does not count.
bool FocusMovedToOtherControl(const QWidget* list) {
    const QWidget* now = QApplication::focusWidget();
    return now && now != list && !list->isAncestorOf(now) && now->window() == list->window();
}

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

OverlayList::OverlayList(QLineEdit* field, QComboBox* list, Behaviour behaviour, QObject* parent)
    : QObject(parent), m_field(field), m_list(list), m_behaviour(behaviour) {
    // An editable QComboBox is the focus proxy of its line edit: focus and key events reach
    // the box itself.
    m_field->installEventFilter(this);
    m_list->installEventFilter(this);
    // textEdited comes from the user's edits only; choosing a row sets the text without it.
    connect(m_list->lineEdit(), &QLineEdit::textEdited, this, &OverlayList::list_Change);
    connect(m_list, &QComboBox::currentIndexChanged, this, &OverlayList::list_Click);
    connect(m_field, &QLineEdit::textChanged, this, &OverlayList::followFieldText);

    // The list covers its field but leaves the focus there; Alt+Down and F4, the keys that
    // open a drop-down list, take the keyboard into it. A shortcut, not a key handling of the
    // field: typing into the field runs nothing more.
    auto* dropDown = new QShortcut(m_field);
    dropDown->setKeys({QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::Key_F4)});
    dropDown->setContext(Qt::WidgetShortcut);
    connect(dropDown, &QShortcut::activated, this, &OverlayList::field_DropDown);
}

void OverlayList::CopyListToField() {
    const QString text = m_list->currentText();
    const QScopedValueRollback copying(m_copying, true);
    m_showsFieldText = false;
    if (m_behaviour.copyForm == CopyForm::Text) {
        m_field->setText(text);
        return;
    }
    m_field->setText(cap::NumberString(cap::ParseNumber(text.toStdString()), cap::kFieldFormat));
}

// Leaving the list and Enter copy only what the user gave the list: the field's own text,
// shown unchanged, is not rewritten in number form.
void OverlayList::copyEditedText() {
    if (!m_showsFieldText) {
        CopyListToField();
    }
}

// setEditText leaves the chosen row as it is: showing the field's text is no pick.
void OverlayList::showFieldText() {
    m_list->setEditText(m_field->text());
    m_showsFieldText = true;
}

// Keys typed into the covered field, and any other change that does not come from the list,
// keep the shown list reading the field.
void OverlayList::followFieldText() {
    if (!m_copying && m_list->isVisible()) {
        showFieldText();
    }
}

void OverlayList::listEmptied() {
    if (m_list->isVisible()) {
        showFieldText();
    }
}

bool OverlayList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::FocusIn) {
        if (ComesFromWithinWindow(static_cast<const QFocusEvent&>(*event))) {
            field_GotFocus();
        }
    } else if (watched == m_list && event->type() == QEvent::FocusOut) {
        if (FocusMovedToOtherControl(m_list)) {
            list_LostFocus();
        }
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        if (IsEnter(static_cast<const QKeyEvent&>(*event))) {
            list_KeyDown_Enter();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OverlayList::field_GotFocus() {
    showFieldText();
    m_list->raise();
    m_list->show();
}

// The list may have been closed by a row move while the field kept the focus: it opens again.
void OverlayList::field_DropDown() {
    field_GotFocus();
    m_list->setFocus(Qt::ShortcutFocusReason);
    m_list->showPopup();
}

void OverlayList::list_Change() {
    CopyListToField();
}

void OverlayList::list_KeyDown_Enter() {
    copyEditedText();
    m_list->hide();
}

void OverlayList::list_LostFocus() {
    if (m_behaviour.leavingCopies) {
        copyEditedText();
    }
    m_list->hide();
}

void OverlayList::list_Click(int row) {
    if (row < 0) {
        return; // the list lost its rows: no row was chosen
    }
    CopyListToField();
    if (m_behaviour.pickCloses) {
        m_list->hide();
    }
    emit rowChosen(m_list, row);
}

} // namespace cap
