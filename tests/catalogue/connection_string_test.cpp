// What a connection is opened with, per driver: the connection string and the quoting that
// keeps a value from adding keywords of its own, or the process's own data source with the
// login beside it.

#include "catalogue/connection_string.h"
#include "catalogue/freetds_conf.h"

#include <QTest>

using namespace cap;

// Checks how CatalogueConnectTarget turns settings and a password into the way a connection is
// opened. connectionString_data() fills a table of settings, password and expected text, and
// connectionString() runs once for each row. The test flattens both kinds of target into one
// string: a connection string as it stands, or the three SQLConnect arguments in a fixed notation.
// An empty expected text stands for values that must be refused. Declaring the metatype lets
// CatalogueSettings travel through a QTest column.
Q_DECLARE_METATYPE(CatalogueSettings)

namespace {

CatalogueSettings FreeTds() {
    CatalogueSettings s;
    s.driver = QStringLiteral("FreeTDS");
    s.server = QStringLiteral("db.example.com");
    s.user = QStringLiteral("reader");
    return s;
}

// Starts from FreeTds(), so the rows of the two drivers share server and login and differ only by
// the driver name.
CatalogueSettings Microsoft() {
    CatalogueSettings s = FreeTds();
    s.driver = QStringLiteral("ODBC Driver 18 for SQL Server");
    return s;
}

} // namespace

class TestConnectionString : public QObject {
    Q_OBJECT

private slots:
    void connectionString_data();
    void connectionString();
};

void TestConnectionString::connectionString_data() {
    QTest::addColumn<CatalogueSettings>("settings");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected"); // empty: the driver cannot be given this safely

    // The driver, server, port, database, encryption and timeout are in the process's own
    // data source and its section; the login goes to SQLConnect beside it.
    const auto freeTdsLogin = [](const CatalogueSettings& settings, const QString& user,
                                 const QString& password) {
        // This notation must stay the same as the one connectionString() builds from a target. The
        // three values go into a single arg() call, which replaces them in one pass, so a % sign
        // in a password is not taken for a placeholder.
        return QStringLiteral("SQLConnect(%1, %2, %3)")
            .arg(FreeTdsSectionName(settings), user, password);
    };
    QTest::newRow("FreeTDS with the built-in values")
        << FreeTds() << QStringLiteral("pw") << freeTdsLogin(FreeTds(), "reader", "pw");
    QTest::newRow("FreeTDS: ; and = in the password are carried as they are")
        << FreeTds() << QStringLiteral("a;UID=sa;b=c")
        << freeTdsLogin(FreeTds(), "reader", "a;UID=sa;b=c");
    QTest::newRow("FreeTDS: a closing brace in the password is carried as it is")
        << FreeTds() << QStringLiteral("x}y") << freeTdsLogin(FreeTds(), "reader", "x}y");
    QTest::newRow("FreeTDS: a password holding }; is carried as it is")
        << FreeTds() << QStringLiteral("a};UID=sa")
        << freeTdsLogin(FreeTds(), "reader", "a};UID=sa");

    // The server is written into the data source's section, so }; is refused here, while the next
    // row passes the same characters in a login name, which goes beside the data source.
    CatalogueSettings hostileServer = FreeTds();
    hostileServer.server = QStringLiteral("h};DATABASE={master");
    QTest::newRow("FreeTDS: a server name holding }; cannot be carried")
        << hostileServer << QStringLiteral("pw") << QString();

    CatalogueSettings oddUser = FreeTds();
    oddUser.user = QStringLiteral("u};PWD=x");
    QTest::newRow("FreeTDS: }; and = in the login name are carried as they are")
        << oddUser << QStringLiteral("pw") << freeTdsLogin(oddUser, "u};PWD=x", "pw");

    CatalogueSettings tuned = FreeTds();
    tuned.port = 1433;
    tuned.database = QStringLiteral("parts");
    tuned.encrypt = CatalogueEncrypt::Require;
    tuned.queryTimeoutSeconds = 3;
    QTest::newRow("FreeTDS: each setting of the data source names a data source of its own")
        << tuned << QStringLiteral("pw") << freeTdsLogin(tuned, "reader", "pw");
    // The expected name above comes from FreeTdsSectionName itself, so that row alone would still
    // pass if two different settings shared a name. This check rules that out.
    QVERIFY(FreeTdsSectionName(tuned) != FreeTdsSectionName(FreeTds()));
    QTest::newRow("FreeTDS: a NUL in the password cannot be carried")
        << FreeTds() << QStringLiteral("p") + QChar(u'\0') << QString();

    // Checking the certificate, the default, refuses a server that offers no TLS.
    QTest::newRow("Microsoft's driver: the defaults demand TLS, } doubled")
        << Microsoft() << QStringLiteral("p;w}")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={p;w}}};Encrypt={yes};TrustServerCertificate={no};");
    // The doubled brace keeps the value open: a};UID=sa becomes {a}};UID=sa}, and the second UID
    // stays part of the password.
    QTest::newRow("Microsoft's driver: }; in the password is carried doubled")
        << Microsoft() << QStringLiteral("a};UID=sa")
        << QStringLiteral(
               "DRIVER={ODBC Driver 18 for SQL Server};"
               "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
               "UID={reader};PWD={a}};UID=sa};Encrypt={yes};TrustServerCertificate={no};");
    // With encryption left at its default, accepting any certificate turns Encrypt from yes to no,
    // as the expected string shows.
    CatalogueSettings anyCertificate = Microsoft();
    anyCertificate.trustServerCertificate = true;
    QTest::newRow("Microsoft's driver: TLS where offered, any certificate")
        << anyCertificate << QStringLiteral("pw")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={pw};Encrypt={no};TrustServerCertificate={yes};");

    // Require yields the same two TLS keywords as the defaults do, because checking the
    // certificate already demands TLS.
    CatalogueSettings required = Microsoft();
    required.encrypt = CatalogueEncrypt::Require;
    QTest::newRow("Microsoft's driver: TLS required")
        << required << QStringLiteral("pw")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={pw};Encrypt={yes};TrustServerCertificate={no};");
    // Ž is U+017D, whose low byte 0x7D is the code of }, so doubling the real braces would not
    // cover it.
    QTest::newRow("Microsoft's driver: a character unixODBC reads as } cannot be carried")
        << Microsoft() << QStringLiteral("aŽ;DRIVER={x") << QString();
    QTest::newRow("a NUL in the password cannot be carried by any driver")
        << Microsoft() << QStringLiteral("p") + QChar(u'\0') + QStringLiteral("w") << QString();
}

void TestConnectionString::connectionString() {
    QFETCH(CatalogueSettings, settings);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    // No target means the values were refused; actual then stays empty, which is what the refusal
    // rows expect.
    const std::optional<ConnectTarget> target = CatalogueConnectTarget(settings, password);
    QString actual;
    if (target && target->dataSource.isEmpty()) {
        actual = target->connectionString;
    } else if (target) {
        // A target uses one way or the other: with a data source named, the connection string has
        // to be empty.
        QVERIFY(target->connectionString.isEmpty());
        actual = QStringLiteral("SQLConnect(%1, %2, %3)")
                     .arg(target->dataSource, target->user, target->password);
    }
    QCOMPARE(actual, expected);
}

QTEST_APPLESS_MAIN(TestConnectionString)
#include "connection_string_test.moc"
