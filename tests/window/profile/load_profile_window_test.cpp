// The load profile window driven as a user drives it: opened by its key, steps typed into the
// table and pasted from a spreadsheet, the repeat chosen; its results, verdicts and chart
// against the hand-worked discharge of a 15 F cell without ESR, and its page of the report
// and its rows of the copied results.

#include "holdup_test_support.h"
#include "language_test_support.h"
#include "pdf_reader.h"

#include "window/profile/form_load_profile.h"

#include "engine/number_text.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

using namespace cap;
using namespace cap::test;

class LoadProfileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuKeyOpensOneWindow();
    void typedStepsGiveTheHandWorkedDischarge();
    void pastedRowsFromASpreadsheet();
    void insertAndDeleteKeysEditRows();
    void aFailureNamesItsStepTimeAndWhy_data();
    void aFailureNamesItsStepTimeAndWhy();
    void repeatedUntilTheCutoff();
    void problemsAreNamed();
    void chartHoldsEveryStepsEnds();
    void longProfileKeepsEveryPulsesDepth();
    void reportPageAndCopiedRows();
    void lifeWindowTakesTheRmsCurrent();
    void everyTextTranslatedAndBack();
    void englishIsWholeAndFits();

private:
    cap::FormLoadProfile* openProfile();
    QTableWidget* table() const;
    QTableWidget* focusedTable(int row = -1, int column = 0);
    void typeCell(int row, int column, const QString& text);
    void chooseKind(int row, int stepsDown);
    void addCurrentStep(const QString& seconds, const QString& amps);
    void paste(const QString& text);
    QString out(const QString& key) const;
    QString verdict() const;
    QList<QPointF> seriesPoints(const char* name) const;

    std::unique_ptr<HoldupWindows> m_w;
    QPointer<cap::FormLoadProfile> m_form;
};

void LoadProfileWindowTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    // One 15 F cell without ESR from 5 V.
    m_w->click("opC_0");
    m_w->click("Option1_0");
    m_w->typeMain({{"txt_C", "15"}, {"txtV_c", "5"}, {"txtEsr", "0"}});
    m_w->typeOwn({{"in_from", "5"}, {"in_to", "4"}});
    QVERIFY(openProfile() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void LoadProfileWindowTest::cleanup() {
    m_w.reset();
}

cap::FormLoadProfile* LoadProfileWindowTest::openProfile() {
    Form1& main = m_w->main().window();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) {
        return nullptr;
    }
    QTest::keyClick(&main, Qt::Key_G, Qt::ControlModifier);
    m_form = main.findChild<cap::FormLoadProfile*>(QStringLiteral("FormLoadProfile"));
    return m_form;
}

// Typing into the main window makes it the active one; the table takes the keys again once
// its own window is active (the application's active window tells) and a click went into it:
// on the cell, or below the rows for none. Null where it does not take the focus.
QTableWidget* LoadProfileWindowTest::focusedTable(int row, int column) {
    m_form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form; })) {
        return nullptr;
    }
    QTableWidget* t = table();
    const QPoint at = row < 0 ? QPoint(4, t->viewport()->height() - 4)
                              : t->visualRect(t->model()->index(row, column)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
    return t->hasFocus() ? t : nullptr;
}

QTableWidget* LoadProfileWindowTest::table() const {
    return m_form->findChild<QTableWidget*>(QStringLiteral("steps"));
}

// As a user edits a cell: F2 opens its editor, the text replaces what it held, Enter ends.
void LoadProfileWindowTest::typeCell(int row, int column, const QString& text) {
    QTableWidget* t = focusedTable(row, column);
    QVERIFY(t != nullptr);
    QCOMPARE(t->currentRow(), row);
    QTest::keyClick(t, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text from the event loop.
    QTRY_COMPARE(t->item(row, column)->text(), text);
}

// The kind's choice opened and moved down from what it shows: power, current, charge, rest.
void LoadProfileWindowTest::chooseKind(int row, int stepsDown) {
    QTableWidget* t = focusedTable(row, 1);
    QVERIFY(t != nullptr);
    QTest::keyClick(t, Qt::Key_F2);
    auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(choice != nullptr);
    choice->setCurrentIndex(0);
    for (int i = 0; i < stepsDown; ++i) {
        QTest::keyClick(choice, Qt::Key_Down);
    }
    const QString chosen = choice->currentText();
    QTest::keyClick(choice, Qt::Key_Return);
    QTRY_COMPARE(t->item(row, 1)->text(), chosen);
}

void LoadProfileWindowTest::addCurrentStep(const QString& seconds, const QString& amps) {
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("steps_add")), Qt::LeftButton);
    const int row = table()->currentRow();
    typeCell(row, 0, seconds);
    chooseKind(row, 1);
    typeCell(row, 2, amps);
}

