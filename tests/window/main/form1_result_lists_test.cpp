// The result lists in the window: filling raises nothing, the first row and any later choice
// bring all ten lists and the eight cell fields to one part, and the web panel follows the
// model list; typing a model sends one page request per keystroke.

#include "window_test_support.h"

#include "webpanel/web_panel.h"
#include "window/main/result_lists.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>

using namespace cap;
using namespace cap::test;

namespace {

// Upper limit for each wait on the test site; a wait that runs out returns false and fails the
// test instead of hanging it.
constexpr int kRequestTimeoutMs = 20000;

// Texts that the number fields show unchanged, so that a field's text tells the part.
CatalogueRecord Part(const QString& n) {
    // Every text contains n, so two parts differ in all ten fields and a single field left over
    // from another part shows up in a comparison.
    CatalogueRecord r;
    r.cap = QStringLiteral("1") + n;                                 // 10, 11, ...
    // The digit after n keeps the text from ending in a zero: n = 0 gives 2.05, and n = 10 gives
    // 2.105.
    r.RatedVoltage = QStringLiteral("2.") + n + QStringLiteral("5"); // 2.05, 2.15, ...
    r.TYPE = QStringLiteral("TYPE-") + n;
    r.size = QStringLiteral("8x2") + n;
    r.Supplier = QStringLiteral("厂家") + n;
    r.io = QStringLiteral("3") + n;
    r.to = QStringLiteral("8") + n;
    r.esr = QStringLiteral("0.0") + n + QStringLiteral("1"); // 0.001, 0.011, ...
    r.capid = QStringLiteral("10") + n;
    r.lo = QStringLiteral("100") + n;
    return r;
}

// Row i holds Part(i), so a row number foretells every text: row 7 has the id 107, the model
// TYPE-7 and the capacitance 17.
QList<CatalogueRecord> Parts(int count) {
    QList<CatalogueRecord> parts;
    for (int i = 0; i < count; ++i) {
        parts.append(Part(QString::number(i)));
    }
    return parts;
}

// The keys are the object names of the cell fields, and the whole result is compared with
// cellTexts(). Model and id have no entry here; the tests check them through their lists and the
// page request.
Texts FieldsOf(const CatalogueRecord& r) {
    return {{"txt_C", r.cap},    {"txtV_c", r.RatedVoltage},
            {"txtEsr", r.esr},   {"txtIo", r.io},
            {"txtTo", r.to},     {"txtLo", r.lo},
            {"txtSize", r.size}, {"txtSup", r.Supplier}};
}

// Both values go into the line as given, so a caller must pass the type already percent-encoded.
// An empty id gives "id=&type=...", the request for a typed model.
QString PartPage(const QString& id, const QString& type) {
    return RequestLine(QStringLiteral("/cap/viewcap.asp?id=") + id + QStringLiteral("&type=") +
                       type);
}

} // namespace

class ResultListsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void clearEmptiesAndRaisesNothing();
    void fillRaisesNothing();
    void firstRowChoosesOnePart();
    void choosingRowInAnyList_data();
    void choosingRowInAnyList();
    void emptyMarkerInFields();
    void afterLookupThatFoundNothing();
    void typingModelSendsRequestPerKeystroke();
    void modelTextIsEncoded();
    void partTextsShowTheirStart_data();
    void partTextsShowTheirStart();
    void typingALongTextFollowsTheCursor();
    void pickFromTheOpenListShowsTheStartInTheField();

private:
    // Waits for the start page, so that later requests can be counted from zero.
    bool drainStartPage();
    // Waits for the expected requests, then sends the start page and waits for it too: a
    // request sent after the expected ones would arrive before it.
    bool requestsSettled(int expected);

    // Made anew in init() and dropped in cleanup(), so no list rows, field texts or logged
    // requests pass from one test to the next.
    std::unique_ptr<StartedWindow> m_w;
};

// The start page and the passes of the start-up are used up here, in that order after showing, so
// that each test counts its own requests and passes from zero.
void ResultListsTest::init() {
    m_w = std::make_unique<StartedWindow>();
    QVERIFY(m_w->showActive());
    QVERIFY(drainStartPage());
    m_w->takePasses();
}

void ResultListsTest::partTextsShowTheirStart_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("longText");
    QTest::newRow("long_size") << "txtSize"
                               << "cmbSize" << true;
    QTest::newRow("long_supplier") << "txtSup"
                                   << "cmbSup" << true;
    QTest::newRow("short_size") << "txtSize"
                                << "cmbSize" << false;
    QTest::newRow("short_supplier") << "txtSup"
                                    << "cmbSup" << false;
}

