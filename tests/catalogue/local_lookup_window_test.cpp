// The window's lookup from a local catalogue: the file answers when the server is down,
// the status line says so with the copy's date and moves none of the form's controls, a
// later answer from the server takes it away; a bad file is one message, nothing changed.

#include "catalogue/catalogue_sync.h"
#include "catalogue_test_server.h"
#include "message_box_answer.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/result_lists.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <optional>

using namespace cap;
using namespace cap::test;

namespace {

// Upper bound for waiting on lookupEnded. A lookup that ends sooner ends the wait too, so the
// length costs time only in a failing run.
constexpr int kLookupTimeoutMs = 30000;

// Where every control of the form sits, by name, in the window's own coordinates.
QMap<QString, QRect> ControlPlaces(const QMainWindow& window) {
    QMap<QString, QRect> places;
    // The search goes through nested containers as well. Positions are mapped to the window
    // because a control inside a shifted container keeps its place within its parent, and only
    // window coordinates show the shift. The status bar is outside the central widget, so it may
    // come and go without counting.
    for (const QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty()) {
            places.insert(w->objectName(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
        }
    }
    return places;
}

// The controls whose place differs, for a message that names them.
QString MovedControls(const QMap<QString, QRect>& before, const QMap<QString, QRect>& after) {
    QStringList moved;
    for (auto it = before.begin(); it != before.end(); ++it) {
        // A control missing from the second map yields a null rectangle and is reported as moved
        // to 0,0 0x0. An entry reads like "txt_C 10,20 80x24 -> 10,44 80x24". A control found only
        // in the second map is not listed.
        if (after.value(it.key()) != it.value()) {
            const QRect now = after.value(it.key());
            moved.append(QStringLiteral("%1 %2,%3 %4x%5 -> %6,%7 %8x%9")
                             .arg(it.key())
                             .arg(it->x())
                             .arg(it->y())
                             .arg(it->width())
                             .arg(it->height())
                             .arg(now.x())
                             .arg(now.y())
                             .arg(now.width())
                             .arg(now.height()));
        }
    }
    return moved.join(QStringLiteral("; "));
}

} // namespace

// Each test function gets a fresh server, web recorder, folder and synced copy from init(). The
// window is left to the test itself, because the settings it is opened with are what the tests
// vary.
class TestLocalLookupWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileAnswersWhileTheServerIsDownAndTheNoteSaysSo();
    void badFileIsOneMessageAndChangesNothing();

private:
    // Returns false when the window does not become active or its web panel does not appear in
    // time, so the call belongs inside QVERIFY.
    bool openWindow(const QVariantMap& keys);
    void enterPart(const QString& capacitance, const QString& voltage);
    // Returns whether the lookup ended in time. *seen is overwritten on each call with the message
    // box that appeared, or emptied if there was none; the pointer must not be null.
    bool lookUp(std::optional<SeenMessage>* seen);
    QLabel* note() const {
        return m_window->findChild<QLabel*>(QStringLiteral("catalogueSourceNote"));
    }
    QComboBox* list(const char* name) const {
        return m_window->findChild<QComboBox*>(QLatin1String(name));
    }

    std::unique_ptr<CatalogueTestServer> m_server;
    std::unique_ptr<HttpRecorder> m_site;
    std::unique_ptr<Form1> m_window;
    std::unique_ptr<QTemporaryDir> m_folder; // outlives the server that the test stops
    // Path of the synced copy inside m_folder, so it is usable only as long as that folder exists.
    QString m_copy;
};

void TestLocalLookupWindow::init() {
    m_site = std::make_unique<HttpRecorder>();
    // The server has to be running before the sync below, because the copy is filled from it.
    m_server = std::make_unique<CatalogueTestServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_folder = std::make_unique<QTemporaryDir>();
    m_copy = m_folder->filePath(QStringLiteral("local.sqlite"));
    const SyncOutcome synced =
        SyncCatalogue(m_server->settings(), m_server->password(), m_copy, [](qint64) {});
    QVERIFY2(synced.writeFault.isEmpty() && synced.failure == LookupFailure::None,
             qPrintable(synced.writeFault));
}

void TestLocalLookupWindow::cleanup() {
    // The window goes first, while the server, the site and the file it may still be using exist.
    // A test may have dropped m_server already; resetting an empty pointer does nothing.
    m_window.reset();
    m_server.reset();
    m_site.reset();
    m_folder.reset();
}

bool TestLocalLookupWindow::openWindow(const QVariantMap& keys) {
    const QString path = WriteSettingsFile(kAppTitle, kContactText, m_site->hostAndPort(), keys);
    // Only the owner may read the file, since it can hold CataloguePassword, which is ignored in a
    // file that other users can read. This has to happen before LoadSettings.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_window = WindowFor(LoadSettings(path));
    m_window->show();
    m_window->activateWindow();
    // The web panel is made once the window has been painted.
    return QTest::qWaitForWindowActive(m_window.get()) &&
           QTest::qWaitFor([this] { return WebPanelOf(*m_window) != nullptr; });
}