void LoadProfileWindowTest::paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTableWidget* t = focusedTable();
    QVERIFY(t != nullptr);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
}

QString LoadProfileWindowTest::out(const QString& key) const {
    const auto* label = m_form->findChild<QLabel*>(QStringLiteral("out_") + key);
    return label ? label->text() : QStringLiteral("<no out_%1>").arg(key);
}

QString LoadProfileWindowTest::verdict() const {
    return m_form->findChild<QLabel*>(QStringLiteral("profile_verdict"))->text();
}

QList<QPointF> LoadProfileWindowTest::seriesPoints(const char* name) const {
    const auto* view = m_form->findChild<QChartView*>(QStringLiteral("profileChart"));
    for (const QAbstractSeries* series : view->chart()->series()) {
        if (series->objectName() == QLatin1String(name)) {
            return static_cast<const QXYSeries*>(series)->points();
        }
    }
    qWarning("no series %s", name);
    return {QPointF(-1, -1)}; // no series: neither empty nor a curve's point
}

void LoadProfileWindowTest::menuKeyOpensOneWindow() {
    QVERIFY(m_form->isVisible());
    cap::FormLoadProfile* first = m_form;
    QCOMPARE(openProfile(), first);
    QCOMPARE(m_w->main().window().findChildren<cap::FormLoadProfile*>().size(), 1);
    // It opens with the keys in the step table.
    QTRY_COMPARE(QApplication::focusWidget(), table());
    // Without steps there is nothing to run, and it says so.
    QVERIFY2(verdict().contains(QStringLiteral("没有步骤")), qPrintable(verdict()));
}

void LoadProfileWindowTest::typedStepsGiveTheHandWorkedDischarge() {
    // The current with its prefix, as the fields read it.
    addCurrentStep(QStringLiteral("5"), QStringLiteral("300m"));
    QCOMPARE(table()->item(0, 1)->text(), QStringLiteral("电流"));
    // 5 V − 0.3 A·5 s / 15 F; at end of life 20 % less: 5 − 1.5/12.
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.900 V"));
    QCOMPARE(out(QStringLiteral("min_terminal_V")), QStringLiteral("4.900 V"));
    QCOMPARE(out(QStringLiteral("min_terminal_V_eol")), QStringLiteral("4.875 V"));
    QCOMPARE(out(QStringLiteral("min_at_s")), QStringLiteral("5.000 s"));
    QCOMPARE(out(QStringLiteral("rides_through")), QStringLiteral("是"));
    QCOMPARE(out(QStringLiteral("fails_at_s")), QStringLiteral("—"));
    // 0.3 A times the mean of 5 and 4.9 V over 5 s.
    QCOMPARE(out(QStringLiteral("energy_out_J")), QStringLiteral("7.425 J"));
    QCOMPARE(out(QStringLiteral("rms_current_A")), QStringLiteral("0.3000 A"));
    // Run once, the passes are not asked.
    QVERIFY(!m_form->findChild<QLabel*>(QStringLiteral("out_repeats_held"))->isVisible());
    QVERIFY2(verdict().contains(QStringLiteral("新电容组：全程带载，最低端电压 4.900 V")),
             qPrintable(verdict()));
    QVERIFY2(verdict().contains(QStringLiteral("寿命末期电容组：全程带载，最低端电压 4.875 V")),
             qPrintable(verdict()));

    // A rest after it keeps the voltage; the main window's capacitance is followed.
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("steps_add")), Qt::LeftButton);
    chooseKind(1, 3);
    QCOMPARE(table()->item(1, 1)->text(), QStringLiteral("静置"));
    // A rest takes no value: the copied current's is emptied.
    QCOMPARE(table()->item(1, 2)->text(), QString());
    m_w->typeMain({{"txt_C", "30"}});
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.950 V"));
    QCOMPARE(out(QStringLiteral("min_at_step")), QStringLiteral("1"));
}

