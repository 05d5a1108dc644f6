/*
 * Shows a life analysis as text: a grid with one line per profile row and a form with the combined
 * results. The table of LifeResultRows decides which values appear and in what order; the
 * constructor splits it by scope and makes the fixed labels, and setRowCount adds or deletes grid
 * lines to match each result. showResult fills everything and keeps a copy of its input, which
 * retranslate shows again in the new language.
 */
#include "window/life/life_results.h"

#include "presentation/life_result_words.h"
#include "window/life/life_words.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

// The table's rows that the window shows, of one scope, in the table's order.
std::vector<const LifeResultRow*> ShownRows(LifeRowScope scope) {
    // The pane keeps these pointers for as long as it lives, so the table they point into has to
    // stay in place that long.
    std::vector<const LifeResultRow*> rows;
    for (const LifeResultRow& row : LifeResultRows()) {
        if (row.shown && row.scope == scope) {
            rows.push_back(&row);
        }
    }
    return rows;
}

} // namespace

// The grid is built on m_rowsBox, so the class has to declare m_rowsBox before m_rowsGrid: members
// are initialised in the order of their declaration.
LifeResultPane::LifeResultPane(QWidget* parent)
    : QWidget(parent), m_problem(new QLabel(this)), m_rowsBox(new QGroupBox(this)),
      m_rowsGrid(new QGridLayout(m_rowsBox)), m_totalBox(new QGroupBox(this)),
      m_rowResults(ShownRows(LifeRowScope::EachProfileRow)),
      m_totalResults(ShownRows(LifeRowScope::Combined)) {
    setObjectName(QStringLiteral("lifeResults"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_problem->setObjectName(QStringLiteral("lifeProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);
    // The row's number, then a column per result of a profile row.
    for (std::size_t column = 0; column <= m_rowResults.size(); ++column) {
        auto* header = new QLabel(m_rowsBox);
        m_rowsGrid->addWidget(header, 0, static_cast<int>(column));
        m_rowHeaders.push_back(header);
    }
    layout->addWidget(m_rowsBox);
    auto* form = new QFormLayout(m_totalBox);
    LifeValue none;
    // Until the first result arrives, each combined value shows the words for a value not
    // computed.
    none.reason = LifeReason::NotComputed;
    for (const LifeResultRow* row : m_totalResults) {
        auto* value = new QLabel(LifeValueText(*row, none), m_totalBox);
        value->setObjectName(QStringLiteral("out_") +
                             QString::fromUtf8(row->key.data(), qsizetype(row->key.size())));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAutoFillBackground(true);
        // The caption label is left empty and is not stored; retranslate finds it again through
        // its value label.
        form->addRow(new QLabel(m_totalBox), value);
        m_values.push_back(value);
    }
    layout->addWidget(m_totalBox);
    layout->addStretch();
    retranslate();
}

void LifeResultPane::retranslate() {
    m_rowsBox->setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "各行")));
    m_rowHeaders[0]->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "行")));
    for (std::size_t i = 0; i < m_rowResults.size(); ++i) {
        // Header 0 belongs to the row number, so result i has its caption in header i + 1.
        m_rowHeaders[i + 1]->setText(LifeText(m_rowResults[i]->caption));
    }
    m_totalBox->setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "综合")));
    const auto* form = static_cast<QFormLayout*>(m_totalBox->layout());
    for (std::size_t i = 0; i < m_totalResults.size(); ++i) {
        // The cast holds because the constructor gives every form row a QLabel as its caption.
        static_cast<QLabel*>(form->labelForField(m_values[i]))
            ->setText(LifeText(m_totalResults[i]->caption));
    }
    // The values contain translated words too, so the last result is written again; before the
    // first one there is nothing to repeat.
    if (m_shown) {
        showResult(m_shown->inputs, m_shown->result);
    }
}

// Grid lines are added and removed only at the end, so the labels of the rows that stay are
// reused.
void LifeResultPane::setRowCount(std::size_t count) {
    while (m_rows.size() > count) {
        for (QLabel* label : m_rows.back()) {
            // A deleted widget leaves its parent and its layout by itself, so the grid needs no
            // separate removal.
            delete label;
        }
        m_rows.pop_back();
    }
    while (m_rows.size() < count) {
        const int row = static_cast<int>(m_rows.size()) + 1;
        std::vector<QLabel*> labels{new QLabel(QString::number(row), m_rowsBox)};
        for (const LifeResultRow* result : m_rowResults) {
            auto* label = new QLabel(m_rowsBox);
            label->setObjectName(QStringLiteral("out_") +
                                 QString::fromStdString(LifeRowKey(*result, m_rows.size())));
            labels.push_back(label);
        }
        for (std::size_t column = 0; column < labels.size(); ++column) {
            m_rowsGrid->addWidget(labels[column], row, static_cast<int>(column));
            // At once, not from the event loop as a layout would, so that they are read with
            // the result.
            labels[column]->setAutoFillBackground(true);
            labels[column]->setVisible(true);
        }
        m_rows.push_back(std::move(labels));
    }
}

void LifeResultPane::showRows(const LifeInputs& inputs, const LifeResult& result) {
    // Has to come first: the loop below indexes m_rows by the result's rows.
    setRowCount(result.rows.size());
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        for (std::size_t column = 0; column < m_rowResults.size(); ++column) {
            const LifeResultRow& row = *m_rowResults[column];
            m_rows[i][column + 1]->setText(
                LifeValueText(row, LifeRowValue(row, inputs, result, i)));
        }
    }
}

void LifeResultPane::showResult(const LifeInputs& inputs, const LifeResult& result) {
    // The new pair is complete before it is assigned, so the call from retranslate, whose
    // arguments refer to m_shown itself, still passes the same values on.
    m_shown = Shown{inputs, result};
    m_problem->setText(LifeProblemWords(result));
    m_problem->setVisible(!result.ok());
    // The values are written after a failed analysis too, so that none from an earlier result stay
    // beside the problem text.
    showRows(inputs, result);
    for (std::size_t i = 0; i < m_totalResults.size(); ++i) {
        const LifeResultRow& row = *m_totalResults[i];
        m_values[i]->setText(LifeValueText(row, LifeRowValue(row, inputs, result)));
    }
}

} // namespace cap
