// The lookup as the user sees it: Command2 pressed in the window, the real ODBC client
// talking to the TDS test server, the answer in the lists, the fields, the web panel and
// the message boxes.

#include "catalogue_files.h"
#include "catalogue_test_server.h"
#include "message_box_answer.h"
#include "test_certificates.h"
#include "webpanel/web_addresses.h"
#include "webpanel/web_panel.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/result_lists.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

using namespace cap;
using namespace cap::test;

namespace {

// Bound for a page request to reach the test's web site, also used when waiting for the child
// process to write its private folder.
constexpr int kRequestTimeoutMs = 20000;
constexpr int kLookupTimeoutMs = 30000;

// Object names of the fields that cellTexts() reads, together with four more it adds itself. A
// snapshot taken before a lookup is compared with one taken after it.
const char* const kCellFields[] = {"txt_C", "txtV_c", "txtEsr",  "txtIo",
                                   "txtTo", "txtLo",  "txtSize", "txtSup"};

QString PageRequest(const QUrl& url) {
    // Builds the request line from the encoded path and query without scheme or host. Fully
    // encoded parts matter because a part's type can hold Chinese characters, which travel
    // percent-encoded.
    return RequestLine(url.path(QUrl::FullyEncoded) + u'?' + url.query(QUrl::FullyEncoded));
}

// What a test can vary before the settings file is written. The password stands apart from the
// settings, so a test can put a wrong one or none into the file while the server keeps its own.
struct CatalogueKeys {
    CatalogueSettings settings;
    QString passwordInFile;
    QFileDevice::Permissions filePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
};

// capcalc.ini as a user would write it for a headless machine: the password in the
// file, the file readable by its owner alone.
AppSettings WriteSettings(const QString& siteHost, const CatalogueKeys& keys) {
    const CatalogueSettings& c = keys.settings;
    // Written under the same key names the program reads, so the values go through the real
    // parsing in LoadSettings instead of being handed over in memory.
    QVariantMap written = {{QStringLiteral("CatalogueServer"), c.server},
                           {QStringLiteral("CataloguePort"), c.port},
                           {QStringLiteral("CatalogueDatabase"), c.database},
                           {QStringLiteral("CatalogueUser"), c.user},
                           {QStringLiteral("CatalogueEncrypt"), WordOf(c.encrypt)},
                           {QStringLiteral("CataloguePassword"), keys.passwordInFile},
                           {QStringLiteral("CatalogueLoginTimeout"), c.loginTimeoutSeconds},
                           {QStringLiteral("CatalogueQueryTimeout"), c.queryTimeoutSeconds},
                           {QStringLiteral("CatalogueIdleSeconds"), c.idleSeconds}};
    // Only what a test sets: an empty value is a bad setting.
    if (!c.file.isEmpty()) {
        written.insert(QStringLiteral("CatalogueFile"), c.file);
        // The source is optional and is written only along with a file; a source set without a
        // file does not reach the settings.
        if (c.source) {
            written.insert(QStringLiteral("CatalogueSource"), WordOf(*c.source));
        }
    }
    const QString path = WriteSettingsFile(kAppTitle, kContactText, siteHost, written);
    // The permissions have to be set between writing and loading, because a password in a file
    // that others can read is ignored.
    QFile::setPermissions(path, keys.filePermissions);
    // Tests that start a child process drop this result. They need only the file, whose path they
    // pass on as DefaultSettingsPath().
    return LoadSettings(path);
}

} // namespace

// Each test gets a well-behaved server from init(). Tests that need a slow, trickling or failing
// one start a second server of their own and point the window's settings at that, leaving m_server
// idle. The usual order is openWindow(), enterPart(), lookUp(), then checks on the lists, the
// fields and the site's requests.
class TestLookupWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookupShowsTheFirstPart();
    void choosingRowSevenAfterALookup_data();
    void choosingRowSevenAfterALookup();
    void windowStaysUsableWhileTheServerThinks();
    void noResultMessage_data();
    void noResultMessage();
    void faultsTellWhatFailedAndChangeNothing_data();
    void faultsTellWhatFailedAndChangeNothing();
    void closingTheWindowDuringALookup();
    void givingALookupUp_data();
    void givingALookupUp();
    void repeatedLookupOnTheKeptConnection_data();
    void repeatedLookupOnTheKeptConnection();
    void closingTheWindowEndsTheProcessPromptly_data();
    void closingTheWindowEndsTheProcessPromptly();
#ifdef Q_OS_UNIX
    void signalDuringALookupRemovesThePrivateFolder_data();
    void signalDuringALookupRemovesThePrivateFolder();
#endif

