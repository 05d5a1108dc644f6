// The selection window driven as a user drives it: opened from the menu over a local
// catalogue file, typed into, sorted by a header click, a row chosen; the main window and
// the hold-up analysis then show that part's bank. And without a catalogue, what to set up.

#include "pdf_reader.h"
#include "window_test_support.h"

#include "catalogue/csv_import.h"
#include "engine/selection_results.h"
#include "presentation/selection_words.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/profile/form_load_profile.h"
#include "window/profile/load_steps.h"
#include "window/select/form_select.h"
#include "window/select/selection_chart.h"
#include "window/select/selection_table_model.h"
#include "window/shared/number_read_marker.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

using namespace cap;
using namespace cap::test;

namespace {

// Cells without ESR, so that a constant current of 1 A from 5 V to 2.5 V holds a bank of
// C_b farads for 2.5·C_b seconds; 2.5 V cells go two in series.
//   20  100 F: 50 F a string, 125 s      21  10 F: 5 F, 12.5 s, smaller than 20
//   22  100 F, size not known            23  1 F at 5 V: 2.5 s a string
//   24  skipped: its capacitance is no number
const char* const kPartsCsv =
    "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass\n"
    "20,Big,Maker A,100,F,2.5,0,10x10,5,1000,65,1,1\n"
    "21,Mid,Maker B,10,F,2.5,0,5x10,1,1000,65,1,2\n"
    "22,Round,Maker A,100,F,2.5,0,round,5,1000,65,1,3\n"
    "23,Tiny,Maker B,1000000,uF,5,0,4x5,1,1000,65,1,4\n"
    "24,Broken,Maker A,abc,F,2.5,0,10x10,1,1000,65,1,1\n";

const Texts kCurrentLoad = {{"in_current", "1"}, {"in_time", "10"},    {"in_bus", "5"},
                            {"in_to", "2.5"},    {"in_cap_loss", "0"}, {"in_esr_factor", "1"}};

} // namespace

class SelectWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnceFromTheMenuAndRanksTheParts();
    void recalculatesOnEveryKeystroke();
    void saysWhatIsWrongWithAnInput();
    void stringLimitsRaiseTheSeriesCount();
    void ridesThroughTheLoadProfileWindowsProfile();
    void saysWhyNothingFits();
    void readsSiPrefixes();
    void sortsByAClickOnAHeader();
    void resultsComeFirstAfterTheModel();
    void modelColumnStaysInViewScrollingSideways();
    void endReasonIsAWordWithTheSentenceAsTooltip();
    void copiesSeveralRowsWithTheHeader();
    void candidateChartShowsTheRowsAndAClickChoosesOne();
    void choosingARowFillsTheMainWindowAndTheAnalysis();
    void deratingSetsTheMainWindowsCellVoltage();
    void aChosenRowsFiguresAreTheAnalysesFigures();
    void aRequiredLifeTakesTheMainWindowsAmbient();
    void reportPageWhileTheWindowIsShown();
    void readsAgainOnRequest();
    void takesTheAnalysisInputs();
    void withoutACatalogueSaysHowToSetOneUp();
    void switchesToEnglishAndBack();

private:
    void startWindow(const QVariantMap& catalogueKeys);
    FormSelect* open();
    void typeCurrentLoad();
    QStringList shownIds() const;
    QString cell(int row, const char* key, int role = Qt::DisplayRole) const;
    int columnOf(const char* key) const;
    QString status() const;
    QLineEdit* input(const char* name) const;
    void writeCatalogue(const QString& csv);

    QTemporaryDir m_folder;
    std::unique_ptr<HttpRecorder> m_site;
    std::unique_ptr<Form1> m_main;
    QPointer<FormSelect> m_form;
};

void SelectWindowTest::init() {
    writeCatalogue(QString::fromUtf8(kPartsCsv));
    startWindow(
        {{QStringLiteral("CatalogueFile"), m_folder.filePath(QStringLiteral("parts.sqlite"))}});
}

void SelectWindowTest::cleanup() {
    m_main.reset();
    m_site.reset();
}