// A catalogue can hold a whole sentence as a part's size or supplier.
void ResultListsTest::partTextsShowTheirStart() {
    QFETCH(QString, field);
    QFETCH(QString, list);
    QFETCH(bool, longText);
    // Size and supplier get the same text below, so one test body serves the rows for either
    // field.
    CatalogueRecord part = Part(QStringLiteral("7"));
    const QString text = longText ? QStringLiteral("直径 22 mm，高 45 mm，引脚间距 10 mm，"
                                                   "带防爆阀与套管，适用于车载与工业备电")
                                  : QStringLiteral("22x45");
    part.size = text;
    part.Supplier = text;
    m_w->window().resultLists().clear();
    m_w->window().resultLists().fill({part});
    m_w->window().resultLists().chooseFirstRow();
    const QLineEdit* edit = m_w->field(field.toLatin1().constData());
    QCOMPARE(edit->text(), text);
    // A line edit scrolls to keep its cursor in view, so position 0 means that the beginning of a
    // long text is what the user sees. Setting a text leaves the cursor at its end, so the window
    // has to move it back.
    QCOMPARE(edit->cursorPosition(), 0);
    // The tooltip gives the full text where the field cuts it off; 22x45 fits and must leave the
    // tooltip empty.
    QCOMPARE(edit->toolTip(), longText ? text : QString());
    // Its pick-list, opened over the field, shows the start too.
    const QLineEdit* listEdit = m_w->list(list.toLatin1().constData())->lineEdit();
    QCOMPARE(listEdit->text(), text);
    QCOMPARE(listEdit->cursorPosition(), 0);
    QCOMPARE(listEdit->toolTip(), longText ? text : QString());
}

// Typing is the user's: the cursor stays after what was typed, in the field and in the
// pick-list that shows it.
void ResultListsTest::typingALongTextFollowsTheCursor() {
    const QString text = QStringLiteral("A long supplier name, typed by hand into the field");
    QLineEdit* edit = m_w->field("txtSup");
    TypeInto(edit, text);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), text.size());
    // The keys went to the field, yet the list over it must take over the cursor place as well as
    // the text.
    QCOMPARE(m_w->list("cmbSup")->lineEdit()->cursorPosition(), text.size());
    QCOMPARE(edit->toolTip(), text);
}

// cmbSup stays open after a pick, with the keyboard: the field it covers shows the start.
void ResultListsTest::pickFromTheOpenListShowsTheStartInTheField() {
    CatalogueRecord part = Part(QStringLiteral("3"));
    part.Supplier = QStringLiteral("A supplier whose name is a whole sentence, far too long");
    ResultLists& lists = m_w->window().resultLists();
    lists.clear();
    lists.fill({Part(QStringLiteral("2")), part});
    QComboBox* list = m_w->list("cmbSup");
    // Reaching the field with Tab opens its list; the check below makes sure of that before the
    // pick.
    m_w->field("txtSup")->setFocus(Qt::TabFocusReason);
    QVERIFY(list->isVisible());
    list->setFocus(Qt::MouseFocusReason);
    // Row 1 is the part with the long name. The focus is in the list at this moment, so the field
    // is filled while it does not have the focus itself.
    list->setCurrentIndex(1);
    QVERIFY(list->hasFocus());
    const QLineEdit* field = m_w->field("txtSup");
    QCOMPARE(field->text(), part.Supplier);
    QCOMPARE(field->cursorPosition(), 0);
}

// The wait must come before the clearing: a start page that arrived afterwards would count as the
// test's first request. The log is cleared even when the wait fails, and the result tells init().
bool ResultListsTest::drainStartPage() {
    const bool in = m_w->site().waitForRequests(1, kRequestTimeoutMs);
    m_w->site().clearRequestLines();
    return in;
}

// With expected = 1 it waits for one request, asks for the start page and waits for two. The log
// then ends with the start page line, so callers add that line to what they expect; a surplus
// request shows in their comparison of the whole log.
bool ResultListsTest::requestsSettled(int expected) {
    if (!m_w->site().waitForRequests(expected, kRequestTimeoutMs)) {
        return false;
    }
    WebPanelOf(m_w->window())->showStartPage();
    return m_w->site().waitForRequests(expected + 1, kRequestTimeoutMs);
}