private:
    bool openWindow(const CatalogueKeys& keys);
    CatalogueKeys keysFor(const CatalogueTestServer& server) const;
    void enterPart(const QString& unitOption, const QString& capacitance, const QString& voltage);
    void typeInto(const char* fieldName, const QString& text);
    // Returns whether the lookup ended in time, not whether it found anything. Pass seen to learn
    // whether a message box appeared and what it said.
    bool lookUp(QMessageBox::StandardButton answer = QMessageBox::Ok,
                std::optional<SeenMessage>* seen = nullptr);
    // Snapshot of field texts by object name, for comparing before and after.
    QMap<QString, QString> cellTexts() const;
    // Waits for the start page, so that later requests can be counted from zero.
    bool drainStartPage();
    // Sends the start page after the expected requests and waits for it: a request sent
    // after the expected ones would arrive before it.
    bool requestsSettled(int expected);

    // Gives null for an unknown name, and the callers use the result unchecked, so a renamed field
    // ends the test in a crash rather than a failed comparison.
    QLineEdit* field(const char* name) const {
        return m_window->findChild<QLineEdit*>(QLatin1String(name));
    }
    QComboBox* list(const char* name) const {
        return m_window->findChild<QComboBox*>(QLatin1String(name));
    }
    QPushButton* command2() const {
        return LookupButtonOf(*m_window);
    }
    QWidget* lookupStatus() const {
        return m_window->findChild<QWidget*>(QStringLiteral("lookupStatus"));
    }
    HttpRecorder& site() {
        return *m_recorder;
    }

    // Filled while the fault rows are being built and read by the servers those rows start later,
    // so it has to be a member and not a local of the data function.
    QTemporaryDir m_certificateFolder; // certificates of a server no trusted CA signed
    std::unique_ptr<CatalogueTestServer> m_server;
    // A site of its own for every test, so that no late request of one reaches the next.
    std::unique_ptr<HttpRecorder> m_recorder;
    // Declared last and so destroyed first, before the recorder and the server that the window
    // talks to.
    std::unique_ptr<Form1> m_window;
};

void TestLookupWindow::init() {
    // The recorder has to exist before openWindow(), which writes its address into the settings as
    // the site's host.
    m_recorder = std::make_unique<HttpRecorder>();
    m_server = std::make_unique<CatalogueTestServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
}

void TestLookupWindow::cleanup() {
    // The window is destroyed while its server and site still exist, so its shutdown does not run
    // against vanished peers.
    m_window.reset();
    m_server.reset();
    m_recorder.reset();
}

CatalogueKeys TestLookupWindow::keysFor(const CatalogueTestServer& server) const {
    CatalogueKeys keys;
    keys.settings = server.settings();
    keys.passwordInFile = server.password();
    return keys;
}

bool TestLookupWindow::openWindow(const CatalogueKeys& keys) {
    m_window = WindowFor(WriteSettings(site().hostAndPort(), keys));
    m_window->show();
    m_window->activateWindow();
    // The start page is drained only after the window is active. From then on the recorder is
    // empty, and the tests count requests from zero.
    return QTest::qWaitForWindowActive(m_window.get()) && drainStartPage();
}

bool TestLookupWindow::drainStartPage() {
    // The result is taken before the list is cleared, so a start page that did not arrive still
    // makes openWindow() fail.
    const bool in = site().waitForRequests(1, kRequestTimeoutMs);
    site().clearRequestLines();
    return in;
}

bool TestLookupWindow::requestsSettled(int expected) {
    // With expected 1 this waits for the part's page, then asks for the start page and waits for a
    // second request. The start page's line stays in the recorder, so a test that goes on counting
    // must clear the lines first, and one that compares the whole list must include it.
    if (!site().waitForRequests(expected, kRequestTimeoutMs)) {
        return false;
    }
    WebPanelOf(*m_window)->showStartPage();
    return site().waitForRequests(expected + 1, kRequestTimeoutMs);
}

void TestLookupWindow::typeInto(const char* fieldName, const QString& text) {
    QLineEdit* f = field(fieldName);
    f->setFocus(Qt::TabFocusReason);
    // Selecting the old text makes the keys replace it; without this, typing 3000 would only add
    // to what the field already held.
    f->selectAll();
    QTest::keyClicks(f, text);
}

void TestLookupWindow::enterPart(const QString& unitOption, const QString& capacitance,
                                 const QString& voltage) {
    // The option is picked before the number is typed, as a user would do it, and both are in
    // place before the lookup reads the form.
    QTest::mouseClick(m_window->findChild<QRadioButton*>(unitOption), Qt::LeftButton);
    typeInto("txt_C", capacitance);
    typeInto("txtV_c", voltage);
    field("txtI_c")->setFocus(Qt::TabFocusReason); // closes the overlay lists
}