void SelectWindowTest::writeCatalogue(const QString& csv) {
    const QString source = m_folder.filePath(QStringLiteral("parts.csv"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(csv.toUtf8());
    file.close();
    const ImportOutcome imported =
        ImportCatalogueCsv(source, m_folder.filePath(QStringLiteral("parts.sqlite")));
    QVERIFY2(imported.errors.isEmpty(), qPrintable(imported.errors.join(u'\n')));
}

void SelectWindowTest::startWindow(const QVariantMap& catalogueKeys) {
    m_site = std::make_unique<HttpRecorder>();
    m_main = WindowFor(LoadSettings(
        WriteSettingsFile(kAppTitle, kContactText, m_site->hostAndPort(), catalogueKeys)));
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

FormSelect* SelectWindowTest::open() {
    QTest::keyClick(m_main.get(), Qt::Key_F, Qt::ControlModifier);
    m_form = m_main->findChild<FormSelect*>(QStringLiteral("FormSelect"));
    return m_form;
}

QLineEdit* SelectWindowTest::input(const char* name) const {
    return m_form->findChild<QLineEdit*>(QLatin1String(name));
}

void SelectWindowTest::typeCurrentLoad() {
    QTest::mouseClick(m_form->findChild<QRadioButton*>(QStringLiteral("in_load_current")),
                      Qt::LeftButton);
    for (auto it = kCurrentLoad.cbegin(); it != kCurrentLoad.cend(); ++it) {
        TypeInto(input(it.key().toLatin1().constData()), it.value());
    }
}

// Once the table shows the result of the inputs as they are.
QStringList SelectWindowTest::shownIds() const {
    if (!QTest::qWaitFor([this] { return m_form->showsLatestInput(); })) {
        return {QStringLiteral("<no result for the inputs>")};
    }
    const QAbstractItemModel* model =
        m_form->findChild<QTableView*>(QStringLiteral("table"))->model();
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row) {
        ids << cell(row, "capid");
    }
    return ids;
}

int SelectWindowTest::columnOf(const char* key) const {
    const QAbstractItemModel* model =
        m_form->findChild<QTableView*>(QStringLiteral("table"))->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() == SelectionCaption(key)) {
            return column;
        }
    }
    return -1;
}

// The text under the header whose caption is the key's.
QString SelectWindowTest::cell(int row, const char* key, int role) const {
    const QAbstractItemModel* model =
        m_form->findChild<QTableView*>(QStringLiteral("table"))->model();
    const int column = columnOf(key);
    if (column < 0) {
        return QStringLiteral("<no column %1>").arg(QLatin1String(key));
    }
    return model->index(row, column).data(role).toString();
}

QString SelectWindowTest::status() const {
    return m_form->findChild<QLabel*>(QStringLiteral("selectStatus"))->text();
}

void SelectWindowTest::opensOnceFromTheMenuAndRanksTheParts() {
    QAction* action = m_main->findChild<QAction*>(QStringLiteral("actionSelect"));
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), QStringLiteral("选型…"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(open() != nullptr);
    QVERIFY(m_form->isVisible());
    QVERIFY(!m_form->isModal());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("选型"));
    typeCurrentLoad();
    QTRY_COMPARE(shownIds(), QStringList({"21", "20", "22", "23"}));
    // Part 22's size "round" gives no volume.
    QCOMPARE(status(), QStringLiteral("共 4 个型号满足要求，已显示前 4 个（读取 5 个，跳过 1 个）\n"
                                      "1 个型号的尺寸算不出体积"));
    QCOMPARE(cell(1, "series_parallel"), QStringLiteral("2 × 1"));
    QCOMPARE(cell(1, "capacitance_F"), QStringLiteral("50.00"));
    QCOMPARE(cell(1, "holdup_eol_s"), QStringLiteral("125.0"));
    QCOMPARE(cell(3, "series_parallel"), QStringLiteral("1 × 4"));
    QCOMPARE(cell(2, "volume_L"), QString());
    action->trigger();
    QCOMPARE(m_main->findChildren<FormSelect*>().size(), 1);
}

// Each keystroke of "100" into the time asks anew: 10, then 100 s, ranked again.
void SelectWindowTest::recalculatesOnEveryKeystroke() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds(), QStringList({"21", "20", "22", "23"}));
    QLineEdit* time = input("in_time");
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("10"));
    QTest::keyClick(time, Qt::Key_0);
    // 20 and 22 hold 125 s with one string; 21 needs 8 strings, 23 needs 40.
    QTRY_COMPARE(shownIds(), QStringList({"20", "22", "21", "23"}));
    QCOMPARE(cell(2, "series_parallel"), QStringLiteral("2 × 8"));
    QCOMPARE(cell(3, "cells"), QStringLiteral("40"));
}

void SelectWindowTest::saysWhatIsWrongWithAnInput() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    struct Case {
        const char* field;
        const char* text;
        const char* status;
        bool marked; // read by its leading number, as every number field of the program
    };
    const char* const ranked = "共 4 个型号满足要求，已显示前 4 个（读取 5 个，跳过 1 个）\n"
                               "1 个型号的尺寸算不出体积";
    const Case cases[] = {
        {"in_to", "6", "截止电压须低于母线电压", false},
        {"in_time", "x", "所需备电时间不是数字", true},
        {"in_time", "10v", ranked, true},
        {"in_bus", "5 V", ranked, true},
        {"in_ambient", "40", "填写了环境温度，还须填写所需寿命", false},
        {"in_limit", "0", "显示行数须为 1 到 100000 之间的整数", false},
        {"in_limit", "20 rows", ranked, true},
    };
    for (const Case& c : cases) {
        QLineEdit* field = input(c.field);
        const QString before = field->text();
        TypeInto(field, QString::fromUtf8(c.text));
        QTRY_COMPARE(status(), QString::fromUtf8(c.status));
        const NumberReadMarker* marker = MarkerOf(field);
        QVERIFY2(marker != nullptr, c.field);
        QCOMPARE(marker->isMarked(), c.marked);
        TypeInto(field, before);
        QTRY_VERIFY(status().startsWith(QStringLiteral("共 4 个型号")));
    }
}

