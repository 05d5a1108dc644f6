// The overlay pick-lists on the real widgets: when a list opens and closes, what reaches its
// field and how many passes that runs, and the row rule over the presets.

#include "window_test_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace cap;
using namespace cap::test;

// Focusing a field opens its list on top of it, and from there text can reach the field by typing,
// by Enter, by leaving the list or by choosing a row. The tests drive these ways with real focus
// changes and key events, then compare the field's text, the list's visibility and the number of
// passes. takePasses() is called before a step to drop the earlier count and after it to read the
// new one. Each test function and data row has a fresh window from init().
class Form1PickListsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void focusingFieldOpensList();
    void leavingList_data();
    void leavingList();
    void typingIntoList_data();
    void typingIntoList();
    void typingCopiesEveryEdit();
    void enterCopiesAndCloses_data();
    void enterCopiesAndCloses();
    void enterAfterTypingOnlyCloses();
    void typedItemTextChoosesNoRow();
    void pickThroughDropDown();
    void pickInSupplierKeepsItOpen();
    void tabbingLeavesListsOpen();
    void rowRuleOverPresets_data();
    void rowRuleOverPresets();
    void movingToShownRowRaisesNothing();

private:
    // Opens a list by focusing its field, then clicks into the list.
    void enterList(const char* fieldName, const char* listName);

    std::unique_ptr<StartedWindow> m_w;
};

void Form1PickListsTest::init() {
    m_w = std::make_unique<StartedWindow>();
    QVERIFY(m_w->showActive());
    // Drops the passes run while the window started, so that each test counts from zero.
    m_w->takePasses();
}

// Focusing the field only shows the list and leaves the focus in the field, so a click is needed
// to get inside. The click goes to the inner line edit, but the focus is then reported for the
// combo box, which is why the tests send their keys to the list itself.
void Form1PickListsTest::enterList(const char* fieldName, const char* listName) {
    m_w->field(fieldName)->setFocus(Qt::TabFocusReason);
    QComboBox* list = m_w->list(listName);
    QVERIFY(list->isVisible());
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), list);
}

// Opening a list is free of side effects: it shows the field's text at the field's corner, while
// the field keeps its text and the focus and no pass runs.
void Form1PickListsTest::focusingFieldOpensList() {
    m_w->field("txtV_c")->setFocus(Qt::TabFocusReason);
    QComboBox* list = m_w->list("cmbV_c");
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentText(), QStringLiteral("400"));
    QCOMPARE(m_w->text("txtV_c"), QStringLiteral("400"));
    QCOMPARE(QApplication::focusWidget(), m_w->field("txtV_c"));
    QCOMPARE(list->geometry().topLeft(), m_w->field("txtV_c")->geometry().topLeft());
    QCOMPARE(m_w->takePasses(), 0);
}

// Each list opens reading its field; leaving it without an edit or a pick leaves the field
// as it was, whether the pair copies on leaving or only closes.
void Form1PickListsTest::leavingList_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    // Serves both as the text the list must show on opening and as the text the field must still
    // hold afterwards; these are the form's starting values.
    QTest::addColumn<QString>("text");
    QTest::newRow("capacitance, closes") << "txt_C"
                                         << "cmbC"
                                         << "10000";
    QTest::newRow("voltage, closes") << "txtV_c"
                                     << "cmbV_c"
                                     << "400";
    QTest::newRow("ESR, copies") << "txtEsr"
                                 << "cmbEsr"
                                 << "0.02";
    QTest::newRow("ripple, copies") << "txtIo"
                                    << "cmbIo"
                                    << "995";
    QTest::newRow("temperature, copies") << "txtTo"
                                         << "cmbTo"
                                         << "105";
    QTest::newRow("base life, copies") << "txtLo"
                                       << "cmbLo"
                                       << "3000";
    QTest::newRow("size, copies") << "txtSize"
                                  << "cmbSize"
                                  << "0";
    QTest::newRow("supplier, copies") << "txtSup"
                                      << "cmbSup"
                                      << "0";
}

