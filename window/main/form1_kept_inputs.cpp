// The inputs kept from one run to the next, and 文件 → 恢复默认值. The window holds no state
// of its own beyond its controls: putting the texts, the unit and the mode back runs the
// same handlings as the user's own edits, and the results follow from them.

#include "window/main/form1.h"

#include "engine/design_file.h"
#include "engine/field_catalogue.h"
#include "window/analysis/analysis_window.h"
#include "window/analysis/analysis_window_table.h"
#include "window/holdup/form_holdup.h"
#include "window/main/design_state.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace cap {

namespace {

const QString kUnitKey = QStringLiteral("Unit");
const QString kModeKey = QStringLiteral("Mode");
const QString kCellMode = QStringLiteral("cell");
const QString kModuleMode = QStringLiteral("module");
const QString kDesignKey = QStringLiteral("Design");
const QString kRecentFilesKey = QStringLiteral("RecentFiles");

// The number fields and the two texts a part from the catalogue fills.
std::vector<QLineEdit*> KeptFields(const Form1Controls& c) {
    std::vector<QLineEdit*> fields;
    for (const FieldRow& row : kFields) {
        if (row.role != FieldRole::Result) {
            fields.push_back(c.fields[IndexOf(row.id)]);
        }
    }
    return fields;
}

template <std::size_t N> int CheckedIndex(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

KeptInputs Form1::keptInputs() const {
    KeptInputs inputs;
    for (const QLineEdit* field : KeptFields(m_c)) {
        inputs.insert(field->objectName(), field->text());
    }
    if (const int unit = CheckedIndex(m_c.opC); unit >= 0) {
        inputs.insert(kUnitKey, QString::number(unit));
    }
    if (const int mode = CheckedIndex(m_c.Option1); mode >= 0) {
        inputs.insert(kModeKey, mode == 0 ? kCellMode : kModuleMode);
    }
    const FormHoldup* holdup = FoundWindow<FormHoldup>(*this);
    const KeptInputs own = holdup != nullptr ? holdup->keptInputs() : m_keptHoldup;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        inputs.insert(kHoldupKeyPrefix + it.key(), it.value());
    }
    // The texts above stay as typed; the design adds what has no field.
    inputs.insert(kDesignKey, QString::fromStdString(DesignToJson(currentDesign())));
    inputs.insert(kRecentFilesKey, m_recentFiles.join(QLatin1Char('\n')));
    return inputs;
}

void Form1::restoreInputs(const KeptInputs& inputs) {
    // 新建 keeps the list; a start puts the kept one back.
    if (inputs.contains(kRecentFilesKey)) {
        m_recentFiles = inputs.value(kRecentFilesKey).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The kept design's part goes into the result lists first, which fill the fields; the
    // kept texts then replace theirs.
    if (inputs.contains(kDesignKey)) {
        const DesignRead read = DesignFromJson(inputs.value(kDesignKey).toStdString());
        m_designBase = read.design.value_or(Design{});
        m_resultLists.clear();
        if (m_designBase.part.ratedVoltage > 0) {
            m_resultLists.fill({DesignPartRecord(m_designBase.part)});
            m_resultLists.chooseFirstRow();
        }
    }
    bool unitRead = false;
    const int unit = inputs.value(kUnitKey).toInt(&unitRead);
    const auto unitCount = static_cast<int>(m_c.opC.size());
    m_c.opC[unitRead && unit >= 0 && unit < unitCount ? unit : 1]->setChecked(true);
    for (QLineEdit* field : KeptFields(m_c)) {
        const std::string name = field->objectName().toStdString();
        const std::string_view defaultText = DefaultText(name);
        field->setText(inputs.value(
            field->objectName(),
            QString::fromUtf8(defaultText.data(), static_cast<qsizetype>(defaultText.size()))));
    }
    m_c.Option1[inputs.value(kModeKey) == kModuleMode ? 1 : 0]->setChecked(true);

    m_keptHoldup.clear();
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (it.key().startsWith(kHoldupKeyPrefix)) {
            m_keptHoldup.insert(it.key().mid(kHoldupKeyPrefix.size()), it.value());
        }
    }
    if (FormHoldup* holdup = FoundWindow<FormHoldup>(*this)) {
        holdup->restoreInputs(m_keptHoldup);
    }
    // The analyses share those inputs, which come back without an edit to follow.
    for (const AnalysisWindowRow& row : AnalysisWindows()) {
        if (AnalysisWindow* window = row.find(*this)) {
            window->refresh();
        }
    }
}

// As at the start: a pass in module mode, in which the start-up's first pass runs because no
// mode is chosen yet, fills the hidden module results; the cell mode's pass comes last.
void Form1::restoreDefaults() {
    restoreInputs({});
    m_c.Option1[1]->setChecked(true);
    m_c.Option1[0]->setChecked(true);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!unsavedChangesMayGo()) {
        event->ignore();
        return;
    }
    emit closing();
    QMainWindow::closeEvent(event);
}

} // namespace cap
