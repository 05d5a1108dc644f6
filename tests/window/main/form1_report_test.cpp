// The report from the window, driven as a user drives it: File > Export report (Ctrl+E) opens
// the save dialog, which adds ".pdf"; the file then holds every field as the window shows it,
// beside its caption, and the part chosen from the lookup's results; a failed write says why.

#include "message_box_answer.h"
#include "pdf_reader.h"
#include "window_test_support.h"

#include "catalogue/catalogue_record.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace cap;
using namespace cap::test;

namespace {

CatalogueRecord ChosenPart() {
    CatalogueRecord r;
    r.cap = QStringLiteral("3000");
    r.RatedVoltage = QStringLiteral("2.7");
    r.TYPE = QStringLiteral("BCAP3000 P270");
    r.size = QStringLiteral("60x138");
    r.Supplier = QStringLiteral("某某电子");
    r.io = QStringLiteral("210");
    r.to = QStringLiteral("65");
    r.esr = QStringLiteral("0.00029");
    r.capid = QStringLiteral("812");
    r.lo = QStringLiteral("1500");
    return r;
}

// Answers the next save dialog with the given file name, after noting its settings.
class SaveDialogAnswer : public QObject {
public:
    explicit SaveDialogAnswer(QString fileName) : m_fileName(std::move(fileName)) {
        QTimer::singleShot(0, this, &SaveDialogAnswer::poll);
    }
    bool seen = false;
    QString defaultSuffix;
    bool confirmsOverwrite = false;
    QString folder;      // where it started
    QString offeredName; // the name it offered

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, this, &SaveDialogAnswer::poll);
            return;
        }
        seen = true;
        defaultSuffix = dialog->defaultSuffix();
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        folder = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
        offeredName = dialog->selectedFiles().isEmpty()
                          ? QString()
                          : QFileInfo(dialog->selectedFiles().constFirst()).fileName();
        dialog->selectFile(m_fileName);
        static_cast<QDialog*>(dialog)->accept(); // what its Save button does
    }

    QString m_fileName;
};

} // namespace

class Form1ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void exportFromMenuAddsSuffix();
    void saveDialogOffersFolderAndName();
    void fieldsAsShown_data();
    void fieldsAsShown();
    void chosenPart();
    void failedWriteSaysWhy();
    void holdupPageWhileTheAnalysisIsShown();
    void lifePageWhileItsWindowIsShown();

