/*
 * Builds one row per input record and keeps the two voltage fields in step with both the design
 * document and the main window. Typing goes from the field into the document, other changes of the
 * key come back through showFollowingKey, and follow fills in the main window's values only while
 * a field follows. follow leaves the document alone, so a followed key stays empty and the field
 * goes on following. The caller has to call follow after a reset, which followingReset announces.
 */
#include "window/holdup/holdup_inputs.h"

#include "engine/holdup_inputs.h"
#include "engine/prefixed_number.h"
#include "presentation/number_string.h"
#include "window/analysis/design_document.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace cap {
namespace {

// The columns of AddCaptionedField, and the reset buttons beside them.
enum Column { kCaption, kEdit, kUnit, kReset };

} // namespace

HoldupInputPane::HoldupInputPane(DesignDocument& document, QWidget* parent)
    : QGroupBox(parent), m_document(document) {
    setObjectName(QStringLiteral("holdupInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kEdit, 1);
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        // The two voltages need a reset button and the following logic; the other records use the
        // plain binding. retranslate uses both reset buttons, so the records must hold both "from"
        // and "to".
        if (record.key == "from") {
            addFollowingField(m_start, record, "in_start_reset");
        } else if (record.key == "to") {
            addFollowingField(m_cutoff, record, "in_cutoff_reset");
        } else {
            m_fields.push_back(AddRecordField(*grid, this, m_document, TextsOf(record)));
        }
    }
    retranslate();
}

void HoldupInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormHoldup", "输入"));
    for (const RecordField& field : m_fields) {
        field.retranslate();
    }
    const QString resetTip =
        QCoreApplication::translate("FormHoldup", "恢复为主窗口的值，并随主窗口变化");
    m_start.reset->setToolTip(resetTip);
    m_cutoff.reset->setToolTip(resetTip);
}

QLineEdit* HoldupInputPane::field(std::string_view key) const {
    // Fields are found by the object name derived from the key, so no separate map from key to
    // field is kept.
    const QString name = RecordFieldName(key);
    for (const RecordField& field : m_fields) {
        if (field.row.edit->objectName() == name) {
            return field.row.edit;
        }
    }
    return nullptr;
}

void HoldupInputPane::addFollowingField(FollowingField& field,
                                        const InputRecord<HoldupOptions>& record,
                                        const char* resetName) {
    // A string_view need not end in a null character, so its length is passed along.
    field.key = QString::fromLatin1(record.key.data(), qsizetype(record.key.size()));
    // The row comes first: the edit is taken from the field just appended, and rowCount() - 1
    // below is the row just added, which puts the button beside its own field.
    m_fields.push_back(AddRecordRow(*static_cast<QGridLayout*>(layout()), this, TextsOf(record)));
    field.edit = m_fields.back().row.edit;
    field.reset = new QToolButton(this);
    field.reset->setObjectName(QLatin1String(resetName));
    field.reset->setText(QStringLiteral("↺"));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(field.reset, grid->rowCount() - 1, kReset);
    showFollowingKey(field);
    // The user's own text stops the following, even an emptied one (which the analysis reads
    // as the main window's value), so that the field is not filled in while typed in.
    connect(field.edit, &QLineEdit::textEdited, this, [this, &field](const QString& text) {
        // field is captured by reference, so it must be a member of this pane and not a local of
        // the caller.
        setFollows(field, false);
        // If the document reports the change during setText, the flag makes the handler below skip
        // it. Otherwise an emptied field would count as following again while the user is still
        // typing.
        field.typing = true;
        m_document.setText(field.key, text);
        field.typing = false;
    });
    connect(field.reset, &QToolButton::clicked, this, [this, &field] {
        // Set here directly, because a field the user has emptied has an empty key already and the
        // document may have no change to report.
        setFollows(field, true);
        m_document.setText(field.key, QString());
        emit followingReset();
    });
    connect(&m_document, &DesignDocument::changed, this, [this, &field](const QString& changed) {
        if (changed == field.key && !field.typing) {
            showFollowingKey(field);
        }
    });
}

// An empty key follows: the next follow() writes the main window's value.
void HoldupInputPane::showFollowingKey(FollowingField& field) {
    const QString text = m_document.text(field.key);
    // A key holding "48" stops the following and enables the button. An empty key starts it and
    // leaves the old text standing until follow() runs.
    setFollows(field, text.isEmpty());
    if (!text.isEmpty() && field.edit->text() != text) {
        // setText does not emit textEdited, so this write is not taken for typing. Skipping equal
        // text also leaves the cursor where it is.
        field.edit->setText(text);
    }
}

void HoldupInputPane::setFollows(FollowingField& field, bool follows) {
    field.follows = follows;
    // The button works only while there is a value of the user's own to give up.
    field.reset->setEnabled(!follows);
}

// Only the problems that an input read as 0 can cause.
QLineEdit* HoldupInputPane::inputOf(HoldupProblem problem) const {
    switch (problem) {
    case HoldupProblem::PowerNotPositive:
        return field("power");
    case HoldupProblem::EfficiencyOutOfRange:
        return field("efficiency");
    case HoldupProblem::CapacitanceLossOutOfRange:
        return field("cap-loss");
    case HoldupProblem::EsrFactorBelowOne:
        return field("esr-factor");
    case HoldupProblem::VoltageFactorBelowOne:
        return field("volt-factor");
    default:
        return nullptr;
    }
}

std::optional<QString> HoldupInputPane::notANumberWords(HoldupProblem problem) const {
    const QLineEdit* input = inputOf(problem);
    // The null test comes first, as the rest reads the input. A blank field is not reported, and
    // neither is one that holds a number, even a wrong one such as 0; "abc" passes on to the
    // message.
    if (input == nullptr || input->text().trimmed().isEmpty() ||
        ReadPrefixedNumber(input->text().toStdString()).reading != NumberReading::None) {
        return std::nullopt;
    }
    // inputOf gives only the edit, so its row is looked up for the caption, which is already in
    // the language in use.
    for (const RecordField& field : m_fields) {
        if (field.row.edit == input) {
            return QCoreApplication::translate("FormHoldup", "%1不是数字")
                .arg(field.row.caption->text());
        }
    }
    return std::nullopt;
}

void HoldupInputPane::follow(double startVoltage, double cutoffVoltage) {
    const auto write = [](FollowingField& field, double value) {
        // The placeholder shows what an emptied field falls back to.
        const QString text = NumberString(value, kFieldFormat);
        field.edit->setPlaceholderText(text);
        // The placeholder is updated in both fields, the text only in one that follows. A field
        // the user has emptied therefore stays empty and shows the main window's value as its
        // placeholder.
        if (field.follows && field.edit->text() != text) {
            field.edit->setText(text);
        }
    };
    write(m_start, startVoltage);
    write(m_cutoff, cutoffVoltage);
}

} // namespace cap
