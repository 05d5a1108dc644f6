// The hold-up analysis window driven as a user drives it: opened from the menu, typed into,
// following the main window's fields, unit, mode and a catalogue part until it is closed;
// its own start and cut-off voltages; and its chart.

#include "holdup_test_support.h"
#include "pdf_reader.h"

#include "catalogue/catalogue_record.h"
#include "presentation/holdup_chart_style.h"
#include "window/main/result_lists.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>
#include <QWindow>

#include <cmath>

using namespace cap;
using namespace cap::test;

namespace {

// Finds a line series of the form's chart by its object name, or nullptr if there is none. The
// type takes part in the search, so the scatter series "ends" can't be had this way and the tests
// look it up on their own.
QLineSeries* Series(const cap::FormHoldup* form, const char* name) {
    return form->findChild<QChartView*>()->chart()->findChild<QLineSeries*>(QLatin1String(name));
}

} // namespace

// Each test, and each data row of one, runs on its own pair of windows: init() builds them with
// the analysis open, cleanup() destroys them. Nothing typed or clicked in one test reaches the
// next, so a test may rely on the start-up values. The tests type into either window, then read
// the results by key, the fields, or the chart's series and axes.
class HoldupWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void menuAndShortcutOpenOneWindow();
    void followsFieldsUnitAndMode();
    void ownInputsRecalculateOnEveryKeystroke();
    void voltagesFollowUntilTyped_data();
    void voltagesFollowUntilTyped();
    void closingStopsFollowing();
    void chartFollows();
    void timeAxisFitsTheLoadsCurves_data();
    void timeAxisFitsTheLoadsCurves();
    void legendClickShowsAndHidesACurve();
    void reportChartShowsTheCurvesShown();
    void catalogueRowFollowed();
    void pointerShowsTimeAndVoltage();
    void panelsKeepTheirWidths();
    void opensWhollyOnTheScreen();

private:
    std::unique_ptr<HoldupWindows> m_w;
};

// Runs before every test row. A failed check here makes QtTest skip the row, so the tests may use
// form() without testing it for null.
void HoldupWindowTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
}

void HoldupWindowTest::menuAndShortcutOpenOneWindow() {
    QStringList menus;
    for (const QAction* menu : m_w->main().window().menuBar()->actions()) {
        menus.append(menu->text());
    }
    // Compared as a whole list, so a menu added, missing or moved fails too.
    QCOMPARE(menus, QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "帮助(&H)"}));
    cap::FormHoldup* form = m_w->form();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("备电分析"));
    QVERIFY(form->isWindow());
    // Not modal, as the other tests type into the main window while the analysis is open.
    QVERIFY(!form->isModal());
    QVERIFY(QTest::qWaitForWindowActive(form));

    // Opening it again, by the menu, raises the same window.
    m_w->main().window().activateWindow();
    // The main window has to be active first. With the analysis still in front, the wait after
    // trigger() would pass even if the action did nothing.
    QVERIFY(QTest::qWaitForWindowActive(&m_w->main().window()));
    auto* action = m_w->main().window().findChild<QAction*>(QStringLiteral("actionHoldup"));
    QCOMPARE(action->text(), QStringLiteral("备电分析…"));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    action->trigger();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Triggering the action a second time must not leave a second form among the main window's
    // children.
    QCOMPARE(m_w->main().window().findChildren<cap::FormHoldup*>().size(), 1);
}

