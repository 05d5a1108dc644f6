// One lookup's database work over the real ODBC client and the wire, against the TDS
// test server and its seeded catalogue.

#include "catalogue/carriable_values.h"
#include "catalogue/catalogue_fetch.h"
#include "catalogue/connection_string.h"
#include "catalogue/freetds_conf.h"
#include "catalogue/timed_fetch.h"
#include "catalogue_test_server.h"
#include "marker_library.h"
#include "test_certificates.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace cap;
using namespace cap::test;

namespace {

// Runs the lookup on the calling thread, with no clock over it but the limits given in the
// settings. Tests that need the lookup's own deadline or a kept connection go through TimedFetch
// instead.
FetchOutcome LookUp(const CatalogueSettings& settings, const QString& password,
                    const LookupQuery& query) {
    return FetchCatalogue({settings, password, query});
}

// Keeps the order of the records, so comparing the result with a list checks the server's ordering
// as well as which parts were found.
QStringList Capids(const QList<CatalogueRecord>& records) {
    QStringList ids;
    for (const CatalogueRecord& r : records) {
        ids << r.capid;
    }
    return ids;
}

// The fields are capacitance, rated voltage and unit, all as text. More parts match than one
// lookup returns, so a full answer to this query has exactly 20 records, and many tests below take
// that count as proof that the rows arrived complete.
const LookupQuery k3000F = {QStringLiteral("3000"), QStringLiteral("2.7"), QStringLiteral("F")};

} // namespace

// Qt Test runs initTestCase first and then the slots in the order they are declared; a slot ending
// in _data fills the table for the slot of the same name. Tests that need only the catalogue share
// m_server. Tests that need server switches, another password or a record of requests start their
// own server, because sessions of other tests would appear in a shared record. No test stops
// m_server, and none reads its requests.
class TestCatalogueFetch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void findsApprovedPartsInVipclassOrderAtMostTwenty();
    void valuesAsTheListsShowThem();
    void longChineseTextArrivesWhole();
    void capacitanceMatchesOnlyInItsOwnUnit_data();
    void capacitanceMatchesOnlyInItsOwnUnit();
    void serverWithoutEncryption_data();
    void serverWithoutEncryption();
    void noConnectionOutlivesALookup();
    void lookupsOnTwoThreadsAtOnce();
    void faults_data();
    void faults();
    void markerLibraryLeavesItsMark();
    void passwordOfAnyCharacters_data();
    void passwordOfAnyCharacters();
    void valueTheDriverCannotCarryIsRefused_data();
    void valueTheDriverCannotCarryIsRefused();
    void deadlineOnTheClock_data();
    void deadlineOnTheClock();
    void keptConnection_data();
    void keptConnection();
    void loginTravelsEncrypted_data();
    void loginTravelsEncrypted();
    void serverCertificateChecked_data();
    void serverCertificateChecked();

private:
    CatalogueTestServer m_server;
    // Paths of the certificate and key files made in m_server's folder. They are filled in once by
    // initTestCase, so every test that starts a TLS server or names a CA file depends on that
    // step.
    TestCertificates m_certificates;
};

void TestCatalogueFetch::initTestCase() {
    // Comes ahead of every connection made by this program, since FreeTDS looks up its
    // configuration as it connects.
    PrepareFreeTdsConfiguration();
    // A failed check in initTestCase makes Qt Test skip all the other tests, so they may take the
    // server and the certificates as present.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QString error;
    QVERIFY2(MakeTestCertificates(m_server.folder().path(), &m_certificates, &error),
             qPrintable(error));
}

void TestCatalogueFetch::findsApprovedPartsInVipclassOrderAtMostTwenty() {
    // 25 approved parts match; 1101 and 1102 are not approved, 1103's supplier is missing.
    const FetchOutcome outcome = LookUp(m_server.settings(), m_server.password(), k3000F);
    QCOMPARE(int(outcome.failure), int(LookupFailure::None));
    // The ids neither rise nor fall steadily (1001, 1019, 1012), so an answer ordered by capid
    // would fail. Of the numbers 1001 to 1025 the list lacks 1004, 1008, 1011, 1015 and 1022: 25
    // matches less the 20 returned.
    const QStringList expected = {"1001", "1019", "1012", "1005", "1023", "1016", "1009",
                                  "1002", "1020", "1013", "1006", "1024", "1017", "1010",
                                  "1003", "1021", "1014", "1007", "1025", "1018"};
    QCOMPARE(Capids(outcome.records), expected);
}

