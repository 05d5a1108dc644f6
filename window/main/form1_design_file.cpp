// Design files: 文件 → 新建, 打开…, 保存, 另存为…, the file's name and the unsaved mark in the
// title, and the question before unsaved changes are lost. The main window holds the part and
// the bank in its fields, the design document (design_document.h) the analyses' values;
// what neither holds stays in the last design shown. Whether
// something is unsaved is the design's file text against the one last saved, so that an edit
// undone by hand is no change.

#include "window/main/form1.h"

#include "engine/design_file.h"
#include "settings/design_save.h"
#include "window/analysis/analysis_window.h"
#include "window/analysis/analysis_window_table.h"
#include "window/analysis/design_document.h"
#include "window/main/design_state.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace cap {
namespace {

const QString kDesignFilter = QStringLiteral("capcalc (*.capcalc *.json)");
constexpr qsizetype kMaxRecentFiles = 8;

// The list of the result lists that shows the member's column.
QComboBox* ListOf(const ResultLists& lists, QString CatalogueRecord::*member) {
    for (std::size_t i = 0; i < kCatalogueColumns.size(); ++i) {
        if (kCatalogueColumns[i].member == member) {
            return lists.lists()[i];
        }
    }
    return nullptr;
}

} // namespace

Design Form1::currentDesign() const {
    const HoldupOptions options = m_document->holdupOptions();
    const MainWindowValues values = windowValues();
    const std::optional<double> rated =
        values.ratedCellVoltage > 0 ? std::optional(values.ratedCellVoltage) : std::nullopt;
    Design design =
        DesignOfInputs(m_designBase, m_fields, FindUnit(calcInputs().UnitName), options, rated);
    const QComboBox* model = ListOf(m_resultLists, &CatalogueRecord::TYPE);
    const QComboBox* capid = ListOf(m_resultLists, &CatalogueRecord::capid);
    const bool fromLists = model->currentIndex() >= 0;
    design.part.model = fromLists ? model->currentText().toStdString() : std::string();
    design.part.capid = fromLists ? capid->currentText().toStdString() : std::string();
    for (const AnalysisWindowRow& row : AnalysisWindows()) {
        if (row.shown != nullptr) {
            const AnalysisWindow* window = row.find(*this);
            design.windows.*row.shown = window != nullptr && window->isVisible();
        }
    }
    TakeDocumentChoices(*m_document, design);
    return design;
}

// The part goes into the result lists first, whose first row fills the cell's fields; the
// design's texts then replace those, txtV_c the working voltage, and its analysis values
// go into the design document.
void Form1::showDesign(const Design& design) {
    restoreInputs(KeptInputsOfDesign(design));
    showDesignWindows();
}

void Form1::showDesignWindows() {
    for (const AnalysisWindowRow& row : AnalysisWindows()) {
        if (row.shown == nullptr) {
            continue;
        }
        if (m_designBase.windows.*row.shown) {
            row.make(*this).showBesideMainWindow();
        } else if (AnalysisWindow* window = row.find(*this)) {
            window->hide();
        }
    }
    activateWindow();
}

bool Form1::openDesign(const QString& path) {
    const DesignRead read = ReadDesignFile(std::filesystem::path(path.toStdU16String()));
    if (!read.design) {
        sayDesignProblem(
            tr("无法打开 %1：%2")
                .arg(QDir::toNativeSeparators(path), QString::fromStdString(read.error)));
        return false;
    }
    showDesign(*read.design);
    m_designPath = path;
    rememberRecentFile(path);
    takeDesignAsSaved();
    return true;
}

bool Form1::saveDesignTo(const QString& path) {
    const Design design = currentDesign();
    if (!SaveDesignFile(path, design)) {
        sayDesignProblem(tr("无法保存 %1。").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_designBase = design;
    m_designPath = path;
    rememberRecentFile(path);
    takeDesignAsSaved();
    return true;
}

void Form1::newDesign() {
    if (!unsavedChangesMayGo()) {
        return;
    }
    m_resultLists.clear();
    restoreDefaults();
    showDesignWindows();
    m_designPath.clear();
    takeDesignAsSaved();
}

void Form1::takeDesignAsSaved() {
    m_savedDesign = DesignToJson(currentDesign());
    // The start-up's timer sets the first title; after it, or with a file's name, at once.
    if (m_titleShown || !m_designPath.isEmpty()) {
        Timer1_Timer();
    }
    showDesignModified();
}

bool Form1::designModified() const {
    return m_savedDesign && DesignToJson(currentDesign()) != *m_savedDesign;
}

// Before the start-up's timer has set the title there is no place for the mark yet.
void Form1::showDesignModified() {
    if (windowTitle().contains(QStringLiteral("[*]"))) {
        setWindowModified(designModified());
    }
}

void Form1::openDesignFile() {
    if (!unsavedChangesMayGo()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, tr("打开设计"), QFileInfo(m_designPath).absolutePath(), kDesignFilter);
    if (!path.isEmpty()) {
        openDesign(path);
    }
}

bool Form1::saveDesign() {
    return m_designPath.isEmpty() ? saveDesignAs() : saveDesignTo(m_designPath);
}

bool Form1::saveDesignAs() {
    QString path = QFileDialog::getSaveFileName(this, tr("保存设计"), m_designPath, kDesignFilter);
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".capcalc");
    }
    return saveDesignTo(path);
}

bool Form1::unsavedChangesMayGo() {
    if (!designModified()) {
        return true;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("未保存的更改"), tr("当前设计有未保存的更改。是否保存？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return saveDesign();
    }
    return answer == QMessageBox::Discard;
}

void Form1::rememberRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > kMaxRecentFiles) {
        m_recentFiles.removeLast();
    }
}

// Made as the menu opens, so that it lists the files as they are now.
void Form1::listRecentFiles(QMenu& menu) {
    menu.clear();
    for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
        const QString path = m_recentFiles.at(i);
        QAction* action =
            menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] {
            if (unsavedChangesMayGo()) {
                openDesign(path);
            }
        });
    }
}

// Not modal: a refused file leaves the windows as they were, to be looked at.
void Form1::sayDesignProblem(const QString& words) {
    auto* box = new QMessageBox(QMessageBox::Warning, m_appTitle, words, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("designProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal (a QMessageBox shown is application-modal): nothing is typed into the main
    // window behind a message saying that nothing changed.
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace cap