void HoldupWindowTest::followsFieldsUnitAndMode() {
    // At start-up: 10000 uF, 400 V, 0.02 ohm, single cell.
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("0.01000 F"));
    // Still in microfarads: 20000 uF is 0.02 F.
    m_w->typeMain({{"txt_C", "20000"}});
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("0.02000 F"));
    // The field's text stays 20000 and only its unit changes, so the same digits now mean 20000 F.
    m_w->click("opC_0");
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("20000 F"));
    m_w->typeMain({{"txtEsr", "0.5"}});
    QCOMPARE(m_w->out("esr_ohm"), QStringLiteral("0.5000 Ω"));

    // Module: 6 cells of 2.7 V for 16 V, 2 strings of 500 F for 1000 F.
    m_w->typeMain({{"txt_C", "3000"},
                   {"txtV_c", "2.7"},
                   {"txtEsr", "0.00029"},
                   {"txtMc", "1000"},
                   {"txtMv", "16"}});
    // The module's fields are filled in, but in single-cell mode they don't count: the bank stays
    // one cell.
    QCOMPARE(m_w->out("series"), QStringLiteral("1"));
    // 16 V / 2.7 V = 5.93, rounded up to 6 cells in series. A string then has 3000 F / 6 = 500 F,
    // so 1000 F takes 2 strings, and the ESR is 0.00029 Ω × 6 / 2 = 0.00087 Ω.
    m_w->click("Option1_1");
    QCOMPARE(m_w->out("series"), QStringLiteral("6"));
    QCOMPARE(m_w->out("parallel"), QStringLiteral("2"));
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("1000 F"));
    QCOMPARE(m_w->out("esr_ohm"), QStringLiteral("0.0008700 Ω"));
    // The start voltage is the 16 V asked of the module, not the 6 × 2.7 V = 16.2 V that its cells
    // could take.
    QCOMPARE(m_w->out("start_V"), QStringLiteral("16.00 V"));
    // Back to the single cell: capacitance and start voltage come from the cell's fields again,
    // though the module's are still filled in.
    m_w->click("Option1_0");
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("3000 F"));
    QCOMPARE(m_w->out("start_V"), QStringLiteral("2.700 V"));
}

void HoldupWindowTest::ownInputsRecalculateOnEveryKeystroke() {
    ChooseWorkedCell(*m_w);
    QLineEdit* power = m_w->input("in_power");
    QStringList seen;
    power->setFocus();
    // Selected whole, so that the first key replaces the old text instead of adding to it.
    power->selectAll();
    // One key at a time with the result read after each, so that a recalculation made only when
    // editing finishes would fail.
    for (const QChar key : QStringLiteral("500")) {
        QTest::keyClicks(power, QString(key));
        seen.append(m_w->out("input_power_W"));
    }
    QCOMPARE(seen, QStringList({"5.000 W", "50.00 W", "500.0 W"}));
    // The bank has to supply the load's power divided by the efficiency: 500 W / 0.80 = 625 W.
    m_w->typeOwn({{"in_efficiency", "80"}});
    QCOMPARE(m_w->out("input_power_W"), QStringLiteral("625.0 W"));
}

// Each row pairs an input of the analysis with the main window's field it follows. The start
// voltage has two rows because its source changes with the mode: the cell's voltage, or the
// module's.
void HoldupWindowTest::voltagesFollowUntilTyped_data() {
    QTest::addColumn<QString>("mode");      // the main window's mode option
    QTest::addColumn<QString>("mainField"); // the field it follows
    QTest::addColumn<QString>("input");     // the analysis's field
    QTest::addColumn<QString>("reset");     // its reset button
    QTest::addColumn<QString>("resultKey"); // the result that shows the voltage used
    QTest::newRow("start, single cell") << "Option1_0"
                                        << "txtV_c"
                                        << "in_from"
                                        << "in_start_reset"
                                        << "start_V";
    QTest::newRow("start, module") << "Option1_1"
                                   << "txtMv"
                                   << "in_from"
                                   << "in_start_reset"
                                   << "start_V";
    QTest::newRow("cut-off") << "Option1_0"
                             << "txtFdv"
                             << "in_to"
                             << "in_cutoff_reset"
                             << "cutoff_V";
}

