// 编辑 → 复制结果 and Ctrl+C in a table, as a user copies: the clipboard then holds the
// report's content, one row a line as caption, value and unit between tabs, with the values
// the window shows; or the table's selected rows in the same form.

#include "holdup_test_support.h"

#include "window/life/form_life.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace cap;
using namespace cap::test;

namespace {

// An empty text splits into one empty string, which is then dropped, so an empty clipboard gives
// an empty list. Only one empty entry at the end goes; an empty line in the middle stays and can
// still fail the checks on each row.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast(); // the last line's end
    }
    return lines;
}

// Sends Ctrl+Shift+C, not the plain Ctrl+C that the table test sends, to a widget in the window
// whose results are wanted.
void PressCopyResults(QWidget* focused) {
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

class CopyResultsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as each test, so a module choice or an open
    // analysis window can't carry over into the next row.
    void init();
    void cleanup() { m_w.reset(); }

    void copiesTheReportsRows_data();
    void copiesTheReportsRows();
    void aTextWithTabsAndLineBreaksKeepsItsRow();
    void tableCopiesItsSelectedRows_data();
    void tableCopiesItsSelectedRows();

private:
    std::unique_ptr<HoldupWindows> m_w;
};

void CopyResultsTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->main().showActive());
}

void CopyResultsTest::copiesTheReportsRows_data() {
    QTest::addColumn<bool>("module");
    QTest::addColumn<bool>("holdup");
    QTest::addColumn<bool>("life");
    QTest::newRow("cell") << false << false << false;
    QTest::newRow("module") << true << false << false;
    QTest::newRow("cell_with_holdup_analysis") << false << true << false;
    QTest::newRow("cell_with_life_analysis") << false << false << true;
}

void CopyResultsTest::copiesTheReportsRows() {
    QFETCH(bool, module);
    QFETCH(bool, holdup);
    QFETCH(bool, life);
    if (module) {
        m_w->click("Option1_1");
    }
    // Stays empty without the hold-up analysis, and the loop over it further down then checks
    // nothing.
    QStringList verdictBox; // as the hold-up analysis's window shows it
    if (holdup) {
        QWidget* form = m_w->open();
        QVERIFY(form != nullptr);
        m_w->typeOwn({{"in_power", "25"}, {"in_time", "5"}});
        const auto* box = form->findChild<QGroupBox*>(QStringLiteral("holdupVerdict"));
        // The title has to show the typed 5 before the box is read, so that the expected lines
        // come from a verdict on these inputs.
        QVERIFY(box && box->title().contains(QLatin1Char('5')));
        // The title stands alone on its line. The two verdicts have no unit but still end in a
        // tab, which keeps them at three fields.
        verdictBox = {box->title(),
                      QStringLiteral("寿命初期\t") +
                          form->findChild<QLabel*>(QStringLiteral("verdict_bol"))->text() + '\t',
                      QStringLiteral("寿命末期\t") +
                          form->findChild<QLabel*>(QStringLiteral("verdict_eol"))->text() + '\t'};
        // The analysis window was opened last, so the main window is made active again before keys
        // are sent to its fields.
        m_w->main().window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->main().window()));
    }
    if (life) {
        QWidget* form = m_w->openLife();
        QVERIFY(form != nullptr);
        TypeInto(form->findChild<QLineEdit*>(QStringLiteral("in_rth")), QStringLiteral("4.5"));
        m_w->main().window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_w->main().window()));
    }
    m_w->typeMain({{"txtI_c", "0.25"}, {"txtSup", "Maker A"}});
    // Emptied first, so that the text read below can only come from this copy.
    QApplication::clipboard()->clear();
    PressCopyResults(m_w->main().field("txtSup"));
    const QStringList lines = Lines(QApplication::clipboard()->text());
    QVERIFY(!lines.isEmpty());

    const StartedWindow& w = m_w->main();
    const QString unit = w.label("Label1_6")->text();
    // Calculated values and their units are read from the window, so the test compares the copy
    // with what is shown and not with fixed results.
    QVERIFY(lines.contains(QStringLiteral("电容量C\t%1\t%2").arg(w.text("txt_C"), unit)));
    QVERIFY(lines.contains(QStringLiteral("充电电流I\t0.25\tA")));
    QVERIFY(lines.contains(QStringLiteral("出品公司\tMaker A\t")));
    QVERIFY(lines.contains(
        QStringLiteral("充电时间t\t%1\tS\t%2").arg(w.text("txtCt"), w.label("lbcdt")->text())));
    QVERIFY(lines.contains(QStringLiteral("使用寿命预估\t%1\t小时").arg(w.text("txtLx"))));
    QVERIFY(lines.contains(QStringLiteral("计算模式\t%1\t").arg(module ? "模组" : "单体")));
    // Comparing with the flag checks both ways: the row must be there for a module and must be
    // missing for a cell.
    QCOMPARE(lines.contains(QStringLiteral("串联数量\t%1\t").arg(w.text("txtSerQ"))), module);
    QCOMPARE(lines.contains(QStringLiteral("备电分析")), holdup);
    QCOMPARE(lines.contains(QStringLiteral("负载功率\t25\tW")), holdup);
    for (const QString& line : verdictBox) {
        QVERIFY2(lines.contains(line), qPrintable(line));
    }
    QCOMPARE(lines.contains(QStringLiteral("寿命分析")), life);
    QCOMPARE(lines.contains(QStringLiteral("单体热阻\t4.5\t°C/W")), life);
    // Each line a title or heading alone, or a row of caption, value, unit (and minutes).
    for (const QString& line : lines) {
        const qsizetype fields = line.count(QLatin1Char('\t')) + 1;
        // Two fields would mean that a row without a unit lost its last tab: "出品公司\tMaker A\t" has
        // two tabs and so counts as three fields.
        QVERIFY2(fields == 1 || fields == 3 || fields == 4, qPrintable(line));
    }
}

