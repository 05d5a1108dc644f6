/*
 * Keeps the mission profile as text in table cells and reads the numbers back whenever they are
 * needed; no parsed copy is held. A typed change arrives through the table's itemChanged signal,
 * while addRow and setRows block that signal as they fill cells, then refresh the total and emit
 * edited themselves. Listeners fetch the values with rows() on edited. Since setRows emits it too,
 * a listener that passes rows in hears its own change come back.
 */
#include "window/life/life_profile.h"

#include "engine/prefixed_number.h"
#include "presentation/number_string.h"
#include "window/shared/number_read_marker.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace cap {
namespace {

// The same order holds in kHeaders, in the cells of setRow and in the braces of rows(), so a new
// column has to enter all of them at the same place. kColumns stays last, as the count.
enum Column { kShare, kAmbient, kVoltage, kCurrent, kColumns };

constexpr std::array<const char*, kColumns> kHeaders{
    QT_TRANSLATE_NOOP("FormLife", "占比 %"), QT_TRANSLATE_NOOP("FormLife", "环境温度 °C"),
    QT_TRANSLATE_NOOP("FormLife", "单体电压 V"), QT_TRANSLATE_NOOP("FormLife", "单体电流有效值 A")};

QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

// The text is read with its prefix, so 2.7k gives 2700; a cell that holds no item gives 0.
double CellValue(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item == nullptr ? 0 : ReadPrefixedNumber(item->text().toStdString()).value;
}

double TotalShare(const std::vector<ProfileRow>& rows) {
    double total = 0;
    for (const ProfileRow& row : rows) {
        total += row.sharePercent;
    }
    return total;
}

} // namespace

LifeProfileEditor::LifeProfileEditor(QWidget* parent)
    : QGroupBox(parent), m_table(new QTableWidget(0, kColumns, this)), m_add(new QPushButton(this)),
      m_remove(new QPushButton(this)), m_takeRms(new QPushButton(this)), m_total(new QLabel(this)) {
    setObjectName(QStringLiteral("lifeProfile"));
    m_table->setObjectName(QStringLiteral("profile"));
    m_add->setObjectName(QStringLiteral("profile_add"));
    m_remove->setObjectName(QStringLiteral("profile_remove"));
    m_takeRms->setObjectName(QStringLiteral("profile_take_rms"));
    m_total->setObjectName(QStringLiteral("profile_total"));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses go to the table, so the filter is what lets this group box act on Insert and
    // Delete first.
    m_table->installEventFilter(this);
    // Room for a profile of a few rows before it scrolls.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              6 * m_table->verticalHeader()->defaultSectionSize());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_takeRms);
    buttons->addStretch();
    buttons->addWidget(m_total);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &LifeProfileEditor::addRow);
    connect(m_remove, &QPushButton::clicked, this, &LifeProfileEditor::removeRow);
    connect(m_takeRms, &QPushButton::clicked, this, &LifeProfileEditor::rmsCurrentAsked);
    // Runs for typed cells and for the text that setRowCurrent writes, as neither is blocked.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        showReading(item);
        showTotal();
        emit edited();
    });
    retranslate();
}

// A cell says what it is read as ("2.7k": 2700), as the number fields' markers do. The
// tooltip is the item's data too, whose change must not count as an edit.
void LifeProfileEditor::showReading(QTableWidgetItem* item) {
    const QSignalBlocker blocker(m_table);
    item->setToolTip(ReadingToolTip(item->text(), NumberForm::Prefixed));
}

void LifeProfileEditor::retranslate() {
    // Tooltips made earlier are renewed in the new language. showReading blocks the table's
    // signals, so this emits no edited.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (QTableWidgetItem* item = m_table->item(row, column)) {
                showReading(item);
            }
        }
    }
    setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "任务剖面")));
    QStringList headers;
    for (const char* header : kHeaders) {
        headers.append(Tr(header));
    }
    m_table->setHorizontalHeaderLabels(headers);
    m_add->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "添加行")));
    m_add->setToolTip(Tr(QT_TRANSLATE_NOOP("FormLife", "在当前行之后添加一行（Insert）")));
    m_remove->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "删除行")));
    m_remove->setToolTip(Tr(QT_TRANSLATE_NOOP("FormLife", "删除当前行（Delete）")));
    m_takeRms->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "取负载曲线电流")));
    m_takeRms->setToolTip(Tr(QT_TRANSLATE_NOOP(
        "FormLife", "把负载曲线窗口中新电容组的单体有效值电流填入当前行（窗口未打开时打开它）")));
    showTotal();
}

std::vector<ProfileRow> LifeProfileEditor::rows() const {
    std::vector<ProfileRow> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        rows.push_back({CellValue(m_table, row, kShare), CellValue(m_table, row, kAmbient),
                        CellValue(m_table, row, kVoltage), CellValue(m_table, row, kCurrent)});
    }
    return rows;
}

