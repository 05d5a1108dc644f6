#include "window/select/form_select.h"

#include "catalogue/catalogue_source.h"
#include "catalogue/record_text.h"
#include "engine/cap_units.h"
#include "engine/formulas.h"
#include "engine/holdup_bank.h"
#include "presentation/number_string.h"
#include "window/analysis/design_document.h"
#include "window/bank/bank_panes.h"
#include "window/holdup/form_holdup.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/select/select_inputs.h"
#include "window/select/select_status.h"
#include "window/select/selection_chart.h"
#include "window/select/selection_parts_reader.h"
#include "window/select/selection_table_model.h"
#include "window/shared/fitting_scroll_area.h"
#include "window/shared/frozen_column_table.h"
#include "window/shared/settled_painting.h"
#include "window/shared/table_copy.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace cap {
namespace {

// A row of the table as its view shows it, a text per column.
std::vector<QString> ShownRow(const QAbstractItemModel& model, int row) {
    std::vector<QString> texts;
    for (int column = 0; column < model.columnCount(); ++column) {
        texts.push_back(model.data(model.index(row, column), Qt::DisplayRole).toString());
    }
    return texts;
}

constexpr int kRowsAlwaysShown = 5;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Number(double value) {
    return NumberString(value, kFieldFormat);
}

// The part as the result lists would show it after a lookup.
CatalogueRecord RecordOf(const CataloguePart& part, const std::string& ripple) {
    const auto shown = [](const std::string& text) { return ColumnText(QVariant(Text(text))); };
    return {shown(part.cap),  shown(part.ratedVoltage), shown(part.model),
            shown(part.size), shown(part.supplier),     shown(ripple),
            shown(part.to),   shown(part.esr),          shown(part.capid),
            shown(part.lo)};
}

// The main window's voltages as the hold-up analysis follows them; where they make no pair
// to ride between, a typical one.
struct FollowedPair {
    double start = 16;
    double cutoff = 8;
};

FollowedPair FollowedVoltagesOf(const MainWindowValues& values) {
    const double start = values.singleCell ? values.cellVoltage : values.moduleVoltage;
    if (start > 0 && values.cutoffVoltage > 0 && values.cutoffVoltage < start) {
        return {start, values.cutoffVoltage};
    }
    return {};
}

// The design's ambient as the main window reads txtTx; none where txtTx is left empty.
QString DesignAmbientText(const Form1& mainWindow) {
    const std::string typed = mainWindow.fieldStore().text(FieldId::AmbientTemperature);
    if (QString::fromStdString(typed).trimmed().isEmpty()) {
        return {};
    }
    return Number(mainWindow.windowValues().ambientTemperature);
}

// A chosen row's requirement into the design, as if typed into the hold-up analysis: the
// load power where one is given, the efficiency, the current limit (emptied where none is
// given), the cut-off, the time and the end-of-life criteria. The start voltage goes on
// following the main window, which now holds the row's bus voltage.
void TakeRequirement(DesignDocument& document, const HoldupOptions& options) {
    const auto write = [&document](const char* key, double value) {
        document.setText(QLatin1String(key), Number(value));
    };
    if (options.loadPower > 0) {
        write("power", options.loadPower);
        write("efficiency", options.efficiencyPercent);
    }
    if (options.currentLimit) {
        write("current-limit", *options.currentLimit);
    } else {
        document.setText(QStringLiteral("current-limit"), QString());
    }
    if (options.cutoffVoltage) {
        write("to", *options.cutoffVoltage);
    }
    if (options.requiredTime) {
        write("time", *options.requiredTime);
    }
    write("cap-loss", options.capacitanceLossPercent);
    write("esr-factor", options.esrFactor);
    write("volt-factor", options.voltageLifeFactor);
}

// The load, the voltages and the requirement as the analysis takes them.
HoldupOptions AnalysisOptions(const SelectionRequirement& r) {
    HoldupOptions options;
    if (r.load == SelectionLoad::Power) {
        options.loadPower = r.power;
        options.efficiencyPercent = r.efficiencyPercent;
    }
    options.currentLimit = r.currentLimit;
    options.cutoffVoltage = r.cutoffVoltage;
    options.requiredTime = r.requiredTime;
    options.capacitanceLossPercent = r.capacitanceLossPercent;
    options.esrFactor = r.esrFactor;
    options.voltageLifeFactor = r.voltageLifeFactor;
    return options;
}

} // namespace