// Takes one voltage through its whole cycle: following, typed over, emptied, reset and following
// again. The order matters, since each step starts from the state the one before it left.
void HoldupWindowTest::voltagesFollowUntilTyped() {
    QFETCH(QString, mode);
    QFETCH(QString, mainField);
    QFETCH(QString, input);
    QFETCH(QString, reset);
    QFETCH(QString, resultKey);
    const QByteArray key = resultKey.toLatin1();
    m_w->click(mode.toLatin1().constData());
    auto* resetButton = m_w->form()->findChild<QToolButton*>(reset);
    QLineEdit* field = m_w->input(input.toLatin1().constData());

    // Typed with its unit; the analysis's field shows the number alone.
    m_w->typeMain({{mainField, "1.5V"}});
    QCOMPARE(field->text(), QStringLiteral("1.5"));
    QCOMPARE(m_w->out(key), QStringLiteral("1.500 V"));
    // While the field follows there is nothing to reset, so the button is disabled.
    QVERIFY(!resetButton->isEnabled());

    m_w->typeOwn({{input, "1.25"}});
    QVERIFY(resetButton->isEnabled());
    QCOMPARE(m_w->out(key), QStringLiteral("1.250 V"));
    // A typed value wins: the main window's change to 1.75 alters neither the field nor the
    // result.
    m_w->typeMain({{mainField, "1.75"}});
    QCOMPARE(field->text(), QStringLiteral("1.25"));
    QCOMPARE(m_w->out(key), QStringLiteral("1.250 V"));

    // Emptied, it is not given: the analysis uses the main window's value, shown greyed.
    m_w->typeOwn({{input, ""}});
    QCOMPARE(m_w->out(key), QStringLiteral("1.750 V"));
    QCOMPARE(field->placeholderText(), QStringLiteral("1.75"));

    // A disabled button would ignore this click, so the button must still be enabled with the
    // field emptied. The reset puts the followed value back as text, where it was only a
    // placeholder.
    QTest::mouseClick(resetButton, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("1.75"));
    QVERIFY(!resetButton->isEnabled());
    // Shows that the reset resumed the following, and did not just copy the value once.
    m_w->typeMain({{mainField, "2"}});
    QCOMPARE(field->text(), QStringLiteral("2"));
    QCOMPARE(m_w->out(key), QStringLiteral("2.000 V"));
}

void HoldupWindowTest::closingStopsFollowing() {
    m_w->typeOwn({{"in_power", "20"}});
    // Closing hides the form and does not destroy it: the same object is read below and opened
    // again.
    QVERIFY(m_w->form()->close());
    QVERIFY(!m_w->form()->isVisible());
    m_w->click("opC_0");
    // The unit changed while the window was closed, yet the result is still that of 10000 uF.
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("0.01000 F"));

    // Opening again catches up with what was missed: 10000 is now read in farads. The analysis's
    // own input, 20 W, is kept.
    QCOMPARE(m_w->open(), m_w->form());
    QVERIFY(m_w->form()->isVisible());
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("10000 F"));
    QCOMPARE(m_w->input("in_power")->text(), QStringLiteral("20"));
    // The following works again after reopening, beyond the one update made on opening.
    m_w->typeMain({{"txt_C", "3000"}});
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("3000 F"));
}

