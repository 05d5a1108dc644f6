// The life analysis window driven as a user drives it: opened from the menu, its profile
// table edited with the buttons, the keyboard and typed cells, its results and chart
// following the main window and the hold-up analysis, and the values both windows share.

#include "holdup_test_support.h"
#include "pdf_reader.h"

#include "engine/holdup_life.h"
#include "engine/significant_text.h"
#include "window/life/form_life.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace cap;
using namespace cap::test;

namespace {

QString Significant(double value, const char* unit) {
    return QString::fromStdString(cap::SignificantText(value, 4)) + QLatin1Char(' ') +
           QString::fromUtf8(unit);
}

} // namespace

class LifeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuAndShortcutOpenOneWindow();
    void withoutRowsTakesTheMainWindowCondition();
    void editedTableGivesTheCombinedLife();
    void cellsReadSiPrefixes();
    void totalShareMarkedWhenNotHundred();
    void keyboardAddsAndRemovesRows();
    void followsTheMainWindowAndTheHoldupAnalysis();
    void verdictAndChartFollowTheRequirement_data();
    void verdictAndChartFollowTheRequirement();
    void sharedValuesChangeInBothWindows();
    void serviceLifeAndFlagsInWords();
    void fadeChoiceMovesTheCrossing();
    void lifeBeyondTheRangeOfNumbersInWords();
    void reportAndCopyShowTheWindowsResults();
    void closingStopsFollowing();

private:
    cap::FormLife* openLife();
    QTableWidget* table() const;
    QString out(const char* key) const;
    QLineEdit* lifeInput(const char* name) const;
    void typeIntoCell(int row, int column, const QString& text);
    bool focusTable(int row = -1, int column = 0);
    void addRow();
    // The worked cell rated 3000 h at 85 °C, at 65 °C without ripple.
    void chooseRatedCell();
    QLineSeries* series(const char* name) const;

    std::unique_ptr<HoldupWindows> m_w;
    QPointer<cap::FormLife> m_life;
};

void LifeWindowTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    QVERIFY(openLife() != nullptr);
}

void LifeWindowTest::cleanup() {
    m_w.reset();
}

cap::FormLife* LifeWindowTest::openLife() {
    m_life = m_w->openLife();
    return m_life;
}

QTableWidget* LifeWindowTest::table() const {
    return m_life->findChild<QTableWidget*>(QStringLiteral("profile"));
}

QString LifeWindowTest::out(const char* key) const {
    const auto* label = m_life->findChild<QLabel*>(QStringLiteral("out_") + QLatin1String(key));
    return label ? label->text() : QStringLiteral("<no out_%1>").arg(QLatin1String(key));
}

QLineEdit* LifeWindowTest::lifeInput(const char* name) const {
    return m_life->findChild<QLineEdit*>(QLatin1String(name));
}

// As a user does: the cell made current, F2 opens its editor, the old text replaced, Enter.
void LifeWindowTest::typeIntoCell(int row, int column, const QString& text) {
    QVERIFY(focusTable(row, column));
    QTableWidget* t = table();
    QCOMPARE(t->currentRow(), row);
    QCOMPARE(t->currentColumn(), column);
    QTest::keyClick(t, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && t->isAncestorOf(editor));
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text from the event loop.
    QTRY_COMPARE(t->item(row, column)->text(), text);
}

// Typing into the main window makes it the active one; the table takes the keys again once
// its own window is active (a transient window counts as active with its parent's, so the
// application's active window tells), as after a user's click into it.
bool LifeWindowTest::focusTable(int row, int column) {
    m_life->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_life; })) {
        return false;
    }
    QTableWidget* t = table();
    const QPoint at = row < 0 ? QPoint(4, t->viewport()->height() - 4)
                              : t->visualRect(t->model()->index(row, column)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
    return t->hasFocus();
}

void LifeWindowTest::addRow() {
    QTest::mouseClick(m_life->findChild<QPushButton*>(QStringLiteral("profile_add")),
                      Qt::LeftButton);
}