void Form1PickListsTest::leavingList() {
    QFETCH(QString, field);
    QFETCH(QString, list);
    QFETCH(QString, text);
    enterList(field.toLatin1().constData(), list.toLatin1().constData());
    QCOMPARE(m_w->window().findChild<QComboBox*>(list)->currentText(), text);
    // Only moves the focus to the button and does not press it, so a pass counted below could come
    // only from the list.
    m_w->window()
        .findChild<QPushButton*>(QStringLiteral("Command1"))
        ->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_w->window().findChild<QLineEdit*>(field)->text(), text);
    QVERIFY(m_w->window().findChild<QComboBox*>(list)->isHidden());
    // Holds for the pairs that copy as well: writing back the text the field already has is no
    // change.
    QCOMPARE(m_w->takePasses(), 0);
}

void Form1PickListsTest::typingIntoList_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // Counts the edits that change the field's text, not the keys. "abc" turns 995 into 0 at its
    // first letter and leaves it there, one pass. "0.050" gives 0, 0, 0, 0.05, 0.05, so two.
    QTest::addColumn<int>("passes");
    QTest::newRow("no number reads 0") << "txtIo"
                                       << "cmbIo"
                                       << "abc"
                                       << "0" << 1;
    QTest::newRow("number form") << "txtEsr"
                                 << "cmbEsr"
                                 << "0.050"
                                 << "0.05" << 2;
    // The size is copied as plain text rather than as a number, and its changes run no pass.
    QTest::newRow("size as typed") << "txtSize"
                                   << "cmbSize"
                                   << "12x20"
                                   << "12x20" << 0;
}

void Form1PickListsTest::typingIntoList() {
    QFETCH(QString, field);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, passes);
    enterList(field.toLatin1().constData(), list.toLatin1().constData());
    QComboBox* box = m_w->window().findChild<QComboBox*>(list);
    // With the old text selected, the first key replaces it instead of adding to it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(m_w->window().findChild<QLineEdit*>(field)->text(), text);
    // Only the field gets the number's plain form; the list keeps the text as typed, so that
    // "0.050" is not rewritten under the user's hands.
    QCOMPARE(box->currentText(), typed);
    QVERIFY(box->isVisible());
    QCOMPARE(m_w->takePasses(), passes);
}

void Form1PickListsTest::typingCopiesEveryEdit() {
    enterList("txt_C", "cmbC");
    QComboBox* list = m_w->list("cmbC");
    list->lineEdit()->selectAll();
    // Empties the list, and an empty text reads as 0 in the field.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(m_w->text("txt_C"), QStringLiteral("0"));
    QStringList seen;
    // One key at a time, to see the field after each. "4." still reads 4 and "4.70" still reads
    // 4.7, so the second and fourth keys change nothing.
    for (const QChar c : QStringLiteral("4.70")) {
        QTest::keyClicks(list, QString(c));
        seen.append(m_w->text("txt_C"));
    }
    QCOMPARE(seen, QStringList({"4", "4", "4.7", "4.7"}));
    QCOMPARE(list->currentText(), QStringLiteral("4.70"));
    QCOMPARE(m_w->takePasses(), 3); // "0", "4", "4.7": equal texts change nothing
}

void Form1PickListsTest::enterCopiesAndCloses_data() {
    // Key and modifiers travel as plain int columns and are cast back to their Qt types for
    // keyClick().
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void Form1PickListsTest::enterCopiesAndCloses() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    enterList("txtTo", "cmbTo");
    QComboBox* list = m_w->list("cmbTo");
    // Nothing was typed since the list opened, so what Enter copies is the text the field already
    // has.
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("105")); // the field's own text, unchanged
    QVERIFY(list->isHidden());
    QCOMPARE(m_w->takePasses(), 0);

    // After an edit the same key copies the edited text.
    enterList("txtTo", "cmbTo");
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("85x"));
    m_w->field("txtTo")->setText(QStringLiteral("90")); // the field changed behind the list
    // An open list follows its field: the new text replaces what was typed into the list.
    QCOMPARE(list->currentText(), QStringLiteral("90"));
    // Puts the cursor behind "90" with nothing selected, so that the next keys make "90.50", which
    // the field shows as 90.5.
    list->lineEdit()->end(false);
    QTest::keyClicks(list, QStringLiteral(".50"));
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("90.5"));
    QVERIFY(list->isHidden());
    // The text came from typing, so no row may count as chosen.
    QCOMPARE(m_w->list("cmbTo")->currentIndex(), -1);
}

// Typing has already brought "85.0" to the field as 85. Enter must not copy the list's text over
// it in another form, and must not run another pass.
void Form1PickListsTest::enterAfterTypingOnlyCloses() {
    enterList("txtTo", "cmbTo");
    QComboBox* list = m_w->list("cmbTo");
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("85.0"));
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("85"));
    m_w->takePasses();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(list->isHidden());
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("85"));
    QCOMPARE(m_w->takePasses(), 0);
}