void HoldupWindowTest::chartFollows() {
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}});
    m_w->typeMain({{"txtFdi", "100"}});
    QLineSeries* beginOfLife = Series(m_w->form(), "cp_bol");
    QLineSeries* cutoff = Series(m_w->form(), "cutoff");
    QVERIFY(beginOfLife != nullptr);
    QVERIFY(cutoff != nullptr);
    // The curves bend, so they are drawn from many points; the cut-off line below needs only two.
    for (const char* name : {"cp_bol", "cp_eol", "cc"}) {
        QVERIFY2(Series(m_w->form(), name)->count() >= 200, name);
    }
    // The curve starts below 2.7 V because the load's current drops voltage in the ESR at once.
    // The terminal voltage solves V² − 2.7 V + P·R = 0, with P·R = 1000 W × 0.29 mΩ = 0.29, which
    // gives 2.588 V.
    QCOMPARE(beginOfLife->at(0), QPointF(0, (2.7 + std::sqrt(2.7 * 2.7 - 4 * 0.29)) / 2));
    QCOMPARE(beginOfLife->points().back().y(), 1.35);
    QCOMPARE(cutoff->count(), 2);
    QCOMPARE(cutoff->at(0).y(), 1.35);
    QCOMPARE(cutoff->at(1).y(), 1.35);
    const auto* ends = m_w->form()->findChild<QChartView*>()->chart()->findChild<QScatterSeries*>(
        QStringLiteral("ends"));
    // One end mark for each curve shown, here the two at constant power.
    QCOMPARE(ends->count(), 2); // the constant-current curve starts hidden
    // At 100 A from 2.7 V − 0.029 V down to 1.35 V: 3000 F × 1.321 V / 100 A.
    QVERIFY(std::abs(Series(m_w->form(), "cc")->points().back().x() - 39.63) < 1e-9);

    // The same series, redrawn: the chart is not made anew for an edit.
    m_w->typeOwn({{"in_power", "2000"}});
    // Compares the pointers, not the points. The series fetched at the top are used to the end of
    // the test, so they must outlive each edit.
    QCOMPARE(Series(m_w->form(), "cp_bol"), beginOfLife);
    // Twice the power lasts less than half the time, here under 3.373 s, because the larger
    // current also loses more in the ESR.
    QVERIFY(beginOfLife->points().back().x() < 6.746 / 2);
    // The cut-off line reaches at least as far as the end-of-life curve, so that the curve is seen
    // to end on it.
    QVERIFY(cutoff->at(1).x() >= Series(m_w->form(), "cp_eol")->points().back().x());

    // Without a load there is no analysis: the series stay in the chart but are emptied, so no old
    // curve is left standing.
    m_w->typeOwn({{"in_power", "0"}});
    QCOMPARE(beginOfLife->count(), 0);
    QCOMPARE(cutoff->count(), 0);
}

void HoldupWindowTest::timeAxisFitsTheLoadsCurves_data() {
    QTest::addColumn<QString>("requiredTime");
    QTest::addColumn<double>("longest"); // the longer constant-power curve or the time
    // The worked cell at 1000 W to 1.35 V: 6.746 s new, 4.265 s at end of life; the main
    // window's 0.1 A would run for more than 11 hours.
    QTest::newRow("no required time") << QString() << 6.746;
    // 20 s is longer than the 6.746 s curve, so the axis must reach the required time; in the next
    // row 2 s is shorter and the curve decides.
    QTest::newRow("required time beyond the curves") << "20" << 20.0;
    QTest::newRow("required time within the curves") << "2" << 6.746;
}

void HoldupWindowTest::timeAxisFitsTheLoadsCurves() {
    QFETCH(QString, requiredTime);
    QFETCH(double, longest);
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}, {"in_time", requiredTime}});
    QChart* chart = m_w->form()->findChild<QChartView*>()->chart();
    const auto* time = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst());
    // The lower bound keeps the longest item whole, the upper one keeps it from shrinking into a
    // corner. For 6.746 s the axis may end anywhere from 6.746 s to 13.492 s.
    QVERIFY2(time->max() >= longest && time->max() <= 2 * longest,
             qPrintable(QString::number(time->max())));
    // The constant-current curve has its points, about 3000 F × 1.35 V / 0.1 A = 40500 s long, but
    // is hidden. Were it counted, the axis would fail the upper bound above.
    QVERIFY(Series(m_w->form(), "cc")->points().back().x() > 3600);
    QVERIFY(!Series(m_w->form(), "cc")->isVisible());
}

// A click on the legend's entry, where the user sees its name.
void HoldupWindowTest::legendClickShowsAndHidesACurve() {
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}});
    auto* view = m_w->form()->findChild<QChartView*>();
    const auto clickEntry = [this](const QString& name) {
        return ClickLegendEntry(*m_w->form(), name);
    };
    const auto* ends = view->chart()->findChild<QScatterSeries*>(QStringLiteral("ends"));
    QLineSeries* constantCurrent = Series(m_w->form(), "cc");
    QVERIFY(!constantCurrent->isVisible());
    QVERIFY(clickEntry(QStringLiteral("恒流放电")));
    QVERIFY(constantCurrent->isVisible());
    // The end marks go with the visible curves: a third one comes with the constant-current curve,
    // and hiding the begin-of-life curve takes one away again.
    QCOMPARE(ends->count(), 3);
    QVERIFY(clickEntry(QStringLiteral("寿命初期")));
    QVERIFY(!Series(m_w->form(), "cp_bol")->isVisible());
    QCOMPARE(ends->count(), 2);
    // The hidden curve's entry stays, to bring it back.
    QVERIFY(clickEntry(QStringLiteral("恒流放电")));
    QVERIFY(!constantCurrent->isVisible());
    QVERIFY(clickEntry(QStringLiteral("寿命初期")));
    QVERIFY(Series(m_w->form(), "cp_bol")->isVisible());
    // Two marks as at the start, so showing and hiding leaves none behind or doubled.
    QCOMPARE(ends->count(), 2);
}