private:
    QString exported();

    std::unique_ptr<StartedWindow> m_w;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void Form1ReportTest::init() {
    m_w = std::make_unique<StartedWindow>();
    QVERIFY(m_w->showActive());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString Form1ReportTest::exported() {
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    if (!m_w->window().exportReportTo(path)) {
        return {};
    }
    return PdfText(path);
}

void Form1ReportTest::exportFromMenuAddsSuffix() {
    SaveDialogAnswer answer(m_dir->filePath(QStringLiteral("selection")));
    QTest::keyClick(&m_w->window(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(answer.seen);
    QCOMPARE(answer.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(answer.confirmsOverwrite);
    const QString path = m_dir->filePath(QStringLiteral("selection.pdf"));
    QCOMPARE(PdfPageCount(path), 1);
    QVERIFY(PdfText(path).contains(kAppTitle));
    const QAction* print = m_w->window().findChild<QAction*>(QStringLiteral("actionPrint"));
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

// The first save dialog starts in the documents folder and offers the chosen part's model
// with the date; the status line then says where the report went, and the next dialog
// starts there.
void Form1ReportTest::saveDialogOffersFolderAndName() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    m_w->window().resultLists().fill({ChosenPart()});
    m_w->window().resultLists().chooseFirstRow();
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    SaveDialogAnswer first(m_dir->filePath(QStringLiteral("first")));
    QTest::keyClick(&m_w->window(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(first.seen);
    QCOMPARE(first.folder, QFileInfo(documents).canonicalFilePath());
    QCOMPARE(first.offeredName, QStringLiteral("BCAP3000 P270_") + today + QStringLiteral(".pdf"));
    const auto* note = m_w->window().findChild<QLabel*>(QStringLiteral("reportWrittenNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("报告已写入 ") + QDir::toNativeSeparators(m_dir->filePath(
                                                               QStringLiteral("first.pdf"))));

    m_w->window().activateWindow(); // the keys go to it again once the dialog is gone
    QVERIFY(QTest::qWaitForWindowActive(&m_w->window()));
    SaveDialogAnswer second(m_dir->filePath(QStringLiteral("second")));
    QTest::keyClick(&m_w->window(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(second.seen);
    QCOMPARE(second.folder, QFileInfo(m_dir->path()).canonicalFilePath());
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("second.pdf"))));
}

void Form1ReportTest::fieldsAsShown_data() {
    QTest::addColumn<QString>("mode"); // the Option1 member to click
    QTest::addColumn<QString>("unit"); // the opC member to click
    QTest::newRow("cell in uF") << "Option1_0"
                                << "opC_1";
    QTest::newRow("module in F") << "Option1_1"
                                 << "opC_0";
}

// Every shown field with a caption label stands on a line of its caption and its text; the
// minutes labels stand beside the times.
void Form1ReportTest::fieldsAsShown() {
    QFETCH(QString, mode);
    QFETCH(QString, unit);
    QTest::mouseClick(m_w->option(qPrintable(unit)), Qt::LeftButton);
    QTest::mouseClick(m_w->option(qPrintable(mode)), Qt::LeftButton);
    m_w->field("txtIx")->selectAll();
    QTest::keyClicks(m_w->field("txtIx"), QStringLiteral("2.5"));
    const QString text = exported();
    QVERIFY(!text.isEmpty());
    int checked = 0;
    for (const QLabel* caption : m_w->window().findChildren<QLabel*>()) {
        const auto* field = qobject_cast<const QLineEdit*>(caption->buddy());
        if (!field || !field->isVisibleTo(&m_w->window())) {
            continue;
        }
        const QString line = caption->text() + QLatin1Char(' ') + field->text();
        QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
        ++checked;
    }
    QVERIFY(checked >= 17);
    QVERIFY(text.contains(QStringLiteral(" S ") + m_w->label("lbcdt")->text()));
    QVERIFY(text.contains(QStringLiteral(" S ") + m_w->label("lbfdt")->text()));
    QVERIFY(text.contains(QStringLiteral("串联数量 ") + m_w->text("txtSerQ")) ==
            (mode == QStringLiteral("Option1_1")));
}

void Form1ReportTest::chosenPart() {
    const QString before = exported();
    QVERIFY(!before.contains(QStringLiteral("所选电容")));
    QVERIFY(!before.contains(QStringLiteral("额定")));
    m_w->window().resultLists().clear(); // as a lookup does before it fills the lists
    m_w->window().resultLists().fill({ChosenPart()});
    m_w->window().resultLists().chooseFirstRow();
    const QString text = exported();
    QVERIFY2(text.contains(QStringLiteral("型号 BCAP3000 P270")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("出品公司 某某电子")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("编号 812")));
    // The part's rated voltage beside the working voltage, which may be set below it.
    QVERIFY2(HasLine(text, QStringLiteral("工作电压V 2.7 V 额定 2.7 V").split(u' ')),
             qPrintable(text));
    m_w->field("txtV_c")->selectAll();
    QTest::keyClicks(m_w->field("txtV_c"), QStringLiteral("2.5"));
    QVERIFY(HasLine(exported(), QStringLiteral("工作电压V 2.5 V 额定 2.7 V").split(u' ')));
    // As the panel asks for it.
    const QString address =
        QStringLiteral("网页地址 http://%1/cap/viewcap.asp?id=812&type=BCAP3000%20P270")
            .arg(m_w->site().hostAndPort());
    QVERIFY2(text.contains(address), qPrintable(text));
}

void Form1ReportTest::failedWriteSaysWhy() {
    QFile plain(m_dir->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_dir->filePath(QStringLiteral("plain/report.pdf"));
    MessageBoxAnswer answer(QMessageBox::Ok);
    QVERIFY(!m_w->window().exportReportTo(path));
    QVERIFY(answer.seen());
    QCOMPARE(answer.seen()->icon, QMessageBox::Warning);
    QVERIFY2(answer.seen()->text.contains(QDir::toNativeSeparators(path)),
             qPrintable(answer.seen()->text));
    QVERIFY(answer.seen()->text.size() > path.size() + 8); // and the reason after it
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({"plain"}));
}

// The analysis window shown adds its pages with its load power (its text, then its chart);
// closed, the report is one page.
void Form1ReportTest::holdupPageWhileTheAnalysisIsShown() {
    QTest::keyClick(&m_w->window(), Qt::Key_H, Qt::ControlModifier);
    auto* analysis = m_w->window().findChild<QWidget*>(QStringLiteral("FormHoldup"));
    QVERIFY(analysis && analysis->isVisible());
    auto* power = analysis->findChild<QLineEdit*>(QStringLiteral("in_power"));
    power->selectAll();
    QTest::keyClicks(power, QStringLiteral("123"));
    const QString shown = m_dir->filePath(QStringLiteral("with-holdup.pdf"));
    QVERIFY(m_w->window().exportReportTo(shown));
    QCOMPARE(PdfPageCount(shown), 3);
    QVERIFY(PdfText(shown).contains(QStringLiteral("123 W")));

    analysis->close();
    const QString closed = m_dir->filePath(QStringLiteral("without-holdup.pdf"));
    QVERIFY(m_w->window().exportReportTo(closed));
    QCOMPARE(PdfPageCount(closed), 1);
}

// The life window shown adds its page, after the hold-up analysis's where that is shown too.
void Form1ReportTest::lifePageWhileItsWindowIsShown() {
    QTest::keyClick(&m_w->window(), Qt::Key_L, Qt::ControlModifier);
    auto* life = m_w->window().findChild<QWidget*>(QStringLiteral("FormLife"));
    QVERIFY(life && life->isVisible());
    auto* rth = life->findChild<QLineEdit*>(QStringLiteral("in_rth"));
    rth->selectAll();
    QTest::keyClicks(rth, QStringLiteral("4.5"));
    const QString verdict = life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text();
    QVERIFY(!verdict.isEmpty());
    const QString alone = m_dir->filePath(QStringLiteral("with-life.pdf"));
    QVERIFY(m_w->window().exportReportTo(alone));
    QCOMPARE(PdfPageCount(alone), 3); // the life analysis takes two pages, its chart on the second
    const QString text = PdfText(alone);
    for (const QString& expected : {QStringLiteral("寿命分析"), QStringLiteral("任务剖面"),
                                    QStringLiteral("4.5 °C/W"), verdict}) {
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    m_w->window().activateWindow();
    QTest::keyClick(&m_w->window(), Qt::Key_H, Qt::ControlModifier);
    const QString both = m_dir->filePath(QStringLiteral("with-both.pdf"));
    QVERIFY(m_w->window().exportReportTo(both));
    QCOMPARE(PdfPageCount(both), 5); // each analysis takes two pages, its chart on the second

    life->close();
    const QString holdupOnly = m_dir->filePath(QStringLiteral("with-holdup-only.pdf"));
    QVERIFY(m_w->window().exportReportTo(holdupOnly));
    QCOMPARE(PdfPageCount(holdupOnly), 3);
    QVERIFY(!PdfText(holdupOnly).contains(QStringLiteral("任务剖面")));
}

CAPCALC_WINDOW_TEST_MAIN(Form1ReportTest)
#include "form1_report_test.moc"