// Presses Command2 and waits for the lookup to end, answering a message box if one shows.
bool TestLookupWindow::lookUp(QMessageBox::StandardButton answer,
                              std::optional<SeenMessage>* seen) {
    auto* lookup = m_window->findChild<CatalogueLookup*>();
    if (!lookup) {
        return false;
    }
    // The spy and the box's answer are set up before the click, since a lookup may finish, or a
    // modal box may open, inside the click itself.
    QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
    MessageBoxAnswer answering(answer);
    QTest::mouseClick(command2(), Qt::LeftButton);
    // wait() sees only signals emitted from now on, so a lookup that has already ended must be
    // recognised by the count.
    const bool done = ended.count() > 0 || ended.wait(kLookupTimeoutMs);
    if (seen) {
        *seen = answering.seen();
    }
    return done;
}

QMap<QString, QString> TestLookupWindow::cellTexts() const {
    QMap<QString, QString> texts;
    for (const char* name : kCellFields) {
        texts.insert(QLatin1String(name), field(name)->text());
    }
    // These four are compared too, so that a lookup which wrote into them by mistake would be
    // noticed.
    for (const char* name : {"txtCt", "txtfdt", "txtLx", "txtYear"}) {
        texts.insert(QLatin1String(name), field(name)->text());
    }
    return texts;
}

void TestLookupWindow::lookupShowsTheFirstPart() {
    QVERIFY(openWindow(keysFor(*m_server)));
    enterPart("opC_0", "3000", "2.7");

    std::optional<SeenMessage> seen;
    QVERIFY(lookUp(QMessageBox::Ok, &seen));
    // The second argument reads seen only if a box appeared, so a failure prints the unexpected
    // message instead of dereferencing nothing.
    QVERIFY2(!seen, seen ? qPrintable(seen->text) : "");

    for (const QComboBox* l : ResultListsOf(*m_window)) {
        // The lists are parallel: each has one entry per part found, and the same index means the
        // same part in each of them.
        QCOMPARE(l->count(), 20);
        QCOMPARE(l->currentIndex(), 0);
    }
    QCOMPARE(list("cmbID")->itemText(19), QStringLiteral("1018")); // vipclass 20 is the last
    QCOMPARE(list("cmbType")->currentText(), QStringLiteral("超级电容KAM3000"));
    QCOMPARE(field("txt_C")->text(), QStringLiteral("3000"));
    QCOMPARE(field("txtV_c")->text(), QStringLiteral("2.7"));
    QCOMPARE(field("txtEsr")->text(), QStringLiteral("0.00029"));
    QCOMPARE(field("txtIo")->text(), QStringLiteral("150"));
    QCOMPARE(field("txtTo")->text(), QStringLiteral("65"));
    QCOMPARE(field("txtLo")->text(), QStringLiteral("1500"));
    // The blanks around the size belong to the catalogue's value and must arrive in the field
    // untrimmed.
    QCOMPARE(field("txtSize")->text(), QStringLiteral(" 60x138 "));
    QCOMPARE(field("txtSup")->text(), QStringLiteral("锦州凯美能源有限公司"));
    QVERIFY(command2()->isEnabled());
    // A null override cursor means that the busy cursor set for the lookup has been taken back.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The lookup itself selects the first part, which opens that part's page. It must be the first
    // request after the start page was drained.
    QVERIFY(requestsSettled(1));
    QCOMPARE(site().requestLines().first(),
             PageRequest(PartPageUrl(site().hostAndPort(), "1001", "超级电容KAM3000")));
}

void TestLookupWindow::choosingRowSevenAfterALookup_data() {
    QTest::addColumn<QString>("listName");
    QTest::newRow("row 7 in cmbID") << "cmbID";
    QTest::newRow("row 7 in cmbEsr, the ESR field's pick-list") << "cmbEsr";
}

void TestLookupWindow::choosingRowSevenAfterALookup() {
    QFETCH(QString, listName);
    QVERIFY(openWindow(keysFor(*m_server)));
    enterPart("opC_0", "3000", "2.7");
    QVERIFY(lookUp());
    QVERIFY(requestsSettled(1));
    // Removes the first part's page and the start page sent by requestsSettled(), so that the page
    // for row 7 is counted as the first request.
    site().clearRequestLines();

    if (listName == QLatin1String("cmbEsr")) {
        // Reaches the list the way a user does, by entering the ESR field, before a row is chosen
        // in it.
        field("txtEsr")->setFocus(Qt::TabFocusReason); // opens the pick-list over the field
    }
    // The lookup left index 0 selected, so setting 7 is a real change and emits the signal;
    // setting the current index again would emit nothing.
    list(qPrintable(listName))->setCurrentIndex(7);

    // Choosing in one list must move the others to the same row, or the fields and the lists would
    // describe different parts.
    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->currentIndex(), 7);
    }
    // The eighth part by vipclass: 1002, vipclass 8.
    QCOMPARE(list("cmbID")->currentText(), QStringLiteral("1002"));
    QCOMPARE(field("txt_C")->text(), QStringLiteral("3000"));
    QCOMPARE(field("txtEsr")->text(), QStringLiteral("0.0003"));
    QCOMPARE(field("txtIo")->text(), QStringLiteral("152.5"));
    QCOMPARE(field("txtTo")->text(), QStringLiteral("70"));
    QCOMPARE(field("txtLo")->text(), QStringLiteral("1000"));
    QCOMPARE(field("txtSize")->text(), QStringLiteral("60.7x138"));
    QCOMPARE(field("txtSup")->text(), QStringLiteral("Maxwell Technologies"));
    QVERIFY(requestsSettled(1));
    QCOMPARE(site().requestLines().first(),
             PageRequest(PartPageUrl(site().hostAndPort(), "1002", "EDLC3000-2R7-08")));
}