// QComboBox on its own would move to the item that matches the typed text when editing
// ends, which would run the row rule over every list.
void Form1PickListsTest::typedItemTextChoosesNoRow() {
    enterList("txtEsr", "cmbEsr");
    QComboBox* list = m_w->list("cmbEsr");
    list->lineEdit()->selectAll();
    // This is the text of one of the presets, row 17, so a match by text would have a row to move
    // to.
    QTest::keyClicks(list, QStringLiteral("400"));
    QTest::keyClick(list, Qt::Key_Return);
    enterList("txtLo", "cmbLo");
    m_w->list("cmbLo")->lineEdit()->selectAll();
    QTest::keyClicks(m_w->list("cmbLo"), QStringLiteral("250"));
    // Ends the second edit by leaving the list, where the first ended with Enter; neither way may
    // choose a row.
    m_w->field("txtIx")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(m_w->list("cmbLo")->currentIndex(), -1);
    QCOMPARE(m_w->text("txtEsr"), QStringLiteral("400"));
    QCOMPARE(m_w->text("txtLo"), QStringLiteral("250"));
    // These two fields were not touched. They would hold a preset's text if the row rule had run.
    QCOMPARE(m_w->text("txtIo"), QStringLiteral("995"));
    QCOMPARE(m_w->text("txtV_c"), QStringLiteral("400"));
    // Return in an editable combo box can also add the typed text as a new item; the 21 presets
    // must stay as they are.
    QCOMPARE(list->count(), 21);
}

