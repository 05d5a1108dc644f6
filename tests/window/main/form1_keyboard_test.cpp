// The window without a mouse and with a screen reader: the Tab walk over the shown controls,
// the keys that reach an overlay list and pick from it, and what assistive technology reads
// for each field.

#include "window/main/form1_controls.h"
#include "window/main/overlay_list.h"
#include "window_test_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <stdexcept>

using namespace cap;
using namespace cap::test;

namespace {

// The design's focus order over all the window's focusable controls, shown or hidden.
const QStringList kFocusOrder = {
    "opC_0",     "opC_1",   "opC_2",    "opC_3",   "txtMc",  "txtMv",  "Option1_1",
    "Option1_0", "cmbID",   "Command2", "txtYear", "txtLx",  "txtFdv", "txtFdi",
    "txtfdt",    "txtMEsr", "txtParQ",  "txtSerQ", "cmbSup", "cmbLo",  "cmbTo",
    "cmbSize",   "cmbIo",   "cmbEsr",   "cmbType", "cmbV_c", "cmbC",   "txtSup",
    "txtSize",   "txtLo",   "txtTx",    "txtTo",   "txtIx",  "txtIo",  "txtEsr",
    "txt_C",     "txtV_c",  "Command1", "txtCt",   "txtI_c", "Web1"};

// Focusable controls that are hidden in single-cell mode; the tab walk expects them in module mode
// alone.
const QStringList kModuleControls = {"txtMc", "txtMv", "txtMEsr", "txtParQ", "txtSerQ"};
// Combo boxes that stay hidden until their field opens them. cmbType and cmbID are left out
// because a started window already shows them, so they belong to the plain walk.
const QStringList kOverlayLists = {"cmbC",  "cmbV_c", "cmbEsr",  "cmbIo",
                                   "cmbTo", "cmbLo",  "cmbSize", "cmbSup"};

// Keeps the order of the remaining names, which the walk depends on. The list is taken by value,
// so the constants passed in stay whole, and a name that does not occur is ignored.
QStringList Without(QStringList names, const QStringList& removed) {
    for (const QString& name : removed) {
        names.removeAll(name);
    }
    return names;
}

// A control without an interface yields a marker text, so the caller's comparison fails with a
// readable message instead of a null pointer being used.
QString AccessibleText(QObject* control, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(which) : QStringLiteral("<no accessible interface>");
}

} // namespace

// Sends keys to whichever widget holds the focus and then reads back focus, field texts, list rows
// and pass counts. Each test function and data row gets its own window from init(), because an
// opened list, a chosen row or a moved focus would change what the next one meets. The *_data()
// functions hold the expectations, and the function of the same name without the suffix runs once
// per row.
class Form1KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void tabWalk_data();
    void tabWalk();
    void keysInListReachedByTab_data();
    void keysInListReachedByTab();
    void dropDownFromField_data();
    void dropDownFromField();
    void escapeLeavesFocusInListForEnter();
    void dropDownReopensListClosedByRowMove();
    void fieldNames_data();
    void fieldNames();
    void listNames_data();
    void listNames();
    void webPanelName();
    void unitDescriptionFollowsUnitChoice();
    void focusOrderWithGapRefused();

private:
    // Finds any kind of widget by its object name. An unknown name gives nullptr, and the tests
    // use the result directly, so names in the data rows must match the form.
    QWidget* control(const QString& name) const { return m_w->window().findChild<QWidget*>(name); }
    // The focused control's name; the web panel's view takes the focus through a child.
    QString focusName() const;
    // Runs the choose handling of a list: the pair's rowChosen.
    std::unique_ptr<QSignalSpy> spyChosen(const QComboBox* list) const;
    // Tab from txtfdt to the first shown list after it in the focus order.
    void tabIntoList(QComboBox* list);

    std::unique_ptr<StartedWindow> m_w;
};

void Form1KeyboardTest::init() {
    m_w = std::make_unique<StartedWindow>();
    // The window has to be active: without an active window QApplication::focusWidget() is null
    // and the key tests have no target.
    QVERIFY(m_w->showActive());
    m_w->takePasses();
}