void ResultListsTest::clearEmptiesAndRaisesNothing() {
    m_w->field("txtLo")->setFocus(Qt::TabFocusReason); // cmbLo open
    m_w->window().resultLists().clear();
    for (const QComboBox* list : ResultListsOf(m_w->window())) {
        QCOMPARE(list->count(), 0);
        // An editable combo box can show text with no row chosen, so the index and the text are
        // checked separately.
        QCOMPARE(list->currentIndex(), -1);
        // The shown list reads its field again; the others are empty.
        QCOMPARE(list->currentText(),
                 list->objectName() == "cmbLo" ? QStringLiteral("3000") : QString());
    }
    QVERIFY(m_w->list("cmbLo")->isVisible());
    QCOMPARE(m_w->text("txtLo"), QStringLiteral("3000"));
    QCOMPARE(m_w->takePasses(), 0);
}

void ResultListsTest::fillRaisesNothing() {
    ResultLists& lists = m_w->window().resultLists();
    // Taken before clear(), so the comparison below covers both calls.
    const Texts before = m_w->cellTexts();
    // Eight of the lists start with preset rows; clear() takes them out, and each fill in these
    // tests follows one.
    lists.clear();
    lists.fill(Parts(3));
    for (const QComboBox* list : lists.lists()) {
        QCOMPARE(list->count(), 3);
        // A QComboBox that receives rows while empty picks row 0 by itself. The -1 shows that
        // fill() leaves no such choice behind, which would otherwise look like a chosen part.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
    }
    QCOMPARE(m_w->list("cmbSup")->itemText(2), QStringLiteral("厂家2"));
    QCOMPARE(m_w->list("cmbID")->itemText(1), QStringLiteral("101"));
    QCOMPARE(m_w->cellTexts(), before);
    QCOMPARE(m_w->takePasses(), 0);
    QVERIFY(requestsSettled(0));
    QCOMPARE(m_w->site().requestLines(),
             QStringList({RequestLine("/html/softtongji.asp?type=cjcap")}));
}

void ResultListsTest::firstRowChoosesOnePart() {
    // Two lists are opened in turn so that the choice meets both cases: afterwards cmbEsr must be
    // hidden, while cmbSup must still be open.
    m_w->field("txtSup")->setFocus(Qt::TabFocusReason);
    m_w->field("txtEsr")->setFocus(Qt::TabFocusReason);
    ResultLists& lists = m_w->window().resultLists();
    lists.clear();
    lists.fill(Parts(20));
    lists.chooseFirstRow();

    for (const QComboBox* list : lists.lists()) {
        QCOMPARE(list->currentIndex(), 0);
    }
    QCOMPARE(m_w->cellTexts(), FieldsOf(Part("0")));
    QVERIFY(m_w->list("cmbEsr")->isHidden());
    QVERIFY(m_w->list("cmbSup")->isVisible());
    // Capacitance, voltage, ESR, ripple, temperature, base life: one pass each.
    QCOMPARE(m_w->takePasses(), 6);
    // Ten lists move to row 0, but one part page is requested, not one per list.
    QVERIFY(requestsSettled(1));
    QCOMPARE(
        m_w->site().requestLines(),
        QStringList({PartPage("100", "TYPE-0"), RequestLine("/html/softtongji.asp?type=cjcap")}));
}

void ResultListsTest::choosingRowInAnyList_data() {
    QTest::addColumn<QString>("list");
    // A sample of both kinds: cmbID and cmbType have no cell field under them, the other three do.
    for (const char* name : {"cmbID", "cmbEsr", "cmbType", "cmbC", "cmbTo"}) {
        QTest::newRow(name) << name;
    }
}

void ResultListsTest::choosingRowInAnyList() {
    QFETCH(QString, list);
    ResultLists& lists = m_w->window().resultLists();
    lists.clear();
    lists.fill(Parts(20));
    lists.chooseFirstRow();
    // The page for row 0 must have arrived before the log is cleared, or it could be counted with
    // the requests for row 7.
    QVERIFY(requestsSettled(1));
    m_w->site().clearRequestLines();
    m_w->takePasses();

    m_w->window().findChild<QComboBox*>(list)->setCurrentIndex(7);
    for (const QComboBox* l : lists.lists()) {
        QCOMPARE(l->currentIndex(), 7);
    }
    QCOMPARE(m_w->cellTexts(), FieldsOf(Part("7")));
    // Still six passes, as for the first row: the nine lists brought along must not each start the
    // choice again.
    QCOMPARE(m_w->takePasses(), 6);
    QCOMPARE(m_w->list("cmbType")->currentText(), QStringLiteral("TYPE-7"));
    QVERIFY(requestsSettled(1));
    QCOMPARE(
        m_w->site().requestLines(),
        QStringList({PartPage("107", "TYPE-7"), RequestLine("/html/softtongji.asp?type=cjcap")}));
}