void LifeWindowTest::chooseRatedCell() {
    ChooseWorkedCell(*m_w);
    m_w->typeMain({{"txtLo", "3000"}, {"txtTo", "85"}, {"txtTx", "65"}, {"txtIx", "0"}});
}

QLineSeries* LifeWindowTest::series(const char* name) const {
    return m_life->findChild<QChartView*>()->chart()->findChild<QLineSeries*>(QLatin1String(name));
}

void LifeWindowTest::menuAndShortcutOpenOneWindow() {
    QVERIFY(m_life->isVisible());
    QVERIFY(m_life->isWindow());
    QVERIFY(!m_life->isModal());
    QCOMPARE(m_life->windowTitle(), QStringLiteral("寿命分析"));
    Form1& main = m_w->main().window();
    auto* action = main.findChild<QAction*>(QStringLiteral("actionLife"));
    QCOMPARE(action->text(), QStringLiteral("寿命分析…"));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    action->trigger();
    QCOMPARE(main.findChildren<cap::FormLife*>().size(), 1);
    QStringList headers;
    for (int column = 0; column < table()->columnCount(); ++column) {
        headers.append(table()->horizontalHeaderItem(column)->text());
    }
    QCOMPARE(headers, QStringList({"占比 %", "环境温度 °C", "单体电压 V", "单体电流有效值 A"}));
}

// Without rows: one of 100 % at txtTx, the start voltage and txtIx; a first row added
// starts from it.
void LifeWindowTest::withoutRowsTakesTheMainWindowCondition() {
    chooseRatedCell();
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(out("rows"), QStringLiteral("1"));
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("65.00 °C"));
    QCOMPARE(out("life_h"), QStringLiteral("12000 h"));
    addRow();
    QCOMPARE(table()->rowCount(), 1);
    QStringList cells;
    for (int column = 0; column < 4; ++column) {
        cells.append(table()->item(0, column)->text());
    }
    QCOMPARE(cells, QStringList({"100", "65", "2.7", "0"}));
    QCOMPARE(out("life_h"), QStringLiteral("12000 h"));
}

// 75 % at 65 °C (12000 h), 25 % at 85 °C (3000 h): 48000/7 h.
void LifeWindowTest::editedTableGivesTheCombinedLife() {
    chooseRatedCell();
    addRow();
    typeIntoCell(0, 0, QStringLiteral("75"));
    addRow();
    QCOMPARE(table()->item(1, 0)->text(), QStringLiteral("25"));
    typeIntoCell(1, 1, QStringLiteral("85"));
    QCOMPARE(out("rows"), QStringLiteral("2"));
    QCOMPARE(out("row2_cell_temp_C"), QStringLiteral("85.00 °C"));
    QCOMPARE(out("row2_life_h"), QStringLiteral("3000 h"));
    QCOMPARE(out("life_h"), Significant(48000.0 / 7, "h"));
    QCOMPARE(out("life_years"), Significant(48000.0 / 7 / 8760, "年"));
    QCOMPARE(out("used_per_year_pct"), Significant(8760 / (48000.0 / 7) * 100, "%"));
    QCOMPARE(out("over_rated_rows"), QStringLiteral("无"));
    typeIntoCell(1, 2, QStringLiteral("2.8"));
    QCOMPARE(out("over_rated_rows"), QStringLiteral("2"));
    QVERIFY(out("row2_life_h").contains(QStringLiteral("高于额定电压")));
}

// "2800m" V is 2.8 V, over the rating as in the table above, and the cell says so.
void LifeWindowTest::cellsReadSiPrefixes() {
    chooseRatedCell();
    addRow();
    typeIntoCell(0, 2, QStringLiteral("2800m"));
    QCOMPARE(out("over_rated_rows"), QStringLiteral("1"));
    QCOMPARE(table()->item(0, 2)->toolTip(), QStringLiteral("按 2.8 计算"));
    typeIntoCell(0, 2, QStringLiteral("2.5"));
    QCOMPARE(out("over_rated_rows"), QStringLiteral("无"));
    QVERIFY(table()->item(0, 2)->toolTip().isEmpty());
}