// Picks records by position, so it relies on the order checked by the test before: index 1 is
// 1019, index 7 is 1002 and index 8 is 1020. A change to the seeded vipclass values would move
// these checks to other parts.
void TestCatalogueFetch::valuesAsTheListsShowThem() {
    const FetchOutcome outcome = LookUp(m_server.settings(), m_server.password(), k3000F);
    // QCOMPARE leaves the function when it fails, so the indexing below cannot run past the end of
    // a short answer.
    QCOMPARE(outcome.records.size(), 20);

    const CatalogueRecord& first = outcome.records[0]; // 1001
    QCOMPARE(first.cap, QStringLiteral("3000"));
    QCOMPARE(first.RatedVoltage, QStringLiteral("2.7"));
    QCOMPARE(first.TYPE, QStringLiteral("超级电容KAM3000"));
    QCOMPARE(first.size, QStringLiteral(" 60x138 ")); // spaces around a value stay
    QCOMPARE(first.Supplier, QStringLiteral("锦州凯美能源有限公司"));
    QCOMPARE(first.io, QStringLiteral("150"));
    QCOMPARE(first.to, QStringLiteral("65"));
    // A small number must come as plain decimals, not in a form with an exponent such as 2.9e-4.
    QCOMPARE(first.esr, QStringLiteral("0.00029"));
    QCOMPARE(first.lo, QStringLiteral("1500"));

    const CatalogueRecord& nulls = outcome.records[1]; // 1019: nulls and a null supplier
    // A null reaches the caller as the same marker that stands for an empty text. The part itself
    // stays in the answer although its supplier is null, unlike 1103, which is left out.
    QCOMPARE(nulls.size, EmptyMarker);
    QCOMPARE(nulls.Supplier, EmptyMarker);
    QCOMPARE(nulls.io, EmptyMarker);
    QCOMPARE(nulls.esr, EmptyMarker);
    QCOMPARE(nulls.lo, EmptyMarker);

    // Spaces alone count as empty, but they are not trimmed from a value that holds anything else,
    // as " 60x138 " above shows. Only spaces are treated so: a lone tab is kept as it is.
    QCOMPARE(outcome.records[2].size, EmptyMarker);          // 1012: only spaces
    QCOMPARE(outcome.records[3].size, QStringLiteral("\t")); // 1005: a tab is text
    QCOMPARE(outcome.records[4].size, EmptyMarker);          // 1023: empty
    QCOMPARE(outcome.records[7].Supplier, QStringLiteral("Maxwell Technologies"));
    QCOMPARE(outcome.records[8].io, QStringLiteral("197.5"));
}

void TestCatalogueFetch::longChineseTextArrivesWhole() {
    const FetchOutcome outcome =
        LookUp(m_server.settings(), m_server.password(), {"100", "2.7", "F"});
    QCOMPARE(outcome.records.size(), 1);
    const QString size = outcome.records[0].size;
    // Counted in UTF-16 units. A Chinese character takes three bytes in UTF-8, so a buffer that
    // mistook 123 characters for 123 bytes would hold only about a third of this text. The checks
    // of both ends below show that it was neither cut nor shifted.
    QCOMPARE(size.size(), 123);
    QVERIFY(size.startsWith(QStringLiteral("圆柱形铝壳超级电容器，直径六十点七毫米")));
    QVERIFY(size.endsWith(QStringLiteral("循环寿命一百万次以上。")));
    QCOMPARE(outcome.records[0].Supplier, QStringLiteral("上海奥威科技开发有限公司"));
}

void TestCatalogueFetch::capacitanceMatchesOnlyInItsOwnUnit_data() {
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("0.01 F") << "0.01"
                            << "5.5"
                            << "F" << QStringList{"3001", "3002", "3003"};
    // 10000 uF is the same capacitance as 0.01 F, and both rows ask for 5.5 V, yet each finds only
    // its own parts: 3001 to 3003 for F, 3101 and 3102 for uF. A lookup that converted units would
    // return both groups.
    QTest::newRow("10000 uF") << "10000"
                              << "5.5"
                              << "uF" << QStringList{"3101", "3102"};
    QTest::newRow("10000 uF at 400 V is not approved") << "10000"
                                                       << "400"
                                                       << "uF" << QStringList{};
    // Finding nothing is a success: the test expects LookupFailure::None here along with an empty
    // list.
    QTest::newRow("0 as the capacitance finds nothing") << "0"
                                                        << "2.7"
                                                        << "F" << QStringList{};
}