QString Form1KeyboardTest::focusName() const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* web = control(QStringLiteral("Web1"));
    // isAncestorOf() is false for the widget itself, so the panel holding the focus directly needs
    // its own comparison.
    if (focus && web && (focus == web || web->isAncestorOf(focus))) {
        return QStringLiteral("Web1");
    }
    // The marker keeps a lost focus apart from a focused widget without an object name, which
    // would give an empty text.
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

// Searches the field and list pairs for the one that owns this list. The spy counts from its
// creation, so it must exist before the keys are sent. No match gives nullptr, which callers check
// first.
std::unique_ptr<QSignalSpy> Form1KeyboardTest::spyChosen(const QComboBox* list) const {
    for (OverlayList* pair : m_w->window().findChildren<OverlayList*>()) {
        if (pair->list() == list) {
            return std::make_unique<QSignalSpy>(pair, &OverlayList::rowChosen);
        }
    }
    return nullptr;
}

// The lists come before their fields in the focus order, so Tab from the field itself would lead
// away from its list. txtfdt lies ahead of the overlay lists, and the hidden module fields between
// them are skipped. The list must already be open; three tabs are the limit, so a list that is not
// reached fails the comparison instead of looping.
void Form1KeyboardTest::tabIntoList(QComboBox* list) {
    m_w->field("txtfdt")->setFocus(Qt::TabFocusReason);
    for (int tabs = 0; tabs < 3 && QApplication::focusWidget() != list; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), list);
}

void Form1KeyboardTest::tabWalk_data() {
    QTest::addColumn<bool>("moduleMode");
    QTest::addColumn<QStringList>("openedBy"); // fields focused before the walk
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("expected");
    // 41 controls less 5 module controls and 8 lists leave 28 stops. Fields entered on the way do
    // open their lists, but those lie earlier in the order, so a forward walk does not meet them.
    const QStringList asStarted = Without(kFocusOrder, kModuleControls + kOverlayLists);
    QTest::newRow("as started: module frames and lists hidden")
        << false << QStringList() << false << asStarted;
    QTest::newRow("module mode: F6 and F3 in the walk")
        << true << QStringList() << false << Without(kFocusOrder, kOverlayLists);
    // Two lists are opened beforehand and stay open after the focus leaves their fields, so they
    // count as stops: 41 less 5 module controls and the 6 lists still closed makes 30.
    QTest::newRow("lists opened by their fields are in the walk")
        << false << QStringList({"txtEsr", "txt_C"}) << false
        << Without(kFocusOrder,
                   kModuleControls + Without(kOverlayLists, QStringList({"cmbEsr", "cmbC"})));
    // Backwards the walk meets the cell fields before the lists, which they have opened.
    QStringList back = Without(kFocusOrder, kModuleControls + QStringList({"Web1"}));
    // Reversing puts txtI_c first, since Web1 was taken out, and opC_0 last; tabWalk() takes its
    // start and its end from these two places.
    std::reverse(back.begin(), back.end());
    QTest::newRow("Shift+Tab from txtI_c back to opC_0, through the lists opened on the way")
        << false << QStringList() << true << back;
}

void Form1KeyboardTest::tabWalk() {
    QFETCH(bool, moduleMode);
    QFETCH(QStringList, openedBy);
    QFETCH(bool, backwards);
    QFETCH(QStringList, expected);
    if (moduleMode) {
        m_w->option("Option1_1")->click();
    }
    for (const QString& name : openedBy) {
        // Focusing a field opens its list. This must happen before the walk's first control takes
        // the focus, or the walk would start in the wrong place.
        control(name)->setFocus(Qt::TabFocusReason);
    }

    control(expected.first())->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // The start is read back rather than assumed, so a control that refused the focus shows up as
    // a wrong first entry.
    QStringList walked = {focusName()};
    // Stops at the expected last control or five steps past the expected length. A skipped control
    // gives a shorter list and an extra one a longer list, and a walk that misses its end still
    // terminates.
    while (walked.size() < expected.size() + 5 && walked.last() != expected.last()) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        walked.append(focusName());
    }
    QCOMPARE(walked, expected);
}