FormSelect::FormSelect(Form1& mainWindow)
    : AnalysisWindow(mainWindow, "FormSelect"),
      m_inputs(new SelectInputPane(
          mainWindow.designDocument(),
          {[&mainWindow] { return Number(FollowedVoltagesOf(mainWindow.windowValues()).start); },
           [&mainWindow] { return Number(FollowedVoltagesOf(mainWindow.windowValues()).cutoff); },
           [&mainWindow] { return DesignAmbientText(mainWindow); }},
          this)),
      m_limits(new BankInputPane(this, BankInputScope::StringLimits)),
      m_table(new FrozenColumnTable(this)), m_model(new SelectionTableModel(this)),
      m_chart(new SelectionChart(this)), m_note(new QLabel(this)), m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_reread(new QPushButton(this)),
      m_runner(new SelectionRunner([this](const SelectionOutcome& o) { showOutcome(o); }, this)),
      m_reader(new SelectionPartsReader(
          mainWindow.catalogueSettings(), [this](qint64 n) { showProgress(n); },
          [this](SourcedOutcome& o) { partsArrived(o); }, this)) {
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setModel(m_model);
    // Until a header is clicked the rows stand in the rank's order: enabling the sorting
    // sorts by the header's indicator, which no section shows yet.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows, to copy them with the header (Ctrl+C); the model's column stays in view
    // while the table scrolls sideways.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CopyHeaderWithRows(*m_table);
    // A few rows in view above the chart, whatever the window's height.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              kRowsAlwaysShown * m_table->verticalHeader()->defaultSectionSize() +
                              m_table->horizontalScrollBar()->sizeHint().height());
    m_note->setObjectName(QStringLiteral("selectNote"));
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setObjectName(QStringLiteral("selectStatus"));
    // A long status wraps rather than widening the window past the screen's edge.
    m_status->setWordWrap(true);
    m_progress->setObjectName(QStringLiteral("readProgress"));
    m_progress->setRange(0, 0);
    m_progress->hide();
    m_reread->setObjectName(QStringLiteral("reread"));

    auto* grid = new QGridLayout(this);
    // The requirement above the string's limits, scrolling on a screen too low for both.
    auto* column = new QWidget;
    auto* inputs = new QVBoxLayout(column);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->addWidget(m_inputs);
    inputs->addWidget(m_limits);
    inputs->addStretch(1);
    grid->addWidget(new FittingScrollArea(column, this), 0, 0, 5, 1);
    grid->addWidget(m_note, 0, 1, 1, 2);
    grid->addWidget(m_table, 1, 1, 1, 2);
    grid->addWidget(m_chart, 2, 1, 1, 2);
    grid->addWidget(m_status, 3, 1);
    grid->addWidget(m_reread, 3, 2);
    grid->addWidget(m_progress, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(2, 2);

    // The chart shows the table's rows, the current one highlighted; a click on a point makes
    // its row the current one.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { m_chart->showRows(*m_model, m_table->currentIndex().row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_chart->highlightRow(current.row()); });
    connect(m_chart, &SelectionChart::rowClicked, this, [this](int shownRow) {
        const QModelIndex first = m_model->index(shownRow, 0);
        m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        m_table->scrollTo(first);
    });

    // activated: Enter, and a double-click under every style that opens on double-click.
    connect(m_table, &QTableView::activated, this,
            [this](const QModelIndex& index) { chooseRow(index.row()); });
    connect(m_inputs, &SelectInputPane::edited, this, &FormSelect::recalculate);
    // Whichever window the change was made in; a hidden window catches up when shown. The
    // main window's voltages show where the design follows them.
    const auto changed = [this] {
        if (isVisible()) {
            recalculate();
        } else {
            m_documentChangedHidden = true;
        }
    };
    connect(&mainWindow.designDocument(), &DesignDocument::changed, this,
            [changed](const QString& key) {
                if (key != kProfileKey) {
                    changed();
                }
            });
    connect(&mainWindow, &Form1::recalculated, this, [this, changed] {
        if (m_inputs->showFollowedValues()) {
            changed();
        }
    });
    connect(m_limits, &BankInputPane::edited, this, &FormSelect::recalculate);
    // Ticking the profile's box opens the window that makes the profile, and follows it.
    connect(m_inputs->findChild<QCheckBox*>(QStringLiteral("in_use_profile")), &QCheckBox::toggled,
            this, [this](bool on) {
                if (on) {
                    connect(&OpenWindow<FormLoadProfile>(m_main), &FormLoadProfile::analysed, this,
                            &FormSelect::recalculate, Qt::UniqueConnection);
                    recalculate();
                }
            });
    connect(m_reread, &QPushButton::clicked, this, &FormSelect::readCatalogue);
    retranslate();
    resize(1200, 640);
    m_inputs->field("power")->setFocus();
    recalculate();
}