void LifeWindowTest::totalShareMarkedWhenNotHundred() {
    chooseRatedCell();
    auto* total = m_life->findChild<QLabel*>(QStringLiteral("profile_total"));
    auto* problem = m_life->findChild<QLabel*>(QStringLiteral("lifeProblem"));
    addRow();
    addRow(); // takes the 0 % still missing
    QCOMPARE(total->text(), QStringLiteral("合计 100 %"));
    QVERIFY(!total->property("off").toBool());
    QVERIFY(!problem->isHidden());
    QCOMPARE(problem->text(), QStringLiteral("第 2 行：占比须大于 0"));
    typeIntoCell(0, 0, QStringLiteral("70"));
    typeIntoCell(1, 0, QStringLiteral("20"));
    QCOMPARE(total->text(), QStringLiteral("合计 90 %（应为 100 %）"));
    QVERIFY(total->property("off").toBool());
    QVERIFY(!problem->isHidden());
    QCOMPARE(problem->text(), QStringLiteral("各行占比之和须为 100 %（允许相差 0.01）"));
    QCOMPARE(out("life_h"), QStringLiteral("—"));
    typeIntoCell(1, 0, QStringLiteral("30.005"));
    QVERIFY(!total->property("off").toBool());
    QVERIFY(problem->isHidden());
}

void LifeWindowTest::keyboardAddsAndRemovesRows() {
    chooseRatedCell();
    QTableWidget* t = table();
    QVERIFY(focusTable());
    QTest::keyClick(t, Qt::Key_Insert);
    QTest::keyClick(t, Qt::Key_Insert);
    QCOMPARE(t->rowCount(), 2);
    typeIntoCell(0, 0, QStringLiteral("40"));
    typeIntoCell(1, 0, QStringLiteral("60"));
    QCOMPARE(out("rows"), QStringLiteral("2"));
    QVERIFY(focusTable(1, 0));
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("40"));
    QCOMPARE(out("life_h"), QStringLiteral("—")); // 40 % alone
    // In an open cell editor Delete is the editor's.
    QTest::keyClick(t, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(t->rowCount(), 1);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::mouseClick(m_life->findChild<QPushButton*>(QStringLiteral("profile_remove")),
                      Qt::LeftButton);
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(out("rows"), QStringLiteral("1"));
}

void LifeWindowTest::followsTheMainWindowAndTheHoldupAnalysis() {
    chooseRatedCell();
    m_w->typeMain({{"txtTx", "75"}});
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("75.00 °C"));
    QCOMPARE(out("life_h"), QStringLiteral("6000 h"));
    m_w->typeOwn({{"in_power", "1000"}});
    QCOMPARE(out("holdup_new_s"), m_w->out("holdup_s"));
    QCOMPARE(out("holdup_end_s"), m_w->out("holdup_eol_s"));
    // The start voltage of the hold-up analysis is the main window row's cell voltage.
    m_w->typeOwn({{"in_from", "2.5"}});
    QCOMPARE(out("life_h"), Significant(6000 * 1.69, "h"));
    QCOMPARE(out("holdup_new_s"), m_w->out("holdup_s"));
    m_w->typeOwn({{"in_power", "0"}});
    QCOMPARE(out("holdup_new_s"), QStringLiteral("无法计算备电时间"));
    QCOMPARE(out("life_h"), Significant(6000 * 1.69, "h"));
}

void LifeWindowTest::verdictAndChartFollowTheRequirement_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("requiredPoints");
    QTest::addColumn<int>("crossings");
    // New, the cell holds 1 kW down to 0.9 V for 7.912 s; at its end of life for 4.915 s.
    QTest::newRow("none") << ""
                          << "未给出所需备电时间（在备电分析窗口中填写）" << 0 << 0;
    QTest::newRow("never met") << "8"
                               << "不满足备电要求：新电容组的备电时间已不足" << 2 << 0;
    QTest::newRow("met throughout") << "4.9"
                                    << "整个寿命期内均满足备电要求（1.370 年）" << 2 << 0;
    QTest::newRow("crossing") << "5.5"
                              << "满足备电要求直至第 " << 2 << 1;
}