void TestCatalogueFetch::capacitanceMatchesOnlyInItsOwnUnit() {
    QFETCH(QString, capacitance);
    QFETCH(QString, voltage);
    QFETCH(QString, unit);
    QFETCH(QStringList, expected);
    const FetchOutcome outcome =
        LookUp(m_server.settings(), m_server.password(), {capacitance, voltage, unit});
    QCOMPARE(int(outcome.failure), int(LookupFailure::None));
    // Only the ids after the first are sorted, so the first place is still checked as the server
    // gave it: 3001, 3003, 3002 becomes 3001, 3002, 3003, but 3002, 3001, 3003 would fail. With
    // two ids, as for 10000 uF, nothing is reordered. qMin keeps the start of the sort within an
    // empty list, where begin() + 1 would lie past the end.
    QStringList found = Capids(outcome.records);
    // 3002 and 3003 share a vipclass; the server may give them in either order.
    std::sort(found.begin() + qMin(qsizetype(1), found.size()), found.end());
    QCOMPARE(found, expected);
}

// A server that offers no TLS, as a man in the middle would strip it: the login, with the
// password in it, is sent only where the settings accept a connection in the clear.
void TestCatalogueFetch::serverWithoutEncryption_data() {
    QTest::addColumn<QString>("encrypt");
    QTest::addColumn<bool>("trustAny"); // CatalogueTrustServerCertificate=true
    QTest::addColumn<bool>("caFile");   // CatalogueCAFile names the test CA
    QTest::addColumn<bool>("accepted");

    // The rows follow one rule. "off" is accepted whatever the certificate settings say, "require"
    // is refused, and "request" is accepted only when any certificate will do and no CA file is
    // named. Asking for a certificate check, or naming a CA, thus turns "request" into a demand
    // for TLS.
    QTest::newRow("request, certificate checked (the defaults)")
        << "request" << false << false << false;
    QTest::newRow("request, certificate checked, CA file") << "request" << false << true << false;
    QTest::newRow("request, any certificate, CA file") << "request" << true << true << false;
    QTest::newRow("request, any certificate") << "request" << true << false << true;
    QTest::newRow("require, any certificate") << "require" << true << false << false;
    QTest::newRow("require, certificate checked") << "require" << false << false << false;
    QTest::newRow("off, certificate checked") << "off" << false << false << true;
    QTest::newRow("off, certificate checked, CA file") << "off" << false << true << true;
}

void TestCatalogueFetch::serverWithoutEncryption() {
    QFETCH(QString, encrypt);
    QFETCH(bool, trustAny);
    QFETCH(bool, caFile);
    QFETCH(bool, accepted);
    // Started without TLS switches, and used for this row alone so that its first session belongs
    // to the lookup below.
    CatalogueTestServer plain;
    QVERIFY2(plain.start(), qPrintable(plain.errorString()));
    CatalogueSettings settings = plain.settings();
    settings.encrypt = ChoiceOf(encrypt, kEncryptWords).value();
    settings.trustServerCertificate = trustAny;
    settings.caFile = caFile ? m_certificates.caFile : QString();

    const FetchOutcome outcome = LookUp(settings, plain.password(), k3000F);
    // The server's record may lag behind the return of the lookup, so it is polled rather than
    // read once.
    QTRY_VERIFY(!plain.requestsBySession().isEmpty());
    // Only the first session counts. After a refusal the lookup may open a second connection to
    // find out why, and that one says nothing about where the password went.
    const QStringList first = plain.requestsBySession().first();
    if (accepted) {
        QCOMPARE(int(outcome.failure), int(LookupFailure::None));
        QCOMPARE(outcome.records.size(), 20);
        QVERIFY2(first.contains("login"), qPrintable(first.join(u' ')));
        return;
    }
    QCOMPARE(int(outcome.failure), int(LookupFailure::ServerWithoutEncryption));
    QVERIFY(outcome.records.isEmpty());
    // The lookup's own connection ended before its login.
    QVERIFY2(!first.contains("login") && !first.contains("login-tls"),
             qPrintable(first.join(u' ')));
    // The message has to lead the user to the setting that decides this case. Advice to check the
    // network (请检查网络) would mislead, because the server was reached and did answer.
    const QString message = FailureMessage(outcome.failure, FailureContextOf(settings));
    QVERIFY2(message.contains(QLatin1String("CatalogueEncrypt")), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("请检查网络")), qPrintable(message));
}

// Each lookup waits for as many answers as tsql does (pre-login, login, one query) and
// closes its connection.
void TestCatalogueFetch::noConnectionOutlivesALookup() {
    // A fresh server, so that its record holds these two lookups and nothing else.
    CatalogueTestServer counting;
    QVERIFY2(counting.start(), qPrintable(counting.errorString()));
    for (int i = 0; i < 2; ++i) {
        const FetchOutcome outcome = LookUp(counting.settings(), counting.password(), k3000F);
        QCOMPARE(outcome.records.size(), 20);
    }
    const QStringList oneLookup = {"prelogin", "login", "rpc", "closed"};
    // Comparing the whole record also rules out an extra connection or an extra request within a
    // session. The parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    QTRY_COMPARE(counting.requestsBySession(), (QList<QStringList>{oneLookup, oneLookup}));
}

