/*
 * Builds the two group boxes of the bank design from the engine's tables and translates between
 * widgets and engine values. The input pane makes one field per table row it takes; inputs()
 * parses the texts back into a vector indexed like the table, and options() is derived from that.
 * With a document, edits go there through bindings; without one the pane emits edited(). The
 * result pane keeps the last design and options, so that showDesign() and retranslate() both end
 * in the same redraw, showLast().
 */
#include "window/bank/bank_panes.h"

#include "presentation/bank_words.h"
#include "window/analysis/design_document.h"
#include "window/analysis/document_binding.h"
#include "window/shared/captioned_field.h"

#include "engine/prefixed_number.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate(kBankContext, source);
}

} // namespace

BankInputPane::BankInputPane(QWidget* parent, BankInputScope scope, DesignDocument* document)
    : QGroupBox(parent), m_scope(scope), m_balancing(new QComboBox(this)),
      m_balancingCaption(new QLabel(this)) {
    const bool limitsOnly = scope == BankInputScope::StringLimits;
    setObjectName(limitsOnly ? QStringLiteral("selectLimits") : QStringLiteral("bankInputs"));
    auto* grid = new QGridLayout(this);
    m_balancing->setObjectName(QStringLiteral("in_balancing"));
    for (const BalancingChoice& choice : BalancingChoices()) {
        // Items start without text, which retranslate() fills in at the end of the constructor;
        // the key goes in as item data and doesn't depend on the language.
        m_balancing->addItem(
            QString(),
            QString::fromUtf8(choice.key.data(), static_cast<qsizetype>(choice.key.size())));
    }
    m_balancingCaption->setBuddy(m_balancing);
    grid->addWidget(m_balancingCaption, 0, 0);
    grid->addWidget(m_balancing, 0, 1, 1, 2);
    for (const BankInput& input : BankInputs()) {
        if (limitsOnly && !input.stringLimit) {
            continue;
        }
        const QByteArray name =
            "in_" + QByteArray(input.key.data(), static_cast<qsizetype>(input.key.size()));
        // The limits scope starts its fields empty, so that no table default passes for a limit
        // the user gave.
        const CaptionedField field =
            AddCaptionedField(*grid, this, name.constData(),
                              limitsOnly ? QString() : QString::fromUtf8(input.defaultText));
        field.unit->setText(QString::fromUtf8(input.unit));
        // The row's address is kept, not a copy: inputs() works out the row's index from it, so
        // the table must stay in place as long as the pane lives.
        m_fields.emplace_back(&input, field.edit);
        m_captions.emplace_back(field.caption, input.caption);
        // Bound, an edit reaches the window through the document's change.
        if (document != nullptr) {
            // mid(3) cuts off "in_" again, so the document knows the field by the bare key of its
            // table row.
            BindField(*document, QString::fromLatin1(name.mid(3)), *field.edit);
        } else {
            // textEdited fires on typing only, so a text set by code does not emit edited().
            connect(field.edit, &QLineEdit::textEdited, this, &BankInputPane::edited);
        }
    }
    if (document != nullptr) {
        BindChoice(*document, QStringLiteral("balancing"), *m_balancing, BalancingKeys());
        // A choice made in any way is the document's, not only one the user activates.
        connect(m_balancing, &QComboBox::currentIndexChanged, this, [document](int index) {
            const QStringList keys = BalancingKeys();
            // The index is -1 while nothing is chosen, and then the document keeps its text.
            if (index >= 0 && index < keys.size()) {
                document->setText(QStringLiteral("balancing"), keys.at(index));
            }
        });
    } else {
        connect(m_balancing, &QComboBox::currentIndexChanged, this, &BankInputPane::edited);
    }
    retranslate();
}

BankOptions BankInputPane::options() const {
    return BankOptionsOf(inputs());
}