void LifeWindowTest::verdictAndChartFollowTheRequirement() {
    QFETCH(QString, time);
    QFETCH(QString, verdict);
    QFETCH(int, requiredPoints);
    QFETCH(int, crossings);
    chooseRatedCell();
    m_w->typeOwn({{"in_power", "1000"}, {"in_time", time}});
    const auto* words = m_life->findChild<QLabel*>(QStringLiteral("life_verdict"));
    QVERIFY2(words->text().startsWith(verdict), qPrintable(words->text()));
    QLineSeries* holdup = series("holdup");
    QCOMPARE(holdup->count(), cap::kDefaultLifePoints);
    QCOMPARE(holdup->at(0).x(), 0.0);
    QCOMPARE(Significant(holdup->at(0).y(), "s"), m_w->out("holdup_s"));
    QCOMPARE(Significant(holdup->at(holdup->count() - 1).y(), "s"), m_w->out("holdup_eol_s"));
    QLineSeries* required = series("required");
    QCOMPARE(required->count(), requiredPoints);
    auto* crossing = m_life->findChild<QChartView*>()->chart()->findChild<QScatterSeries*>(
        QStringLiteral("crossing"));
    QCOMPARE(crossing->count(), crossings);
    if (crossings == 0) {
        return;
    }
    QCOMPARE(required->at(0).y(), 5.5);
    const QPointF mark = crossing->at(0);
    QVERIFY(mark.x() > 0 && mark.x() < holdup->at(holdup->count() - 1).x());
    QVERIFY(std::fabs(mark.y() - 5.5) < 1e-6);
    QCOMPARE(words->text(), QStringLiteral("满足备电要求直至第 %1 年")
                                .arg(QString::fromStdString(cap::SignificantText(mark.x(), 4))));
    QCOMPARE(out("requirement_met_through_life"), QStringLiteral("否"));
}

void LifeWindowTest::sharedValuesChangeInBothWindows() {
    chooseRatedCell();
    m_w->typeOwn({{"in_power", "1000"}});
    m_w->typeMain({{"txtIx", "100"}});
    // Typed in the life window: the hold-up analysis shows and uses it.
    TypeInto(lifeInput("in_rth"), QStringLiteral("5"));
    QCOMPARE(m_w->input("in_rth")->text(), QStringLiteral("5"));
    QCOMPARE(m_w->out("self_heating_K"), QStringLiteral("14.50 K"));
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("79.50 °C"));
    // Typed in the hold-up analysis: the life window shows and uses it.
    const QString endBefore = out("holdup_end_s");
    m_w->typeOwn({{"in_cap_loss", "30"}});
    QCOMPARE(lifeInput("in_cap_loss")->text(), QStringLiteral("30"));
    QCOMPARE(out("holdup_end_s"), m_w->out("holdup_eol_s"));
    QVERIFY(out("holdup_end_s") != endBefore);
    TypeInto(lifeInput("in_esr_factor"), QStringLiteral("3"));
    QCOMPARE(m_w->input("in_esr_factor")->text(), QStringLiteral("3"));
    QCOMPARE(out("holdup_end_s"), m_w->out("holdup_eol_s"));
    m_w->typeOwn({{"in_volt_factor", "1"}, {"in_from", "2.5"}});
    QCOMPARE(lifeInput("in_volt_factor")->text(), QStringLiteral("1"));
    QVERIFY(m_w->out("life_heated_h").startsWith(out("life_h")));
}