// 1000 h at the rated 65 °C is short of 2000 h for all four; at 99 % derating the 2.5 V
// cells go three in series and live 8900 h, part 20 first with 3 cells.
void SelectWindowTest::saysWhyNothingFits() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    TypeInto(input("in_ambient"), QStringLiteral("65"));
    TypeInto(input("in_life"), QStringLiteral("2000"));
    QTRY_VERIFY(shownIds().isEmpty());
    QTRY_COMPARE(status(),
                 QStringLiteral("共 0 个型号满足要求，已显示前 0 个（读取 5 个，跳过 1 个）\n"
                                "寿命短于要求：排除 4 个\n"
                                "降额至 99 % 可列出 4 个型号（首个每串 3 节）\n"
                                "1 个型号的尺寸算不出体积"));
}

// "0.1k" s is 100 s, which the tooltip says; with a unit after it, it is read in part, marked.
void SelectWindowTest::readsSiPrefixes() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    QLineEdit* time = input("in_time");
    TypeInto(time, QStringLiteral("0.1k"));
    QTRY_COMPARE(shownIds(), QStringList({"20", "22", "21", "23"}));
    QCOMPARE(time->toolTip(), QStringLiteral("按 100 计算"));
    TypeInto(time, QStringLiteral("0.1ks"));
    QCOMPARE(time->toolTip(), QStringLiteral("按 100 计算"));
    const auto* mark = time->findChild<QWidget*>(QStringLiteral("numberReadMark"));
    QVERIFY(mark != nullptr && mark->isVisible());
    QTRY_COMPARE(shownIds(), QStringList({"20", "22", "21", "23"}));
}

void SelectWindowTest::sortsByAClickOnAHeader() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds(), QStringList({"21", "20", "22", "23"}));
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    QHeaderView* header = table->horizontalHeader();
    const auto clickHeader = [header](int section) {
        const QPoint centre(header->sectionViewportPosition(section) +
                                header->sectionSize(section) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    };
    const int ids = columnOf("capid");
    table->scrollTo(table->model()->index(0, ids));
    clickHeader(ids); // the ids, as numbers
    QCOMPARE(shownIds(), QStringList({"20", "21", "22", "23"}));
    clickHeader(ids);
    QCOMPARE(shownIds(), QStringList({"23", "22", "21", "20"}));
    // The order holds through a new result.
    TypeInto(input("in_time"), QStringLiteral("100"));
    QTRY_COMPARE(cell(0, "cells"), QStringLiteral("40"));
    QCOMPARE(shownIds(), QStringList({"23", "22", "21", "20"}));
}

void SelectWindowTest::resultsComeFirstAfterTheModel() {
    QVERIFY(open() != nullptr);
    const QAbstractItemModel* model =
        m_form->findChild<QTableView*>(QStringLiteral("table"))->model();
    QStringList first;
    for (int column = 0; column < 6; ++column) {
        first << model->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(first,
             QStringList({"型号", "串×并", "寿命末期备电时间 s", "裕量 %", "寿命 h", "体积 L"}));
}

// Scrolled to the far right, as the scroll bar takes it: the model's names still stand at
// the table's left edge, where the pointer finds them.
void SelectWindowTest::modelColumnStaysInViewScrollingSideways() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    m_form->resize(700, m_form->height());
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    QCoreApplication::processEvents();
    QScrollBar* sideways = table->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    QCoreApplication::processEvents();
    const int firstRowMiddle = table->rowViewportPosition(0) + table->rowHeight(0) / 2;
    const QPoint nearLeftEdge = table->viewport()->mapTo(table, QPoint(4, firstRowMiddle + 1));
    QWidget* under = table->childAt(nearLeftEdge);
    QVERIFY(under != nullptr);
    auto* view = qobject_cast<QTableView*>(under->parentWidget());
    QVERIFY2(view != nullptr, qPrintable(under->objectName()));
    const QModelIndex shown = view->indexAt(under->mapFrom(table, nearLeftEdge));
    QCOMPARE(shown.data().toString(), QStringLiteral("Mid"));
    // A click there selects the row in the table.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(table, nearLeftEdge));
    QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
}

