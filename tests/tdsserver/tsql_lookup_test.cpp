// The catalogue lookup typed into FreeTDS's tsql as a plain batch with literal values: the
// server's SQL batch path, T-SQL translation, and every column as text on the client side.

#include "tds_test_server.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace cap;

using namespace cap::test;

namespace {

// The three values are filled in by one arg() call, so a %2 inside the first value would not be
// replaced by the second. The brackets and N prefixes make the statement depend on the translation
// before SQLite can run it.
QString LookupBatch(const QString& cap, const QString& volt, const QString& unit) {
    return QStringLiteral("SELECT TOP 20 * FROM [cap] INNER JOIN [Supplier] ON "
                          "cap.SupplierID = Supplier.id WHERE cap = N'%1' AND RatedVoltage = "
                          "N'%2' AND danwei = N'%3' AND checked = 1 ORDER BY vipclass")
        .arg(cap, volt, unit);
}

// Callers check finished first: after a timeout the rows may be incomplete, and an empty list
// would say nothing about the query.
struct TsqlRun {
    bool finished = false;
    QStringList rows; // one line per row, columns separated by tabs
    QString errors;
};

} // namespace

// One server and one seeded catalogue serve all tests, while each batch gets its own tsql process
// and therefore its own login. The tests only read, so their order does not matter.
class TdsTsqlLookupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void rowTexts_data();
    void rowTexts();
    void unknownTableIsReported();

private:
    TsqlRun runBatch(const QString& batch);

    QString m_tsql;
    // Declared before the server, so it is destroyed after it, and the catalogue's directory
    // outlives the server object.
    QTemporaryDir m_dir;
    TdsTestServer m_server;
};

// Runs once before the other slots; a failure here makes Qt Test skip them all. The catalogue is
// created before the server is started on it.
void TdsTsqlLookupTest::initTestCase() {
    m_tsql = QStandardPaths::findExecutable(QStringLiteral("tsql"));
    // The set-up installs it; a machine without it must not pass unseen.
    QVERIFY2(!m_tsql.isEmpty(), "FreeTDS's tsql is missing (Debian package freetds-bin)");
    QVERIFY(m_dir.isValid());
    TdsServerOptions options;
    options.catalogueFile = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
    QString error;
    QVERIFY2(CreateSeededCatalogue(options.catalogueFile, &error), qPrintable(error));
    QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
}

