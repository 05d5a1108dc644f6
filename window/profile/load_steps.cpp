/*
 * Turns a table of cells into a list of profile steps and back. The cells are the only store:
 * steps() reads them afresh, while setSteps, addRow and pasteText write them through insertStep. A
 * step's kind lives as a number in its cell's kKindRole data, the visible text being a caption
 * that follows the language. Code that fills cells blocks the table's signals and then emits
 * edited() once itself, whereas a user's cell edit reaches edited() through itemChanged. Pasted
 * lines pass through StepFromLine first, and those it refuses are listed in the note.
 */
#include "window/profile/load_steps.h"

#include "presentation/number_string.h"
#include "presentation/profile_words.h"

#include "engine/prefixed_number.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace cap {
namespace {

// The order of the table's columns and also of the fields in a pasted line; kColumns is their
// count.
enum Column { kSeconds, kKind, kValue, kValue2, kColumns };

// Only marked for translation here, since a constant cannot be translated; retranslate looks the
// texts up when it sets the headers.
constexpr std::array<const char*, kColumns> kHeaders{
    QT_TRANSLATE_NOOP("FormProfile", "时长 s"), QT_TRANSLATE_NOOP("FormProfile", "类型"),
    QT_TRANSLATE_NOOP("FormProfile", "数值"), QT_TRANSLATE_NOOP("FormProfile", "数值 2")};

// The order in which the cell's combo box offers the kinds. kKindNames runs parallel to it by
// index, so a kind added here needs its name at the same place.
constexpr std::array kKinds{StepKind::Power, StepKind::Current, StepKind::Charge, StepKind::Rest};
// The command line's names, which a pasted line may use as well as the captions.
constexpr std::array<const char*, kKinds.size()> kKindNames{"power", "current", "charge", "rest"};

constexpr int kKindRole = Qt::UserRole;

QString Tr(const char* source) {
    return QCoreApplication::translate("FormProfile", source);
}

// The command line's names match in any letter case, the captions exactly and only in the language
// in use.
std::optional<StepKind> KindNamed(const QString& text) {
    const QString name = text.trimmed();
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (name.compare(QLatin1String(kKindNames[i]), Qt::CaseInsensitive) == 0 ||
            name == StepKindWords(kKinds[i])) {
            return kKinds[i];
        }
    }
    return std::nullopt;
}

// A number as the window's fields read it, an SI prefix included ("577µ", "2k").
double NumberIn(const QString& text) {
    return ReadPrefixedNumber(text.trimmed().toStdString()).value;
}

QString NumberCell(double value) {
    return NumberString(value, kFieldFormat);
}

// A cell that was never filled has no item and reads as NaN, so it cannot pass for a zero.
double CellNumber(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item == nullptr ? std::nan("") : NumberIn(item->text());
}

// The kind's cell opens a choice of the kinds in the language in use.
class KindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& /*index*/) const override {
        auto* choice = new QComboBox(parent);
        choice->setObjectName(QStringLiteral("step_kind"));
        for (const StepKind kind : kKinds) {
            choice->addItem(StepKindWords(kind), static_cast<int>(kind));
        }
        return choice;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* choice = static_cast<QComboBox*>(editor);
        // findData gives -1 for a kind not in the list; the first entry is then shown instead of a
        // blank box.
        choice->setCurrentIndex(std::max(0, choice->findData(index.data(kKindRole))));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* choice = static_cast<QComboBox*>(editor);
        const auto kind = static_cast<StepKind>(choice->currentData().toInt());
        // The values a kind does not take are emptied, not left standing unused.
        if (kind == StepKind::Rest) {
            // Each setData that changes a cell can emit edited(). The values are emptied before
            // the kind is written, so the last signal finds the whole row in its new state.
            // Choosing rest empties both values, power or current only the second, charge neither.
            model->setData(index.siblingAtColumn(kValue), QString());
        }
        if (kind != StepKind::Charge) {
            model->setData(index.siblingAtColumn(kValue2), QString());
        }
        model->setData(index, choice->currentData(), kKindRole);
        model->setData(index, choice->currentText(), Qt::DisplayRole);
    }
};

} // namespace

