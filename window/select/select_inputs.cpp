/*
 * Lays out the group of inputs for a part selection and turns what they show into one
 * SelectionRequirement or one message saying why there is none. The rows come from the records of
 * SelectionOptions(), and the field texts, the sort order and the load kind are bound to keys of
 * the DesignDocument, which holds the state. A user's choice of load is written to the document,
 * and its changed signal then sets the buttons and greys inputs. The enabled state set there
 * decides which fields reading() and shownInputs() take in. The profile check box alone lives
 * outside the document, so it emits edited itself.
 */
#include "window/select/select_inputs.h"

#include "engine/prefixed_number.h"
#include "engine/selection_options.h"
#include "window/analysis/design_document.h"
#include "window/shared/number_read_marker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace cap {

namespace {

enum Column { kCaption, kEdit, kUnit };

// Translates in the context the record captions belong to, so that a message from reading() names
// a field by its caption in the language in use.
QString InputCaption(const char* source) {
    return QCoreApplication::translate(kAnalysisInputContext, source);
}

// The largest row limit accepted, itself included; the message for a bad limit quotes it too.
constexpr int kMaxRows = 100'000;

} // namespace

// The order of the steps matters: the record rows must exist before bindLoadKind(), since
// showLoadKind() uses the fields it looks up without a null check, and retranslate() comes last
// because it sets the texts of widgets made here. The document is held by reference and must
// outlive the pane.
SelectInputPane::SelectInputPane(DesignDocument& document, FollowedValues followed, QWidget* parent)
    : QGroupBox(parent), m_document(document) {
    setObjectName(QStringLiteral("selectInputs"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kEdit, 1);

    m_powerLoad = new QRadioButton(this);
    m_powerLoad->setObjectName(QStringLiteral("in_load_power"));
    m_currentLoad = new QRadioButton(this);
    m_currentLoad->setObjectName(QStringLiteral("in_load_current"));
    auto* loads = new QButtonGroup(this);
    loads->addButton(m_powerLoad);
    loads->addButton(m_currentLoad);
    m_powerLoad->setChecked(true);
    grid->addWidget(m_powerLoad, 0, kCaption);
    grid->addWidget(m_currentLoad, 0, kEdit);

    // The design's values. A required value the design leaves empty shows the selection's own
    // default (its record's), the bus and cut-off the voltages the hold-up analysis follows,
    // the ambient the design's while a life is required (a life typed in the life window
    // needs no ambient typed here).
    const QString lifeKey = DocumentKeyOf("life");
    for (const SelectionOption& record : SelectionOptions()) {
        ShownWhenEmpty shown;
        if (record.key == "bus") {
            // Moved from, so a key may occur in one record only; a second record with this key
            // would get an empty function.
            shown = std::move(followed.bus);
        } else if (record.key == "to") {
            shown = std::move(followed.cutoff);
        } else if (record.key == "ambient") {
            // Evaluated at each showing, not once. With the life blank or only spaces it gives an
            // empty text, so the ambient stays blank as well; a followed ambient beside a blank
            // life would make the requirement fail as AmbientWithoutLife.
            shown = [&document, lifeKey, ambient = std::move(followed.ambient)] {
                return document.text(lifeKey).trimmed().isEmpty() ? QString() : ambient();
            };
        } else if (!record.optional) {
            // Optional records other than those above keep an empty function: a blank there means
            // the option is left out, so no default may stand in for it.
            shown = [text = QString::fromUtf8(record.defaultText)] { return text; };
        }
        addInput(record, std::move(shown));
    }

    // Taken after the record rows are in. If the last of them is row 12, the sort goes to row 13,
    // the limit to 14, the check box to 15, and the empty row 16 takes the spare height.
    const int row = grid->rowCount();
    m_sortCaption = new QLabel(this);
    m_sort = new QComboBox(this);
    m_sort->setObjectName(QStringLiteral("in_sort"));
    // Two items without text yet, to be named by retranslate(). Their order is fixed: index 0 is
    // cells and 1 is volume in the binding below, in retranslate() and in reading().
    m_sort->addItems({QString(), QString()});
    m_sortCaption->setBuddy(m_sort);
    grid->addWidget(m_sortCaption, row, kCaption);
    grid->addWidget(m_sort, row, kEdit);
    m_limitCaption = new QLabel(this);
    m_limit = new QLineEdit(this);
    m_limit->setObjectName(QStringLiteral("in_limit"));
    bindField(QStringLiteral("limit"), *m_limit, {});
    BindChoice(document, QStringLiteral("sort"), *m_sort,
               {QStringLiteral("cells"), QStringLiteral("volume")});
    NumberReadMarker::attach(m_limit, NumberForm::Prefixed);
    m_limitCaption->setBuddy(m_limit);
    grid->addWidget(m_limitCaption, row + 1, kCaption);
    grid->addWidget(m_limit, row + 1, kEdit);
    m_useProfile = new QCheckBox(this);
    m_useProfile->setObjectName(QStringLiteral("in_use_profile"));
    grid->addWidget(m_useProfile, row + 2, kCaption, 1, 3);
    grid->setRowStretch(row + 3, 1);

    // No document key changes with this box, so the pane has to report the toggle itself.
    connect(m_useProfile, &QCheckBox::toggled, this, &SelectInputPane::edited);
    // Before the window reads the fields on the same change: the ambient shows the design's
    // once a life is required, and none once none is.
    connect(&document, &DesignDocument::changed, this, [this, lifeKey](const QString& changed) {
        if (changed == lifeKey) {
            showFollowedValues();
        }
    });
    bindLoadKind();
    retranslate();
}

// The user's choice writes the key; the key's change checks the button and greys the other
// kind's inputs.
void SelectInputPane::bindLoadKind() {
    const QString key = QStringLiteral("load");
    const auto show = [this, key] {
        // Any text but "current", an empty one included, counts as a power load.
        const bool power = m_document.text(key) != QLatin1String("current");
        (power ? m_powerLoad : m_currentLoad)->setChecked(true);
        showLoadKind();
    };
    show();
    for (QRadioButton* button : {m_powerLoad, m_currentLoad}) {
        // Connected to clicked, which setChecked() does not emit, so showing the document's value
        // never writes back to it.
        connect(button, &QRadioButton::clicked, this, [this, key] {
            m_document.setText(key, m_powerLoad->isChecked() ? QStringLiteral("power")
                                                             : QStringLiteral("current"));
        });
    }
    connect(&m_document, &DesignDocument::changed, this, [key, show](const QString& changed) {
        if (changed == key) {
            show();
        }
    });
}

void SelectInputPane::bindField(const QString& key, QLineEdit& edit,
                                ShownWhenEmpty shownWhenEmpty) {
    // Before the binding's own write: an edit the document already holds changes nothing
    // there, and is told here.
    connect(&edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
        // Example: the document holds an empty text while the field shows a followed 48. Clearing
        // the field gives an empty text again, so the document reports no change although the
        // input is now different.
        if (m_document.text(key) == text) {
            emit edited();
        }
    });
    BindField(m_document, key, edit, std::move(shownWhenEmpty));
}

