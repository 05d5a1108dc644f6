// The panel Web1 in a live engine: the requests that reach the site, links that ask for a new
// window, and that it keeps nothing on disk.

#include "address_cases.h"
#include "http_recorder.h"
#include "webengine_test_environment.h"
#include "webpanel/engine_view.h"
#include "webpanel/web_panel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include <functional>
#include <memory>

using namespace cap;
using namespace cap::test;

namespace {

constexpr int kLoadTimeoutMs = 10000;

// The panel's design place and size in its window, in pixels.
constexpr QRect kPanelDesignPlace(0, 408, 297, 161);

} // namespace

// Stands in for the user's own browser: QDesktopServices hands it the addresses it
// would open.
class BrowserStandIn : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened.append(url); }
};

class WebPanelTest : public QObject {
    Q_OBJECT

public:
    explicit WebPanelTest(QString homePath) : m_homePath(std::move(homePath)) {}

private slots:
    void init();
    void cleanup();

    void requestReachesSite_data();
    void requestReachesSite();
    void noHostLoadsNothing();
    void eachNavigationSendsOneRequest();

    void newWindowOpensInBrowser_data();
    void newWindowOpensInBrowser();

    void closesLeavingNothingOnDisk();

private:
    bool loadAndWait(const std::function<void()>& navigate);

    QString m_homePath;
    std::unique_ptr<HttpRecorder> m_site;
    std::unique_ptr<QWidget> m_window;
    WebPanel* m_panel = nullptr;
};

void WebPanelTest::init() {
    m_site = std::make_unique<HttpRecorder>();
    QVERIFY(m_site->isListening());
    m_window = std::make_unique<QWidget>();
    m_window->resize(541, 624);
    m_panel = new WebPanel(m_site->hostAndPort(), new EngineView, m_window.get());
    m_panel->setGeometry(kPanelDesignPlace);
    m_window->show();
}

void WebPanelTest::cleanup() {
    m_window.reset();
    m_site.reset();
    m_panel = nullptr;
}

bool WebPanelTest::loadAndWait(const std::function<void()>& navigate) {
    QSignalSpy loaded(m_panel, &WebPanel::loadFinished);
    navigate();
    return loaded.wait(kLoadTimeoutMs);
}

void WebPanelTest::requestReachesSite_data() {
    AddAddressColumns();
    AddAddressRows();
}

void WebPanelTest::requestReachesSite() {
    QFETCH(Page, page);
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(QString, pathAndQuery);

    ShowPage(*m_panel, page, id, type);

    QVERIFY(m_site->waitForRequests(1, kLoadTimeoutMs));
    QCOMPARE(m_site->requestLines(), QStringList{RequestLine(pathAndQuery)});
}

// Without a host the engine would read "html" or "cap" from the path as the host.
void WebPanelTest::noHostLoadsNothing() {
    WebPanel panel(QString(), new EngineView, m_window.get());
    QSignalSpy loaded(&panel, &WebPanel::loadFinished);

    panel.showStartPage();
    QVERIFY(loaded.wait(kLoadTimeoutMs));
    panel.showPartPage(QStringLiteral("7"), QStringLiteral("A&B"));
    QVERIFY(loaded.wait(kLoadTimeoutMs));

    QCOMPARE(panel.url().host(), QString());
}

// Typing a word into the model list sends one request a keystroke; the panel ends on the
// page of the whole word.
void WebPanelTest::eachNavigationSendsOneRequest() {
    const QString word = QStringLiteral("SC2R7");
    QStringList expected;
    for (qsizetype length = 1; length <= word.size(); ++length) {
        m_panel->showPartPage(QString(), word.left(length));
        expected << RequestLine("/cap/viewcap.asp?id=&type=" + word.left(length));
        QVERIFY(m_site->waitForRequests(static_cast<int>(length), kLoadTimeoutMs));
    }
    QCOMPARE(m_site->requestLines(), expected);
    QTRY_COMPARE_WITH_TIMEOUT(m_panel->url(), PartPageUrl(m_site->hostAndPort(), "", word),
                              kLoadTimeoutMs);
}

void WebPanelTest::newWindowOpensInBrowser_data() {
    QTest::addColumn<QString>("trigger");

    QTest::newRow("link with target _blank") << "document.getElementById('outside').click();";
    QTest::newRow("window.open from the page") << "window.open('/outside.html?from=script');";
}

// The address reaches the user's browser, and the panel neither follows it nor loads it.
void WebPanelTest::newWindowOpensInBrowser() {
    QFETCH(QString, trigger);

    m_site->setPage(QStringLiteral("/html/softtongji.asp"),
                    "<!DOCTYPE html><html><body>"
                    "<a id='outside' href='/outside.html?from=link' target='_blank'>more</a>"
                    "</body></html>");
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("about"), &browser, "openUrl");
    const auto restoreHandlers = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("about"));
    });
    QVERIFY(loadAndWait([this] { m_panel->showStartPage(); }));
    const QUrl startPage = m_panel->url();

    // A window that shows no web page is not handed out; the second call shows that the
    // first has been dealt with.
    qobject_cast<QWebEngineView*>(m_panel->view())
        ->page()
        ->runJavaScript(QStringLiteral("window.open('about:blank');") + trigger);

    QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, kLoadTimeoutMs);
    const QUrl opened = browser.opened.first();
    QCOMPARE(opened.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(opened.port(), int{m_site->port()});
    QCOMPARE(opened.path(), QStringLiteral("/outside.html"));
    QTest::qWait(300);
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(m_panel->url(), startPage);
    QCOMPARE(m_site->requestLines(), QStringList{RequestLine("/html/softtongji.asp?type=cjcap")});
}

// Pages that store cookies and local data leave nothing of the web engine's in the home
// folder (its stores and caches live in "QtWebEngine" folders there): the program keeps
// no state between runs. Files of the toolkit itself, such as a shader cache, may appear.
void WebPanelTest::closesLeavingNothingOnDisk() {
    m_site->setPage(QStringLiteral("/html/softtongji.asp"),
                    "<!DOCTYPE html><html><body><script>"
                    "document.cookie = 'visited=1; max-age=86400';"
                    "localStorage.setItem('visited', '1');"
                    "</script></body></html>");
    QVERIFY(loadAndWait([this] { m_panel->showStartPage(); }));
    // Closing flushes what the profile keeps; a profile that goes before its page warns.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Release of profile requested")));
    m_window.reset();

    QStringList written;
    QDirIterator files(m_homePath, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.contains(QStringLiteral("/QtWebEngine/"))) {
            written << file;
        }
    }
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QStringLiteral(", "))));
}

int main(int argc, char** argv) {
    WebEngineTestEnvironment environment;
    if (!environment.isReady()) {
        qCritical("cannot make the temporary HOME and XDG_RUNTIME_DIR");
        return 1;
    }
    QApplication app(argc, argv);
    WebPanelTest test(environment.homePath());
    return QTest::qExec(&test, argc, argv);
}

#include "web_panel_test.moc"
