// The report of the window's values: exported as a PDF file or printed, the same pages, or
// copied as plain text.

#include "window/main/form1.h"

#include "window/analysis/analysis_window.h"
#include "window/analysis/analysis_window_table.h"
#include "window/main/report_file_name.h"
#include "window/main/status_line.h"

#include "report/report_layout.h"
#include "report/report_pdf.h"
#include "report/report_text.h"
#include "webpanel/web_addresses.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

namespace cap {

namespace {

ReportMode ModeOf(const Form1Controls& c) {
    if (c.Option1[0]->isChecked()) {
        return ReportMode::Cell;
    }
    if (c.Option1[1]->isChecked()) {
        return ReportMode::Module;
    }
    return ReportMode::None;
}

// Long enough to read a long path, short of staying for good.
constexpr int kReportNoteMs = 15000;

} // namespace

ReportContent Form1::reportContent() const {
    const std::string& unit = m_calculator.inputs().UnitName;
    ReportContent content = ReportContentOf(m_fields, ModeOf(m_c), QString::fromStdString(unit));
    content.appTitle = m_appTitle;
    content.contactText = m_contactText;
    content.created = QDateTime::currentDateTime();
    // What the red labels show, not a new reading of the times.
    content.chargeMinutes = m_c.lbcdt->text();
    content.dischargeMinutes = m_c.lbfdt->text();
    // A part counts as chosen once a row of the lookup's results has been taken. Its address
    // is written as the panel sends it, encoded.
    if (m_c.cmbType->currentIndex() >= 0) {
        const QString id = m_c.cmbID->currentText();
        const QString model = m_c.cmbType->currentText();
        content.part = ReportPart{model, m_c.txtSup->text(), id,
                                  PartPageUrl(m_siteHost, id, model).toString(QUrl::FullyEncoded),
                                  m_c.cmbV_c->currentText()};
    }
    for (const AnalysisWindowRow& row : AnalysisWindows()) {
        if (const AnalysisWindow* window = row.find(*this); window && window->isVisible()) {
            window->addReportPart(content);
        }
    }
    return content;
}

bool Form1::exportReportTo(const QString& path) {
    const PdfOutcome outcome = WriteReportPdf(reportContent(), path);
    if (!outcome.written) {
        QMessageBox::warning(
            this, tr("导出报告"),
            tr("无法写入报告 %1：%2").arg(QDir::toNativeSeparators(path), outcome.reason));
        return false;
    }
    const QString written = QFileInfo(path).absoluteFilePath();
    m_reportFolder = QFileInfo(written).absolutePath();
    if (!m_reportNote) {
        m_reportNote = new PassingNote(*this, "reportWrittenNote");
    }
    m_reportNote->showFor(
        [written] { return tr("报告已写入 %1").arg(QDir::toNativeSeparators(written)); },
        kReportNoteMs);
    return true;
}

void Form1::exportReport() {
    QFileDialog dialog(this, tr("导出报告"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF 文件 (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(ReportStartFolder(m_reportFolder));
    const QString model = m_c.cmbType->currentIndex() >= 0 ? m_c.cmbType->currentText() : QString();
    dialog.selectFile(ReportFileName(model, QDate::currentDate()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    exportReportTo(dialog.selectedFiles().constFirst());
}

// The report's content, the selection's and the analyses' pages included while their windows
// are shown, as plain text.
void Form1::copyResults() {
    QGuiApplication::clipboard()->setText(ReportPlainText(reportContent()));
}

void Form1::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印报告"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!PaintReport(printer, reportContent())) {
        QMessageBox::warning(this, tr("打印"), tr("无法打印报告。"));
    }
}

} // namespace cap