void SelectWindowTest::endReasonIsAWordWithTheSentenceAsTooltip() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    QCOMPARE(cell(0, "end_eol"), QStringLiteral("截止电压"));
    QCOMPARE(cell(0, "end_eol", Qt::ToolTipRole), QStringLiteral("端电压降到截止电压"));
    QCOMPARE(cell(0, "holdup_eol_s", Qt::ToolTipRole), QString());
}

// Two rows picked with Ctrl+click, then Ctrl+C: the header's captions, then the rows.
void SelectWindowTest::copiesSeveralRowsWithTheHeader() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    const auto rowPoint = [table](int row) {
        const int column = 2; // right of the frozen model column
        return QPoint(table->columnViewportPosition(column) + 5,
                      table->rowViewportPosition(row) + table->rowHeight(row) / 2);
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(2));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(QStringLiteral("型号\t串×并\t")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("Mid\t2 × 1\t")), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("Round\t")), qPrintable(lines[2]));
}

// The four rows as points: three on the volume axis (22's size is not known), four on the
// cells' axis. A click on 23's point there makes its row the current one, and the current
// row, however chosen, is the highlighted point.
void SelectWindowTest::candidateChartShowsTheRowsAndAClickChoosesOne() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds(), QStringList({"21", "20", "22", "23"}));
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    auto* chart = m_form->findChild<SelectionChart*>(QStringLiteral("selectionChart"));
    QVERIFY(chart != nullptr);
    QChart* drawn = chart->view()->chart();
    auto* points = drawn->findChild<QScatterSeries*>(QStringLiteral("candidates"));
    auto* chosen = drawn->findChild<QScatterSeries*>(QStringLiteral("chosen"));
    QCOMPARE(points->count(), 3);
    QCOMPARE(chosen->count(), 0);
    auto* axis = chart->findChild<QComboBox*>(QStringLiteral("chartAxis"));
    axis->setCurrentIndex(1); // the cells
    QCOMPARE(points->count(), 4);
    // 23: one cell in series, four strings, 10 s for 10 s: no margin.
    const std::optional<QPointF> tiny = chart->pointOf(3);
    QVERIFY(tiny.has_value());
    QCOMPARE(*tiny, QPointF(4, 0));

    const QPoint at =
        chart->view()->mapFromScene(drawn->mapToScene(drawn->mapToPosition(*tiny, points)));
    QTest::mouseClick(chart->view()->viewport(), Qt::LeftButton, {}, at);
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(chosen->points(), QList<QPointF>{*tiny});

    table->setFocus();
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(table->currentIndex().row(), 2);
    QCOMPARE(chosen->points(), QList<QPointF>{*chart->pointOf(2)});
}