// A 10-year job on a bank of 1.370 years fails the service life beside a hold-up met
// throughout; the rows beyond their ratings are named in words.
void LifeWindowTest::serviceLifeAndFlagsInWords() {
    chooseRatedCell();
    m_w->typeOwn({{"in_power", "1000"}, {"in_time", "4.9"}});
    const auto* verdict = m_life->findChild<QLabel*>(QStringLiteral("life_verdict"));
    const auto* service = m_life->findChild<QLabel*>(QStringLiteral("life_service_verdict"));
    const auto* flags = m_life->findChild<QLabel*>(QStringLiteral("life_flags"));
    QCOMPARE(service->text(), QStringLiteral("未给出所需使用寿命"));
    TypeInto(lifeInput("in_service_life"), QStringLiteral("10"));
    QCOMPARE(verdict->text(), QStringLiteral("整个寿命期内均满足备电要求（1.370 年）"));
    QCOMPARE(service->text(), QStringLiteral("不满足所需使用寿命：寿命仅 1.370 年，要求 10.00 年"));
    QCOMPARE(out("service_life_met"), QStringLiteral("否"));
    TypeInto(lifeInput("in_service_life"), QStringLiteral("1"));
    QCOMPARE(service->text(), QStringLiteral("满足所需使用寿命：寿命 1.370 年，要求 1.000 年"));
    QVERIFY(flags->isHidden());
    // 130 A heats the end-of-life cell by 31.37 K above 65 °C on an 85 °C part.
    addRow();
    typeIntoCell(0, 2, QStringLiteral("2.8"));
    TypeInto(lifeInput("in_rth"), QStringLiteral("3.2"));
    typeIntoCell(0, 3, QStringLiteral("130"));
    QCOMPARE(out("row1_cell_temp_eol_C"), QStringLiteral("96.37 °C"));
    QVERIFY(!flags->isHidden());
    QCOMPARE(flags->text(), QStringLiteral("第 1 行单体电压高于额定电压，寿命按电压系数缩短\n"
                                           "第 1 行寿命末期单体温度高于额定温度"));
    QCOMPARE(out("over_temperature_rows"), QStringLiteral("1"));
}

// The main window's 400 V cell at 2.5 V lives 1.3^3975 times its rating: a life beyond the
// range of numbers is said so, not refused as no life at all.
void LifeWindowTest::lifeBeyondTheRangeOfNumbersInWords() {
    chooseRatedCell();
    m_w->typeMain({{"txtV_c", "400"}});
    m_w->typeOwn({{"in_power", "1000"}, {"in_from", "2.5"}, {"in_time", "1"}});
    const QString beyond = QStringLiteral("超出数值范围，无法计算");
    QCOMPARE(out("life_h"), beyond);
    QCOMPARE(out("life_years"), beyond);
    QCOMPARE(out("row1_life_h"), beyond);
    QVERIFY(m_life->findChild<QLabel*>(QStringLiteral("lifeProblem"))->isHidden());
    QCOMPARE(m_life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text(),
             QStringLiteral("整个寿命期内均满足备电要求（%1）").arg(beyond));
}

// The √u fade loses capacitance faster early: the requirement's crossing comes sooner.
void LifeWindowTest::fadeChoiceMovesTheCrossing() {
    chooseRatedCell();
    m_w->typeOwn({{"in_power", "1000"}, {"in_time", "5.5"}});
    const double linear = out("requirement_met_until_h").split(QLatin1Char(' '))[0].toDouble();
    auto* fade = m_life->findChild<QComboBox*>(QStringLiteral("in_fade"));
    QCOMPARE(fade->currentText(), QStringLiteral("与已用寿命成正比"));
    fade->setFocus();
    QTest::keyClick(fade, Qt::Key_Down);
    QCOMPARE(fade->currentIndex(), 1);
    const double root = out("requirement_met_until_h").split(QLatin1Char(' '))[0].toDouble();
    QVERIFY2(root > 0 && root < linear, qPrintable(QStringLiteral("%1 %2").arg(root).arg(linear)));
    // The end of life itself is the same.
    QCOMPARE(out("holdup_end_s"), m_w->out("holdup_eol_s"));
}