void Form1KeyboardTest::keysInListReachedByTab_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("keys");
    // After each key: the field's text, the list's chosen row, the passes run and the runs of
    // the list's choose handling.
    QTest::addColumn<QStringList>("texts");
    // The four lists run in parallel with keys, one entry per key, and must have the same length
    // as it.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("passes");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<bool>("shownAfter");
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    const int enter = Qt::Key_Return;
    // A row of cmbSup moves cmbC, cmbV_c, cmbEsr, cmbIo, cmbTo and cmbLo along: six passes.
    QTest::newRow("cmbSup: Down, Down, Up choose rows 0, 1, 0 and it stays open")
        << "txtSup"
        << "cmbSup" << QList<int>{down, down, up} << QStringList{"2.5", "2.7", "2.5"}
        << QList<int>{0, 1, 0} << QList<int>{6, 6, 6} << QList<int>{1, 1, 1} << true;
    // Enter puts the same 2.5 back into the field. The text does not change, so no pass runs, and
    // the choose handling is not run a second time.
    QTest::newRow("cmbSup: Enter after Down copies the same text and closes")
        << "txtSup"
        << "cmbSup" << QList<int>{down, enter} << QStringList{"2.5", "2.5"} << QList<int>{0, 0}
        << QList<int>{6, 0} << QList<int>{1, 0} << false;
    // Unlike cmbSup, this list closes after a single move and gives up the focus, so a further key
    // would land in another control. The six passes come from the other lists following to row 0.
    QTest::newRow("cmbEsr: Down chooses row 0 and closes")
        << "txtEsr"
        << "cmbEsr" << QList<int>{down} << QStringList{"2.5"} << QList<int>{0} << QList<int>{6}
        << QList<int>{1} << false;
    // With row -1 there is nothing above to move to: text, row and passes stay as they were and
    // the list remains open.
    QTest::newRow("cmbC: Up with no row chosen chooses nothing")
        << "txt_C"
        << "cmbC" << QList<int>{up} << QStringList{"10000"} << QList<int>{-1} << QList<int>{0}
        << QList<int>{0} << true;
    // Enter closes the list even with no row chosen. The field keeps its 105, which must not be
    // replaced by an empty choice.
    QTest::newRow("cmbTo: Enter without an edit leaves the field and closes")
        << "txtTo"
        << "cmbTo" << QList<int>{enter} << QStringList{"105"} << QList<int>{-1} << QList<int>{0}
        << QList<int>{0} << false;
}

void Form1KeyboardTest::keysInListReachedByTab() {
    QFETCH(QString, field);
    QFETCH(QString, list);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, passes);
    QFETCH(QList<int>, chosen);
    QFETCH(bool, shownAfter);
    auto* box = m_w->window().findChild<QComboBox*>(list);
    const auto chosenSpy = spyChosen(box);
    QVERIFY(chosenSpy);
    control(field)->setFocus(Qt::TabFocusReason); // opens the list
    tabIntoList(box);
    // Drops whatever opening the list and tabbing into it may have run, so the first entry below
    // belongs to the first key.
    m_w->takePasses();

    QStringList textsSeen;
    QList<int> rowsSeen;
    QList<int> passesSeen;
    QList<int> chosenSeen;
    for (const int key : keys) {
        // The target is looked up anew for each key because a key that closes the list moves the
        // focus elsewhere.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        textsSeen.append(m_w->window().findChild<QLineEdit*>(field)->text());
        rowsSeen.append(box->currentIndex());
        passesSeen.append(m_w->takePasses());
        chosenSeen.append(static_cast<int>(chosenSpy->count()));
        // Clearing after each key makes the entries counts per key, not running totals: three
        // moves give 1, 1, 1 and not 1, 2, 3.
        chosenSpy->clear();
    }
    QCOMPARE(textsSeen, texts);
    QCOMPARE(rowsSeen, rows);
    QCOMPARE(passesSeen, passes);
    QCOMPARE(chosenSeen, chosen);
    QCOMPARE(box->isVisible(), shownAfter);
    if (!shownAfter) {
        QVERIFY(QApplication::focusWidget() != box); // the focus moved on
    }
}