void LoadProfileWindowTest::pastedRowsFromASpreadsheet() {
    paste(QStringLiteral("seconds\tkind\tvalue\tvalue2\n"
                         "5\tcurrent\t0.3\t\n"
                         "2,rest\n"
                         "1\tboost\t3\n"
                         "3\t充电\t0.1\t2\n"));
    QTableWidget* t = table();
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("静置"));
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("充电"));
    QCOMPARE(t->item(2, 3)->text(), QStringLiteral("2"));
    const QString note = m_form->findChild<QLabel*>(QStringLiteral("steps_note"))->text();
    QVERIFY2(note.contains(QStringLiteral("1, 4")), qPrintable(note));
    // The charger of 0.1 A for 3 s brings 4.9 V back up by 0.02 V; the float is 5 V.
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.920 V"));
    QCOMPARE(out(QStringLiteral("min_at_step")), QStringLiteral("1"));
    // Pasted after the current row, which is the last pasted.
    paste(QStringLiteral("1000m,current,1.5\n"));
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(t->item(3, 2)->text(), QStringLiteral("1.5"));
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.820 V"));
}

void LoadProfileWindowTest::insertAndDeleteKeysEditRows() {
    addCurrentStep(QStringLiteral("5"), QStringLiteral("0.3"));
    QTableWidget* t = focusedTable(0, 0);
    QVERIFY(t != nullptr);
    QTest::keyClick(t, Qt::Key_Insert);
    // A copy of the current step: twice the discharge.
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.800 V"));
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(t->rowCount(), 1);
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.900 V"));
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("steps_remove")),
                      Qt::LeftButton);
    QCOMPARE(t->rowCount(), 0);
    QVERIFY(!m_form->findChild<QPushButton*>(QStringLiteral("steps_remove"))->isEnabled());
}

void LoadProfileWindowTest::aFailureNamesItsStepTimeAndWhy_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("failsAt");
    QTest::addColumn<QString>("failsAtEol");
    QTest::addColumn<QString>("why");
    // 1 A from 5 to 4 V: 15 F·1 V / 1 A; 12 F at end of life.
    QTest::newRow("current_to_the_cutoff") << "1,rest\n100,current,1\n"
                                           << "16.00 s"
                                           << "13.00 s"
                                           << "端电压降到截止电压";
    // 21 W asks more than the 5 A limit typed below above 4.2 V, before the cut-off.
    QTest::newRow("power_to_the_current_limit") << "100,power,21\n"
                                                << ""
                                                << ""
                                                << "达到电流限制";
}

void LoadProfileWindowTest::aFailureNamesItsStepTimeAndWhy() {
    QFETCH(QString, steps);
    QFETCH(QString, failsAt);
    QFETCH(QString, failsAtEol);
    QFETCH(QString, why);
    m_w->typeOwn({{"in_current_limit", "5"}});
    paste(steps);
    QCOMPARE(out(QStringLiteral("rides_through")), QStringLiteral("否"));
    QCOMPARE(out(QStringLiteral("fails_why")), why);
    QVERIFY2(verdict().contains(why), qPrintable(verdict()));
    if (!failsAt.isEmpty()) {
        QCOMPARE(out(QStringLiteral("fails_at_s")), failsAt);
        QCOMPARE(out(QStringLiteral("fails_at_s_eol")), failsAtEol);
        QCOMPARE(out(QStringLiteral("fails_at_step")), QStringLiteral("2"));
        QVERIFY2(verdict().contains(QStringLiteral("新电容组：在第 2 步、16.00 s 失效")),
                 qPrintable(verdict()));
    }
    // The failure is marked on each bank's curve where it ends.
    const QList<QPointF> marks = seriesPoints("failures");
    QCOMPARE(marks.size(), 2);
    QCOMPARE(marks.first(), seriesPoints("terminal_bol").constLast());
}