// Part 20 under a constant power of 10 W: the main window gets it in module mode with the
// bus voltage and the bank's 50 F, and the analysis the same bank and requirement, so that
// it shows the row's end-of-life hold-up.
void SelectWindowTest::choosingARowFillsTheMainWindowAndTheAnalysis() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTest::mouseClick(m_form->findChild<QRadioButton*>(QStringLiteral("in_load_power")),
                      Qt::LeftButton);
    TypeInto(input("in_power"), QStringLiteral("10"));
    TypeInto(input("in_cap_loss"), QStringLiteral("20"));
    TypeInto(input("in_esr_factor"), QStringLiteral("2"));
    TypeInto(input("in_current_limit"), QStringLiteral("7"));
    // 21's 5 F hold 3.75 s at end of life, so it needs more strings than 20 does.
    QTRY_COMPARE(shownIds().value(0), QStringLiteral("20"));
    const QString rowHoldup = cell(0, "holdup_eol_s");
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);

    const auto text = [this](const char* name) {
        return m_main->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    QVERIFY(m_main->findChild<QRadioButton*>(QStringLiteral("opC_0"))->isChecked());
    QVERIFY(m_main->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->isChecked());
    QCOMPARE(text("txt_C"), QStringLiteral("100"));
    QCOMPARE(text("txtV_c"), QStringLiteral("2.5"));
    QCOMPARE(text("txtSup"), QStringLiteral("Maker A"));
    QCOMPARE(text("txtIo"), QStringLiteral("5"));
    QCOMPARE(text("txtMv"), QStringLiteral("5"));
    QCOMPARE(text("txtMc"), QStringLiteral("50"));
    QCOMPARE(text("txtSerQ"), QStringLiteral("2"));
    QCOMPARE(text("txtParQ"), QStringLiteral("1"));

    auto* holdup = m_main->findChild<FormHoldup*>(QStringLiteral("FormHoldup"));
    QVERIFY(holdup != nullptr);
    QVERIFY(holdup->isVisible());
    const auto in = [holdup](const char* name) {
        return holdup->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    QCOMPARE(in("in_power"), QStringLiteral("10"));
    QCOMPARE(in("in_to"), QStringLiteral("2.5"));
    QCOMPARE(in("in_time"), QStringLiteral("10"));
    QCOMPARE(in("in_from"), QStringLiteral("5"));
    QCOMPARE(in("in_current_limit"), QStringLiteral("7"));
    const QString analysed = holdup->findChild<QLabel*>(QStringLiteral("out_holdup_eol_s"))->text();
    QVERIFY2(analysed.startsWith(rowHoldup + QLatin1Char(' ')),
             qPrintable(analysed + QStringLiteral(" / ") + rowHoldup));
}

// At 80 % of 2.5 V a cell takes 2 V: 5 V needs 3 in series, where the rated voltage
// counts 2. The main window's cell voltage shows the derated 2 V, so that its series
// count and the analysis's are the row's, and the window says so.
void SelectWindowTest::deratingSetsTheMainWindowsCellVoltage() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    TypeInto(input("in_derating"), QStringLiteral("80"));
    QTRY_VERIFY(cell(0, "series_parallel").startsWith(QStringLiteral("3 × ")));
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    const QRect first = table->visualRect(table->model()->index(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(m_main->findChild<QLineEdit*>(QStringLiteral("txtV_c"))->text(), QStringLiteral("2"));
    QCOMPARE(m_main->findChild<QLineEdit*>(QStringLiteral("txtSerQ"))->text(), QStringLiteral("3"));
    const QString note = m_form->findChild<QLabel*>(QStringLiteral("selectNote"))->text();
    QVERIFY2(note.contains(QStringLiteral("降额 80 %")), qPrintable(note));
    QVERIFY(m_form->findChild<QLabel*>(QStringLiteral("selectNote"))->isVisible());
}

// A derated row: 2.5 V cells at half their rating go four in series on 5 V. Its life, at
// the requirement's ambient and 1.25 V a cell, is the life window's, which takes the part's
// rating, not the working voltage the main window shows; its hold-up is the analysis's.
void SelectWindowTest::aChosenRowsFiguresAreTheAnalysesFigures() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTest::mouseClick(m_form->findChild<QRadioButton*>(QStringLiteral("in_load_power")),
                      Qt::LeftButton);
    TypeInto(input("in_power"), QStringLiteral("10"));
    TypeInto(input("in_derating"), QStringLiteral("50"));
    TypeInto(input("in_ambient"), QStringLiteral("55"));
    TypeInto(input("in_life"), QStringLiteral("1000"));
    QTRY_VERIFY(cell(0, "series_parallel").startsWith(QStringLiteral("4 × ")));
    const QString row[] = {cell(0, "holdup_s"), cell(0, "holdup_eol_s"), cell(0, "life_h")};
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(m_main->findChild<QLineEdit*>(QStringLiteral("txtTx"))->text(), QStringLiteral("55"));

    auto* holdup = m_main->findChild<FormHoldup*>(QStringLiteral("FormHoldup"));
    QVERIFY(holdup != nullptr);
    QTest::keyClick(m_main.get(), Qt::Key_L, Qt::ControlModifier);
    auto* life = m_main->findChild<FormLife*>(QStringLiteral("FormLife"));
    QVERIFY(life != nullptr);
    QTRY_VERIFY(life->isVisible());
    const auto shown = [](const QWidget* window, const char* name) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    };
    const QString windows[] = {shown(holdup, "out_holdup_s"), shown(holdup, "out_holdup_eol_s"),
                               shown(life, "out_life_h")};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(windows[i].startsWith(row[i] + QLatin1Char(' ')),
                 qPrintable(windows[i] + QStringLiteral(" / ") + row[i]));
    }
    // The design that a save would write is the row's: the part's rating, its bank, the
    // requirement's derating and life.
    const Design design = m_main->currentDesign();
    QCOMPARE(design.part.ratedVoltage, 2.5);
    QCOMPARE(design.part.model, std::string("Big"));
    QCOMPARE(design.bank.series, 4);
    QCOMPARE(design.conditions.deratingPercent, 50.0);
    QCOMPARE(design.conditions.ambientTemperature, 55.0);
    QCOMPARE(design.mission.requiredLife, std::optional<double>(1000));
    QVERIFY(design.windows.select && design.windows.holdup && design.windows.life);
}