void TestLookupWindow::repeatedLookupOnTheKeptConnection_data() {
    QTest::addColumn<int>("idleSeconds");
    QTest::addColumn<bool>("closeWindow");
    // With one second of idle time the server must see the close while the window stays open. With
    // 300 seconds the idle time cannot run out during the test, so only destroying the window can
    // cause the close.
    QTest::newRow("closed once the idle time has passed") << 1 << false;
    QTest::newRow("closed with the window") << 300 << true;
}

// The second lookup waits for one answer; then the connection closes, off the GUI thread.
void TestLookupWindow::repeatedLookupOnTheKeptConnection() {
    QFETCH(int, idleSeconds);
    QFETCH(bool, closeWindow);
    CatalogueKeys keys = keysFor(*m_server);
    keys.settings.idleSeconds = idleSeconds;
    QVERIFY(openWindow(keys));
    enterPart("opC_0", "3000", "2.7");
    QVERIFY(lookUp());
    QVERIFY(lookUp());
    QCOMPARE(list("cmbID")->count(), 20);
    // One prelogin and login followed by two rpc entries shows that the second lookup reused the
    // connection. A reconnect would give a second session, and the outer list holds exactly one.
    QStringList requests = {"prelogin", "login", "rpc", "rpc"};
    QCOMPARE(m_server->requestsBySession(), QList<QStringList>{requests});

    if (closeWindow) {
        m_window.reset();
    }
    requests << "closed";
    // Polled, because the connection is closed on another thread and the server notes it some time
    // after the window is gone or the idle time has passed.
    QTRY_COMPARE(m_server->requestsBySession(), QList<QStringList>{requests});
}

void TestLookupWindow::givingALookupUp_data() {
    QTest::addColumn<bool>("escape"); // else the 取消 button
    QTest::newRow("取消 beside the status") << false;
    QTest::newRow("Esc in a field") << true;
}

// The server holds its answers back far longer than the time limits; the status line counts
// the seconds, and giving the lookup up ends it at once: no message, the lists empty as
// after a failed lookup, the window ready for the next one.
void TestLookupWindow::givingALookupUp() {
    QFETCH(bool, escape);
    CatalogueTestServer stuck;
    // A 20 s delay against limits of 15 s: neither an answer nor a timeout can end the lookup
    // during the few seconds this test needs.
    QVERIFY2(stuck.start({"--delay-ms", "20000"}), qPrintable(stuck.errorString()));
    CatalogueKeys keys = keysFor(stuck);
    keys.settings.loginTimeoutSeconds = 15;
    keys.settings.queryTimeoutSeconds = 15;
    QVERIFY(openWindow(keys));
    enterPart("opC_0", "3000", "2.7");
    const auto before = cellTexts();
    auto* lookup = m_window->findChild<CatalogueLookup*>();
    // The lookUp() helper is not used, because it would block until the lookup ended, and here the
    // test has to act in the middle of it.
    QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
    QTest::mouseClick(command2(), Qt::LeftButton);

    auto* status = m_window->findChild<QLabel*>(QStringLiteral("lookupStatusText"));
    // Checked straight after the click, before the event loop runs again; the status line is shown
    // only after a short delay.
    QVERIFY(status && !status->isVisible()); // a quick answer would need no line
    QTRY_VERIFY(status->isVisible() && m_window->statusBar()->isVisible());
    // Compared as soon as the line appears, while the count is still at 0; the next check then
    // sees it move on to 1.
    QCOMPARE(status->text(), QStringLiteral("正在查询电容规格…（0 秒）"));
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("正在查询电容规格…（1 秒）"), 5000);
    auto* cancel = m_window->findChild<QPushButton*>(QStringLiteral("lookupCancel"));
    QVERIFY(cancel && cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("取消"));

    if (escape) {
        field("txtIx")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field("txtIx"), Qt::Key_Escape);
    } else {
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    // No event loop runs between the key or click and this check, so the signal must have been
    // emitted while that event was being handled.
    QCOMPARE(ended.count(), 1); // at once, not at the server's answer
    QVERIFY(command2()->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!lookupStatus()->isVisible());
    QVERIFY(!m_window->statusBar()->isVisible());
    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->count(), 0);
    }
    QCOMPARE(cellTexts(), before);
    // Gives a late result or error from the abandoned lookup time to arrive. It must neither open
    // a message box nor emit lookupEnded a second time.
    QTest::qWait(300);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ended.count(), 1);
    // Once given up, Esc is the field's again and starts nothing.
    QTest::keyClick(field("txtIx"), Qt::Key_Escape);
    QCOMPARE(ended.count(), 1);
}

