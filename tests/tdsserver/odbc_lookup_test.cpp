// The catalogue lookup through Qt's QODBC driver and FreeTDS against the test server:
// prepared statements with bound texts, the result's order, limit, texts and NULLs, and the
// failures a client must see as errors rather than hangs.

#include "odbc_connection.h"
#include "tds_test_server.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

using namespace cap;

using namespace cap::test;

namespace {

// The three placeholders are filled by position: capacitance, voltage, unit. TOP 20 takes effect
// after ORDER BY, so it keeps the 20 lowest vipclass values and not just any 20 matches. Parts
// with equal vipclass have no fixed order among themselves.
const QString lookupSql = QStringLiteral(
    "SELECT TOP 20 * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id "
    "WHERE cap = ? AND RatedVoltage = ? AND danwei = ? AND checked = 1 ORDER BY vipclass");

// The outcome of one execution. A query can start well and fail while its rows are fetched:
// executed is then true, rows holds what came before the failure, and error is valid. A test that
// needs the complete result must look at more than executed.
struct LookupResult {
    bool executed = false;
    QList<QSqlRecord> rows;
    QSqlError error;
};

LookupResult ReadAll(QSqlQuery& query) {
    LookupResult result;
    result.executed = query.exec();
    while (result.executed && query.next()) {
        result.rows.append(query.record());
    }
    // next() gives false both at the end of the rows and on a failure, so the error has to be read
    // after the loop to tell the two apart.
    result.error = query.lastError();
    return result;
}

// Prepares the lookup anew on the given query, binds the three texts in the order of the
// placeholders and reads every row. If preparing fails, the result says not executed, with no rows
// and the driver's error.
LookupResult Lookup(QSqlQuery& query, const QString& cap, const QString& volt,
                    const QString& unit) {
    // This has to be set before the statement is prepared. Rows can then be read only once, in
    // order, which is why ReadAll keeps a record of each.
    query.setForwardOnly(true);
    if (!query.prepare(lookupSql)) {
        return {false, {}, query.lastError()};
    }
    query.addBindValue(cap);
    query.addBindValue(volt);
    query.addBindValue(unit);
    return ReadAll(query);
}

QList<int> Capids(const QList<QSqlRecord>& rows) {
    QList<int> ids;
    for (const QSqlRecord& row : rows) {
        ids.append(row.value(QStringLiteral("capid")).toInt());
    }
    return ids;
}

// Rows with equal vipclass may come in any order; compare them by capid within the class.
QList<int> CapidsByVipclass(const QList<QSqlRecord>& rows) {
    QList<QSqlRecord> sorted = rows;
    // With the key (vipclass, capid), two parts of one class that arrive as 3002, 3001 come out as
    // 3001, 3002. The sort would also hide rows sent in the wrong class order, so a test of the
    // order must check the rows as they came, with VipclassAscending.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QSqlRecord& a, const QSqlRecord& b) {
        const int va = a.value(QStringLiteral("vipclass")).toInt();
        const int vb = b.value(QStringLiteral("vipclass")).toInt();
        return va != vb ? va < vb
                        : a.value(QStringLiteral("capid")).toInt() <
                              b.value(QStringLiteral("capid")).toInt();
    });
    return Capids(sorted);
}

// Compares neighbours only; equal values pass, and a result of no rows or one row counts as
// ascending.
bool VipclassAscending(const QList<QSqlRecord>& rows) {
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].value(QStringLiteral("vipclass")).toInt() >
            rows[i].value(QStringLiteral("vipclass")).toInt()) {
            return false;
        }
    }
    return true;
}

// Sets the timeout through the ODBC API on the statement handle behind the query. The query must
// already be prepared, so that the driver has a statement to hand out. QVERIFY leaves only this
// helper when it fails: the test is marked as failed, but its caller carries on.
void SetQueryTimeout(const QSqlQuery& query, SQLULEN seconds) {
    const QVariant handle = query.result()->handle();
    QVERIFY(handle.isValid());
    // The variant holds the handle itself, so constData points to a handle and has to be
    // dereferenced once.
    const SQLHANDLE statement = *static_cast<const SQLHANDLE*>(handle.constData());
    // ODBC takes integer attributes in the pointer argument: the number of seconds is passed as
    // the pointer's value, not as an address.
    const SQLRETURN rc =
        SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(seconds), 0);
    QVERIFY(SQL_SUCCEEDED(rc));
}

} // namespace