void Form1KeyboardTest::dropDownFromField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain int, which Qt's metatype system already knows, and are
    // cast back to their enums when the key is sent.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("row");
    // Six lists move along with a pick, one pass for each field whose text changes. In the F4 row
    // cmbC and txtV_c drop out, which leaves 6 - 2 = 4.
    QTest::addColumn<int>("passes");
    QTest::newRow("Alt+Down in txt_C, 470 picked, the others follow to row 8")
        << "txt_C"
        << "cmbC" << int(Qt::Key_Down) << int(Qt::AltModifier) << "470" << 8 << 6;
    // Row 17 of the shared presets; cmbC has no row 17 and txtV_c holds 400 already.
    QTest::newRow("F4 in txtLo, 400 picked")
        << "txtLo"
        << "cmbLo" << int(Qt::Key_F4) << int(Qt::NoModifier) << "400" << 17 << 4;
}

// Opens the drop-down from the field, walks to the item and picks it. Nothing may change before
// Return: text, passes and choose handling are checked while the drop-down is open, and the
// results after it has closed.
void Form1KeyboardTest::dropDownFromField() {
    QFETCH(QString, field);
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    QFETCH(int, row);
    QFETCH(int, passes);
    auto* box = m_w->window().findChild<QComboBox*>(list);
    auto* edit = m_w->window().findChild<QLineEdit*>(field);
    const QString before = edit->text();
    const auto chosenSpy = spyChosen(box);
    QVERIFY(chosenSpy);
    edit->setFocus(Qt::TabFocusReason);

    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QAbstractItemView* view = box->view();
    // The drop-down may appear only after further events, so the check polls instead of looking
    // once.
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(edit->text(), before);
    QCOMPARE(m_w->takePasses(), 0);

    // Steps down until the wanted text is current. The limit of 25 ends a search for a missing
    // item, and the row check below then fails.
    for (int step = 0; step < 25 && view->currentIndex().data().toString() != item; ++step) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QCOMPARE(view->currentIndex().row(), row);
    QCOMPARE(chosenSpy->count(), 0); // moving through the drop-down chooses nothing
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box->currentIndex(), row);
    QCOMPARE(edit->text(), item);
    QVERIFY(box->isHidden());
    // One choose for the picked list, although the pick also moved the others. The passes below
    // are theirs together with its own.
    QCOMPARE(chosenSpy->count(), 1);
    QCOMPARE(m_w->takePasses(), passes);
}

// Two stages of closing: Escape shuts the drop-down but leaves the list shown and focused, and
// Enter then closes the list itself. No row was chosen, so the field keeps its text and no pass
// runs.
void Form1KeyboardTest::escapeLeavesFocusInListForEnter() {
    QLineEdit* field = m_w->field("txtTo");
    QComboBox* list = m_w->list("cmbTo");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F4);
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(list->isVisible());
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("105"));

    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_w->text("txtTo"), QStringLiteral("105"));
    QVERIFY(list->isHidden());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(m_w->takePasses(), 0);
}

// A row move closes the list while its field keeps the focus; the key opens it again.
void Form1KeyboardTest::dropDownReopensListClosedByRowMove() {
    QLineEdit* field = m_w->field("txtEsr");
    QComboBox* list = m_w->list("cmbEsr");
    field->setFocus(Qt::TabFocusReason);
    // Choosing a row in cmbV_c moves cmbEsr along to the same row, and that move is what closes
    // it.
    m_w->list("cmbV_c")->setCurrentIndex(3);
    QVERIFY(list->isHidden());
    // The field still has the focus, so no new focus event will come to open the list; the key has
    // to do it alone.
    QCOMPARE(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->isVisible());
    QTRY_VERIFY(list->view()->isVisible());
    // Both positions are relative to the parent widget; the same corner means that the list lies
    // over its field again.
    QCOMPARE(list->geometry().topLeft(), field->geometry().topLeft());
}