void TestCatalogueFetch::lookupsOnTwoThreadsAtOnce() {
    // Settings and password are copied out first and captured by value, so neither pool thread
    // touches m_server.
    const CatalogueSettings settings = m_server.settings();
    const QString password = m_server.password();
    auto first = QtConcurrent::run([=] { return LookUp(settings, password, k3000F); });
    // A different query from the first one, with 1 record against 20, so rows delivered to the
    // wrong lookup would show in the counts.
    auto second = QtConcurrent::run([=] {
        return LookUp(settings, password, {"100", "2.7", "F"});
    });
    QCOMPARE(first.result().records.size(), 20);
    QCOMPARE(second.result().records.size(), 1);
}

void TestCatalogueFetch::faults_data() {
    QTest::addColumn<QStringList>("serverSwitches");
    QTest::addColumn<QString>("database");
    // Because an empty text stands for the server's own password, this table cannot express a
    // lookup with an empty one.
    QTest::addColumn<QString>("password"); // empty: the server's own
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("loginTimeout");
    QTest::addColumn<int>("queryTimeout");
    QTest::addColumn<QString>("encrypt");
    // Failures travel through the tables as int and are compared as int in the tests.
    QTest::addColumn<int>("failure");

    const QStringList none;
    // The server offers no TLS, which only an explicit off accepts.
    const QString off = QStringLiteral("off");
    QTest::newRow("server refuses every login")
        << QStringList{"--refuse-login"} << "filedown"
        << "" << false << 5 << 5 << off << int(LookupFailure::LoginRefused);
    QTest::newRow("wrong password")
        << none << "filedown"
        << "wrong" << false << 5 << 5 << off << int(LookupFailure::LoginRefused);
    // The login itself is good here; only the database is wrong, and it must be reported apart
    // from a refused login.
    QTest::newRow("unknown database")
        << none << "nosuchdb"
        << "" << false << 5 << 5 << off << int(LookupFailure::UnknownDatabase);
    QTest::newRow("nothing listens on the port")
        << none << "filedown"
        << "" << true << 5 << 5 << off << int(LookupFailure::Unreachable);
    QTest::newRow("TLS required of a server without it")
        << none << "filedown"
        << "" << false << 5 << 5 << QStringLiteral("require")
        << int(LookupFailure::ServerWithoutEncryption);
    // Each answer is held back 1500 ms, longer than the login limit of 1 s, so the lookup never
    // gets as far as its query.
    QTest::newRow("login outlasts its time limit")
        << QStringList{"--delay-ms", "1500"} << "filedown"
        << "" << false << 1 << 5 << off << int(LookupFailure::TimedOut);
    // The login has to succeed for the query limit to be tested. Two login answers delayed by 1200
    // ms take 2400 ms, under the 3 s allowed, while the query's answer at 1200 ms exceeds its
    // limit of 1 s.
    QTest::newRow("query outlasts its time limit")
        << QStringList{"--delay-ms", "1200"} << "filedown"
        << "" << false << 3 << 1 << off << int(LookupFailure::TimedOut);
    // Three rows have already arrived when the connection goes, but the test expects no records:
    // part of an answer is not passed on as if it were all of it.
    QTest::newRow("connection lost in the middle of the rows")
        << QStringList{"--drop-after-rows", "3"} << "filedown"
        << "" << false << 5 << 5 << off << int(LookupFailure::ConnectionLost);
    // With no row received, a lost connection could be mistaken for a query that matched nothing;
    // it must still be reported as a failure.
    QTest::newRow("connection lost before the first row")
        << QStringList{"--drop-after-rows", "0"} << "filedown"
        << "" << false << 5 << 5 << off << int(LookupFailure::ConnectionLost);
    // Inside a connection string the "}" would end the braced value and UID=sa would be read as a
    // setting. LoginRefused shows that the text reached the server as a password and was turned
    // down there.
    QTest::newRow("password with }; is a wrong password, not more keywords")
        << none << "filedown"
        << "x};UID=sa" << false << 5 << 5 << off << int(LookupFailure::LoginRefused);
}