// The parts are read once the window has been painted: the readers' threads, touching tens
// of megabytes for the first time, would hold back the first paint by a tenth of a second.
void FormSelect::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!m_firstReadQueued) {
        m_firstReadQueued = true;
        // Queued: the children are painted after this event.
        QTimer::singleShot(0, this, &FormSelect::readCatalogue);
    }
}

void FormSelect::showEvent(QShowEvent* event) {
    AnalysisWindow::showEvent(event);
    if (m_documentChangedHidden) {
        m_documentChangedHidden = false;
        recalculate();
    }
}

void FormSelect::readCatalogue() {
    if (m_reader->isReading()) {
        return;
    }
    m_reread->setEnabled(false);
    m_partsRead = 0;
    m_catalogueNote = [] { return QCoreApplication::translate("FormSelect", "正在读取电容目录…"); };
    m_progress->show();
    showStatus();
    m_reader->read();
}

void FormSelect::showProgress(qint64 partsRead) {
    m_partsRead = partsRead;
    m_catalogueNote = [partsRead] {
        return QCoreApplication::translate("FormSelect", "正在读取电容目录… 已读取 %1 个型号")
            .arg(partsRead);
    };
    showStatus();
}

QString FormSelect::catalogueWords(const ReadFailure& outcome) const {
    const CatalogueSettings& settings = m_main.catalogueSettings();
    if (outcome.failure == LookupFailure::BadSetting && NamesNoCatalogue(settings)) {
        return QCoreApplication::translate(
                   "FormSelect",
                   "尚未设置电容目录。请在设置文件 %1 的 [General] 段中加入 CatalogueServer="
                   "在线目录的服务器，或加入 CatalogueFile=本地目录文件的路径。本地目录文件可用 "
                   "capcalc-cli catalogue import 零件表.csv --out 文件 由 CSV 表格制作，或用 "
                   "capcalc-cli catalogue sync --out 文件 从服务器复制。")
            .arg(settings.settingsFile);
    }
    return FailureMessage(outcome.failure,
                          FailureContextOf(settings, outcome.uncarriable, outcome.fileFault));
}

void FormSelect::partsArrived(SourcedOutcome& outcome) {
    m_progress->hide();
    m_reread->setEnabled(true);
    if (outcome.fetch.failure != LookupFailure::None) {
        m_catalogueNote =
            [this, failure = ReadFailure{outcome.fetch.failure, outcome.fetch.uncarriable,
                                         outcome.fileFault}] { return catalogueWords(failure); };
        showStatus();
        return;
    }
    m_catalogueNote = [this, fromFile = outcome.fromFile] {
        return fromFile ? LocalCopyNote(m_main.catalogueSettings().file, *fromFile) : QString();
    };
    m_haveParts = true;
    m_partsRead = qint64(outcome.fetch.parts.size());
    m_ripples = std::move(outcome.fetch.ripples);
    m_runner->setParts(
        std::make_shared<const std::vector<CataloguePart>>(std::move(outcome.fetch.parts)),
        std::move(outcome.fetch.prepared));
    showStatus();
}

// The load profile window's steps in place of the load and the time, followed while it
// analyses anew; without that window's profile there is no requirement.
void FormSelect::takeProfile() {
    // The shown window's own record, read in place: a copy would take its curves too, on
    // every keystroke here.
    const auto* form = FoundWindow<FormLoadProfile>(m_main);
    const ReportProfile* shown =
        form != nullptr && form->isVisible() ? &form->reportPart() : nullptr;
    if (shown == nullptr || shown->profile.steps.empty()) {
        m_requirement.reset();
        m_problem =
            QCoreApplication::translate("FormSelect", "负载曲线窗口未打开，或其中没有负载步");
        return;
    }
    m_requirement->profile = shown->profile;
}

void FormSelect::recalculate() {
    const SelectInputPane::Reading reading = m_inputs->reading();
    m_problem = reading.problem;
    m_requirement = reading.requirement;
    if (m_requirement) {
        // Only the string's limits and the cold corner: the pane offers no charger or standby.
        m_requirement->bank = m_limits->options();
    }
    if (m_requirement && m_inputs->usesProfile()) {
        takeProfile();
    }
    m_pending = m_requirement.has_value();
    if (m_requirement) {
        m_runner->select(*m_requirement);
    }
    showStatus();
}

// Only the latest requirement's result arrives here (selection_runner.h).
void FormSelect::showOutcome(const SelectionOutcome& outcome) {
    m_pending = false;
    m_shownFor = m_requirement;
    m_shown = outcome.result;
    m_suggestion = outcome.suggestion;
    m_model->setOutcome(outcome);
    showStatus();
    LayOutNow();
}