void TestLocalLookupWindow::enterPart(const QString& capacitance, const QString& voltage) {
    QTest::mouseClick(m_window->findChild<QRadioButton*>(QStringLiteral("opC_0")), Qt::LeftButton);
    for (const auto& [name, text] :
         {std::pair{"txt_C", capacitance}, std::pair{"txtV_c", voltage}}) {
        auto* f = m_window->findChild<QLineEdit*>(QLatin1String(name));
        // The old text is selected so that the typed keys replace it instead of being added to it.
        // Real key events take the same path through the field as a user's typing.
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // Takes the focus out of the voltage field, so that typing is finished there before the
    // control places are recorded or the button is clicked.
    m_window->findChild<QLineEdit*>(QStringLiteral("txtI_c"))->setFocus(Qt::TabFocusReason);
}

bool TestLocalLookupWindow::lookUp(std::optional<SeenMessage>* seen) {
    auto* lookup = m_window->findChild<CatalogueLookup*>();
    if (!lookup) {
        return false;
    }
    // The spy and the message box answer are both in place before the click, because a lookup may
    // end, or a modal box may open, while the click is still being handled.
    QSignalSpy ended(lookup, &CatalogueLookup::lookupEnded);
    MessageBoxAnswer answering(QMessageBox::Ok);
    QTest::mouseClick(LookupButtonOf(*m_window), Qt::LeftButton);
    // QSignalSpy::wait() notices only signals that arrive after it is called. The count is
    // therefore checked first; a lookup that ended within the click would otherwise run into the
    // timeout.
    const bool done = ended.count() > 0 || ended.wait(kLookupTimeoutMs);
    *seen = answering.seen();
    return done;
}

void TestLocalLookupWindow::fileAnswersWhileTheServerIsDownAndTheNoteSaysSo() {
    // The settings are kept in a local copy because m_server is destroyed halfway through, and its
    // port is needed again for the second server.
    const CatalogueSettings s = m_server->settings();
    const int port = s.port;
    QVERIFY(openWindow({{QStringLiteral("CatalogueServer"), s.server},
                        {QStringLiteral("CataloguePort"), port},
                        {QStringLiteral("CatalogueUser"), s.user},
                        {QStringLiteral("CatalogueEncrypt"), WordOf(s.encrypt)},
                        {QStringLiteral("CataloguePassword"), m_server->password()},
                        {QStringLiteral("CatalogueFile"), m_copy},
                        {QStringLiteral("CatalogueSource"), QStringLiteral("server-then-file")}}));
    enterPart("3000", "2.7");
    const QMap<QString, QRect> before = ControlPlaces(*m_window);
    // Two known controls must be in the map, or the later comparisons could pass on a map that
    // holds nothing of interest.
    QVERIFY(before.contains(QStringLiteral("Command2")) && before.contains(QStringLiteral("Web1")));
    QVERIFY(note() && !note()->isVisible());

    // The server goes away; the next one will listen on the same port.
    m_server.reset();
    std::optional<SeenMessage> seen;
    QVERIFY(lookUp(&seen));
    QVERIFY2(!seen, seen ? qPrintable(seen->text) : "");
    // The same count and first part are expected as from the server, since the file is a copy of
    // its catalogue. The server's own answer is compared with 20 again further down.
    QCOMPARE(list("cmbID")->count(), 20);
    QCOMPARE(list("cmbType")->currentText(), QStringLiteral("超级电容KAM3000"));
    QVERIFY(note()->isVisible());
    QVERIFY2(note()->text().contains(m_copy), qPrintable(note()->text()));
    // The copy was made in init(), moments ago, so its date is today's.
    const QString today = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(note()->text().contains(QStringLiteral("副本日期 ") + today),
             qPrintable(note()->text()));
    QVERIFY2(ControlPlaces(*m_window) == before,
             qPrintable(MovedControls(before, ControlPlaces(*m_window))));

    // The window is not reopened and its settings still name the old port, so the new server can
    // be reached only if it listens there.
    m_server = std::make_unique<CatalogueTestServer>();
    QVERIFY2(m_server->start({QStringLiteral("--port"), QString::number(port)}),
             qPrintable(m_server->errorString()));
    QVERIFY(lookUp(&seen));
    QVERIFY2(!seen, seen ? qPrintable(seen->text) : "");
    QCOMPARE(list("cmbID")->count(), 20);
    QVERIFY(!note()->isVisible());
    QVERIFY(!m_window->statusBar()->isVisible());
    QVERIFY2(ControlPlaces(*m_window) == before,
             qPrintable(MovedControls(before, ControlPlaces(*m_window))));
}

// Only CatalogueFile is set here, without a source or any server key, so the file alone decides
// the outcome.
void TestLocalLookupWindow::badFileIsOneMessageAndChangesNothing() {
    const QString bad = m_folder->filePath(QStringLiteral("notes.txt"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a catalogue\n");
    // Closing flushes the text to disk before the window's lookup opens the file.
    f.close();
    QVERIFY(openWindow({{QStringLiteral("CatalogueFile"), bad}}));
    enterPart("3000", "2.7");
    const QString before = m_window->findChild<QLineEdit*>(QStringLiteral("txtEsr"))->text();

    std::optional<SeenMessage> seen;
    QVERIFY(lookUp(&seen));
    // Stops the test when no box appeared; the lines below dereference seen.
    QVERIFY(seen);
    QCOMPARE(seen->icon, QMessageBox::Warning);
    // Only the start is compared: the path and the reason are fixed, and the message may go on
    // after them.
    QVERIFY2(seen->text.startsWith(QStringLiteral("本地电容目录文件 ") + bad +
                                   QStringLiteral(" 无法使用：这不是 SQLite 数据库文件")),
             qPrintable(seen->text));
    for (const QComboBox* l : ResultListsOf(*m_window)) {
        QCOMPARE(l->count(), 0);
    }
    QCOMPARE(m_window->findChild<QLineEdit*>(QStringLiteral("txtEsr"))->text(), before);
    QVERIFY(!note()->isVisible());
    QVERIFY(LookupButtonOf(*m_window)->isEnabled());
}

// The test class with Q_OBJECT is defined in this source file, so the moc output has to be
// included after it; without that the meta-object is missing at link time.
CAPCALC_WINDOW_TEST_MAIN(TestLocalLookupWindow)
#include "local_lookup_window_test.moc"