void TestCatalogueFetch::faults() {
    QFETCH(QStringList, serverSwitches);
    QFETCH(QString, database);
    QFETCH(QString, password);
    QFETCH(bool, closedPort);
    QFETCH(int, loginTimeout);
    QFETCH(int, queryTimeout);
    QFETCH(QString, encrypt);
    QFETCH(int, failure);

    CatalogueTestServer server;
    QVERIFY2(server.start(serverSwitches), qPrintable(server.errorString()));
    CatalogueSettings settings = server.settings();
    settings.database = database;
    settings.loginTimeoutSeconds = loginTimeout;
    settings.queryTimeoutSeconds = queryTimeout;
    settings.encrypt = ChoiceOf(encrypt, kEncryptWords).value();
    // The test server keeps running, but the lookup is pointed at a port where nothing listens.
    if (closedPort) {
        settings.port = ClosedPort();
    }

    const FetchOutcome outcome =
        LookUp(settings, password.isEmpty() ? server.password() : password, k3000F);
    QCOMPARE(int(outcome.failure), failure);
    // Holds for every row: a failed lookup carries no records.
    QVERIFY(outcome.records.isEmpty());
}

// Without this the checks below could not see a library being loaded.
void TestCatalogueFetch::markerLibraryLeavesItsMark() {
    const MarkerFile marker;
    QLibrary library(QStringLiteral(CAPCALC_TEST_MARKER_LIBRARY));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    QVERIFY(marker.libraryWasLoaded());
}

void TestCatalogueFetch::passwordOfAnyCharacters_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("a closing brace") << QStringLiteral("Pass}word");
    QTest::newRow("braces, semicolons and keywords") << QStringLiteral("a};UID=sa;DRIVER={x}");
    // The codes of 乽 (U+4E7D) and Ž (U+017D) both end in the byte 7D, which is "}" in ASCII. A
    // conversion that kept only the low byte would turn each into a closing brace. The real "}"
    // after them checks the plain case in the same text.
    QTest::newRow("characters the driver manager would read as a brace")
        << QStringLiteral("乽Ž}密码");
    QTest::newRow("only braces") << QStringLiteral("{}}");
}

// Whatever the server accepts serves the lookup: the password travels outside any
// connection string, so no character of it can end a value there.
void TestCatalogueFetch::passwordOfAnyCharacters() {
    QFETCH(QString, password);
    CatalogueTestServer server;
    QVERIFY2(server.start({}, password), qPrintable(server.errorString()));
    // Makes sure the server was really set up with this password; otherwise a success below would
    // prove nothing about its characters.
    QCOMPARE(server.password(), password);
    const FetchOutcome outcome = LookUp(server.settings(), password, k3000F);
    QCOMPARE(int(outcome.failure), int(LookupFailure::None));
    QCOMPARE(outcome.records.size(), 20);
    // The server's check counts: another password with the same brace is refused.
    QCOMPARE(int(LookUp(server.settings(), password + u'}', k3000F).failure),
             int(LookupFailure::LoginRefused));
}

void TestCatalogueFetch::valueTheDriverCannotCarryIsRefused_data() {
    QTest::addColumn<QString>("setting"); // as the message names it
    QTest::addColumn<QString>("value");
    // The login name and password go to the server outside any string: there they are a
    // login the server refuses, and nothing more.
    QTest::addColumn<bool>("carried");
    // The last entry is not a setting's name but the words by which messages refer to the
    // password.
    const QStringList settings = {"CatalogueServer", "CatalogueUser", "CatalogueDatabase",
                                  "CatalogueDriver", kPasswordSettingWords};
    for (const QString& setting : settings) {
        for (const QString& value : HostileValues()) {
            // The driver's name must still name FreeTDS.
            const QString given =
                setting == QLatin1String("CatalogueDriver") ? "FreeTDS" + value : value;
            // The values may hold the path of the marker library, which differs from one build
            // folder to another. A short word in its place keeps the row names readable and the
            // same everywhere.
            const QString shown = QString(value).replace(CAPCALC_TEST_MARKER_LIBRARY, "LIB");
            QTest::addRow("%s holds %s", qPrintable(setting), qPrintable(shown))
                << setting << given
                << (setting == QLatin1String("CatalogueUser") || setting == kPasswordSettingWords);
        }
    }
}

// Refused before any library is loaded, with a message that names the setting and never
// shows the password; or, for the login, carried to the server as it is.
void TestCatalogueFetch::valueTheDriverCannotCarryIsRefused() {
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(bool, carried);
    // Made before the lookup, so that a library loaded at any point during it would be noticed.
    const MarkerFile marker;
    CatalogueSettings settings = m_server.settings();
    QString password = m_server.password();
    if (setting == QLatin1String("CatalogueServer")) {
        settings.server = value;
    } else if (setting == QLatin1String("CatalogueUser")) {
        settings.user = value;
    } else if (setting == QLatin1String("CatalogueDatabase")) {
        settings.database = value;
    } else if (setting == QLatin1String("CatalogueDriver")) {
        settings.driver = value;
    } else {
        // Reached for the password's row, and for any name not listed above, so a setting added to
        // the table needs a branch of its own here.
        password = value;
    }

    const FetchOutcome outcome = LookUp(settings, password, k3000F);
    // Checked ahead of the split below because it must hold for both kinds of row, those refused
    // beforehand and those carried to the server.
    QVERIFY(!marker.libraryWasLoaded());
    if (carried) {
        QCOMPARE(int(outcome.failure), int(LookupFailure::LoginRefused));
        return;
    }
    QCOMPARE(int(outcome.failure), int(LookupFailure::UncarriableValue));
    // The next line reads through this optional, so a missing value has to end the test here.
    QVERIFY(outcome.uncarriable);
    QCOMPARE(outcome.uncarriable->setting, setting);
    const QString message =
        FailureMessage(outcome.failure, FailureContextOf(settings, outcome.uncarriable));
    QVERIFY2(message.contains(setting), qPrintable(message));
    // A password of one "}" is named only by what is wrong with it.
    if (password.size() > 1) {
        // In the rows for other settings this is the server's real password, which must not show
        // up in their messages either.
        QVERIFY2(!message.contains(password), qPrintable(message));
    }
}

