/*
 * Builds the result table once, as group boxes of caption and value labels, and afterwards only
 * changes the texts. m_values pairs each table row with its label, so showResult fills in the
 * values and retranslate the captions without knowing single rows. The last result is kept in
 * m_shown so that a language change can show it again.
 */
#include "window/holdup/holdup_results.h"

#include "engine/holdup_results.h"
#include "presentation/holdup_words.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>

namespace cap {
namespace {

// Where each group of the result table stands: its column, in this order top to bottom.
struct GroupPlace {
    HoldupGroup group;
    // Must be 0, 1 or 2, as it indexes nextRow, which has three entries.
    int column;
};

constexpr std::array kGroupPlaces{
    GroupPlace{HoldupGroup::Bank, 0},        GroupPlace{HoldupGroup::Energy, 1},
    GroupPlace{HoldupGroup::Requirement, 1}, GroupPlace{HoldupGroup::Holdup, 2},
    GroupPlace{HoldupGroup::Heating, 2},
};

} // namespace

HoldupResultPane::HoldupResultPane(QWidget* parent) : QWidget(parent), m_problem(new QLabel(this)) {
    setObjectName(QStringLiteral("holdupResults"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_problem->setObjectName(QStringLiteral("holdupProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    // The message spans all three columns of row 0, which is why the boxes start at row 1.
    grid->addWidget(m_problem, 0, 0, 1, 3);
    std::array<int, 3> nextRow{1, 1, 1};
    for (const GroupPlace& place : kGroupPlaces) {
        auto* box = new QGroupBox(this);
        auto* form = new QFormLayout(box);
        for (const HoldupResultRow& row : HoldupResultRows()) {
            if (row.group != place.group) {
                continue;
            }
            auto* value = new QLabel(ReasonWords(HoldupReason::NotComputed), box);
            value->setObjectName(QStringLiteral("out_") +
                                 QLatin1String(row.key.data(), std::ssize(row.key)));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(new QLabel(box), value);
            // Only the address of the row is kept, so the table HoldupResultRows() gives must
            // outlive this pane.
            m_values.push_back({&row, value});
        }
        m_boxes.push_back({place.group, box});
        const auto column = static_cast<std::size_t>(place.column);
        grid->addWidget(box, nextRow[column]++, place.column);
    }
    // The columns hold 1, 2 and 2 boxes, so nextRow ends as {2, 3, 3}. Row 3 is then the first
    // empty one and takes the spare height, which keeps the boxes at the top.
    grid->setRowStretch(*std::max_element(nextRow.begin(), nextRow.end()), 1);
    retranslate();
}

void HoldupResultPane::retranslate() {
    for (const auto& [group, box] : m_boxes) {
        box->setTitle(HoldupText(HoldupGroupTitleOf(group)));
    }
    for (const auto& [row, value] : m_values) {
        // The caption label is not stored but found through the form, so each value label must
        // stay a direct child of its group box.
        const auto* form = static_cast<QFormLayout*>(value->parentWidget()->layout());
        static_cast<QLabel*>(form->labelForField(value))->setText(HoldupText(row->caption));
    }
    if (m_shown) {
        // This puts back the problem's own words, so a caller that used sayProblem has to call it
        // again after retranslate.
        showResult(*m_shown);
    }
}

void HoldupResultPane::showResult(const HoldupResult& result) {
    m_shown = result;
    m_problem->setText(ProblemWords(result.problem));
    m_problem->setVisible(result.problem != HoldupProblem::None);
    for (const auto& [row, value] : m_values) {
        value->setText(HoldupValueText(*row, HoldupRowValue(*row, result)));
    }
}

void HoldupResultPane::sayProblem(const QString& words) {
    // Changes the text only. Whether the label shows was decided by showResult, which must
    // therefore run first.
    m_problem->setText(words);
}

} // namespace cap