void LoadProfileWindowTest::repeatedUntilTheCutoff() {
    // 0.3 A for 5 s takes 0.1 V a pass from the new bank (0.02 V/s), 0.125 V at end of life.
    m_w->typeOwn({{"in_to", "4.05"}});
    paste(QStringLiteral("5,current,0.3\n"));
    auto* repeat = m_form->findChild<QComboBox*>(QStringLiteral("in_repeat"));
    auto* count = m_form->findChild<QLineEdit*>(QStringLiteral("in_repeat_count"));
    QVERIFY(!count->isEnabled());
    repeat->setCurrentIndex(1);
    QVERIFY(count->isEnabled());
    TypeInto(count, QStringLiteral("4"));
    QCOMPARE(out(QStringLiteral("repeats_held")), QStringLiteral("4"));
    QCOMPARE(out(QStringLiteral("end_internal_V")), QStringLiteral("4.600 V"));
    repeat->setCurrentIndex(2);
    QCOMPARE(out(QStringLiteral("rides_through")), QStringLiteral("否"));
    // Nine passes to 4.1 V, then 0.05 V more in 2.5 s; seven to 4.125 V, then 3 s.
    QCOMPARE(out(QStringLiteral("repeats_held")), QStringLiteral("9"));
    QCOMPARE(out(QStringLiteral("fails_at_s")), QStringLiteral("47.50 s"));
    QCOMPARE(out(QStringLiteral("repeats_held_eol")), QStringLiteral("7"));
    QCOMPARE(out(QStringLiteral("fails_at_s_eol")), QStringLiteral("38.00 s"));
}

void LoadProfileWindowTest::problemsAreNamed() {
    paste(QStringLiteral("5,current,0.3\n"));
    typeCell(0, 0, QStringLiteral("0"));
    QVERIFY2(verdict().contains(QStringLiteral("时长须大于 0 s")), qPrintable(verdict()));
    QVERIFY(!m_form->findChild<QLabel*>(QStringLiteral("out_min_terminal_V"))->isVisible());
    QVERIFY(seriesPoints("terminal_bol").isEmpty());
    typeCell(0, 0, QStringLiteral("5"));
    TypeInto(m_form->findChild<QLineEdit*>(QStringLiteral("in_charge_efficiency")),
             QStringLiteral("120"));
    QVERIFY2(verdict().contains(QStringLiteral("充电效率")), qPrintable(verdict()));
}

void LoadProfileWindowTest::chartHoldsEveryStepsEnds() {
    paste(QStringLiteral("5,current,0.3\n2,rest\n"));
    const QList<QPointF> terminal = seriesPoints("terminal_bol");
    for (const QPointF& end : {QPointF(0, 5), QPointF(5, 4.9), QPointF(7, 4.9)}) {
        QVERIFY2(std::any_of(terminal.cbegin(), terminal.cend(),
                             [&end](const QPointF& p) {
                                 return qFuzzyCompare(p.x() + 1, end.x() + 1) &&
                                        qFuzzyCompare(p.y(), end.y());
                             }),
                 qPrintable(QStringLiteral("(%1, %2)").arg(end.x()).arg(end.y())));
    }
    const QList<QPointF> current = seriesPoints("current_bol");
    QCOMPARE(current.first().y(), 0.3);
    QCOMPARE(current.last().y(), 0.0);
    QVERIFY(!seriesPoints("terminal_eol").isEmpty());
    QVERIFY(!seriesPoints("internal_eol").isEmpty());
    const QList<QPointF> cutoff = seriesPoints("cutoff");
    QCOMPARE(cutoff.size(), 2);
    QCOMPARE(cutoff.first().y(), 4.0);
    QVERIFY(seriesPoints("failures").isEmpty());
}

// 1,000 pulses of 3 A for 10 ms, each recharged by 3 A for 10 ms back to the 5 V float: the
// chart thins the curve's 4,000 step ends, and still reaches every dip of 2 mV.
void LoadProfileWindowTest::longProfileKeepsEveryPulsesDepth() {
    QString steps;
    for (int i = 0; i < 1000; ++i) {
        steps += QStringLiteral("0.01,current,3\n0.01,charge,3\n");
    }
    paste(steps);
    QCOMPARE(out(QStringLiteral("min_terminal_V")), QStringLiteral("4.998 V"));
    const QList<QPointF> terminal = seriesPoints("terminal_bol");
    QVERIFY2(terminal.size() < 1000, qPrintable(QString::number(terminal.size())));
    int dips = 0;
    for (const QPointF& p : terminal) {
        dips += qFuzzyCompare(p.y(), 5 - 0.03 / 15) ? 1 : 0;
    }
    // Every span of the plot's time holds a dip.
    QVERIFY2(dips >= terminal.size() / 2 - 1,
             qPrintable(QStringLiteral("%1 dips in %2 points").arg(dips).arg(terminal.size())));
}

