/*
 * Builds the fixture the window tests run on. Settings are written to an ini file, read back
 * through LoadSettings and handed to a Form1, so a test's window gets its values by way of the
 * file. StartedWindow joins that path to a local HttpRecorder, whose address becomes the window's
 * SiteHost, and to a signal spy that counts recalculations. Controls are looked up by objectName
 * at each call, and a lookup that finds nothing gives null.
 */
#include "window_test_support.h"

#include "catalogue/catalogue_record.h"
#include "webpanel/web_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace cap::test {

WindowTestEnvironment::WindowTestEnvironment() {
    const QString config = m_engine.homePath() + QStringLiteral("/config");
    // The && chain stops at the first failure, so XDG_CONFIG_HOME is changed only once the
    // directory under it exists. A failure leaves m_ready false, on which the test's main returns
    // 1.
    m_ready = m_engine.isReady() && QDir().mkpath(config + QStringLiteral("/capcalc")) &&
              qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
}

QPushButton* LookupButtonOf(const Form1& window) {
    return window.findChild<QPushButton*>(QStringLiteral("Command2"));
}

WebPanel* WebPanelOf(const Form1& window) {
    return window.findChild<WebPanel*>(QStringLiteral("Web1"));
}

std::vector<QComboBox*> ResultListsOf(const Form1& window) {
    std::vector<QComboBox*> lists;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        // A list that is not found goes in as null, so an index here still matches the same index
        // in kCatalogueColumns.
        lists.push_back(window.findChild<QComboBox*>(QLatin1String(column.list)));
    }
    return lists;
}

void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    // Selected after the focus change, so the typing replaces the whole text whatever focusing did
    // to the selection.
    field->selectAll();
    // keyClicks sends no key events for an empty text, which would leave the old text standing.
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

QString WriteSettingsFile(const QString& appTitle, const QString& contactText,
                          const QString& siteHost, const QVariantMap& furtherKeys) {
    const QString path = DefaultSettingsPath();
    QSettings ini(path, QSettings::IniFormat);
    // Drops the keys an earlier call left at the same path.
    ini.clear();
    ini.setValue(QStringLiteral("AppTitle"), appTitle);
    ini.setValue(QStringLiteral("ContactText"), contactText);
    ini.setValue(QStringLiteral("SiteHost"), siteHost);
    // Written last, so a further key named "SiteHost", for example, replaces the argument's value.
    for (auto key = furtherKeys.cbegin(); key != furtherKeys.cend(); ++key) {
        ini.setValue(key.key(), key.value());
    }
    // QSettings writes its pending changes when ini is destroyed on return, so the caller can read
    // the file at once.
    return path;
}

AppSettings WriteAndLoadSettings(const QString& appTitle, const QString& contactText,
                                 const QString& siteHost) {
    return LoadSettings(WriteSettingsFile(appTitle, contactText, siteHost));
}

std::unique_ptr<Form1> WindowFor(const AppSettings& settings) {
    return std::make_unique<Form1>(settings.AppTitle, settings.ContactText, settings.SiteHost,
                                   settings.catalogue);
}

// m_site is declared before m_window, so it already has its address when the settings are written.
// The spy needs the finished window, and so counts no pass run during construction.
StartedWindow::StartedWindow(const QString& contactText)
    : m_window(WindowFor(WriteAndLoadSettings(kAppTitle, contactText, m_site.hostAndPort()))),
      m_passes(std::make_unique<QSignalSpy>(m_window.get(), &Form1::recalculated)) {}

bool StartedWindow::showActive() {
    m_window->show();
    m_window->activateWindow();
    // The tests reach the web panel, which the window makes once it has been painted.
    return QTest::qWaitForWindowActive(m_window.get()) &&
           QTest::qWaitFor([this] { return WebPanelOf(*m_window) != nullptr; });
}

QLineEdit* StartedWindow::field(const char* name) const {
    return m_window->findChild<QLineEdit*>(QLatin1String(name));
}

QComboBox* StartedWindow::list(const char* name) const {
    return m_window->findChild<QComboBox*>(QLatin1String(name));
}

QLabel* StartedWindow::label(const char* name) const {
    return m_window->findChild<QLabel*>(QLatin1String(name));
}

QRadioButton* StartedWindow::option(const char* name) const {
    return m_window->findChild<QRadioButton*>(QLatin1String(name));
}

QString StartedWindow::text(const char* fieldName) const {
    const QLineEdit* f = field(fieldName);
    // A misspelt name shows up in the failed comparison instead of dereferencing null.
    return f ? f->text() : QStringLiteral("<no field %1>").arg(QLatin1String(fieldName));
}

Texts StartedWindow::cellTexts() const {
    Texts texts;
    for (const char* name :
         {"txt_C", "txtV_c", "txtEsr", "txtIo", "txtTo", "txtLo", "txtSize", "txtSup"}) {
        texts.insert(QLatin1String(name), text(name));
    }
    return texts;
}

int StartedWindow::takePasses() {
    const auto n = static_cast<int>(m_passes->count());
    m_passes->clear();
    return n;
}

Design SixteenCellDesign() {
    Design design;
    design.part = {"17", "VC0100-3R0", "Maker A", "22x45", 100, "F", 3, 0.012, 5, 65, 1000};
    design.bank = {BankMode::Module, 16, 1};
    // These figures belong together: 24 V over 16 cells is 1.5 V a cell, which is 50 % of the
    // rated 3 V.
    design.conditions.busVoltage = 24;
    design.conditions.cutoffVoltage = 9;
    design.conditions.ambientTemperature = 55;
    design.conditions.deratingPercent = 50;
    design.conditions.efficiencyPercent = 90;
    design.load = {SelectionLoad::Power, 150, 0, 2};
    design.mission.profile = {{60, 40, 1.5, 0}, {40, 55, 1.5, 0.5}};
    design.mission.fade = Fade::SquareRoot;
    design.selection = {SelectionSort::Volume, 7};
    design.windows.holdup = true;
    design.windows.life = true;
    return design;
}

} // namespace cap::test