// A required life needs an ambient: with the selection's left empty it is the design's, the
// main window's txtTx, so that a service life typed in the life window ranks the parts at
// once, each with the life that the same ambient typed here gives. 1000 h at 65 °C on cells
// at their rating live 8000 h at 35 °C and 16000 h at 25 °C. With no ambient anywhere, the
// window says that the life needs one.
void SelectWindowTest::aRequiredLifeTakesTheMainWindowsAmbient() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    const auto lives = [this] {
        QStringList texts;
        for (int row = 0; row < shownIds().size(); ++row) {
            texts << cell(row, "life_h");
        }
        return texts;
    };
    auto* txtTx = m_main->findChild<QLineEdit*>(QStringLiteral("txtTx"));
    TypeInto(txtTx, QStringLiteral("35"));
    QTest::keyClick(m_main.get(), Qt::Key_L, Qt::ControlModifier);
    auto* life = m_main->findChild<FormLife*>(QStringLiteral("FormLife"));
    QVERIFY(life != nullptr);
    QTRY_VERIFY(life->isVisible());
    QLineEdit* years = life->findChild<QLineEdit*>(QStringLiteral("in_service_life"));
    TypeInto(years, QStringLiteral("0.5"));
    QCOMPARE(input("in_life")->text(), QStringLiteral("4380"));
    QCOMPARE(input("in_ambient")->text(), QStringLiteral("35"));
    const QStringList followed = lives();
    QCOMPARE(followed, QStringList(4, QStringLiteral("8000")));
    TypeInto(input("in_ambient"), QStringLiteral("35"));
    QCOMPARE(lives(), followed);

    // Emptied, it follows the main window again as that changes.
    TypeInto(input("in_ambient"), QString());
    TypeInto(txtTx, QStringLiteral("25"));
    QCOMPARE(input("in_ambient")->text(), QStringLiteral("25"));
    QCOMPARE(lives(), QStringList(4, QStringLiteral("16000")));
    TypeInto(txtTx, QString());
    QTRY_COMPARE(status(), QStringLiteral("填写了所需寿命，还须填写环境温度"));

    // Without a required life the ambient shows none, which the window would refuse alone.
    TypeInto(txtTx, QStringLiteral("35"));
    TypeInto(years, QString());
    QCOMPARE(input("in_ambient")->text(), QString());
    QTRY_VERIFY(status().startsWith(QStringLiteral("共 4 个型号")));
}

// While the window is shown the report has its page: the requirement with its derating, the
// table's first rows with the window's captions and texts, and the row chosen; the part's
// rated voltage stands beside the derated working voltage.
void SelectWindowTest::reportPageWhileTheWindowIsShown() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    TypeInto(input("in_derating"), QStringLiteral("80"));
    QTRY_VERIFY(cell(0, "series_parallel").startsWith(QStringLiteral("3 × ")));
    const QString path = m_folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(m_main->exportReportTo(path));
    QCOMPARE(PdfPageCount(path), 2);
    const QString before = PdfPageText(path, 2); // the selection's page
    QVERIFY2(HasLine(before, {QStringLiteral("单体电压降额"), QStringLiteral("80"), "%"}),
             qPrintable(before));
    QVERIFY(HasLine(before, {QStringLiteral("所需备电时间"), QStringLiteral("10"), "s"}));
    // The status's lines stand one under the other, the caption before the first.
    const QStringList statusLines = status().split(QLatin1Char('\n'));
    QVERIFY2(HasLine(before, {QStringLiteral("结果"), statusLines.first()}), qPrintable(before));
    for (const QString& line : statusLines.mid(1)) {
        QVERIFY2(HasLine(before, {line}), qPrintable(line));
    }
    QVERIFY(HasLine(before, {QStringLiteral("型号"), QStringLiteral("未选择")}));
    // Each of the first rows on a line of its own, its cells as the window shows them (a
    // volume or life that the window leaves blank has no word).
    std::vector<std::string> pageKeys; // the page's columns, in the window's order
    for (const SelectionColumn* column : SelectionWindowColumns()) {
        if (column->pageWidth > 0) {
            pageKeys.emplace_back(column->key);
        }
    }
    QVERIFY(!pageKeys.empty());
    for (int row = 0; row < 4; ++row) {
        QStringList words;
        for (const std::string& key : pageKeys) {
            words << cell(row, key.c_str());
        }
        // pdftotext reads the blanks around × in "3 × 1" as none.
        words[1].remove(u' ');
        words.removeAll(QString());
        QVERIFY2(HasLine(before, words), qPrintable(words.join(u' ') + '\n' + before));
    }

    const QString model = cell(0, "model");
    const QString holdupEol = cell(0, "holdup_eol_s");
    auto* table = m_form->findChild<QTableView*>(QStringLiteral("table"));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    m_main->activateWindow();
    QVERIFY(m_main->exportReportTo(path));
    const QString chosen = PdfText(path);
    QVERIFY2(HasLine(chosen, {SelectionCaption("model"), model}), qPrintable(chosen));
    QVERIFY(HasLine(chosen, {SelectionCaption("holdup_eol_s"), holdupEol}));
    QStringList chosenRows; // every column of the window, as caption and text
    for (const SelectionColumn* column : SelectionWindowColumns()) {
        chosenRows << SelectionCaption(*column) + QLatin1Char('\t') +
                          cell(0, std::string(column->key).c_str()) + QLatin1Char('\t');
    }
    QVERIFY(HasLine(chosen, {QStringLiteral("工作电压V"), QStringLiteral("2"), "V",
                             QStringLiteral("额定"), QStringLiteral("2.5"), "V"}));

    // 复制结果 gives the same page: the table one row a line, its cells between tabs.
    m_main->findChild<QAction*>(QStringLiteral("actionCopyResults"))->trigger();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n');
    QVERIFY(copied.contains(QStringLiteral("满足要求的型号")));
    QVERIFY(copied.contains(QStringLiteral("单体电压降额\t80\t%")));
    const auto firstRow = std::find_if(copied.begin(), copied.end(), [&](const QString& line) {
        return line.startsWith(model + QLatin1Char('\t') + cell(0, "series_parallel") + '\t');
    });
    QVERIFY2(firstRow != copied.end(), qPrintable(copied.join(u'\n')));
    QStringList firstCells;
    for (const std::string& key : pageKeys) {
        firstCells << cell(0, key.c_str());
    }
    QCOMPARE(*firstRow, firstCells.join(u'\t'));
    const auto chosenSection =
        std::find(copied.begin(), copied.end(), QStringLiteral("选定的型号"));
    for (const QString& row : chosenRows) {
        QVERIFY2(std::find(chosenSection, copied.end(), row) != copied.end(),
                 qPrintable(row + QLatin1Char('\n') + copied.join(u'\n')));
    }

    m_form->close();
    QVERIFY(m_main->exportReportTo(path));
    QVERIFY(!PdfText(path).contains(QStringLiteral("满足要求的型号")));
}