void CopyResultsTest::aTextWithTabsAndLineBreaksKeepsItsRow() {
    // The tab and the line break each come out as one space. Left in, they would split this row
    // into extra fields and a second line.
    m_w->main().field("txtSize")->setText(QStringLiteral("22 mm\t×\n45 mm"));
    auto* copy = m_w->main().window().findChild<QAction*>(QStringLiteral("actionCopyResults"));
    QCOMPARE(copy->text(), QStringLiteral("复制结果"));
    copy->trigger();
    QVERIFY(
        Lines(QApplication::clipboard()->text()).contains(QStringLiteral("尺寸\t22 mm × 45 mm\t")));
}

void CopyResultsTest::tableCopiesItsSelectedRows_data() {
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("hiddenColumn"); // -1: none
    QTest::addColumn<QString>("copied");
    QTest::newRow("one_row") << QList<int>{1} << -1 << "储能\t10940\tJ\n";
    // Row 2 is selected before row 0, yet row 0 is expected first: the order of selection must not
    // matter.
    QTest::newRow("rows_in_table_order")
        << QList<int>{2, 0} << -1 << "电容量\t3000\tF\n备电时间\t12.39\ts\n";
    QTest::newRow("hidden_column_left_out") << QList<int>{0} << 1 << "电容量\tF\n";
    // With nothing selected, the text is the bare cell at row 1, column 1, with no line end.
    QTest::newRow("no_selection_copies_the_current_cell") << QList<int>{} << -1 << "10940";
}

void CopyResultsTest::tableCopiesItsSelectedRows() {
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, hiddenColumn);
    QFETCH(QString, copied);
    const QList<QStringList> cells = {
        {"电容量", "3000", "F"}, {"储能", "10940", "J"}, {"备电时间", "12.39", "s"}};
    QTableWidget table(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            table.setItem(row, column, new QTableWidgetItem(cells[row][column]));
        }
    }
    if (hiddenColumn >= 0) {
        table.setColumnHidden(hiddenColumn, true);
    }
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode each selectRow() adds to the selection; with single selection, rows 2 and 0
    // could not be selected together.
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.show();
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.setFocus();
    // NoUpdate moves the current cell without selecting it. Clearing the selection afterwards
    // leaves the current cell in place, which the case with no selected rows relies on.
    table.selectionModel()->setCurrentIndex(table.model()->index(1, 1),
                                            QItemSelectionModel::NoUpdate);
    table.clearSelection();
    for (const int row : selectedRows) {
        table.selectRow(row);
    }
    QApplication::clipboard()->clear();
    QTest::keySequence(&table, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

CAPCALC_WINDOW_TEST_MAIN(CopyResultsTest)
#include "copy_results_test.moc"