// The report's chart draws the curves that the window's chart shows: the constant-current
// curve once its legend entry has brought it back.
void HoldupWindowTest::reportChartShowsTheCurvesShown() {
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}});
    // The curves are told apart in the PDF by colour alone, taken from the window's own table. The
    // indices depend on the table's order: 0 is begin of life, 2 constant current.
    const QColor constantCurrent = kChartCurves[2].colour;
    const QColor beginOfLife = kChartCurves[0].colour;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Reads the file anew at each call, so after the second export it sees the new report. The
    // chart is looked for on the last page, whatever the number of pages before it.
    const auto lastPage = [&path] { return PdfPageImage(path, PdfPageCount(path), 100); };
    QVERIFY(m_w->main().window().exportReportTo(path));
    // More than 200 pixels counts as drawn and fewer than 50 as absent. The gap allows for a few
    // pixels of the same colour that don't belong to the curve.
    QVERIFY(PixelsOfColour(lastPage(), beginOfLife) > 200);
    QVERIFY(PixelsOfColour(lastPage(), constantCurrent) < 50);
    QVERIFY(ClickLegendEntry(*m_w->form(), QStringLiteral("恒流放电")));
    QVERIFY(ClickLegendEntry(*m_w->form(), QStringLiteral("寿命初期")));
    // Written over the first report at the same path, now with the two curves' visibility swapped.
    QVERIFY(m_w->main().window().exportReportTo(path));
    QVERIFY(PixelsOfColour(lastPage(), constantCurrent) > 200);
    QVERIFY(PixelsOfColour(lastPage(), beginOfLife) < 50);
}

void HoldupWindowTest::catalogueRowFollowed() {
    // Farads are chosen before the part, whose capacitance of 3000 is meant in farads.
    m_w->click("opC_0");
    CatalogueRecord part;
    part.cap = QStringLiteral("3000");
    part.RatedVoltage = QStringLiteral("2.7");
    part.esr = QStringLiteral("0.00029");
    part.TYPE = QStringLiteral("BCAP3000");
    ResultLists& lists = m_w->main().window().resultLists();
    // Emptied first, so that the first row is sure to be this part.
    lists.clear();
    lists.fill({part});
    lists.chooseFirstRow();
    QCOMPARE(m_w->out("capacitance_F"), QStringLiteral("3000 F"));
    QCOMPARE(m_w->out("esr_ohm"), QStringLiteral("0.0002900 Ω"));
    QCOMPARE(m_w->out("start_V"), QStringLiteral("2.700 V"));
    // Nobody has typed a start voltage, so the field follows the part's rated voltage as it would
    // one typed into the main window.
    QCOMPARE(m_w->input("in_from")->text(), QStringLiteral("2.7"));
}

