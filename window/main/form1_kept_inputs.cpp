// The inputs kept from one run to the next, and the defaults of 文件 → 新建. The window holds
// no state of its own beyond its controls and the design document: putting the texts, the
// unit and the mode back runs the same handlings as the user's own edits, and the document's
// changes reach the analysis windows as an edit in one of them does.

#include "window/main/form1.h"

#include "engine/design_file.h"
#include "engine/field_catalogue.h"
#include "window/analysis/design_document.h"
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
    for (const QString& key : DesignDocument::keys()) {
        inputs.insert(kAnalysisKeyPrefix + key, m_document->text(key));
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
    m_designBase = Design{};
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

    // Each change reaches the shown analysis windows, which analyse with the main window's
    // values already in place.
    for (const QString& key : DesignDocument::keys()) {
        m_document->setText(
            key, inputs.value(kAnalysisKeyPrefix + key, DesignDocument::defaultText(key)));
    }
    m_document->setProfile(m_designBase.mission.profile);
    m_document->setSteps(m_designBase.loadProfile.steps);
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