void SelectInputPane::addInput(const SelectionOption& record, ShownWhenEmpty shownWhenEmpty) {
    // The cast is unchecked and relies on the grid the constructor installed.
    RecordField field = AddRecordRow(*static_cast<QGridLayout*>(layout()), this, TextsOf(record));
    // Passed as a copy, because the pane keeps its own in m_inputs for showFollowedValues().
    bindField(DocumentKeyOf(record.key), *field.row.edit, shownWhenEmpty);
    // Keeps the record's address, so the list behind SelectionOptions() must outlive the pane.
    m_inputs.push_back({&record, field, std::move(shownWhenEmpty)});
}

// Gives the load kind first, as a caption alone, then the enabled inputs, then the sort order. An
// empty field is listed with its placeholder and without a unit, since the unit belongs to a typed
// number.
std::vector<ReportSelectionInput> SelectInputPane::shownInputs() const {
    std::vector<ReportSelectionInput> shown{
        {(m_powerLoad->isChecked() ? m_powerLoad : m_currentLoad)->text(), {}, {}}};
    for (const Input& input : m_inputs) {
        const CaptionedField& row = input.field.row;
        if (!row.edit->isEnabled()) {
            continue;
        }
        const bool given = !row.edit->text().isEmpty();
        shown.push_back({row.caption->text(),
                         given ? row.edit->text() : row.edit->placeholderText(),
                         given ? row.unit->text() : QString()});
    }
    shown.push_back({m_sortCaption->text(), m_sort->currentText(), {}});
    return shown;
}