// The ordinary lookups share m_server and the open connection named "lookup". Tests that need a
// server with a fault start one of their own on the same catalogue file, under a connection name
// of their own, so the shared connection stays usable for the tests after them.
class TdsOdbcLookupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void preparedLookup_data();
    void preparedLookup();
    void oneStatementExecutedTwice();
    void valuesOfTheFirstParts();
    void longChineseTextIntact();
    void twoConnectionsAtOnce();
    void loginFailures_data();
    void loginFailures();
    void droppedConnectionIsAnError();
    void timedOutQueryIsCancelled();

private:
    // The false keeps Qt from opening a closed connection here, so a lost connection shows up as a
    // failing query and not as a silent reconnect.
    QSqlDatabase connection(const QString& name) { return QSqlDatabase::database(name, false); }
    // Gives an empty string when the server started, else the reason it did not.
    QString startedServer(TdsTestServer& server, const QStringList& extraArguments);

    // Declared before m_server and so destroyed after it: the server process has ended before the
    // directory with its catalogue is removed.
    QTemporaryDir m_dir;
    QString m_catalogue;
    TdsTestServer m_server;
};

// Prepares the catalogue, the server and the shared connection, in that order, as each needs the
// one before. A skip or failure here keeps the test functions from running. A missing Qt driver or
// an unregistered FreeTDS driver skips; other trouble fails.
void TdsOdbcLookupTest::initTestCase() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        QSKIP("Qt's QODBC driver is not installed");
    }
    QVERIFY(m_dir.isValid());
    m_catalogue = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
    QString error;
    QVERIFY2(CreateSeededCatalogue(m_catalogue, &error), qPrintable(error));
    TdsServerOptions options;
    options.catalogueFile = m_catalogue;
    QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
    const QSqlDatabase db = OpenOdbc(QStringLiteral("lookup"), m_server.port(), LoginOf(m_server));
    // Only the driver manager's message for an unknown driver leads to a skip; any other reason
    // for not opening reaches the QVERIFY2 below and fails.
    if (!db.isOpen() &&
        db.lastError().text().contains(QLatin1String("Data source name not found"))) {
        QSKIP("the FreeTDS ODBC driver is not registered");
    }
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
}