// The server holds every answer back; meanwhile the window is busy but answers.
void TestLookupWindow::windowStaysUsableWhileTheServerThinks() {
    CatalogueTestServer slow;
    QVERIFY2(slow.start({"--delay-ms", "300"}), qPrintable(slow.errorString()));
    QVERIFY(openWindow(keysFor(slow)));
    enterPart("opC_0", "3000", "2.7");
    auto* lookup = m_window->findChild<CatalogueLookup*>();
    QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);

    QTest::mouseClick(command2(), Qt::LeftButton);
    // Checked before control returns to the event loop: the button must be disabled within the
    // click itself, so a second press cannot start another lookup.
    QVERIFY(!command2()->isEnabled());
    // Tested for null first, because the next line dereferences the cursor.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QTRY_VERIFY(lookupStatus()->isVisible()); // once the lookup has taken a moment
    typeInto("txtI_c", "12");                 // the fields take keys while the lookup waits
    QCOMPARE(field("txtI_c")->text(), QStringLiteral("12"));
    // Confirms that the keys were really accepted during the lookup. Had it ended already, the
    // typing above would prove nothing.
    QCOMPARE(ended.count(), 0);

    QVERIFY(ended.wait(kLookupTimeoutMs));
    QVERIFY(command2()->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!lookupStatus()->isVisible());
    QVERIFY(!m_window->statusBar()->isVisible());
    QCOMPARE(list("cmbID")->count(), 20);
    // The answer opens one page, the first part's; typing during the wait must not have caused
    // another.
    QVERIFY(requestsSettled(1));
}

void TestLookupWindow::noResultMessage_data() {
    // The button travels as an int and is cast back to StandardButton in the test. pages lists the
    // requests the answer should cause, which also gives their number.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("Yes shows the add-a-part page")
        << int(QMessageBox::Yes) << QStringList{"/html/softtongji.asp?type=addcap"};
    QTest::newRow("No shows nothing") << int(QMessageBox::No) << QStringList{};
}

// The window's defaults (10000 uF, 400 V) match only an unapproved part.
void TestLookupWindow::noResultMessage() {
    QFETCH(int, answer);
    QFETCH(QStringList, pages);
    QVERIFY(openWindow(keysFor(*m_server)));
    // Taken without enterPart(), so it records the untouched defaults that the search runs with.
    const auto before = cellTexts();

    std::optional<SeenMessage> seen;
    QVERIFY(lookUp(QMessageBox::StandardButton(answer), &seen));
    QVERIFY(seen);
    QCOMPARE(seen->text, QStringLiteral("没有合适的电容数据，请尝试使用其它规格！"));
    QCOMPARE(seen->title, kAppTitle);
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen->defaultButton, QMessageBox::Yes);

    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->count(), 0);
    }
    QCOMPARE(cellTexts(), before);
    // One request is expected for Yes and none for No. In both cases the start page follows as the
    // end marker.
    QVERIFY(requestsSettled(int(pages.size())));

    // The emptied lists open reading their fields: a click in and out changes nothing.
    m_window->activateWindow();
    // Focus events are delivered only in an active window, and the message box had taken the
    // activation away.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    for (const char* name : {"txtEsr", "txtSize"}) {
        field(name)->setFocus(Qt::TabFocusReason);
        // Comparing with a QByteArray compares the characters; == between two char pointers would
        // compare addresses.
        QComboBox* overlay = list(name == QByteArray("txtEsr") ? "cmbEsr" : "cmbSize");
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->currentText(), before.value(QLatin1String(name)));
        // The overlay's editor is clicked and then left for the button, without typing or
        // choosing. On leaving, the overlay must hide and must not write an empty choice back into
        // the field.
        QTest::mouseClick(overlay->lineEdit(), Qt::LeftButton);
        command2()->setFocus(Qt::MouseFocusReason);
        QVERIFY(overlay->isHidden());
    }
    QCOMPARE(cellTexts(), before);
    // The full list is compared, so a page requested by the clicks in the overlays would show up.
    // For Yes it is the add-a-part page and then the start page, for No the start page alone.
    QStringList expected;
    for (const QString& page : pages) {
        expected << RequestLine(page);
    }
    expected << RequestLine("/html/softtongji.asp?type=cjcap");
    QCOMPARE(site().requestLines(), expected);
}