bool SelectInputPane::usesProfile() const {
    return m_useProfile->isChecked();
}

// Null for a key no record has. showLoadKind() depends on "power", "efficiency" and "current"
// being present.
QLineEdit* SelectInputPane::field(std::string_view option) const {
    for (const Input& input : m_inputs) {
        if (input.record->key == option) {
            return input.field.row.edit;
        }
    }
    return nullptr;
}

// Refreshes the three fields that can follow values from elsewhere and tells whether any text
// differs afterwards; it does not emit edited itself, so the caller decides what to do.
bool SelectInputPane::showFollowedValues() {
    bool changed = false;
    for (const Input& input : m_inputs) {
        const std::string_view key = input.record->key;
        if (key == "bus" || key == "to" || key == "ambient") {
            QLineEdit& edit = *input.field.row.edit;
            const QString before = edit.text();
            ShowBoundText(m_document, DocumentKeyOf(input.record->key), edit, input.shownWhenEmpty);
            // The refresh stands in its own statement above, so an earlier change does not
            // short-circuit it for the remaining fields.
            changed = changed || edit.text() != before;
        }
    }
    return changed;
}

// Writes the key only; the connection made in bindLoadKind() brings the buttons and the greying
// into line.
void SelectInputPane::chooseLoad(SelectionLoad load) {
    m_document.setText(QStringLiteral("load"), load == SelectionLoad::Power
                                                   ? QStringLiteral("power")
                                                   : QStringLiteral("current"));
}

// The load's inputs of the other kind take no part and are greyed.
void SelectInputPane::showLoadKind() {
    const bool power = m_powerLoad->isChecked();
    field("power")->setEnabled(power);
    field("efficiency")->setEnabled(power);
    field("current")->setEnabled(!power);
}

void SelectInputPane::retranslate() {
    setTitle(QCoreApplication::translate("FormSelect", "要求"));
    m_powerLoad->setText(QCoreApplication::translate("FormSelect", "恒功率负载"));
    m_currentLoad->setText(QCoreApplication::translate("FormSelect", "恒流负载"));
    m_useProfile->setText(
        QCoreApplication::translate("FormSelect", "按负载曲线窗口的负载曲线选型"));
    for (const Input& input : m_inputs) {
        input.field.retranslate();
    }
    m_sortCaption->setText(QCoreApplication::translate("FormSelect", "排序"));
    // Renaming the items in place keeps the current index, so a language change does not alter the
    // chosen order.
    m_sort->setItemText(0, QCoreApplication::translate("FormSelect", "单体数最少"));
    m_sort->setItemText(1, QCoreApplication::translate("FormSelect", "体积最小"));
    m_limitCaption->setText(QCoreApplication::translate("FormSelect", "显示行数"));
}

// The first field that fails, in record order, gives the message; the checks of the requirement as
// a whole run only once all the numbers are read.
SelectInputPane::Reading SelectInputPane::reading() const {
    SelectionRequirement requirement;
    requirement.load = m_powerLoad->isChecked() ? SelectionLoad::Power : SelectionLoad::Current;
    for (const Input& input : m_inputs) {
        const QLineEdit* edit = input.field.row.edit;
        if (!edit->isEnabled()) {
            continue;
        }
        const QString text = edit->text().trimmed();
        const QString caption = InputCaption(input.record->caption);
        // Skipping leaves the member as SelectionRequirement initialises it. A required blank goes
        // on to the number reading and is refused there with its own message.
        if (text.isEmpty() && input.record->optional) {
            continue;
        }
        // As every number field of the analyses: read by its leading number with its prefix,
        // which the field's marker shows; only a text with no number at all is refused.
        const PrefixedReading read = ReadPrefixedNumber(text.toStdString());
        if (read.reading == NumberReading::None) {
            return {std::nullopt,
                    text.isEmpty()
                        ? QCoreApplication::translate("FormSelect", "请填写%1").arg(caption)
                        : QCoreApplication::translate("FormSelect", "%1不是数字").arg(caption)};
        }
        input.record->set(requirement, read.value);
    }
    requirement.sort = m_sort->currentIndex() == 1 ? SelectionSort::Volume : SelectionSort::Cells;
    const PrefixedReading rowsRead = ReadPrefixedNumber(m_limit->text().toStdString());
    const double rows = rowsRead.value;
    // 12.5 fails because its floor is 12, and 0 and 100001 fail the bounds. A NaN differs from its
    // own floor and an infinity exceeds the maximum, so the conversion to std::size_t below gets
    // only whole numbers from 1 to 100000.
    if (rowsRead.reading == NumberReading::None || rows != std::floor(rows) || rows < 1 ||
        rows > kMaxRows) {
        return {std::nullopt,
                QCoreApplication::translate("FormSelect", "显示行数须为 1 到 %1 之间的整数")
                    .arg(kMaxRows)};
    }
    requirement.limit = std::size_t(rows);
    // Catches what no single field can show, such as a cut-off that is not below the bus.
    if (const SelectionProblem problem = CheckRequirement(requirement);
        problem != SelectionProblem::None) {
        return {std::nullopt, SelectionProblemWords(problem)};
    }
    return {requirement, {}};
}