void TestCatalogueFetch::deadlineOnTheClock_data() {
    QTest::addColumn<QStringList>("serverSwitches");
    // Each phase trickles for far longer than both time limits together.
    QTest::newRow("login trickles") << QStringList{"--trickle-ms", "200", "--trickle", "login"};
    QTest::newRow("rows trickle") << QStringList{"--trickle-ms", "50", "--trickle", "rows"};
}

// The driver's own limits count only silence; the lookup's deadline counts the clock.
void TestCatalogueFetch::deadlineOnTheClock() {
    QFETCH(QStringList, serverSwitches);
    CatalogueTestServer trickling;
    QVERIFY2(trickling.start(serverSwitches), qPrintable(trickling.errorString()));
    CatalogueSettings settings = trickling.settings();
    // The pauses of 200 ms and 50 ms are far shorter than these limits, so a limit that counts
    // only silence would never run out. Only a clock over the whole phase can end the lookup in
    // time.
    settings.loginTimeoutSeconds = 2;
    settings.queryTimeoutSeconds = 2;

    QElapsedTimer clock;
    clock.start();
    // Goes through TimedFetch because the deadline under test belongs to it; LookUp would call the
    // fetch without one.
    const FetchOutcome outcome = TimedFetch({settings, trickling.password(), k3000F}).wait();
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(int(outcome.failure), int(LookupFailure::TimedOut));
    QVERIFY(outcome.records.isEmpty());
    // The trickling phase's limit and the cancel's grace, with room for a loaded machine;
    // the server would hold the driver for minutes.
    QVERIFY2(elapsed < 2000 + kCancelGraceMs + 1500, qPrintable(QString::number(elapsed)));
}

namespace {

// What happens between a first lookup and a second one on a kept connection.
enum class Between { Nothing, Wait, ServerStops, LoginTimeoutChanges };

} // namespace

void TestCatalogueFetch::keptConnection_data() {
    QTest::addColumn<QStringList>("serverSwitches");
    QTest::addColumn<int>("idleSeconds");
    QTest::addColumn<int>("between");
    QTest::addColumn<int>("secondFailure");
    QTest::addColumn<QList<QStringList>>("requests");

    // "closed" ends a session that was given up, whether replaced or not kept at all. The second
    // list lacks it because the test still holds its connection open when the record is compared.
    const QStringList first = {"prelogin", "login", "rpc", "closed"};
    const QStringList again = {"prelogin", "login", "rpc"};
    // One session with two "rpc" entries: the second lookup neither connected nor logged in again.
    QTest::newRow("reused: the second lookup is one request")
        << QStringList{} << 300 << int(Between::Nothing) << int(LookupFailure::None)
        << QList<QStringList>{{"prelogin", "login", "rpc", "rpc"}};
    // The server drops a silent connection after 200 ms, well within the 1200 ms wait, while the
    // client would keep it for 300 s. The lookup meets a dead connection, replaces it and still
    // succeeds.
    QTest::newRow("dropped by the server between lookups and replaced")
        << QStringList{"--drop-idle-ms", "200"} << 300 << int(Between::Wait)
        << int(LookupFailure::None) << QList<QStringList>{first, again};
    // The wait of 1200 ms exceeds the idle time of 1 s, so here it is the client that closes the
    // connection.
    QTest::newRow("idle time passed")
        << QStringList{} << 1 << int(Between::Wait) << int(LookupFailure::None)
        << QList<QStringList>{first, again};
    QTest::newRow("settings that shaped it changed")
        << QStringList{} << 300 << int(Between::LoginTimeoutChanges) << int(LookupFailure::None)
        << QList<QStringList>{first, again};
    QTest::newRow("0 keeps no connection")
        << QStringList{} << 0 << int(Between::Nothing) << int(LookupFailure::None)
        << QList<QStringList>{first, first};
    // The failure of a kept connection is not what the user should hear of. The lookup tries a new
    // connection, and its failure to reach the server is the one reported.
    QTest::newRow("server gone: unreachable, not a lost connection")
        << QStringList{} << 300 << int(Between::ServerStops) << int(LookupFailure::Unreachable)
        << QList<QStringList>{{"prelogin", "login", "rpc"}};
}