void SelectWindowTest::readsAgainOnRequest() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    writeCatalogue(QString::fromUtf8(kPartsCsv) +
                   QStringLiteral("26,New,Maker C,1000,F,2.5,0,4x4,1,1000,65,1,1\n"));
    QCOMPARE(shownIds().size(), 4); // read once, when the window opened
    QTest::mouseClick(m_form->findChild<QPushButton*>(QStringLiteral("reread")), Qt::LeftButton);
    QTRY_VERIFY(status().startsWith(
        QStringLiteral("共 5 个型号满足要求，已显示前 5 个（读取 6 个，跳过 1 个）")));
    QCOMPARE(shownIds().first(), QStringLiteral("26"));
}

void SelectWindowTest::takesTheAnalysisInputs() {
    QTest::keyClick(m_main.get(), Qt::Key_H, Qt::ControlModifier);
    auto* holdup = m_main->findChild<FormHoldup*>(QStringLiteral("FormHoldup"));
    QVERIFY(holdup != nullptr);
    TypeInto(holdup->findChild<QLineEdit*>(QStringLiteral("in_power")), QStringLiteral("123"));
    TypeInto(holdup->findChild<QLineEdit*>(QStringLiteral("in_time")), QStringLiteral("7"));
    TypeInto(holdup->findChild<QLineEdit*>(QStringLiteral("in_cap_loss")), QStringLiteral("30"));
    TypeInto(holdup->findChild<QLineEdit*>(QStringLiteral("in_current_limit")),
             QStringLiteral("4"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QVERIFY(open() != nullptr);
    QCOMPARE(input("in_power")->text(), QStringLiteral("123"));
    QCOMPARE(input("in_time")->text(), QStringLiteral("7"));
    QCOMPARE(input("in_cap_loss")->text(), QStringLiteral("30"));
    QCOMPARE(input("in_current_limit")->text(), QStringLiteral("4"));
    // The analysis's start voltage follows the main window's: 16 V in the design state.
    QCOMPARE(input("in_bus")->text(),
             holdup->findChild<QLineEdit*>(QStringLiteral("in_from"))->text());
}

void SelectWindowTest::withoutACatalogueSaysHowToSetOneUp() {
    cleanup();
    startWindow({});
    QVERIFY(open() != nullptr);
    const auto* note = m_form->findChild<QLabel*>(QStringLiteral("selectNote"));
    QTRY_VERIFY(note->text().contains(QStringLiteral("capcalc-cli catalogue import")));
    QVERIFY(note->text().contains(QStringLiteral("CatalogueFile")));
    QVERIFY(note->text().contains(QStringLiteral("CatalogueServer")));
    QCOMPARE(m_form->findChild<QTableView*>(QStringLiteral("table"))->model()->rowCount(), 0);
}

namespace {

bool HasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF; });
}

} // namespace