BankDesignInputs BankInputPane::inputs() const {
    BankDesignInputs inputs;
    // Without a current item the index is -1; the first choice then stands in.
    const int kind = std::max(0, m_balancing->currentIndex());
    inputs.balancing = BalancingChoices()[static_cast<std::size_t>(kind)].kind;
    // Sized for the whole table, so rows without a field in this scope keep a default entry and
    // the indexes still match the engine's.
    inputs.values.resize(BankInputs().size());
    for (const auto& [input, edit] : m_fields) {
        if (!edit->text().trimmed().isEmpty()) {
            // The distance from the table's start is the row's index: the third row gives 2 and
            // fills values[2], even when the rows before it were skipped in this scope. Blanks
            // alone count as empty and leave the entry untouched.
            inputs.values[static_cast<std::size_t>(input - BankInputs().data())] =
                ReadPrefixedNumber(edit->text().toStdString()).value;
        }
    }
    return inputs;
}

std::vector<ReportBankInput> BankInputPane::reportInputs() const {
    std::vector<ReportBankInput> inputs{
        {m_balancingCaption->text(), m_balancing->currentText(), {}}};
    // Captions and fields are added in the same constructor pass, so index i means the same input
    // in both vectors. The report gets the text as typed, not the parsed number.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QLineEdit* edit = m_fields[i].second;
        if (!edit->text().trimmed().isEmpty()) {
            inputs.push_back({m_captions[i].first->text(), edit->text(),
                              QString::fromUtf8(m_fields[i].first->unit)});
        }
    }
    return inputs;
}

void BankInputPane::retranslate() {
    setTitle(m_scope == BankInputScope::StringLimits
                 ? Tr(QT_TRANSLATE_NOOP("FormBank", "组串限制与低温"))
                 : Tr(QT_TRANSLATE_NOOP("FormBank", "组件设计输入")));
    m_balancingCaption->setText(Tr(QT_TRANSLATE_NOOP("FormBank", "均衡方式")));
    const std::span<const BalancingChoice> choices = BalancingChoices();
    for (int i = 0; i < m_balancing->count(); ++i) {
        // Items were added in the order of the choices, so item i takes caption i. Changing a text
        // leaves the current index alone, and no change is signalled.
        m_balancing->setItemText(i, Tr(choices[static_cast<std::size_t>(i)].caption));
    }
    for (const auto& [label, source] : m_captions) {
        label->setText(Tr(source));
    }
}

BankResultPane::BankResultPane(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("bankResults"));
    auto* grid = new QGridLayout(this);
    int line = 0;
    for (const BankResultRow& row : BankResultRows()) {
        auto* caption = new QLabel(this);
        auto* value = new QLabel(this);
        value->setObjectName(
            QStringLiteral("out_") +
            QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size())));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, line, 0);
        grid->addWidget(value, line, 1);
        ++line;
        m_rows.push_back({&row, caption, value});
    }
    grid->setColumnStretch(1, 1);
    // Nothing has been shown yet, so the showLast() at the end of this call hides every row.
    retranslate();
}

void BankResultPane::showDesign(const BankDesign& design, const BankOptions& options) {
    // Holds copies, so a later retranslate() can write the values again without the caller's
    // objects.
    m_shown.emplace(design, options);
    showLast();
}

// Rows of options not given stand hidden; without a design every row does.
void BankResultPane::showLast() {
    for (const ShownRow& shown : m_rows) {
        BankValue value;
        // Stays false unless a design without a problem is read below, which hides caption and
        // value together.
        value.asked = false;
        if (m_shown && m_shown->first.problem == BankProblem::None) {
            value = shown.row->read(m_shown->first, m_shown->second);
        }
        shown.value->setText(BankValueText(*shown.row, value));
        shown.caption->setVisible(value.asked);
        shown.value->setVisible(value.asked);
    }
}

void BankResultPane::retranslate() {
    setTitle(Tr(QT_TRANSLATE_NOOP("FormBank", "组件设计结果")));
    for (const ShownRow& shown : m_rows) {
        shown.caption->setText(Tr(shown.row->caption));
    }
    // The values are written again too, as their text may hold translated words.
    showLast();
}

} // namespace cap
