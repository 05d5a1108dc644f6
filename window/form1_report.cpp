// The report of the window's values: exported as a PDF file or printed, the same pages.

#include "window/form1.h"

#include "window/form_holdup.h"
#include "window/form_life.h"

#include "report/report_layout.h"
#include "report/report_pdf.h"
#include "webpanel/web_addresses.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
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

} // namespace

ReportContent Form1::reportContent(std::optional<ReportHoldup> holdup) const {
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
                                  PartPageUrl(m_siteHost, id, model).toString(QUrl::FullyEncoded)};
    }
    content.holdup = std::move(holdup);
    content.life = ShownLife(*this);
    return content;
}

bool Form1::exportReportTo(const QString& path) {
    const PdfOutcome outcome = WriteReportPdf(reportContent(ShownHoldup(*this)), path);
    if (!outcome.written) {
        QMessageBox::warning(
            this, tr("导出报告"),
            tr("无法写入报告 %1：%2").arg(QDir::toNativeSeparators(path), outcome.reason));
    }
    return outcome.written;
}

void Form1::exportReport() {
    QFileDialog dialog(this, tr("导出报告"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF 文件 (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(tr("选型报告.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    exportReportTo(dialog.selectedFiles().constFirst());
}

void Form1::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印报告"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!PaintReport(printer, reportContent(ShownHoldup(*this)))) {
        QMessageBox::warning(this, tr("打印"), tr("无法打印报告。"));
    }
}

} // namespace cap