// A job that gives every result a number: a hold-up with its required time, a service life and
// a profile row above its rated voltage and, heated, above its rated temperature. The report's
// page and 复制结果 show the window's results: each combined row with its caption and text, in
// the window's order, and each profile row's results after its conditions.
void LifeWindowTest::reportAndCopyShowTheWindowsResults() {
    chooseRatedCell();
    m_w->typeOwn({{"in_power", "1000"}, {"in_time", "4.9"}});
    TypeInto(lifeInput("in_service_life"), QStringLiteral("10"));
    TypeInto(lifeInput("in_rth"), QStringLiteral("3.2"));
    addRow();
    typeIntoCell(0, 2, QStringLiteral("2.8"));
    typeIntoCell(0, 3, QStringLiteral("130"));
    QCOMPARE(out("over_temperature_rows"), QStringLiteral("1"));

    QStringList shown; // the combined rows as "caption\ttext"
    const auto* combined = m_life->findChild<QLabel*>(QStringLiteral("out_life_h"))->parentWidget();
    const auto* form = qobject_cast<const QFormLayout*>(combined->layout());
    QVERIFY(form != nullptr);
    for (int row = 0; row < form->rowCount(); ++row) {
        const auto* caption =
            qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        const auto* value =
            qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        QVERIFY(caption && value && !value->text().isEmpty());
        shown << caption->text() + QLatin1Char('\t') + value->text();
    }
    QVERIFY2(shown.size() > 10, qPrintable(shown.join(u'\n')));
    QStringList rowResults; // the first profile row's, as "header text"
    const auto* grid = qobject_cast<const QGridLayout*>(
        m_life->findChild<QLabel*>(QStringLiteral("out_row1_life_h"))->parentWidget()->layout());
    for (int column = 1; column < grid->columnCount(); ++column) {
        rowResults << qobject_cast<QLabel*>(grid->itemAtPosition(0, column)->widget())->text() +
                          QLatin1Char(' ') +
                          qobject_cast<QLabel*>(grid->itemAtPosition(1, column)->widget())->text();
    }

    Form1& main = m_w->main().window();
    main.findChild<QAction*>(QStringLiteral("actionCopyResults"))->trigger();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    const auto lifePage = std::find(copied.begin(), copied.end(), QStringLiteral("寿命分析"));
    QVERIFY(lifePage != copied.end());
    // A copied row is caption, value and unit between tabs: the window shows value and unit
    // with a blank between.
    qsizetype last = -1;
    for (const QString& row : shown) {
        qsizetype at = -1;
        for (auto line = lifePage; line != copied.end(); ++line) {
            QStringList fields = line->split(u'\t');
            const QString caption = fields.takeFirst();
            fields.removeAll(QString());
            if (caption + QLatin1Char('\t') + fields.join(u' ') == row) {
                at = line - copied.begin();
                break;
            }
        }
        QVERIFY2(at > last, qPrintable(row + QStringLiteral("\n") + copied.join(u'\n')));
        last = at;
    }
    const auto firstRow = std::find_if(lifePage, copied.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("行 1\t"));
    });
    QVERIFY(firstRow != copied.end());
    QVERIFY2(firstRow->contains(QStringLiteral("；") + rowResults.join(QStringLiteral("，"))),
             qPrintable(*firstRow + QStringLiteral("\n") + rowResults.join(u'|')));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("life.pdf"));
    QVERIFY(main.exportReportTo(path));
    const QString page = PdfText(path);
    for (const QString& row : shown) {
        QVERIFY2(HasLine(page, row.split(u'\t')), qPrintable(row + QStringLiteral("\n") + page));
    }
}

void LifeWindowTest::closingStopsFollowing() {
    chooseRatedCell();
    QVERIFY(m_life->close());
    m_w->typeMain({{"txtTx", "75"}});
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("65.00 °C"));
    QCOMPARE(openLife(), m_life.data());
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("75.00 °C"));
    m_w->typeMain({{"txtTx", "55"}});
    QCOMPARE(out("row1_cell_temp_C"), QStringLiteral("55.00 °C"));
}

CAPCALC_WINDOW_TEST_MAIN(LifeWindowTest)
#include "life_window_test.moc"