void TestLookupWindow::faultsTellWhatFailedAndChangeNothing_data() {
    // A row's fault comes from switches for the test server, from a change to the settings chosen
    // by the word in the second column, or from both. %1 in a message stands for the settings
    // file's path, filled in when the row runs.
    QTest::addColumn<QStringList>("serverSwitches");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");

    const QStringList none;
    QTest::newRow("login refused") << QStringList{"--refuse-login"} << ""
                                   << "电容数据库服务器拒绝登录，请检查登录名和密码。";
    QTest::newRow("wrong password in the settings file")
        << none << "password"
        << "电容数据库服务器拒绝登录，请检查登录名和密码。";
    QTest::newRow("unknown database")
        << none << "database"
        << "电容数据库服务器上无法打开数据库“nosuchdb”，请检查数据库设置。";
    QTest::newRow("server unreachable") << none << "port"
                                        << "无法连接电容数据库服务器，请检查网络和服务器设置。";
    // The answer is held back for 1200 ms, just over the query limit of 1 s that "slow" sets. The
    // login limit is left as it was, so the query is what times out.
    QTest::newRow("query timed out") << QStringList{"--delay-ms", "1200"} << "slow"
                                     << "电容数据库服务器响应超时，请稍后再试。";
    // The server never falls silent for long: only a deadline on the clock ends these.
    QTest::newRow("login trickles past the login timeout")
        << QStringList{"--trickle-ms", "200", "--trickle", "login"} << "short timeouts"
        << "电容数据库服务器响应超时，请稍后再试。";
    // A piece arrives every 50 ms, so a limit on silence alone would not trigger; the 2 s query
    // limit has to cover the whole transfer.
    QTest::newRow("rows trickle past the query timeout")
        << QStringList{"--trickle-ms", "50", "--trickle", "rows"} << "short timeouts"
        << "电容数据库服务器响应超时，请稍后再试。";
    // Three rows arrive before the connection drops. They must not be shown, as the test expects
    // empty lists here as for the other faults.
    QTest::newRow("connection lost in the middle of the rows")
        << QStringList{"--drop-after-rows", "3"} << ""
        << "与电容数据库服务器的连接中断，请稍后再试。";
    TestCertificates certificates;
    QString error;
    // A failure here leaves the data function at once, so the rows below are not added.
    QVERIFY2(MakeTestCertificates(m_certificateFolder.path(), &certificates, &error),
             qPrintable(error));
    // The switches hold copies of the paths, so the local struct may go out of scope; the files
    // themselves stay in m_certificateFolder.
    QTest::newRow("server's certificate from a CA nobody trusts")
        << QStringList{"--tls",      "all",
                       "--tls-cert", certificates.serverCertificate,
                       "--tls-key",  certificates.serverKey}
        << ""
        << "无法确认电容数据库服务器的身份：服务器的证书不是受信任的机构签发的、与服务器名称不符或"
           "已过期，连接已中止。请检查设置文件 %1 中的 CatalogueServer 是否为证书上的服务器名称；"
           "如公司使用自己的 CA，请在 CatalogueCAFile 中填写该 CA 证书文件的路径。";
    QTest::newRow("settings file readable by others")
        << none << "open file"
        << "设置文件 %1 可被其他用户读取，其中的 CataloguePassword 已被忽略。请运行 chmod 600 "
           "%1，或运行 capcalc-cli set-password 把密码存入系统钥匙环。";
    QTest::newRow("no password anywhere")
        << none << "no password"
        << "未设置电容数据库的登录密码，请运行 capcalc-cli set-password 把密码存入系统钥匙环。";
    const QString otherPassword =
        "请换一个密码：运行 capcalc-cli set-password 存入系统钥匙环，或改写设置文件 %1 中的 "
        "CataloguePassword。";
    QTest::newRow("NUL in the password")
        << none << "NUL in the password"
        << "电容数据库的登录密码含有 NUL 字符（\\0），数据库驱动无法接收含有它的值。" +
               otherPassword;
    // Carried outside any string, it is only a password the server does not know.
    QTest::newRow("password with }; is carried to the server as it is")
        << none << "}; in the password"
        << QStringLiteral("电容数据库服务器拒绝登录，请检查登录名和密码。");
}