void Form1PickListsTest::pickThroughDropDown() {
    enterList("txt_C", "cmbC");
    QComboBox* list = m_w->list("cmbC");
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    // Only marks the row in the open drop-down. The Return that follows makes the choice, as for a
    // user.
    view->setCurrentIndex(list->model()->index(8, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Waits, since the choice may arrive only after further events have been handled.
    QTRY_COMPARE(list->currentIndex(), 8);
    QCOMPARE(m_w->text("txt_C"), QStringLiteral("470"));
    QVERIFY(list->isHidden());
    // The row rule: every other list has a row 8, "50" in the shared presets.
    QCOMPARE(m_w->text("txtV_c"), QStringLiteral("50"));
    QCOMPARE(m_w->text("txtSup"), QStringLiteral("50"));
    // All eight fields change here, but txtSize and txtSup do so without a pass, which leaves six.
    QCOMPARE(m_w->takePasses(), 6);
}

// The supplier list differs from cmbC, which closes on a pick: here the list stays visible with
// the focus after a row is chosen, and closes only when the focus leaves it.
void Form1PickListsTest::pickInSupplierKeepsItOpen() {
    enterList("txtSup", "cmbSup");
    QComboBox* list = m_w->list("cmbSup");
    QTest::keyClick(list, Qt::Key_Down); // from no row to row 0, "2.5"
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(m_w->text("txtSup"), QStringLiteral("2.5"));
    QVERIFY(list->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    m_w->field("txtIx")->setFocus(Qt::MouseFocusReason);
    QVERIFY(list->isHidden());
    QCOMPARE(m_w->text("txtSup"), QStringLiteral("2.5"));
}

// Tab goes from field to field and passes over the lists lying on top of them. Leaving a field
// does not close its list, so all three are open at the end, the last one because its field has
// just received the focus.
void Form1PickListsTest::tabbingLeavesListsOpen() {
    m_w->field("txtSup")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_w->field("txtSup"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_w->field("txtSize"));
    QTest::keyClick(m_w->field("txtSize"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_w->field("txtLo"));
    for (const char* name : {"cmbSup", "cmbSize", "cmbLo"}) {
        QVERIFY2(m_w->list(name)->isVisible(), name);
    }
    QCOMPARE(m_w->takePasses(), 0);
}

void Form1PickListsTest::rowRuleOverPresets_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<Texts>("texts");
    // One pass for each field whose text changes, apart from txtSize and txtSup, which run none.
    // For row 17, txt_C stays at 10000 and txtV_c already holds 400, so only txtEsr, txtIo, txtTo
    // and txtLo count: four.
    QTest::addColumn<int>("passes");
    // cmbC has only 11 rows; the other seven share the 21 presets.
    QTest::newRow("cmbV_c row 17, 400; txtV_c holds 400 already")
        << "cmbV_c" << 17
        << Texts{{"txt_C", "10000"}, {"txtV_c", "400"}, {"txtEsr", "400"},  {"txtIo", "400"},
                 {"txtTo", "400"},   {"txtLo", "400"},  {"txtSize", "400"}, {"txtSup", "400"}}
        << 4;
    QTest::newRow("cmbC row 8, 470; the others 50")
        << "cmbC" << 8
        << Texts{{"txt_C", "470"}, {"txtV_c", "50"}, {"txtEsr", "50"},  {"txtIo", "50"},
                 {"txtTo", "50"},  {"txtLo", "50"},  {"txtSize", "50"}, {"txtSup", "50"}}
        << 6;
    // The rows of cmbC end at 10, so it has nothing to move to: txt_C keeps 10000, and the other
    // five counting fields give five passes.
    QTest::newRow("cmbSize row 20, beyond cmbC")
        << "cmbSize" << 20
        << Texts{{"txt_C", "10000"}, {"txtV_c", "500"}, {"txtEsr", "500"},  {"txtIo", "500"},
                 {"txtTo", "500"},   {"txtLo", "500"},  {"txtSize", "500"}, {"txtSup", "500"}}
        << 5;
    // The presets hold 250 twice. Lists that followed the text instead of the row number could
    // stop at the first one, which the check of currentIndex() would show.
    QTest::newRow("cmbEsr row 16, the second 250")
        << "cmbEsr" << 16
        << Texts{{"txt_C", "10000"}, {"txtV_c", "250"}, {"txtEsr", "250"},  {"txtIo", "250"},
                 {"txtTo", "250"},   {"txtLo", "250"},  {"txtSize", "250"}, {"txtSup", "250"}}
        << 5;
}

void Form1PickListsTest::rowRuleOverPresets() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(Texts, texts);
    QFETCH(int, passes);
    m_w->field("txtSup")->setFocus(Qt::TabFocusReason); // cmbSup open: a move keeps it open
    m_w->field("txtEsr")->setFocus(Qt::TabFocusReason); // cmbEsr open: a move closes it
    m_w->takePasses();

    // Set from code, without opening or entering the list: the row rule hangs on the change of
    // row, not on how it was made.
    m_w->window().findChild<QComboBox*>(list)->setCurrentIndex(row);
    QCOMPARE(m_w->cellTexts(), texts);
    QCOMPARE(m_w->takePasses(), passes);
    for (const char* name : {"cmbV_c", "cmbEsr", "cmbIo", "cmbTo", "cmbLo", "cmbSize", "cmbSup"}) {
        QCOMPARE(m_w->list(name)->currentIndex(), row);
    }
    // Rows 0 to 10 exist in cmbC, so row 8 moves it too; for rows 16, 17 and 20 it stays without a
    // choice.
    QCOMPARE(m_w->list("cmbC")->currentIndex(), row < 11 ? row : -1);
    QVERIFY(m_w->list("cmbEsr")->isHidden());
    QVERIFY(m_w->list("cmbSup")->isVisible());
    // These two lists take no part in the row rule, whichever list was moved.
    QCOMPARE(m_w->list("cmbType")->currentIndex(), -1);
    QCOMPARE(m_w->list("cmbID")->currentIndex(), -1);
}

void Form1PickListsTest::movingToShownRowRaisesNothing() {
    // The row rule moves the other lists along, so cmbEsr stands at row 3 from here on.
    m_w->list("cmbV_c")->setCurrentIndex(3);
    m_w->takePasses();
    // Makes the field differ from the text of row 3, so that a repeated copy of the row would be
    // visible.
    m_w->field("txtEsr")->setText(QStringLiteral("1"));
    m_w->takePasses();
    m_w->field("txtEsr")->setFocus(Qt::TabFocusReason);
    // The list is at row 3 already, and a combo box reports only a change of its index. So nothing
    // is copied over the "1", no pass runs, and the list is not closed as it would be by a real
    // move.
    m_w->list("cmbEsr")->setCurrentIndex(3);
    QCOMPARE(m_w->takePasses(), 0);
    QCOMPARE(m_w->text("txtEsr"), QStringLiteral("1"));
    QVERIFY(m_w->list("cmbEsr")->isVisible());
}

CAPCALC_WINDOW_TEST_MAIN(Form1PickListsTest)
#include "form1_picklists_test.moc"
