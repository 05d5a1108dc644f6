// The connection string per driver, and the quoting that keeps a value from adding
// keywords of its own.

#include "catalogue/connection_string.h"
#include "catalogue/freetds_conf.h"

#include <QTest>

using namespace cap;

// addColumn and QFETCH need the struct to be known to Qt's meta-type system. The macro specialises
// a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(CatalogueSettings)

namespace {

// Sets only the driver, the server and the login. The expected strings therefore also pin the
// built-in database "filedown", the query timeout of 15 and, for Microsoft's driver, port 9999.
CatalogueSettings FreeTds() {
    CatalogueSettings s;
    s.driver = QStringLiteral("FreeTDS");
    s.server = QStringLiteral("db.example.com");
    s.user = QStringLiteral("reader");
    return s;
}

// Same server and login as FreeTds, so the two sets of rows differ by the driver alone.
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

// Values stand in braces, where ; and = are plain text and only a closing brace is special. The
// rows follow from how each driver treats that brace: doubled for Microsoft's, refused for
// FreeTDS.
void TestConnectionString::connectionString_data() {
    QTest::addColumn<CatalogueSettings>("settings");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected"); // empty: the driver cannot be given this safely

    // Server, port and encryption are in the configuration file's section.
    const QString section = "SERVERNAME={" + FreeTdsSectionName(FreeTds()) + "};";
    // Head and tail enclose the PWD entry, the part that varies in the first FreeTDS rows.
    const QString freeTdsHead = "DRIVER={FreeTDS};" + section + "DATABASE={filedown};UID={reader};";
    const QString freeTdsTail = QStringLiteral("ClientCharset={UTF-8};Timeout={15};");
    QTest::newRow("FreeTDS with the built-in values")
        << FreeTds() << QStringLiteral("pw") << freeTdsHead + "PWD={pw};" + freeTdsTail;
    QTest::newRow("FreeTDS: ; and = in the password stay in the value")
        << FreeTds() << QStringLiteral("a;UID=sa;b=c")
        << freeTdsHead + "PWD={a;UID=sa;b=c};" + freeTdsTail;
    // FreeTDS knows no doubling, and unixODBC ends the value at any "}".
    QTest::newRow("FreeTDS: a closing brace anywhere in the password cannot be carried")
        << FreeTds() << QStringLiteral("x}y") << QString();
    QTest::newRow("FreeTDS: opening brace in the password is kept")
        << FreeTds() << QStringLiteral("{pw") << freeTdsHead + "PWD={{pw};" + freeTdsTail;
    QTest::newRow("FreeTDS: a password holding }; cannot be carried")
        << FreeTds() << QStringLiteral("a};UID=sa") << QString();

    // The server appears in a FreeTDS string only by way of the section, yet a closing brace in it
    // still has to give no string.
    CatalogueSettings hostileServer = FreeTds();
    hostileServer.server = QStringLiteral("h};DATABASE={master");
    QTest::newRow("FreeTDS: a server name holding }; cannot be carried")
        << hostileServer << QStringLiteral("pw") << QString();

    // The section made from the plain settings is expected here as well, so the section name must
    // not depend on the login.
    CatalogueSettings oddUser = FreeTds();
    oddUser.user = QStringLiteral("u;PWD=x");
    QTest::newRow("FreeTDS: ; and = in the login name stay in the value")
        << oddUser << QStringLiteral("pw")
        << "DRIVER={FreeTDS};" + section + "DATABASE={filedown};UID={u;PWD=x};PWD={pw};" +
               freeTdsTail;

    // Port and encryption do not show in the string itself, so the section name is worked out
    // again from these settings. The database and the timeout do show, as {parts} and {3}.
    CatalogueSettings tuned = FreeTds();
    tuned.port = 1433;
    tuned.database = QStringLiteral("parts");
    tuned.encrypt = QStringLiteral("require");
    tuned.queryTimeoutSeconds = 3;
    QTest::newRow("FreeTDS with port, database, encryption and timeout set")
        << tuned << QStringLiteral("pw")
        << "DRIVER={FreeTDS};SERVERNAME={" + FreeTdsSectionName(tuned) +
               "};DATABASE={parts};UID={reader};PWD={pw};ClientCharset={UTF-8};Timeout={3};";

    // A path to libtdsodbc.so has to be recognised as FreeTDS and get SERVERNAME and
    // ClientCharset, not SERVER and Encrypt. The section is again that of the plain settings, so
    // the driver's spelling must not change its name.
    CatalogueSettings libraryPath = FreeTds();
    libraryPath.driver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so");
    QTest::newRow("FreeTDS named by its library file")
        << libraryPath << QStringLiteral("pw")
        << "DRIVER={/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so};" + section +
               "DATABASE={filedown};UID={reader};PWD={pw};" + freeTdsTail;

    // Checking the certificate, the default, refuses a server that offers no TLS.
    QTest::newRow("Microsoft's driver: the defaults demand TLS, } doubled")
        << Microsoft() << QStringLiteral("p;w}")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={p;w}}};Encrypt={yes};TrustServerCertificate={no};");
    // The password a};UID=sa is written {a}};UID=sa}. The doubled brace reads as one brace of the
    // text, and the value runs on to the single one at the end.
    QTest::newRow("Microsoft's driver: }; in the password is carried doubled")
        << Microsoft() << QStringLiteral("a};UID=sa")
        << QStringLiteral(
               "DRIVER={ODBC Driver 18 for SQL Server};"
               "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
               "UID={reader};PWD={a}};UID=sa};Encrypt={yes};TrustServerCertificate={no};");
    // encrypt keeps its built-in "request" here. The one flag changes two keywords against the
    // defaults: Encrypt turns to no and TrustServerCertificate to yes.
    CatalogueSettings anyCertificate = Microsoft();
    anyCertificate.trustServerCertificate = true;
    QTest::newRow("Microsoft's driver: TLS where offered, any certificate")
        << anyCertificate << QStringLiteral("pw")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={pw};Encrypt={no};TrustServerCertificate={yes};");

    // The options equal those of the default row, because "request" with the certificate checked
    // already demands TLS.
    CatalogueSettings required = Microsoft();
    required.encrypt = QStringLiteral("require");
    QTest::newRow("Microsoft's driver: TLS required")
        << required << QStringLiteral("pw")
        << QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                          "SERVER={tcp:db.example.com,9999};DATABASE={filedown};"
                          "UID={reader};PWD={pw};Encrypt={yes};TrustServerCertificate={no};");
    // Ž is U+017D and its low byte, 7D, is the code of the closing brace. Cut down to one byte,
    // the password would end its value early and add a DRIVER keyword.
    QTest::newRow("Microsoft's driver: a character unixODBC reads as } cannot be carried")
        << Microsoft() << QStringLiteral("aŽ;DRIVER={x") << QString();
    // A NUL ends a C string, so whatever follows it would be lost to a reader of such strings.
    QTest::newRow("a NUL in the password cannot be carried by any driver")
        << Microsoft() << QStringLiteral("p") + QChar(u'\0') + QStringLiteral("w") << QString();
}

void TestConnectionString::connectionString() {
    QFETCH(CatalogueSettings, settings);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    const std::optional<QString> actual = CatalogueConnectionString(settings, password);
    // A refusal comes back as no value and is compared as an empty string, which is what the rows
    // with QString() expect.
    QCOMPARE(actual.value_or(QString()), expected);
}

QTEST_APPLESS_MAIN(TestConnectionString)
#include "tst_connection_string.moc"