std::optional<ProfileStep> StepFromLine(const QString& line) {
    static const QRegularExpression separator(QStringLiteral("[\t,;]"));
    QStringList fields = line.split(separator);
    // Spreadsheets pad short rows with empty cells. "10,rest,," splits into four fields and is cut
    // back to two, and "5,charge,2," to three, so that value 2 stays not given.
    while (fields.size() > 2 && fields.constLast().trimmed().isEmpty()) {
        fields.removeLast();
    }
    if (fields.size() < 2) {
        return std::nullopt;
    }
    // The kind alone decides whether the line is a step, which is how a header line drops out; the
    // numbers are not checked here.
    const std::optional<StepKind> kind = KindNamed(fields[1]);
    if (!kind) {
        return std::nullopt;
    }
    ProfileStep step(NumberIn(fields[0]), *kind);
    if (fields.size() > 2) {
        step.value = NumberIn(fields[2]);
    }
    if (fields.size() > 3) {
        step.value2 = NumberIn(fields[3]);
    }
    return step;
}

LoadStepEditor::LoadStepEditor(QWidget* parent)
    : QGroupBox(parent), m_table(new QTableWidget(0, kColumns, this)), m_add(new QPushButton(this)),
      m_remove(new QPushButton(this)), m_note(new QLabel(this)) {
    setObjectName(QStringLiteral("loadSteps"));
    m_table->setObjectName(QStringLiteral("steps"));
    m_add->setObjectName(QStringLiteral("steps_add"));
    m_remove->setObjectName(QStringLiteral("steps_remove"));
    m_note->setObjectName(QStringLiteral("steps_note"));
    m_note->setWordWrap(true);
    // Given the table as parent, since the table does not take ownership of a delegate.
    m_table->setItemDelegateForColumn(kKind, new KindDelegate(m_table));
    // Sized once, not to the contents: those of a thousand rows are measured on every edit.
    m_table->horizontalHeader()->setDefaultSectionSize(
        m_table->fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter see the table's keys before the table handles them.
    m_table->installEventFilter(this);
    setFocusProxy(m_table);
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              8 * m_table->verticalHeader()->defaultSectionSize());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    layout->addWidget(m_note);
    connect(m_add, &QPushButton::clicked, this, &LoadStepEditor::addRow);
    connect(m_remove, &QPushButton::clicked, this, &LoadStepEditor::removeRow);
    // Reached by edits in the cells. Methods that fill cells in code block this signal and do both
    // jobs themselves.
    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        m_remove->setEnabled(m_table->rowCount() > 0);
        emit edited();
    });
    retranslate();
}

void LoadStepEditor::retranslate() {
    setTitle(Tr(QT_TRANSLATE_NOOP("FormProfile", "负载步骤")));
    QStringList headers;
    for (const char* header : kHeaders) {
        headers.append(Tr(header));
    }
    m_table->setHorizontalHeaderLabels(headers);
    // Each column as wide as its caption needs, in the language in use.
    QHeaderView* header = m_table->horizontalHeader();
    // The last column is left out because it stretches to fill the rest.
    for (int column = 0; column + 1 < kColumns; ++column) {
        header->resizeSection(
            column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
    }
    m_table->setToolTip(Tr(QT_TRANSLATE_NOOP(
        "FormProfile", "功率：输出功率 W；电流：电流 A；充电：电流 A，输入功率上限 W（可空）；"
                       "静置：无数值。可从电子表格粘贴（Ctrl+V）")));
    m_add->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "添加步骤")));
    m_add->setToolTip(Tr(QT_TRANSLATE_NOOP("FormProfile", "在当前行之后添加一步（Insert）")));
    m_remove->setText(Tr(QT_TRANSLATE_NOOP("FormProfile", "删除步骤")));
    m_remove->setToolTip(Tr(QT_TRANSLATE_NOOP("FormProfile", "删除当前行（Delete）")));
    m_remove->setEnabled(m_table->rowCount() > 0);
    // New captions are no edit: unblocked, each relabelled row would emit edited() and start work
    // for nothing.
    const QSignalBlocker quiet(m_table);
    showKinds();
}

void LoadStepEditor::showKinds() {
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem* item = m_table->item(row, kKind);
        if (item != nullptr) {
            // Only the text is replaced; the kind itself stays in the role data.
            item->setText(StepKindWords(static_cast<StepKind>(item->data(kKindRole).toInt())));
        }
    }
}