void FormSelect::showStatus() {
    QString note = m_catalogueNote ? m_catalogueNote() : QString();
    const QString choice = m_choiceNote ? m_choiceNote() : QString();
    if (!choice.isEmpty()) {
        note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + choice;
    }
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    if (!m_problem.isEmpty()) {
        m_status->setText(m_problem);
    } else if (m_shown && m_haveParts) {
        m_status->setText(SelectionStatusText(*m_shown, m_suggestion));
    } else {
        m_status->clear();
    }
}

void FormSelect::chooseRow(int shownRow) {
    if (!m_shownFor || shownRow < 0 || shownRow >= m_model->rowCount()) {
        return;
    }
    const SelectionRow& row = m_model->row(shownRow);
    const CataloguePart& part = m_model->part(shownRow);
    m_chosenRow = ShownRow(*m_model, shownRow);
    const SelectionRequirement& r = *m_shownFor;
    const CapUnit* unit = FindUnit(part.unit);
    if (unit == nullptr) {
        return; // the engine lists parts of the four units only
    }
    SelectedBank bank;
    bank.part = RecordOf(part, m_ripples.at(row.part));
    bank.unitOption = unit->option;
    bank.moduleVoltage = Number(r.busVoltage);
    bank.moduleCapacitance = Number(row.capacitance * unit->UnitFactor);
    if (r.ambientTemperature) {
        bank.ambientTemperature = Number(*r.ambientTemperature);
    }
    std::vector<std::function<QString()>> notes;
    // The main window counts the series from the rated voltage; derated cells need more of
    // them. Its cell voltage then shows the derated working voltage, so that its own count,
    // and with it the analysis's bank, is the row's.
    if (SeriesCount(r.busVoltage, row.cellRatedVoltage) != double(row.series)) {
        const double derated = row.cellRatedVoltage * r.deratingPercent / 100;
        bank.cellVoltage = Number(derated);
        notes.emplace_back([r, row, derated] {
            return QCoreApplication::translate(
                       "FormSelect",
                       "降额 %1 %：主窗口的单体电压填为额定电压 %2 V 的 %1 %，即 %3 V，"
                       "使主窗口和备电分析的串联数与所选行相同（%4 串 %5 并）。")
                .arg(Number(r.deratingPercent), Number(row.cellRatedVoltage), Number(derated))
                .arg(row.series)
                .arg(row.parallel);
        });
    }
    if (r.load == SelectionLoad::Current) {
        bank.dischargeCurrent = Number(r.current);
        bank.cutoffVoltage = Number(r.cutoffVoltage);
        notes.emplace_back([r] {
            return QCoreApplication::translate(
                       "FormSelect", "恒流负载：主窗口的放电电流填为 %1 A、最低放电电压填为 "
                                     "%2 V，备电分析图中的恒流曲线即为该负载。")
                .arg(Number(r.current), Number(r.cutoffVoltage));
        });
    }
    m_choiceNote = [notes] {
        QStringList texts;
        for (const auto& note : notes) {
            texts << note();
        }
        return texts.join(u'\n');
    };
    m_main.takeSelectedBank(bank);
    TakeRequirement(m_main.designDocument(), AnalysisOptions(r));
    OpenWindow<FormHoldup>(m_main);
    showStatus();
}

ReportSelection FormSelect::reportPart() const {
    ReportSelection selection;
    selection.inputs = m_inputs->shownInputs();
    for (const ReportBankInput& limit : m_limits->reportInputs()) {
        selection.inputs.push_back({limit.caption, limit.text, limit.unit});
    }
    selection.status = m_status->text();
    for (int row = 0; row < m_model->rowCount() && std::size_t(row) < kReportSelectionRows; ++row) {
        selection.rows.push_back(ShownRow(*m_model, row));
    }
    selection.chosen = m_chosenRow;
    return selection;
}

void FormSelect::retranslate() {
    setWindowTitle(QCoreApplication::translate("FormSelect", "选型"));
    m_reread->setText(QCoreApplication::translate("FormSelect", "重新读取"));
    m_inputs->retranslate();
    m_limits->retranslate();
    m_model->retranslate();
    m_chart->retranslate();
    // Each column at least as wide as its caption in the language in use.
    QHeaderView* header = m_table->horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        header->resizeSection(
            section, std::max(header->sectionSize(section), header->sectionSizeHint(section)));
    }
    // The problem's words and the status are in the language they were made in until the
    // next edit; making them again now keeps them in step.
    recalculate();
}

void FormSelect::addReportPart(ReportContent& content) const {
    content.selection = reportPart();
}

} // namespace cap