// captionedBy names either a label or a group box, and fieldNames() finds out which by looking for
// a label first. Fields without a unit expect an empty description.
void Form1KeyboardTest::fieldNames_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("captionedBy"); // a label beside the field, or a frame
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");
    QTest::newRow("txt_C") << "txt_C"
                           << "Label1_2"
                           << "电容量C"
                           << "uF";
    QTest::newRow("txtV_c") << "txtV_c"
                            << "Label1_1"
                            << "工作电压V"
                            << "V";
    QTest::newRow("txtEsr") << "txtEsr"
                            << "Label1_17"
                            << "ESR"
                            << "Ω";
    QTest::newRow("txtIo") << "txtIo"
                           << "Label1_22"
                           << "纹波电流Io"
                           << "A";
    QTest::newRow("txtIx") << "txtIx"
                           << "Label1_23"
                           << "实际纹波电流"
                           << "A";
    QTest::newRow("txtTo") << "txtTo"
                           << "Label1_24"
                           << "电容最高温度"
                           << "℃";
    QTest::newRow("txtTx") << "txtTx"
                           << "Label1_25"
                           << "环境温度"
                           << "℃";
    QTest::newRow("txtLo") << "txtLo"
                           << "Label1_26"
                           << "基本寿命"
                           << "H";
    QTest::newRow("txtSize") << "txtSize"
                             << "Label1_35"
                             << "尺寸" << QString();
    QTest::newRow("txtSup") << "txtSup"
                            << "Label1_36"
                            << "出品公司" << QString();
    QTest::newRow("txtMc") << "txtMc"
                           << "Label1_8"
                           << "总电容量C"
                           << "uF";
    QTest::newRow("txtMv") << "txtMv"
                           << "Label1_9"
                           << "工作电压V"
                           << "V";
    QTest::newRow("txtI_c") << "txtI_c"
                            << "Label1_3"
                            << "充电电流I"
                            << "A";
    QTest::newRow("txtCt") << "txtCt"
                           << "Label1_0"
                           << "充电时间t"
                           << "S";
    QTest::newRow("txtFdv") << "txtFdv"
                            << "Label1_19"
                            << "最低放电电压I"
                            << "V";
    QTest::newRow("txtFdi") << "txtFdi"
                            << "Label1_14"
                            << "持续放电电流I"
                            << "A";
    QTest::newRow("txtfdt") << "txtfdt"
                            << "Label1_15"
                            << "持续放电时间t"
                            << "S";
    // The two life estimates share their caption; the unit tells them apart.
    QTest::newRow("txtLx") << "txtLx"
                           << "Label1_21"
                           << "使用寿命预估"
                           << "小时";
    QTest::newRow("txtYear") << "txtYear"
                             << "Label1_34"
                             << "使用寿命预估"
                             << "年";
    // These three fields have no label of their own; the title of the group box that directly
    // holds them serves as their name.
    QTest::newRow("txtSerQ, by its frame") << "txtSerQ"
                                           << "Frame4"
                                           << "串联数量" << QString();
    QTest::newRow("txtParQ, by its frame") << "txtParQ"
                                           << "Frame7"
                                           << "并联数量" << QString();
    QTest::newRow("txtMEsr, by its frame") << "txtMEsr"
                                           << "Frame3"
                                           << "ESR"
                                           << "Ω";
}

void Form1KeyboardTest::fieldNames() {
    QFETCH(QString, field);
    QFETCH(QString, captionedBy);
    QFETCH(QString, caption);
    QFETCH(QString, unit);
    auto* edit = m_w->window().findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // A frame's name finds no QLabel, which leads to the other branch. A misspelt label name ends
    // there too and fails on the missing frame.
    if (auto* label = m_w->window().findChild<QLabel*>(captionedBy)) {
        QCOMPARE(label->text(), caption); // a buddy without a mnemonic leaves the caption alone
        QCOMPARE(label->buddy(), edit);
    } else {
        auto* frame = m_w->window().findChild<QGroupBox*>(captionedBy);
        QVERIFY(frame);
        QCOMPARE(frame->title(), caption);
        QCOMPARE(edit->parentWidget(), frame);
    }
    // What the accessibility interface reports is compared with the same caption that is on
    // screen, so a caption changed in one place alone is caught.
    QCOMPARE(AccessibleText(edit, QAccessible::Name), caption);
    QCOMPARE(AccessibleText(edit, QAccessible::Description), unit);
}