// Gives one step for each table row, in order and with none dropped, so an index into the list is
// also a row number. addRow relies on this.
std::vector<ProfileStep> LoadStepEditor::steps() const {
    std::vector<ProfileStep> steps;
    steps.reserve(static_cast<std::size_t>(m_table->rowCount()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* kind = m_table->item(row, kKind);
        ProfileStep step(CellNumber(m_table, row, kSeconds),
                         kind == nullptr ? StepKind::Rest
                                         : static_cast<StepKind>(kind->data(kKindRole).toInt()));
        // A rest's value cell is not read, so an empty one there does not turn into a number that
        // failed to read.
        if (step.kind != StepKind::Rest) {
            step.value = CellNumber(m_table, row, kValue);
        }
        const QTableWidgetItem* second = m_table->item(row, kValue2);
        // Value 2 counts for a charge only, and an empty cell leaves it not given instead of
        // reading it as a number.
        if (step.kind == StepKind::Charge && second != nullptr &&
            !second->text().trimmed().isEmpty()) {
            step.value2 = CellNumber(m_table, row, kValue2);
        }
        steps.push_back(step);
    }
    return steps;
}

// Fills every column, so later readers find an item in each cell. Callers block the table's
// signals around it, as each cell set would otherwise emit edited() with the row half filled.
void LoadStepEditor::insertStep(int row, const ProfileStep& step) {
    m_table->insertRow(row);
    m_table->setItem(row, kSeconds, new QTableWidgetItem(NumberCell(step.duration)));
    auto* kind = new QTableWidgetItem(StepKindWords(step.kind));
    kind->setData(kKindRole, static_cast<int>(step.kind));
    m_table->setItem(row, kKind, kind);
    m_table->setItem(
        row, kValue,
        new QTableWidgetItem(step.kind == StepKind::Rest ? QString() : NumberCell(step.value)));
    m_table->setItem(row, kValue2,
                     new QTableWidgetItem(step.value2 ? NumberCell(*step.value2) : QString()));
}

void LoadStepEditor::setSteps(const std::vector<ProfileStep>& steps) {
    {
        // The block ends before edited() is emitted below, so listeners hear of the whole new list
        // once.
        const QSignalBlocker quiet(m_table);
        m_table->setRowCount(0);
        for (const ProfileStep& step : steps) {
            insertStep(m_table->rowCount(), step);
        }
    }
    m_remove->setEnabled(m_table->rowCount() > 0);
    emit edited();
}

void LoadStepEditor::addRow() {
    const std::vector<ProfileStep> current = steps();
    // With row 1 of three current, the new row goes in at 2 and copies step 1. With no current row
    // it goes at the end and copies the last step.
    const int at = m_table->currentRow() < 0 ? m_table->rowCount() : m_table->currentRow() + 1;
    const ProfileStep added = current.empty() ? ProfileStep(1, StepKind::Rest)
                                              : current[static_cast<std::size_t>(at - 1)];
    {
        const QSignalBlocker quiet(m_table);
        insertStep(at, added);
    }
    m_table->setCurrentCell(at, kSeconds);
    m_remove->setEnabled(true);
    emit edited();
}

void LoadStepEditor::removeRow() {
    const int row = m_table->currentRow();
    if (row < 0) {
        return;
    }
    m_table->removeRow(row);
    m_remove->setEnabled(m_table->rowCount() > 0);
    // Removing a row changes no item, so itemChanged stays silent and the signal is sent here.
    emit edited();
}

bool LoadStepEditor::pasteText(const QString& text) {
    int at = m_table->currentRow() < 0 ? m_table->rowCount() : m_table->currentRow() + 1;
    const int first = at;
    QStringList skipped;
    const QStringList lines = text.split(QLatin1Char('\n'));
    {
        const QSignalBlocker quiet(m_table);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Trimming also drops the carriage return that Windows line ends leave behind.
            const QString line = lines[i].trimmed();
            if (line.isEmpty()) {
                continue;
            }
            const std::optional<ProfileStep> step = StepFromLine(line);
            if (step) {
                // Moves on only for lines that became rows, so the rows stand together in the
                // text's order however many lines are skipped between them.
                insertStep(at++, *step);
            } else {
                // Counts from 1 and includes blank lines, so the number matches the line's place
                // in the pasted text.
                skipped.append(QString::number(i + 1));
            }
        }
    }
    // Written even when nothing was inserted, and emptied after a paste without skipped lines, so
    // an old message does not linger.
    m_note->setText(skipped.isEmpty()
                        ? QString()
                        : Tr(QT_TRANSLATE_NOOP("FormProfile", "未粘贴的行（不是步骤）：%1"))
                              .arg(skipped.join(QStringLiteral(", "))));
    if (at == first) {
        return false;
    }
    // Makes the last pasted row current, so that a second paste continues below it.
    m_table->setCurrentCell(at - 1, kSeconds);
    m_remove->setEnabled(true);
    emit edited();
    return true;
}

// Insert, Delete and Ctrl+V act on rows while the table itself has the focus; in an open cell
// editor they are the editor's keys.
bool LoadStepEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress && m_table->hasFocus()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert) {
            addRow();
            // Returning true keeps the key from the table's own handling.
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            removeRow();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            pasteText(QApplication::clipboard()->text());
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace cap