// The second lookup's requests tell whether the kept connection served it; a connection
// that is not kept any more has been closed.
void TestCatalogueFetch::keptConnection() {
    QFETCH(QStringList, serverSwitches);
    QFETCH(int, idleSeconds);
    QFETCH(int, between);
    QFETCH(int, secondFailure);
    QFETCH(QList<QStringList>, requests);

    CatalogueTestServer server;
    QVERIFY2(server.start(serverSwitches), qPrintable(server.errorString()));
    CatalogueSettings settings = server.settings();
    settings.idleSeconds = idleSeconds;
    // Shared by both lookups and alive until the end of the test, so a connection left open by the
    // first is there for the second to use.
    const auto kept = std::make_shared<KeptConnection>();
    const FetchOutcome firstOutcome =
        TimedFetch({settings, server.password(), k3000F}, {}, kept).wait();
    QCOMPARE(firstOutcome.records.size(), 20);

    switch (Between(between)) {
    case Between::Nothing:
        break;
    case Between::Wait:
        QTest::qWait(1200);
        break;
    case Between::ServerStops:
        // Waits until the first session is on record, since the record is copied next.
        QTRY_COMPARE(server.requestsBySession().size(), 1); // what the server saw so far
        // Replaces the list from the table with the record as it stands just before the stop, so
        // the comparison at the end asks only that nothing was added afterwards.
        requests = server.requestsBySession();
        server.stop();
        break;
    case Between::LoginTimeoutChanges:
        // One more than the current limit differs from it whatever the default is. A connection
        // opened under the old limit must not serve a lookup with the new one.
        settings.loginTimeoutSeconds += 1;
        break;
    }
    const FetchOutcome second = TimedFetch({settings, server.password(), k3000F}, {}, kept).wait();
    QCOMPARE(int(second.failure), secondFailure);
    QCOMPARE(second.records.size(), secondFailure == int(LookupFailure::None) ? 20 : 0);
    QTRY_COMPARE(server.requestsBySession(), requests);
    // A connection remains only after a lookup that succeeded, and only when the idle time is
    // above 0. A failed one leaves nothing behind for the next lookup.
    QCOMPARE(kept->isOpen(), second.failure == LookupFailure::None && idleSeconds > 0);
}

void TestCatalogueFetch::loginTravelsEncrypted_data() {
    QTest::addColumn<QString>("serverTls");
    QTest::addColumn<QString>("encrypt");
    QTest::addColumn<QString>("login"); // as the server recorded it

    const char* const words[] = {"off", "request", "require"};
    // Even CatalogueEncrypt=off must give "login-tls" when the server has TLS: the setting then
    // decides about the data, not about the login.
    for (const char* encrypt : words) {
        QTest::addRow("server encrypts the login only, CatalogueEncrypt=%s", encrypt)
            << "login" << encrypt << "login-tls";
        QTest::addRow("server encrypts everything, CatalogueEncrypt=%s", encrypt)
            << "all" << encrypt << "login-tls";
    }
    // The counterpart to the rows above: without TLS the server records a plain "login", which
    // shows that the two entries really tell the cases apart.
    QTest::newRow("server without TLS, CatalogueEncrypt=off") << "off"
                                                              << "off"
                                                              << "login";
}

// Wherever the server has TLS the login, with the password in it, travels encrypted, even
// when the data need not be.
void TestCatalogueFetch::loginTravelsEncrypted() {
    QFETCH(QString, serverTls);
    QFETCH(QString, encrypt);
    QFETCH(QString, login);
    CatalogueTestServer server;
    QVERIFY2(server.start({"--tls", serverTls, "--tls-cert", m_certificates.serverCertificate,
                           "--tls-key", m_certificates.serverKey}),
             qPrintable(server.errorString()));
    CatalogueSettings settings = server.settings();
    settings.encrypt = ChoiceOf(encrypt, kEncryptWords).value();
    // The server's certificate comes from the test CA, so naming that CA lets the rows that check
    // certificates connect.
    settings.caFile = m_certificates.caFile;

    const FetchOutcome outcome = LookUp(settings, server.password(), k3000F);
    QCOMPARE(int(outcome.failure), int(LookupFailure::None));
    QCOMPARE(outcome.records.size(), 20);
    // A single session means that the login examined next is the one that served the lookup, not a
    // second try.
    QTRY_COMPARE(server.requestsBySession().size(), 1);
    // contains() on a list compares whole entries, so "login" does not match "login-tls".
    QVERIFY2(server.requestsBySession().first().contains(login),
             qPrintable(server.requestsBySession().first().join(u' ')));
}

