/*
 * Sets up a main window over a three-part catalogue in a temporary folder and opens its analysis
 * windows by keyboard. The constructor writes the part list as CSV, imports it into a database
 * file beside it, and passes that path to the window through a settings file. start() shows and
 * activates the main window; open() then sends it a shortcut and looks for the matching child
 * window.
 */
#include "analysis_windows.h"

#include "catalogue/csv_import.h"
#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/profile/form_load_profile.h"
#include "window/select/form_select.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace cap::test {
namespace {

const char* const kPartsCsv =
    "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass\n"
    "1,BCAP3000-P270,Maxwell Technologies,3000,F,2.7,0.00029,60x138,150,1500,65,1,1\n"
    "2,BCAP0650-P270,Maxwell Technologies,650,F,2.7,0.0008,60x51,90,1500,65,1,1\n"
    "3,KAM1200-2R7,锦州凯美能源有限公司,1200,F,2.7,0.0005,60x85,110,1000,65,1,2\n";

} // namespace

AnalysisWindows::AnalysisWindows() : m_site(std::make_unique<HttpRecorder>()) {
    const QString source = m_folder.filePath(QStringLiteral("parts.csv"));
    const QString catalogue = m_folder.filePath(QStringLiteral("parts.sqlite"));
    QFile file(source);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(kPartsCsv);
        // Closing writes out any buffered text, so the import on the next line reads the whole
        // list.
        file.close();
        ImportCatalogueCsv(source, catalogue);
    }
    m_main =
        WindowFor(LoadSettings(WriteSettingsFile(kAppTitle, kContactText, m_site->hostAndPort(),
                                                 {{QStringLiteral("CatalogueFile"), catalogue}})));
}

bool AnalysisWindows::start() {
    m_main->show();
    m_main->activateWindow();
    return QTest::qWaitForWindowActive(m_main.get());
}

QWidget* AnalysisWindows::open(const QString& kind) {
    // A name that matches none of the four falls through to Ctrl+F, so "selection" and a misspelt
    // name alike lead to the selection window, here and in the search below.
    const Qt::Key key = kind == QLatin1String("hold-up")        ? Qt::Key_H
                        : kind == QLatin1String("life")         ? Qt::Key_L
                        : kind == QLatin1String("bank design")  ? Qt::Key_B
                        : kind == QLatin1String("load profile") ? Qt::Key_G
                                                                : Qt::Key_F;
    QTest::keyClick(m_main.get(), key, Qt::ControlModifier);
    QWidget* window = nullptr;
    if (kind == QLatin1String("hold-up")) {
        window = m_main->findChild<FormHoldup*>();
    } else if (kind == QLatin1String("life")) {
        window = m_main->findChild<FormLife*>();
    } else if (kind == QLatin1String("bank design")) {
        window = m_main->findChild<FormBankDesign*>();
    } else if (kind == QLatin1String("load profile")) {
        window = m_main->findChild<FormLoadProfile*>();
    } else if (auto* form = m_main->findChild<FormSelect*>()) {
        const auto* status = form->findChild<QLabel*>(QStringLiteral("selectStatus"));
        const auto* reread = form->findChild<QPushButton*>(QStringLiteral("reread"));
        // The event loop runs during this wait; if time runs out, window stays null and the caller
        // sees that nothing opened.
        if (QTest::qWaitFor(
                [status, reread] { return !status->text().isEmpty() && reread->isEnabled(); })) {
            window = form;
        }
    }
    // Handles events already posted, such as layout requests, before the caller measures the
    // window.
    QCoreApplication::processEvents();
    return window;
}

} // namespace cap::test