void ResultListsTest::emptyMarkerInFields() {
    // Two number fields and two text fields are blanked, because the marker ends up differently:
    // as 0 in the number fields and as N in the text fields.
    CatalogueRecord blank = Part("0");
    blank.cap = EmptyMarker;
    blank.lo = EmptyMarker;
    blank.Supplier = EmptyMarker;
    blank.size = EmptyMarker;
    ResultLists& lists = m_w->window().resultLists();
    lists.clear();
    lists.fill({blank});
    lists.chooseFirstRow();
    QCOMPARE(m_w->text("txt_C"), QStringLiteral("0"));
    QCOMPARE(m_w->text("txtLo"), QStringLiteral("0"));
    QCOMPARE(m_w->text("txtSup"), QStringLiteral("N"));
    QCOMPARE(m_w->text("txtSize"), QStringLiteral("N"));
}

void ResultListsTest::afterLookupThatFoundNothing() {
    m_w->field("txtEsr")->setFocus(Qt::TabFocusReason);
    m_w->field("txtSize")->setFocus(Qt::TabFocusReason);
    // No fill() follows, which is the state after a lookup without results: both lists are open
    // and have no rows.
    m_w->window().resultLists().clear();
    QCOMPARE(m_w->list("cmbEsr")->currentText(), QStringLiteral("0.02"));
    QCOMPARE(m_w->list("cmbSize")->currentText(), QStringLiteral("0"));
    QTest::mouseClick(m_w->list("cmbEsr")->lineEdit(), Qt::LeftButton);
    QTest::mouseClick(m_w->list("cmbSize")->lineEdit(), Qt::LeftButton);
    // txtIx has no list of its own, so the focus leaves both lists for good. Leaving an empty list
    // must hide it and must not write an empty text over its field.
    m_w->field("txtIx")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(m_w->text("txtEsr"), QStringLiteral("0.02"));
    QCOMPARE(m_w->text("txtSize"), QStringLiteral("0"));
    QVERIFY(m_w->list("cmbEsr")->isHidden());
    QVERIFY(m_w->list("cmbSize")->isHidden());
}

void ResultListsTest::typingModelSendsRequestPerKeystroke() {
    QComboBox* model = m_w->list("cmbType");
    QTest::mouseClick(model->lineEdit(), Qt::LeftButton);
    QStringList expected;
    QString typed;
    for (const QChar c : QStringLiteral("HVCAP")) {
        typed += c;
        QTest::keyClicks(model, QString(c));
        // The id stays empty because no row is chosen. The expected pages grow with the text: H,
        // HV, HVC, HVCA, HVCAP.
        expected.append(PartPage(QString(), typed));
        // Waiting for each page before the next key keeps the requests apart and their order
        // fixed.
        QVERIFY(m_w->site().waitForRequests(static_cast<int>(expected.size()), kRequestTimeoutMs));
    }
    QVERIFY(requestsSettled(static_cast<int>(expected.size())));
    expected.append(RequestLine("/html/softtongji.asp?type=cjcap"));
    QCOMPARE(m_w->site().requestLines(), expected);
    QCOMPARE(m_w->takePasses(), 0);
    // Typing is not a choice: no row is picked, and the check above shows that no pass runs.
    QCOMPARE(model->currentIndex(), -1);
}

void ResultListsTest::modelTextIsEncoded() {
    QComboBox* model = m_w->list("cmbType");
    QTest::mouseClick(model->lineEdit(), Qt::LeftButton);
    // Setting the text is not typing and must request no page: the first line logged has to carry
    // the committed character too.
    model->lineEdit()->setText(QStringLiteral("A&B #1"));
    // Chinese text arrives through the input method, as a committed string.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("电"));
    QApplication::sendEvent(model, &commit);
    QCOMPARE(model->currentText(), QStringLiteral("A&B #1电"));
    QVERIFY(m_w->site().waitForRequests(1, kRequestTimeoutMs));
    // & becomes %26, the space %20, # %23 and 电 its three UTF-8 bytes. Unencoded, the & would
    // begin a new parameter and the # would cut off the rest of the address.
    QCOMPARE(m_w->site().requestLines().constFirst(),
             PartPage(QString(), QStringLiteral("A%26B%20%231%E7%94%B5")));
}

CAPCALC_WINDOW_TEST_MAIN(ResultListsTest)
#include "form1_result_lists_test.moc"