// The lists lose their presets to the lookup's first step and get nothing in their place;
// no field changes and the web panel stays where it was.
void TestLookupWindow::faultsTellWhatFailedAndChangeNothing() {
    QFETCH(QStringList, serverSwitches);
    QFETCH(QString, change);
    QFETCH(QString, message);

    CatalogueTestServer faulty;
    QVERIFY2(faulty.start(serverSwitches), qPrintable(faulty.errorString()));
    CatalogueKeys keys = keysFor(faulty);
    if (change == QLatin1String("password")) {
        // The semicolon and the equals sign have a meaning in an ODBC connection string. The
        // expected answer is still an ordinary refused login, which means the string was
        // understood and the server was reached.
        keys.passwordInFile = QStringLiteral("Wrong;Pass=word");
    } else if (change == QLatin1String("database")) {
        keys.settings.database = QStringLiteral("nosuchdb");
    } else if (change == QLatin1String("port")) {
        keys.settings.port = ClosedPort();
    } else if (change == QLatin1String("slow")) {
        keys.settings.queryTimeoutSeconds = 1;
    } else if (change == QLatin1String("short timeouts")) {
        // Both limits are lowered, so the same change serves the row that trickles the login and
        // the one that trickles the rows.
        keys.settings.loginTimeoutSeconds = 2;
        keys.settings.queryTimeoutSeconds = 2;
    } else if (change == QLatin1String("open file")) {
        // Adds read permission for others to the owner's rights, which is enough for the password
        // in the file to be ignored.
        keys.filePermissions |= QFileDevice::ReadOther;
    } else if (change == QLatin1String("no password")) {
        keys.passwordInFile.clear();
    } else if (change == QLatin1String("NUL in the password")) {
        // Nine characters with the NUL in fifth place. Code that treated the password as a C
        // string would cut it to "Pass" and report a refused login instead of naming the NUL.
        keys.passwordInFile = QStringLiteral("Pass") + QChar(u'\0') + QStringLiteral("word");
    } else if (change == QLatin1String("}; in the password")) {
        // In an ODBC connection string a braced value ends at the first closing brace that is not
        // doubled. Without doubling, the value would end after x and the rest would be read as a
        // DRIVER attribute.
        keys.passwordInFile = QStringLiteral("x};DRIVER={/nonexistent/lib.so");
    }
    QVERIFY(openWindow(keys));
    enterPart("opC_0", "3000", "2.7");
    const auto before = cellTexts();

    std::optional<SeenMessage> seen;
    QVERIFY(lookUp(QMessageBox::Ok, &seen));
    QVERIFY(seen);
    if (message.contains(QLatin1String("%1"))) {
        // One arg() call replaces each %1, also where the path occurs twice. Messages without the
        // marker are left out because arg() prints a warning for them.
        message = message.arg(DefaultSettingsPath());
    }
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->title, kAppTitle);
    // Neither the password in the file nor the server's own may appear in the text. An empty one
    // is skipped, since contains() is true for an empty string and the check would fail for no
    // reason.
    for (const QString& secret : {keys.passwordInFile, faulty.password()}) {
        if (!secret.isEmpty()) {
            QVERIFY(!seen->text.contains(secret));
        }
    }
    // PWD and DRIVER are connection string keywords; finding one would mean that a raw driver
    // error or the string itself had reached the user.
    QVERIFY(!seen->text.contains(QLatin1String("PWD")));
    QVERIFY(!seen->text.contains(QLatin1String("DRIVER")));

    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->count(), 0);
    }
    QCOMPARE(cellTexts(), before);
    QVERIFY(command2()->isEnabled());
    // Expects no page from the failed lookup and sends the start page as a marker, which is then
    // the only line in the list.
    QVERIFY(requestsSettled(0));
    QCOMPARE(site().requestLines(), QStringList{RequestLine("/html/softtongji.asp?type=cjcap")});
}