void TdsOdbcLookupTest::cleanupTestCase() {
    const QStringList names = QSqlDatabase::connectionNames();
    // This also clears connections that a failed check left registered by returning early. The
    // temporary handle is gone at the end of its statement, so removeDatabase finds no copy still
    // in use.
    for (const QString& name : names) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QString TdsOdbcLookupTest::startedServer(TdsTestServer& server, const QStringList& extraArguments) {
    TdsServerOptions options;
    options.catalogueFile = m_catalogue;
    options.extraArguments = extraArguments;
    return server.start(options) ? QString() : server.errorString();
}

void TdsOdbcLookupTest::preparedLookup_data() {
    QTest::addColumn<QString>("cap");
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QList<int>>("expected");

    // The expected ids are in the order that CapidsByVipclass gives: by vipclass, then by capid.
    QTest::newRow("25 approved parts, only the 20 lowest vipclass")
        << "3000"
        << "2.7"
        << "F" << QList<int>{1001, 1019, 1012, 1005, 1023, 1016, 1009, 1002, 1020, 1013,
                             1006, 1024, 1017, 1010, 1003, 1021, 1014, 1007, 1025, 1018};
    QTest::newRow("exactly one approved part") << "100"
                                               << "2.7"
                                               << "F" << QList<int>{2001};
    QTest::newRow("0.01 F, two parts of equal vipclass") << "0.01"
                                                         << "5.5"
                                                         << "F" << QList<int>{3001, 3002, 3003};
    // 10000 uF is the same capacitance as 0.01 F, yet the ids differ from the row above: value and
    // unit are compared as stored texts, with no conversion.
    QTest::newRow("the same capacitance in uF finds other parts") << "10000"
                                                                  << "5.5"
                                                                  << "uF" << QList<int>{3101, 3102};
    // No match is a successful query with an empty list, not an error.
    QTest::newRow("window defaults exist only unapproved") << "10000"
                                                           << "400"
                                                           << "uF" << QList<int>{};
    QTest::newRow("capacitance 0") << "0"
                                   << "2.7"
                                   << "F" << QList<int>{};
}

// All rows run on the one connection, so each lookup after the first also makes FreeTDS
// release the statement prepared before it.
void TdsOdbcLookupTest::preparedLookup() {
    QFETCH(QString, cap);
    QFETCH(QString, volt);
    QFETCH(QString, unit);
    QFETCH(QList<int>, expected);

    QSqlQuery query(connection(QStringLiteral("lookup")));
    const LookupResult result = Lookup(query, cap, volt, unit);
    QVERIFY2(result.executed, qPrintable(result.error.text()));
    // The order is checked on the rows as received, before CapidsByVipclass sorts them.
    QVERIFY(VipclassAscending(result.rows));
    QCOMPARE(CapidsByVipclass(result.rows), expected);
}

// Runs one prepared statement with two sets of values; the second run must give the rows for the
// new values. ReadAll fetches to the end each time, so no rows of the first run are left waiting
// when the second starts.
void TdsOdbcLookupTest::oneStatementExecutedTwice() {
    QSqlQuery query(connection(QStringLiteral("lookup")));
    query.setForwardOnly(true);
    QVERIFY(query.prepare(lookupSql));
    for (const auto& [cap, volt, unit, expected] :
         {std::tuple{"100", "2.7", "F", QList<int>{2001}},
          std::tuple{"10000", "5.5", "uF", QList<int>{3101, 3102}}}) {
        // Binding by position replaces the value of the run before, where addBindValue is meant
        // for filling the placeholders one after another.
        query.bindValue(0, QString::fromLatin1(cap));
        query.bindValue(1, QString::fromLatin1(volt));
        query.bindValue(2, QString::fromLatin1(unit));
        const LookupResult result = ReadAll(query);
        QVERIFY2(result.executed, qPrintable(result.error.text()));
        // The ids are compared unsorted here, so 3101 must really arrive before 3102.
        QCOMPARE(Capids(result.rows), expected);
    }
}

// Checks how single column values arrive: texts, numbers, NULLs and texts made of blanks. It
// relies on the seed's order, in which the first four rows for 3000 F at 2.7 V each show a
// different case.
void TdsOdbcLookupTest::valuesOfTheFirstParts() {
    QSqlQuery query(connection(QStringLiteral("lookup")));
    const LookupResult result =
        Lookup(query, QStringLiteral("3000"), QStringLiteral("2.7"), QStringLiteral("F"));
    QVERIFY2(result.executed, qPrintable(result.error.text()));
    QVERIFY(result.rows.size() >= 4);

    const QSqlRecord& first = result.rows[0];
    QCOMPARE(first.value("cap").toString(), QStringLiteral("3000"));
    QCOMPARE(first.value("RatedVoltage").toString(), QStringLiteral("2.7"));
    QCOMPARE(first.value("TYPE").toString(), QStringLiteral("超级电容KAM3000"));
    // The blanks on both sides belong to the stored text and must not be trimmed on the way.
    QCOMPARE(first.value("size").toString(), QStringLiteral(" 60x138 "));
    QCOMPARE(first.value("Supplier").toString(), QStringLiteral("锦州凯美能源有限公司"));
    QCOMPARE(first.value("io").toDouble(), 150.0);
    QCOMPARE(first.value("to").toInt(), 65);
    QCOMPARE(first.value("esr").toDouble(), 0.00029);
    QCOMPARE(first.value("lo").toDouble(), 1500.0);
    QCOMPARE(first.value("checked").toInt(), 1);

    const QSqlRecord& second = result.rows[1];
    QCOMPARE(second.value("capid").toInt(), 1019);
    // A column name that does not exist would also read as null; the first row, where the same
    // names give values, rules that out.
    for (const char* column : {"size", "Supplier", "io", "esr", "lo"}) {
        QVERIFY2(second.value(column).isNull(), column);
    }
    // A value in the same row shows that the nulls above are not due to a row that came through
    // empty.
    QVERIFY(!second.value("to").isNull());

    // Texts of blanks only, or of a single tab, must stay distinct from NULL and from an empty
    // text.
    QCOMPARE(result.rows[2].value("size").toString(), QStringLiteral("   "));
    QCOMPARE(result.rows[3].value("size").toString(), QStringLiteral("\t"));
}

// Qt 6.4 reads texts through FreeTDS as UTF-8 into a buffer sized by the column's declared
// length in characters, and gives NULL when the UTF-8 form is longer. A Chinese text longer
// than a third of its column's length therefore needs a wider column or a cast on the way.
void TdsOdbcLookupTest::longChineseTextIntact() {
    QSqlQuery query(connection(QStringLiteral("lookup")));
    query.setForwardOnly(true);
    // The cast declares 4000 characters, so the buffer is ample: 123 characters at no more than 3
    // bytes each need at most 369 bytes. Supplier is read without a cast, as its 12 characters
    // take only 36 bytes.
    QVERIFY(query.prepare(
        QStringLiteral("SELECT CAST(size AS NVARCHAR(4000)) AS size, Supplier FROM cap "
                       "INNER JOIN Supplier ON cap.SupplierID = Supplier.id WHERE capid = ?")));
    query.addBindValue(2001);
    const LookupResult result = ReadAll(query);
    QVERIFY2(result.executed, qPrintable(result.error.text()));
    QCOMPARE(result.rows.size(), 1);
    const QString size = result.rows[0].value("size").toString();
    // Length, beginning and end together show a text cut short or damaged at either side.
    QCOMPARE(size.size(), 123);
    QVERIFY(size.startsWith(QStringLiteral("圆柱形铝壳超级电容器，")));
    QVERIFY(size.endsWith(QStringLiteral("循环寿命一百万次以上。")));
    QCOMPARE(result.rows[0].value("Supplier").toString(),
             QStringLiteral("上海奥威科技开发有限公司"));
}

// Keeps a result open on each of two connections and reads them in turn, so a server that served
// one client at a time or mixed up their rows would fail. The connection "other" stays registered
// until cleanupTestCase.
void TdsOdbcLookupTest::twoConnectionsAtOnce() {
    const QSqlDatabase other =
        OpenOdbc(QStringLiteral("other"), m_server.port(), LoginOf(m_server));
    QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
    QSqlQuery first(connection(QStringLiteral("lookup")));
    QSqlQuery second(other);
    first.setForwardOnly(true);
    second.setForwardOnly(true);
    QVERIFY(first.exec(QStringLiteral("SELECT capid FROM cap WHERE cap = N'0.01' ORDER BY capid")));
    QVERIFY(
        second.exec(QStringLiteral("SELECT capid FROM cap WHERE cap = N'10000' ORDER BY capid")));
    QList<int> firstIds;
    QList<int> secondIds;
    // Reading stops as soon as either result ends; here both have three rows.
    while (first.next() && second.next()) {
        firstIds.append(first.value(0).toInt());
        secondIds.append(second.value(0).toInt());
    }
    QCOMPARE(firstIds, (QList<int>{3001, 3002, 3003}));
    // 5001 appears here, unlike in the prepared lookup, because this query filters on the
    // capacitance text alone.
    QCOMPARE(secondIds, (QList<int>{3101, 3102, 5001}));
}

void TdsOdbcLookupTest::loginFailures_data() {
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("expectedMessage");

    // The defaults are what startedServer and the shared server use, so each row below departs
    // from a working login in one point.
    const TdsServerOptions good;
    QTest::newRow("server refuses every login")
        << QStringList{QStringLiteral("--refuse-login")} << good.user << good.password
        << good.database << QStringLiteral("Login failed for user 'capcalc_test'");
    // This is the right password cut off before its equals sign, so a comparison of only the first
    // part would let it in.
    QTest::newRow("wrong password") << QStringList{} << good.user << QStringLiteral("Test;Pass")
                                    << good.database << QStringLiteral("Login failed");
    QTest::newRow("unknown user") << QStringList{} << QStringLiteral("nobody") << good.password
                                  << good.database
                                  << QStringLiteral("Login failed for user 'nobody'");
    QTest::newRow("unknown database")
        << QStringList{} << good.user << good.password << QStringLiteral("nosuchdb")
        << QStringLiteral("Cannot open database \"nosuchdb\"");
}

void TdsOdbcLookupTest::loginFailures() {
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, database);
    QFETCH(QString, expectedMessage);

    TdsTestServer ownServer;
    quint16 port = m_server.port();
    // Only a row with server switches needs its own server; the others try to log in to the shared
    // one.
    if (!serverArguments.isEmpty()) {
        const QString error = startedServer(ownServer, serverArguments);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        port = ownServer.port();
    }
    QSqlDatabase db = OpenOdbc(QStringLiteral("failing login"), port, {user, password, database});
    const bool opened = db.isOpen();
    // Taken now, because the connection and its error are gone after the removal below.
    const QString message = db.lastError().text();
    // Drops the last handle first, as Qt warns when a connection is removed while a copy exists.
    // The checks come after the removal, so a failing one does not leave the name registered.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("failing login"));
    QVERIFY(!opened);
    QVERIFY2(message.contains(expectedMessage), qPrintable(message));
}