// Translates at the time of the call, so after a language change the words must be asked for
// again. The switch has no default, which lets a compiler warn when a new enumerator has no case.
QString SelectionProblemWords(SelectionProblem problem) {
    switch (problem) {
    case SelectionProblem::None:
        return {};
    case SelectionProblem::PowerNotPositive:
        return QCoreApplication::translate("FormSelect", "负载功率须大于 0");
    case SelectionProblem::EfficiencyOutOfRange:
        return QCoreApplication::translate("FormSelect", "变换器效率须大于 0 且不超过 100 %");
    case SelectionProblem::CurrentNotPositive:
        return QCoreApplication::translate("FormSelect", "负载电流须大于 0");
    case SelectionProblem::TimeNotPositive:
        return QCoreApplication::translate("FormSelect", "所需备电时间须大于 0");
    case SelectionProblem::BusNotPositive:
        return QCoreApplication::translate("FormSelect", "母线电压须大于 0");
    case SelectionProblem::CutoffNotPositive:
        return QCoreApplication::translate("FormSelect", "截止电压须大于 0");
    case SelectionProblem::CutoffNotBelowBus:
        return QCoreApplication::translate("FormSelect", "截止电压须低于母线电压");
    case SelectionProblem::DeratingOutOfRange:
        return QCoreApplication::translate("FormSelect", "单体电压降额须大于 0 且不超过 100 %");
    case SelectionProblem::CurrentLimitNotPositive:
        return QCoreApplication::translate("FormSelect", "变换器输入限流须大于 0");
    case SelectionProblem::CapacitanceLossOutOfRange:
        return QCoreApplication::translate("FormSelect", "容量损失须不小于 0 且小于 100 %");
    case SelectionProblem::EsrFactorBelowOne:
        return QCoreApplication::translate("FormSelect", "ESR 倍数不能小于 1");
    case SelectionProblem::AmbientWithoutLife:
        return QCoreApplication::translate("FormSelect", "填写了环境温度，还须填写所需寿命");
    case SelectionProblem::LifeWithoutAmbient:
        return QCoreApplication::translate("FormSelect", "填写了所需寿命，还须填写环境温度");
    case SelectionProblem::LifeNotPositive:
        return QCoreApplication::translate("FormSelect", "所需寿命须大于 0");
    case SelectionProblem::AmbientNotFinite:
        return QCoreApplication::translate("FormSelect", "环境温度须为有限的数");
    case SelectionProblem::VoltageFactorBelowOne:
        return QCoreApplication::translate("FormSelect", "降压寿命系数不能小于 1");
    case SelectionProblem::BankOptions:
        return QCoreApplication::translate("FormSelect",
                                           "电容组的容差、漏电流、均衡或低温系数有误");
    case SelectionProblem::Profile:
        return QCoreApplication::translate("FormSelect", "负载曲线有误");
    }
    // Reached only for a value without a case above, so that a refusal still has some text.
    return QCoreApplication::translate("FormSelect", "无法选型");
}

} // namespace cap