// Feeds the batch to tsql's standard input as a user would type it, then gathers both output
// streams. A timeout is reported through the result rather than asserted, because a QVERIFY in
// here could not end the calling test.
TsqlRun TdsTsqlLookupTest::runBatch(const QString& batch) {
    const TdsServerOptions& login = m_server.options();
    QProcess tsql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // tsql prints in it
    tsql.setProcessEnvironment(environment);
    // -o fhq: rows only, no header, footer or prompts.
    tsql.start(m_tsql, {QStringLiteral("-H"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                        QString::number(m_server.port()), QStringLiteral("-U"), login.user,
                        QStringLiteral("-P"), login.password, QStringLiteral("-D"), login.database,
                        QStringLiteral("-o"), QStringLiteral("fhq")});
    // "go" on a line of its own makes tsql send what it has read so far, and "exit" ends the
    // program.
    tsql.write((batch + QStringLiteral("\ngo\nexit\n")).toUtf8());
    // End of input makes sure that tsql does not wait for more, even if it misses the exit.
    tsql.closeWriteChannel();
    TsqlRun run;
    run.finished = tsql.waitForFinished(30000);
    if (!run.finished) {
        tsql.kill();
    }
    const QString output = QString::fromUtf8(tsql.readAllStandardOutput());
    // Empty lines are dropped, so no output gives an empty list rather than one empty row. A line
    // break stored inside a column would show up as an extra row.
    run.rows = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(tsql.readAllStandardError());
    return run;
}

void TdsTsqlLookupTest::lookup_data() {
    QTest::addColumn<QString>("cap");
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("expectedCapids");

    // The order follows vipclass, not capid, which is why the list jumps about. Of 1001 to 1025,
    // the five beyond the limit are 1004, 1008, 1011, 1015 and 1022; a limit applied before
    // sorting would pick other parts.
    QTest::newRow("25 approved parts, only the 20 lowest vipclass")
        << "3000"
        << "2.7"
        << "F" << QStringList{"1001", "1019", "1012", "1005", "1023", "1016", "1009",
                              "1002", "1020", "1013", "1006", "1024", "1017", "1010",
                              "1003", "1021", "1014", "1007", "1025", "1018"};
    QTest::newRow("exactly one approved part") << "100"
                                               << "2.7"
                                               << "F" << QStringList{"2001"};
    QTest::newRow("10000 uF at 5.5 V") << "10000"
                                       << "5.5"
                                       << "uF" << QStringList{"3101", "3102"};
    QTest::newRow("blank capacitance") << ""
                                       << "2.7"
                                       << "F" << QStringList{"4001"};
    QTest::newRow("window defaults: nothing approved") << "10000"
                                                       << "400"
                                                       << "uF" << QStringList{};
}

void TdsTsqlLookupTest::lookup() {
    QFETCH(QString, cap);
    QFETCH(QString, volt);
    QFETCH(QString, unit);
    QFETCH(QStringList, expectedCapids);

    const TsqlRun run = runBatch(LookupBatch(cap, volt, unit));
    QVERIFY2(run.finished, "tsql did not finish");
    QStringList capids;
    for (const QString& row : run.rows) {
        // SELECT * lists the columns of cap before those of the joined Supplier, and capid is the
        // first of them.
        capids.append(row.section(QLatin1Char('\t'), 0, 0));
    }
    // Shows the whole rows and tsql's own messages on a mismatch, since a bare list of ids would
    // not reveal a server error.
    QVERIFY2(capids == expectedCapids, qPrintable(run.rows.join('\n') + run.errors));
}

// Whole rows as tsql prints them: texts as stored (spaces, Chinese), numbers of every column
// type, and NULL for missing values.
void TdsTsqlLookupTest::rowTexts_data() {
    QTest::addColumn<QString>("cap");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    const QString longSize = QStringLiteral(
        "圆柱形铝壳超级电容器，直径六十点七毫米，高度一百三十八毫米，重量约五百一十克，"
        "采用螺纹端子与激光焊接工艺，适用于汽车启停、风电变桨、轨道交通制动能量回收、"
        "不间断电源与智能电网储能等场合，工作温度零下四十摄氏度至六十五摄氏度，"
        "循环寿命一百万次以上。");
    QTest::newRow("Chinese model, size framed by spaces")
        << "3000" << 0
        << QStringLiteral("1001\t3000\t2.7\tF\t超级电容KAM3000\t 60x138 \t1\t150\t65\t0.00029\t"
                          "1500\t1\t1\t1\t锦州凯美能源有限公司");
    // An inner join does not pad unmatched rows, so the NULL in the last column is a stored
    // supplier value and not a missing supplier.
    QTest::newRow("NULL size, supplier, ripple, ESR and life")
        << "3000" << 1
        << QStringLiteral("1019\t3000\t2.7\tF\tEDLC3000-2R7-02\tNULL\t4\tNULL\t65\tNULL\tNULL\t1\t2"
                          "\t4\tNULL");
    // The 0.01200 has to keep its trailing zeros; a value turned into a floating-point number on
    // the way would lose them.
    QTest::newRow("long Chinese size")
        << "100" << 0
        << QStringLiteral("2001\t100\t2.7\tF\tUCK100-2R7\t") + longSize +
               QStringLiteral("\t3\t12.5\t65\t0.01200\t500\t1\t7\t3\t上海奥威科技开发有限公司");
}

// The row number counts from 0 in vipclass order, so rows 0 and 1 of "3000" are the parts 1001 and
// 1019 that head the list in lookup_data(). Voltage and unit are the same for all cases.
void TdsTsqlLookupTest::rowTexts() {
    QFETCH(QString, cap);
    QFETCH(int, row);
    QFETCH(QString, expected);

    const TsqlRun run = runBatch(LookupBatch(cap, QStringLiteral("2.7"), QStringLiteral("F")));
    QVERIFY2(run.finished, "tsql did not finish");
    // Guards the index below; when rows are missing, tsql's error output says why.
    QVERIFY2(row < run.rows.size(), qPrintable(run.errors));
    QCOMPARE(run.rows[row], expected);
}

// SQLite words a missing table in its own way, so the number and text expected here are SQL
// Server's. tsql prints server messages on standard error, which leaves the rows empty.
void TdsTsqlLookupTest::unknownTableIsReported() {
    const TsqlRun run = runBatch(QStringLiteral("SELECT * FROM nosuch"));
    QVERIFY2(run.finished, "tsql did not finish");
    QVERIFY(run.rows.isEmpty());
    QVERIFY2(run.errors.contains(QLatin1String("Msg 208")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QLatin1String("Invalid object name 'nosuch'.")),
             qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(TdsTsqlLookupTest)
#include "tsql_lookup_test.moc"