void LoadProfileWindowTest::reportPageAndCopiedRows() {
    paste(QStringLiteral("5,current,0.3\n2,rest\n"));
    QVERIFY2(verdict().startsWith(QStringLiteral("新电容组：全程带载")), qPrintable(verdict()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("profile.pdf"));
    QVERIFY(m_w->main().window().exportReportTo(path));
    const QString text = PdfText(path);
    for (const QString& expected :
         {QStringLiteral("负载曲线"), QStringLiteral("负载步骤"), QStringLiteral("5 s，电流 0.3"),
          QStringLiteral("4.900 V / 4.875 V"), QStringLiteral("新电容组：全程带载")}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    QApplication::clipboard()->clear();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("负载曲线")));
    QVERIFY(lines.contains(QStringLiteral("步 2\t2 s，静置\t")));
    QVERIFY(lines.contains(QStringLiteral("最低端电压\t4.900 V / 4.875 V\t")));

    // Closed, it adds nothing.
    m_form->close();
    QVERIFY(m_w->main().window().exportReportTo(path));
    QVERIFY(!PdfText(path).contains(QStringLiteral("负载步骤")));
}

// The life window's button takes the new bank's rms current per cell into its profile's row;
// without a profile shown it opens the window to make one.
void LoadProfileWindowTest::lifeWindowTakesTheRmsCurrent() {
    paste(QStringLiteral("5,current,0.3\n2,rest\n"));
    QWidget* life = m_w->openLife();
    QVERIFY(life != nullptr);
    auto* take = life->findChild<QPushButton*>(QStringLiteral("profile_take_rms"));
    QTest::mouseClick(take, Qt::LeftButton);
    auto* rows = life->findChild<QTableWidget*>(QStringLiteral("profile"));
    QCOMPARE(rows->rowCount(), 1);
    // 0.3 A over 5 of the pass's 7 s.
    const double rms = ParseNumber(rows->item(0, 3)->text().toStdString());
    QVERIFY2(std::fabs(rms - 0.3 * std::sqrt(5.0 / 7)) < 1e-12,
             qPrintable(rows->item(0, 3)->text()));
    QCOMPARE(out(QStringLiteral("rms_current_A")), QStringLiteral("0.2535 A"));

    m_form->close();
    QTest::mouseClick(take, Qt::LeftButton);
    QVERIFY(m_form->isVisible());
    QCOMPARE(rows->rowCount(), 1);
}

// With steps, a failure and the repeat asked, every row and the chart's texts stand shown.
void LoadProfileWindowTest::everyTextTranslatedAndBack() {
    m_w->typeOwn({{"in_current_limit", "5"}});
    paste(QStringLiteral("1,rest\n100,power,21\n3,charge,0.1,2\n"));
    m_form->findChild<QComboBox*>(QStringLiteral("in_repeat"))->setCurrentIndex(1);
    const Texts chinese = ShownTexts(m_form);
    QCOMPARE(chinese.value(QStringLiteral("window title")), QStringLiteral("负载曲线"));
    TranslatorSwitch language;
    MarkingTranslator marking({QStringLiteral("FormProfile"), QStringLiteral("FormHoldup")});
    QVERIFY(language.use(&marking));
    const QStringList differences = MarkingDifferences(chinese, ShownTexts(m_form));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    QVERIFY(language.use(nullptr));
    QCOMPARE(ShownTexts(m_form), chinese);
}

void LoadProfileWindowTest::englishIsWholeAndFits() {
    if (!QFile::exists(kEnglish)) {
        QSKIP("the English translation :/i18n/capcalc_en.qm is not built into the program yet");
    }
    paste(QStringLiteral("1,rest\n100,current,1\n"));
    TranslatorSwitch language;
    QTranslator english;
    QVERIFY(english.load(kEnglish));
    QVERIFY(language.use(&english));
    const QStringList untranslated = UntranslatedTexts(ShownTexts(m_form));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
    const QStringList clipped = ClippedTexts(m_form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

CAPCALC_WINDOW_TEST_MAIN(LoadProfileWindowTest)
#include "load_profile_window_test.moc"