void TdsOdbcLookupTest::droppedConnectionIsAnError() {
    TdsTestServer dropping;
    const QString started =
        startedServer(dropping, {QStringLiteral("--drop-after-rows"), QStringLiteral("5")});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    {
        // The inner block ends the lives of the query and the handle before removeDatabase is
        // called.
        const QSqlDatabase db =
            OpenOdbc(QStringLiteral("dropping"), dropping.port(), LoginOf(dropping));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        // The result's executed flag is not checked, since the broken connection may be noticed in
        // exec or only while fetching.
        const LookupResult result =
            Lookup(query, QStringLiteral("3000"), QStringLiteral("2.7"), QStringLiteral("F"));
        // Fewer than 5 is allowed too: rows sent just before the break need not reach the client.
        QVERIFY(result.rows.size() <= 5);
        QVERIFY2(result.error.isValid(), "a result cut short must end in an error");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dropping"));
}

// The server holds every answer back for 2.5 s; a statement with a 1 s timeout makes FreeTDS
// send ATTENTION. The next statement on the connection must get its own result, not the
// held-back answer of the cancelled one.
void TdsOdbcLookupTest::timedOutQueryIsCancelled() {
    TdsTestServer slow;
    const QString started =
        startedServer(slow, {QStringLiteral("--delay-ms"), QStringLiteral("2500")});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    {
        const QSqlDatabase db = OpenOdbc(QStringLiteral("slow"), slow.port(), LoginOf(slow));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery cancelled(db);
        cancelled.setForwardOnly(true);
        QVERIFY(cancelled.prepare(lookupSql));
        // This goes between prepare, which creates the statement, and exec, which the limit
        // applies to.
        SetQueryTimeout(cancelled, 1);
        cancelled.addBindValue(QStringLiteral("3000"));
        cancelled.addBindValue(QStringLiteral("2.7"));
        cancelled.addBindValue(QStringLiteral("F"));
        // The 1 s limit runs out before the 2.5 s delay is over, so the execution has to fail.
        QVERIFY(!cancelled.exec());
        cancelled.finish();

        // The timeout belongs to the cancelled statement, so this new one on the same connection
        // can wait out the server's delay.
        QSqlQuery next(db);
        const LookupResult result =
            Lookup(next, QStringLiteral("100"), QStringLiteral("2.7"), QStringLiteral("F"));
        QVERIFY2(result.executed, qPrintable(result.error.text()));
        // The single id 2001 shows that the answer is for 100 F; the held-back one would have
        // brought the parts for 3000 F.
        QCOMPARE(Capids(result.rows), QList<int>{2001});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("slow"));
}

QTEST_GUILESS_MAIN(TdsOdbcLookupTest)
#include "odbc_lookup_test.moc"
