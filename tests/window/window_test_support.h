#pragma once
// Shared by the window tests: the process set-up, a started window with a recording web
// site behind its panel, and the window's controls by name.

#include "http_recorder.h"
#include "settings/settings.h"
#include "webengine_test_environment.h"
#include "window/main/form1.h"

#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cap::test {

// The window's controls a test reaches, found by their objectNames as any control is.
QPushButton* LookupButtonOf(const Form1& window); // Command2
WebPanel* WebPanelOf(const Form1& window);        // Web1; null until the window has made it
std::vector<QComboBox*> ResultListsOf(const Form1& window); // in kCatalogueColumns' order

// Before the QApplication: a temporary HOME, XDG_RUNTIME_DIR and XDG_CONFIG_HOME, and the
// engine's preparation.
class WindowTestEnvironment {
public:
    WindowTestEnvironment();
    bool isReady() const { return m_ready; }

private:
    WebEngineTestEnvironment m_engine;
    bool m_ready = false;
};

inline const QString kAppTitle = QStringLiteral("超级电容计算器");
inline const QString kContactText = QStringLiteral("联系电话 0755-12345678");

// Replaces a field's text the way a user does: select all, then type.
void TypeInto(QLineEdit* field, const QString& text);

// Texts by field name.
using Texts = QMap<QString, QString>;

// Writes capcalc.ini where the program looks for it, with the window's three keys and any
// further ones, and returns its path.
QString WriteSettingsFile(const QString& appTitle, const QString& contactText,
                          const QString& siteHost, const QVariantMap& furtherKeys = {});

// The window as the program makes it from its settings.
std::unique_ptr<Form1> WindowFor(const AppSettings& settings);

// Writes capcalc.ini as above and reads it the program's way.
AppSettings WriteAndLoadSettings(const QString& appTitle, const QString& contactText,
                                 const QString& siteHost);

// A window as the program starts it, shown and active, its panel pointed at a local
// recording site.
class StartedWindow {
public:
    explicit StartedWindow(const QString& contactText = kContactText);

    Form1& window() { return *m_window; }
    HttpRecorder& site() { return m_site; }
    // Shown and holding the keyboard focus, so that focus events flow as on a desktop, and
    // with its web panel.
    bool showActive();

    QLineEdit* field(const char* name) const;
    QComboBox* list(const char* name) const;
    QLabel* label(const char* name) const;
    QRadioButton* option(const char* name) const;
    QString text(const char* fieldName) const;
    // The texts of the eight cell fields that have a pick-list.
    Texts cellTexts() const;

    // Passes run since the last call.
    int takePasses();

private:
    HttpRecorder m_site;
    std::unique_ptr<Form1> m_window;
    std::unique_ptr<QSignalSpy> m_passes;
};

// 16 cells of 100 F rated 3 V on a 24 V bus at half their rating, 150 W for 2 s through a
// 90 % converter down to 9 V, at 55 °C, over a profile of two rows fading as the square root
// of the life used, the selection sorted by volume with 7 rows; the hold-up and the life
// analysis shown.
cap::Design SixteenCellDesign();

#define CAPCALC_WINDOW_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        cap::test::WindowTestEnvironment environment;                                              \
        QApplication app(argc, argv);                                                              \
        if (!environment.isReady()) {                                                              \
            qCritical("could not prepare a temporary home for the test");                          \
            return 1;                                                                              \
        }                                                                                          \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

} // namespace cap::test