// The first eight lists carry the caption and unit of the field they belong to, so a reader hears
// the same name in either control. cmbType and cmbID have captions of their own.
void Form1KeyboardTest::listNames_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("cmbC") << "cmbC"
                          << "电容量C"
                          << "uF";
    QTest::newRow("cmbV_c") << "cmbV_c"
                            << "工作电压V"
                            << "V";
    QTest::newRow("cmbEsr") << "cmbEsr"
                            << "ESR"
                            << "Ω";
    QTest::newRow("cmbIo") << "cmbIo"
                           << "纹波电流Io"
                           << "A";
    QTest::newRow("cmbTo") << "cmbTo"
                           << "电容最高温度"
                           << "℃";
    QTest::newRow("cmbLo") << "cmbLo"
                           << "基本寿命"
                           << "H";
    QTest::newRow("cmbSize") << "cmbSize"
                             << "尺寸" << QString();
    QTest::newRow("cmbSup") << "cmbSup"
                            << "出品公司" << QString();
    QTest::newRow("cmbType, model") << "cmbType"
                                    << "型号" << QString();
    QTest::newRow("cmbID, catalogue id") << "cmbID"
                                         << "编号" << QString();
}

// Qt on Unix names a combo box by its text; a screen reader reads the caption from the edit
// box, the box's focused part. Elsewhere the box's own name is read.
void Form1KeyboardTest::listNames() {
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    auto* box = m_w->window().findChild<QComboBox*>(list);
    QVERIFY(box);
    // The box's own properties are checked apart from the interface below, since which of the two
    // gets read depends on the platform.
    QCOMPARE(box->accessibleName(), name);
    QCOMPARE(box->accessibleDescription(), unit);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    // Both pointers are checked before use, because the lines below read through the focused part.
    // That part must be the edit box, so the lists have to be editable.
    QVERIFY(face && face->focusChild());
    QCOMPARE(face->focusChild()->object(), box->lineEdit());
    QCOMPARE(face->focusChild()->text(QAccessible::Name), name);
    QCOMPARE(face->focusChild()->text(QAccessible::Description), unit);
}

void Form1KeyboardTest::webPanelName() {
    QCOMPARE(AccessibleText(control(QStringLiteral("Web1")), QAccessible::Name),
             QStringLiteral("网页"));
}

// The unit is part of the description, so a change from uF to pF has to reach the cell field, the
// module field and the list's edit box as well as the visible label. The name must not change with
// it.
void Form1KeyboardTest::unitDescriptionFollowsUnitChoice() {
    m_w->option("opC_3")->click();
    QCOMPARE(m_w->label("Label1_6")->text(), QStringLiteral("pF"));
    QCOMPARE(AccessibleText(m_w->field("txt_C"), QAccessible::Description), QStringLiteral("pF"));
    QCOMPARE(AccessibleText(m_w->field("txtMc"), QAccessible::Description), QStringLiteral("pF"));
    QCOMPARE(AccessibleText(m_w->list("cmbC")->lineEdit(), QAccessible::Description),
             QStringLiteral("pF"));
    QCOMPARE(AccessibleText(m_w->field("txt_C"), QAccessible::Name), QStringLiteral("电容量C"));
}

// An order that lost one of its controls would chain the rest around the gap without a word;
// it is refused before any control is chained.
void Form1KeyboardTest::focusOrderWithGapRefused() {
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* third = new QLineEdit(&form);
    // Chains first, third, second, which differs from the order of creation. A call that linked
    // first to second before noticing the gap would change this chain and be seen below.
    QWidget::setTabOrder(first, third);
    QWidget::setTabOrder(third, second);
    // The null entry stands for a control that was not found. It sits in the middle, so a valid
    // entry comes before it and could already have been chained.
    const std::array<QWidget*, 3> order = {first, nullptr, second};
    QVERIFY_THROWS_EXCEPTION(std::logic_error, ChainFocus(order));
    // The exception alone does not show that nothing was touched; the unchanged neighbours do.
    QCOMPARE(first->nextInFocusChain(), third);
    QCOMPARE(third->nextInFocusChain(), second);
}

CAPCALC_WINDOW_TEST_MAIN(Form1KeyboardTest)
#include "form1_keyboard_test.moc"