void LifeProfileEditor::setRow(int row, const ProfileRow& values) {
    const std::array<double, kColumns> cells{values.sharePercent, values.ambientTemperature,
                                             values.cellVoltage, values.rmsCurrent};
    for (int column = 0; column < kColumns; ++column) {
        // Only the formatted text is kept, so rows() later returns the number as kFieldFormat
        // wrote it. The table takes ownership of the new item and deletes the one it replaces.
        const auto text = NumberString(cells[static_cast<std::size_t>(column)], kFieldFormat);
        m_table->setItem(row, column, new QTableWidgetItem(text));
    }
}

// With rows of 60 % and 30 % and the first one current, the new row goes to index 1, copies the
// first row's temperature, voltage and current, and gets the missing 10 %.
void LifeProfileEditor::addRow() {
    const std::vector<ProfileRow> current = rows();
    // Without a current row the new one goes to the end. Either way at is at least 1 when the
    // table has rows, so at - 1 is a valid index to copy from.
    const int at = m_table->currentRow() < 0 ? m_table->rowCount() : m_table->currentRow() + 1;
    ProfileRow added = current.empty() ? m_firstRow : current[static_cast<std::size_t>(at - 1)];
    if (!current.empty()) {
        // Rows that already reach or exceed 100 % leave a share of 0, not a negative one.
        added.sharePercent = std::max(0.0, 100 - TotalShare(current));
    }
    {
        // Without the blocker each cell set here would emit edited while the rest of the row is
        // still empty.
        const QSignalBlocker quiet(m_table);
        m_table->insertRow(at);
        setRow(at, added);
    }
    // The new row becomes the current one, so a further Insert adds below it and setRowCurrent
    // fills it.
    m_table->setCurrentCell(at, kShare);
    showTotal();
    emit edited();
}

// The whole exchange happens under one blocker, so listeners see no mix of old and new rows. An
// empty vector is valid and leaves the table empty.
void LifeProfileEditor::setRows(const std::vector<ProfileRow>& rows) {
    {
        const QSignalBlocker quiet(m_table);
        m_table->setRowCount(0);
        for (const ProfileRow& row : rows) {
            const int at = m_table->rowCount();
            m_table->insertRow(at);
            setRow(at, row);
        }
    }
    showTotal();
    emit edited();
}

void LifeProfileEditor::setRowCurrent(double amps) {
    if (m_table->rowCount() == 0) {
        // addRow leaves its row current, so the lookup below finds it. It has also emitted edited
        // once, before the current is filled in.
        addRow();
    }
    const int row = m_table->currentRow() < 0 ? m_table->rowCount() - 1 : m_table->currentRow();
    // Left unblocked on purpose of the signal path: itemChanged renews the tooltip and the total
    // and emits edited.
    m_table->item(row, kCurrent)->setText(NumberString(amps, kFieldFormat));
}

void LifeProfileEditor::removeRow() {
    const int row = m_table->currentRow();
    // The button can be enabled with no current row, since showTotal looks only at the number of
    // rows.
    if (row < 0) {
        return;
    }
    // Removing a row raises no itemChanged, so the total and the signal have to follow by hand.
    m_table->removeRow(row);
    showTotal();
    emit edited();
}

void LifeProfileEditor::showTotal() {
    const std::vector<ProfileRow> current = rows();
    if (current.empty()) {
        m_total->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "无行：按主窗口的条件（100 %）")));
        m_total->setStyleSheet(QString());
        m_remove->setEnabled(false);
        return;
    }
    m_remove->setEnabled(true);
    const double total = TotalShare(current);
    // The negated comparison also marks a total that is not a number, which a plain greater-than
    // test would let pass.
    const bool off = !(std::fabs(total - 100) <= kShareTolerance);
    // Six digits, without the zeros that end them: 100, 99.5, 100.005.
    QString text =
        Tr(QT_TRANSLATE_NOOP("FormLife", "合计 %1 %")).arg(NumberString(total, kSumFormat));
    if (off) {
        text += Tr(QT_TRANSLATE_NOOP("FormLife", "（应为 100 %）"));
    }
    m_total->setText(text);
    m_total->setProperty("off", off);
    m_total->setStyleSheet(off ? QStringLiteral("color: #b00000; font-weight: bold") : QString());
}

// Insert and Delete act on rows while the table itself has the focus; in an open cell editor
// they are the editor's keys, even where it passes them on.
bool LifeProfileEditor::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the table's own handling; other events go on to the base
    // class.
    if (watched == m_table && event->type() == QEvent::KeyPress && m_table->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            addRow();
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeRow();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace cap