// The worker waits at a login that never completes; closing the window does not wait for
// it, and no message appears after.
void TestLookupWindow::closingTheWindowDuringALookup() {
    CatalogueTestServer stuck;
    QVERIFY2(stuck.start({"--delay-ms", "20000"}), qPrintable(stuck.errorString()));
    CatalogueKeys keys = keysFor(stuck);
    // Two seconds here against the server's 20 s stall, so the worker's login can run out long
    // before the server would answer.
    keys.settings.loginTimeoutSeconds = 2;
    QVERIFY(openWindow(keys));
    enterPart("opC_0", "3000", "2.7");
    QTest::mouseClick(command2(), Qt::LeftButton);
    QVERIFY(!command2()->isEnabled());
    QTest::qWait(300); // the worker is in the login now

    QElapsedTimer clock;
    // Measures both closing and destroying the window, since either of them could block on the
    // worker.
    clock.start();
    m_window->close();
    m_window.reset();
    // Bounded by the login timeout, well below the server's 20 s stall even on a loaded machine.
    QVERIFY2(clock.elapsed() < 2000 + 8000, qPrintable(QString::number(clock.elapsed())));
    // Lets events from the ended lookup arrive. With the window gone they must not open a box or
    // leave the busy cursor behind.
    QTest::qWait(200);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestLookupWindow::closingTheWindowEndsTheProcessPromptly_data() {
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("the server trickles its login") << false;
    QTest::newRow("the local file's query never ends") << true;
}

// The server trickles the login, or the file's query runs, for far longer than the 20 s
// time limits; the closed window's process must not wait for either.
void TestLookupWindow::closingTheWindowEndsTheProcessPromptly() {
    QFETCH(bool, fromFile);
    CatalogueTestServer trickling;
    // Started for both rows. The file row uses only its settings as a base and its folder as a
    // place for the file, because the source is then set to File.
    QVERIFY2(trickling.start({"--trickle-ms", "200", "--trickle", "login"}),
             qPrintable(trickling.errorString()));
    CatalogueKeys keys = keysFor(trickling);
    keys.settings.loginTimeoutSeconds = 20;
    keys.settings.queryTimeoutSeconds = 20;
    if (fromFile) {
        keys.settings.file = trickling.folder().filePath(QStringLiteral("endless.sqlite"));
        keys.settings.source = CatalogueSource::File;
        QVERIFY(MakeEndlessCatalogue(keys.settings.file));
    }
    // Called for the file it writes; the child process loads its settings from there.
    WriteSettings(site().hostAndPort(), keys);

    QProcess child;
    // A separate process is needed because the point is how soon the process ends, including any
    // thread still at work. The program's path comes from a macro defined by the build.
    child.start(QStringLiteral(CAPCALC_CLOSE_DURING_LOOKUP), {DefaultSettingsPath()});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Output may arrive in pieces, so it is collected until a full line is there. The loop also
    // stops when the child exits or stays silent for 30 s, and the comparison below then fails.
    while (!said.contains('\n') && child.waitForReadyRead(30000)) {
        said += child.readAllStandardOutput();
    }
    // Started once the child has announced the close, so its start-up time is not counted.
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(said.trimmed(), QByteArray("closing busy"));
    // 25 s is longer than the 20 s limits, so a child that waits them out still ends by itself and
    // fails on the elapsed time below, with the figure in the message.
    const bool ended = child.waitForFinished(25000);
    const qint64 elapsed = clock.elapsed();
    if (!ended) {
        // A child that is still running is killed and reaped before the checks, as a failing
        // QVERIFY returns from the function at once.
        child.kill();
        child.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // About a second at most, with room for a loaded machine; waiting would take 20 s.
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
}

#ifdef Q_OS_UNIX
void TestLookupWindow::signalDuringALookupRemovesThePrivateFolder_data() {
    // One row per signal, since each of them ends a process by default and each must leave the
    // folder removed.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The window's process ended by a signal while its lookup waits at a server that trickles
// the login: its private folder (freetds.conf and odbc.ini: host, port, database) goes too.
void TestLookupWindow::signalDuringALookupRemovesThePrivateFolder() {
    QFETCH(int, signal);
    CatalogueTestServer trickling;
    QVERIFY2(trickling.start({"--trickle-ms", "200", "--trickle", "login"}),
             qPrintable(trickling.errorString()));
    CatalogueKeys keys = keysFor(trickling);
    // Long enough that the login cannot time out by itself, so the folder's removal can be put
    // down to the signal.
    keys.settings.loginTimeoutSeconds = 60;
    WriteSettings(site().hostAndPort(), keys);

    // A temporary folder for this test alone, so folders of other running instances are not
    // counted.
    const QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir folder(temporary.path());
    const auto privateFolders = [&folder] {
        // Read from disk again on each call, which lets the same lambda serve the polling below
        // and the final check.
        return folder.entryList({QStringLiteral("capcalc-freetds-*")}, QDir::Dirs);
    };
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt takes its temporary path from TMPDIR on Unix. It is set for the child only; the test
    // process keeps its own environment.
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(CAPCALC_CLOSE_DURING_LOOKUP), {DefaultSettingsPath(), "60000"});
    QVERIFY(child.waitForStarted());
    // The data source is written just before the connection is opened.
    QTRY_VERIFY_WITH_TIMEOUT(
        privateFolders().size() == 1 &&
            QFile::exists(folder.filePath(privateFolders().first() + QStringLiteral("/odbc.ini"))),
        kRequestTimeoutMs);
    // Gives the child time to get from writing the data source into the login, so the signal
    // arrives while the worker is waiting there.
    QTest::qWait(300);
    // The child must still be alive here; one that had already ended might have removed its folder
    // in the normal way.
    QCOMPARE(child.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(10000));
    // QProcess reports a process ended by a signal as CrashExit on Unix. So the child must remove
    // its folder and still die of the signal, not turn it into an ordinary exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(privateFolders(), QStringList());
}
#endif

// The moc output is included below because the class with Q_OBJECT lives in this source file;
// linking fails without its meta-object.
CAPCALC_WINDOW_TEST_MAIN(TestLookupWindow)
#include "lookup_window_test.moc"