// The pointer moved over the plot area, as the mouse moves it; outside it the tooltip goes.
void HoldupWindowTest::pointerShowsTimeAndVoltage() {
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}});
    auto* view = m_w->form()->findChild<QChartView*>();
    QChart* chart = view->chart();
    const auto* time = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).constFirst());
    const auto* voltage = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).constFirst());
    // A point well inside the plot, at different fractions of the two axes, so that swapped
    // coordinates would show.
    const QPointF at(time->max() * 0.4, voltage->max() * 0.6);
    // From axis values to a position in the chart, then to the scene, then to the view's viewport.
    // The series only tells the chart which axes to use.
    const QPoint point = view->mapFromScene(
        chart->mapToScene(chart->mapToPosition(at, Series(m_w->form(), "cp_bol"))));
    // Through the window, as the system delivers the pointer's moves.
    QWindow* window = m_w->form()->windowHandle();
    // The event goes to the form's window, so the viewport's point is converted to the form's
    // coordinates first.
    QTest::mouseMove(window, view->viewport()->mapTo(m_w->form(), point));
    static const QRegularExpression reading(QStringLiteral("^([0-9.]+) s，([0-9.]+) V$"));
    const QRegularExpressionMatch shown = reading.match(QToolTip::text());
    QVERIFY2(shown.hasMatch(), qPrintable(QToolTip::text()));
    // Within a pixel or two of the point.
    const double perPixelTime = time->max() / chart->plotArea().width();
    // The axis maximum over the plot's height is the voltage per pixel, as the axis starts at 0.
    // The tolerance is needed because the point was rounded to whole pixels and the tooltip's
    // numbers are rounded too.
    const double perPixelVoltage = voltage->max() / chart->plotArea().height();
    QVERIFY(std::abs(shown.captured(1).toDouble() - at.x()) <= 2 * perPixelTime);
    QVERIFY(std::abs(shown.captured(2).toDouble() - at.y()) <= 2 * perPixelVoltage);

    QTest::mouseMove(window, view->viewport()->mapTo(m_w->form(), QPoint(1, 1))); // by the title
    // Qt hides a tooltip after a short delay, so this waits for it instead of checking once.
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

// Long reasons in words and short numbers, one after the other: once a panel or a box in it
// has been as wide as a text needed, it stays so, and the chart beside stands still.
void HoldupWindowTest::panelsKeepTheirWidths() {
    ChooseWorkedCell(*m_w);
    // Width and left edge of each group box and of the chart view, in the order of the form's
    // children, so that two lists can be compared entry by entry.
    auto widths = [this] {
        QList<int> seen;
        for (const QWidget* w : m_w->form()->findChildren<QWidget*>()) {
            if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QChartView*>(w)) {
                seen.append(w->width());
                seen.append(w->x());
            }
        }
        return seen;
    };
    // The widest texts come first, to set the widths that everything after must keep. The new cell
    // can give at most 2.7² / (4 × 0.29 mΩ) = 6284 W, so 7000 W is beyond it.
    m_w->typeOwn({{"in_power", "7000"}, {"in_time", "5"}}); // the reasons in words
    // New texts only post a request for a new layout; without this the old widths would be read.
    QCoreApplication::processEvents();
    const QList<int> withReasons = widths();
    // Numbers and reasons in turn, so that both a panel that shrinks and one that grows would be
    // caught.
    for (const char* power : {"1000", "7000", "1", "6000"}) {
        m_w->typeOwn({{"in_power", power}});
        QCoreApplication::processEvents();
        QCOMPARE(widths(), withReasons);
    }
}

// On the available area of the main window's screen, whatever the sizes of the two.
void HoldupWindowTest::opensWhollyOnTheScreen() {
    m_w->form()->close();
    // Deleted, not just closed, so that the shortcut below creates the form and places it anew.
    delete m_w->form();
    Form1& main = m_w->main().window();
    const QRect area = main.screen()->availableGeometry();
    // The main window in the top left corner, then with all but 100 pixels of its width beyond the
    // right edge, then with all but 100 pixels of its height below the bottom. A form placed
    // simply relative to it could leave the screen.
    for (const QPoint& place :
         {area.topLeft(), area.topRight() - QPoint(100, 0), area.bottomLeft() - QPoint(0, 100)}) {
        main.move(place);
        // Opened by the shortcut itself, where the first test triggers the action.
        QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
        auto* form = main.findChild<cap::FormHoldup*>(QStringLiteral("FormHoldup"));
        QVERIFY(form && form->isVisible());
        // The frame's geometry, so that the title bar and borders must be on the screen too.
        QVERIFY2(area.contains(form->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(form->frameGeometry().x())
                                .arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        // Removed so that the next place gets a new form. The main window must then be active
        // again, or the next Ctrl+H would not reach its shortcut.
        delete form;
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
}

CAPCALC_WINDOW_TEST_MAIN(HoldupWindowTest)
#include "holdup_window_test.moc"