// Every caption, header, choice and the status line in English at once, and back again.
void SelectWindowTest::switchesToEnglishAndBack() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    QTRY_COMPARE(shownIds().size(), 4);
    const auto shown = [this] {
        QStringList texts{m_form->windowTitle(), status()};
        for (const QLabel* label : m_form->findChildren<QLabel*>()) {
            texts << label->text();
        }
        for (const QAbstractButton* button : m_form->findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        const QAbstractItemModel* model =
            m_form->findChild<QTableView*>(QStringLiteral("table"))->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString()
                  << model->index(0, column).data().toString();
        }
        return texts;
    };
    const QStringList chinese = shown();
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/capcalc_en.qm")));
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Selection"));
    const QStringList translated = shown();
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("选型"));
    for (const QString& text : translated) {
        QVERIFY2(!HasChinese(text), qPrintable(text));
    }
    QCOMPARE(translated.first(), QStringLiteral("Selection"));
    QVERIFY2(translated.contains(QStringLiteral("4 parts meet the requirement, the first 4 shown "
                                                "(5 read, 1 skipped)\n"
                                                "No volume from the size of 1 parts")),
             qPrintable(translated.join(u'|')));
    QCOMPARE(shown(), chinese);
}

// 1 A for 10 s from 5 V to 2.5 V: Big (100 F, 2.5 V) takes 2 in series; with cells of
// −0/+20 % the smallest of two takes 5/(1 + 1/1.2) = 2.727 V, over its rating, so it takes 3
// (5/(1 + 2/1.2) = 1.875 V on the smallest), still one string.
void SelectWindowTest::stringLimitsRaiseTheSeriesCount() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    const auto bigRow = [this] {
        const QStringList ids = shownIds(); // once the table shows the inputs as they are
        for (int row = 0; row < ids.size(); ++row) {
            if (cell(row, "model") == QStringLiteral("Big")) {
                return row;
            }
        }
        return -1;
    };
    QVERIFY(bigRow() >= 0);
    QCOMPARE(cell(bigRow(), "series_parallel"), QStringLiteral("2 × 1"));
    auto* limits = m_form->findChild<QGroupBox*>(QStringLiteral("selectLimits"));
    QVERIFY(limits != nullptr);
    TypeInto(limits->findChild<QLineEdit*>(QStringLiteral("in_cap_tolerance_plus")),
             QStringLiteral("20"));
    QVERIFY(bigRow() >= 0);
    QCOMPARE(cell(bigRow(), "series_parallel"), QStringLiteral("3 × 1"));
    QCOMPARE(cell(bigRow(), "cell_worst_V"), QStringLiteral("1.875"));
    // At −40 °C with half the capacitance, 100/3 F holds 1 A for 41.67 s from 5 V to 2.5 V.
    TypeInto(limits->findChild<QLineEdit*>(QStringLiteral("in_cold_cap_factor")),
             QStringLiteral("0.5"));
    QCOMPARE(cell(bigRow(), "holdup_cold_eol_s"), QStringLiteral("41.67"));
    // A leakage spread without balancing lists no part of more than one cell.
    TypeInto(limits->findChild<QLineEdit*>(QStringLiteral("in_leakage_max")), QStringLiteral("1"));
    QCOMPARE(bigRow(), -1);
}

// Big (2 × 100 F) through 100 s of 1 A from 5 V: 50 F lose 2 V, the terminal ends at 3 V; the
// profile window's steps replace the load and time while the box is ticked.
void SelectWindowTest::ridesThroughTheLoadProfileWindowsProfile() {
    QVERIFY(open() != nullptr);
    typeCurrentLoad();
    auto* useProfile = m_form->findChild<QCheckBox*>(QStringLiteral("in_use_profile"));
    QVERIFY(useProfile != nullptr);
    useProfile->setChecked(true);
    auto* profile = m_main->findChild<cap::FormLoadProfile*>(QStringLiteral("FormLoadProfile"));
    QVERIFY(profile != nullptr && profile->isVisible());
    const auto bigRow = [this] {
        const QStringList ids = shownIds();
        for (int row = 0; row < ids.size(); ++row) {
            if (cell(row, "model") == QStringLiteral("Big")) {
                return row;
            }
        }
        return -1;
    };
    profile->stepEditor().setSteps({{100, cap::StepKind::Current, 1}});
    profile->analyse();
    QVERIFY(bigRow() >= 0);
    QCOMPARE(cell(bigRow(), "series_parallel"), QStringLiteral("2 × 1"));
    QCOMPARE(cell(bigRow(), "min_terminal_V_eol"), QStringLiteral("3.000"));
    QCOMPARE(cell(bigRow(), "rms_current_A"), QStringLiteral("1.000"));
    // 150 s would take it below 2.5 V: a second string.
    profile->stepEditor().setSteps({{150, cap::StepKind::Current, 1}});
    profile->analyse();
    QCOMPARE(cell(bigRow(), "series_parallel"), QStringLiteral("2 × 2"));
    profile->close();
    TypeInto(input("in_to"), QStringLiteral("2.4"));
    QVERIFY2(status().contains(QStringLiteral("负载曲线窗口未打开")), qPrintable(status()));
}

CAPCALC_WINDOW_TEST_MAIN(SelectWindowTest)
#include "select_window_test.moc"
