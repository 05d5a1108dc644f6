// The main window reaches every analysis window through the registry alike: each one opened by
// its entry in 工具, then the language switched in 视图 → 语言, takes the new language, and
// its page is in the exported report and the copied results while it is shown, and is not
// once it is closed.

#include "analysis_windows.h"
#include "pdf_reader.h"

#include "app/language_menu.h"
#include "settings/language.h"
#include "window/analysis/analysis_window_table.h"

#include <QAction>
#include <QClipboard>
#include <QPushButton>

using namespace cap;
using namespace cap::test;

namespace {

// Each window's title in English, the caption both of the window and of its page.
const QMap<QString, QString> kEnglishTitles{
    {QStringLiteral("actionHoldup"), QStringLiteral("Hold-up Analysis")},
    {QStringLiteral("actionSelect"), QStringLiteral("Selection")},
    {QStringLiteral("actionLife"), QStringLiteral("Life analysis")},
    {QStringLiteral("actionBank"), QStringLiteral("Bank design")},
    {QStringLiteral("actionLoadProfile"), QStringLiteral("Load profile")},
};

// The main window's own windows that are shown.
QList<QWidget*> OpenOwnWindows(const QWidget& main) {
    QList<QWidget*> shown;
    for (QWidget* child : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible()) {
            shown.append(child);
        }
    }
    return shown;
}

} // namespace

class AnalysisWindowTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuLanguageReportAndCopyReachTheWindow_data();
    void menuLanguageReportAndCopyReachTheWindow();

private:
    void trigger(const QString& actionName);
    QString exportedText();
    QString copiedText();

    QTemporaryDir m_folder;
    std::unique_ptr<Translation> m_translation;
    std::unique_ptr<test::AnalysisWindows> m_windows;
};

void AnalysisWindowTableTest::init() {
    m_translation = std::make_unique<Translation>();
    QVERIFY(m_translation->apply(Language::Chinese));
    m_windows = std::make_unique<test::AnalysisWindows>();
    QVERIFY(m_windows->start());
    FollowLanguageChoice(m_windows->main(), *m_translation,
                         m_folder.filePath(QStringLiteral("preferences.ini")));
}

void AnalysisWindowTableTest::cleanup() {
    m_windows.reset();
    m_translation.reset();
}

void AnalysisWindowTableTest::trigger(const QString& actionName) {
    auto* action = m_windows->main().findChild<QAction*>(actionName);
    QVERIFY2(action, qPrintable(actionName));
    action->trigger();
    QCoreApplication::processEvents();
}

// A page's first line follows the form feed that ends the page before.
QString AnalysisWindowTableTest::exportedText() {
    const QString path = m_folder.filePath(QStringLiteral("report.pdf"));
    if (!m_windows->main().exportReportTo(path)) {
        return {};
    }
    return PdfText(path).replace(QLatin1Char('\f'), QLatin1Char('\n'));
}

QString AnalysisWindowTableTest::copiedText() {
    QGuiApplication::clipboard()->clear();
    trigger(QStringLiteral("actionCopyResults"));
    return QGuiApplication::clipboard()->text();
}

// A row of the registry without a title here fails, rather than going untested.
void AnalysisWindowTableTest::menuLanguageReportAndCopyReachTheWindow_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("englishTitle");
    for (const AnalysisWindowRow& row : cap::AnalysisWindows()) {
        const QString action = QLatin1String(row.actionName);
        QTest::newRow(row.actionName) << action << kEnglishTitles.value(action);
    }
}

void AnalysisWindowTableTest::menuLanguageReportAndCopyReachTheWindow() {
    QFETCH(QString, actionName);
    QFETCH(QString, englishTitle);
    QVERIFY2(!englishTitle.isEmpty(), "no English title known for this window");
    const Form1& main = m_windows->main();
    QVERIFY(OpenOwnWindows(main).isEmpty());

    trigger(actionName);
    const QList<QWidget*> shown = OpenOwnWindows(main);
    QCOMPARE(shown.size(), 1);
    QWidget* window = shown.constFirst();
    // The selection reads its parts off the GUI thread; its page shows them once read.
    if (const auto* reread = window->findChild<QPushButton*>(QStringLiteral("reread"))) {
        QVERIFY(QTest::qWaitFor([reread] { return reread->isEnabled(); }));
    }
    QVERIFY(window->windowTitle() != englishTitle);

    trigger(QStringLiteral("actionLanguageEnglish"));
    QCOMPARE(window->windowTitle(), englishTitle);
    QVERIFY2(HasLine(exportedText(), {englishTitle}), "the report has no page of the window");
    QVERIFY2(HasLine(copiedText(), {englishTitle}), "the copied results have no part of it");

    window->close();
    QCoreApplication::processEvents();
    QVERIFY2(!HasLine(exportedText(), {englishTitle}), "the report has a closed window's page");
    QVERIFY2(!HasLine(copiedText(), {englishTitle}), "the copied results have a closed window's");
}

CAPCALC_WINDOW_TEST_MAIN(AnalysisWindowTableTest)
#include "analysis_window_table_test.moc"