void TestCatalogueFetch::serverCertificateChecked_data() {
    QTest::addColumn<QString>("certificate"); // which of the test certificates
    QTest::addColumn<bool>("caFileGiven");    // CatalogueCAFile names the test CA
    QTest::addColumn<bool>("trustAny");       // CatalogueTrustServerCertificate=true
    QTest::addColumn<int>("failure");

    const int refused = int(LookupFailure::ServerIdentityUnconfirmed);
    QTest::newRow("signed by the CA in CatalogueCAFile")
        << "server" << true << false << int(LookupFailure::None);
    // The same certificate as in the row before, only without the CA file: what fails is the trust
    // in the signer, not the certificate.
    QTest::newRow("signed by a CA the system does not trust")
        << "server" << false << false << refused;
    QTest::newRow("signed by another CA") << "other CA" << true << false << refused;
    QTest::newRow("for another host name") << "other host" << true << false << refused;
    QTest::newRow("expired") << "expired" << true << false << refused;
    // The certificate refused two groups of settings above is accepted once checking is turned
    // off, and no CA file is given here, since naming one would ask for a check.
    QTest::newRow("any certificate with CatalogueTrustServerCertificate=true")
        << "other CA" << false << true << int(LookupFailure::None);
    // The certificate is good and the CA is asked for, so the unreadable file is the only thing
    // that can fail.
    QTest::newRow("CatalogueCAFile that cannot be read")
        << "server" << true << false << int(LookupFailure::BadSetting);
}

// With encryption in use the certificate must come from a trusted CA and name the server.
void TestCatalogueFetch::serverCertificateChecked() {
    QFETCH(QString, certificate);
    QFETCH(bool, caFileGiven);
    QFETCH(bool, trustAny);
    QFETCH(int, failure);
    // Every certificate is served with the same private key below, so each must have been made for
    // that key.
    const QMap<QString, QString> files = {{"server", m_certificates.serverCertificate},
                                          {"other CA", m_certificates.otherCaCertificate},
                                          {"other host", m_certificates.otherHostCertificate},
                                          {"expired", m_certificates.expiredCertificate}};
    if (certificate == QLatin1String("expired")) {
        QTest::qWait(1100); // it was valid for the second in which it was made
    }
    CatalogueTestServer server;
    QVERIFY2(server.start({"--tls", "all", "--tls-cert", files.value(certificate), "--tls-key",
                           m_certificates.serverKey}),
             qPrintable(server.errorString()));
    CatalogueSettings settings = server.settings();
    settings.encrypt = CatalogueEncrypt::Request;
    settings.caFile = caFileGiven ? m_certificates.caFile : QString();
    // The expected failure also selects the setup: for this row the CA file is swapped for a path
    // that does not exist.
    if (failure == int(LookupFailure::BadSetting)) {
        settings.caFile = m_server.folder().filePath(QStringLiteral("no-such-ca.pem"));
    }
    settings.trustServerCertificate = trustAny;

    const FetchOutcome outcome = LookUp(settings, server.password(), k3000F);
    QCOMPARE(int(outcome.failure), failure);
    if (outcome.failure == LookupFailure::BadSetting) {
        // Falls back to an empty problem, so a missing value fails the comparison instead of being
        // read.
        QCOMPARE(outcome.uncarriable.value_or(SettingProblem{}).setting,
                 QStringLiteral("CatalogueCAFile"));
        QVERIFY(server.requestsBySession().isEmpty()); // nothing was sent
        // Leaves before the wait below, which would run to its limit because this lookup never
        // contacts the server.
        return;
    }
    QCOMPARE(outcome.records.size(), failure == int(LookupFailure::None) ? 20 : 0);
    // The login never reached a server that could not show who it is (a refusal is told
    // from a server without TLS by a second connection that has nothing to hide).
    QTRY_VERIFY(!server.requestsBySession().isEmpty());
    // Works both ways: a successful lookup must have logged in over TLS in its first session, and
    // a refused one must have no such login there.
    QCOMPARE(server.requestsBySession().first().contains("login-tls"),
             failure == int(LookupFailure::None));
}

// Starts the tests with a QCoreApplication, which needs no display but supplies the event loop
// that the QTRY checks and qWait run on. The generated file is included below because the Q_OBJECT
// class is defined in this source, not in a header.
QTEST_GUILESS_MAIN(TestCatalogueFetch)
#include "catalogue_fetch_test.moc"
