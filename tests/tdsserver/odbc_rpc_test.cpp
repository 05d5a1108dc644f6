// The RPC paths that Qt never takes but other ODBC clients do, through FreeTDS's ODBC API:
// SQLExecDirect with parameters (sp_executesql), SQLPrepare with a describe before the first
// SQLExecute (sp_prepare, sp_execute), and parameter values of several types.

#include "tds_test_server.h"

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

// Reads only the first diagnostic record. The SQLSTATE, five characters plus a terminating zero,
// comes first in the text, so init() can search the result for a particular state. When the handle
// holds no record, the fixed text is returned, so a failure never looks like the empty string that
// connect() uses for success.
QString Diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(
            SQLGetDiagRecA(type, handle, 1, state, &native, message, sizeof message, &length))) {
        return QStringLiteral("no diagnostic");
    }
    return QStringLiteral("%1 %2").arg(reinterpret_cast<const char*>(state),
                                       reinterpret_cast<const char*>(message));
}

// Environment, connection and one statement, freed in reverse order.
class OdbcSession {
public:
    // Children must go before their parents: the statement before its connection, and the
    // connection must be disconnected before its handle can be freed. Each handle is tested
    // because connect() can stop before the statement exists.
    ~OdbcSession() {
        if (statement) {
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        }
        if (connection) {
            SQLDisconnect(connection);
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        }
        if (environment) {
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
        }
    }

    // Returns an empty string on success and the diagnostic text otherwise. The statement is
    // allocated only after the login succeeds, so it stays null after a failed connection.
    QString connect(quint16 port, const TdsServerOptions& login) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
        // The ODBC version must be set before a connection handle can be allocated from the
        // environment. The number itself travels in the pointer argument; it is not an address.
        SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
        // The port is filled in first. The three-text arg() call then replaces its placeholders in
        // one pass, so a percent sign inside a name or password is not taken for another
        // placeholder. The braces let a value contain characters such as semicolons.
        const QByteArray text = QStringLiteral("DRIVER={FreeTDS};SERVER={127.0.0.1};PORT=%1;"
                                               "DATABASE={%2};UID={%3};PWD={%4};TDS_Version=7.4;"
                                               "ClientCharset=UTF-8;Timeout=15;")
                                    .arg(port)
                                    .arg(login.database, login.user, login.password)
                                    .toUtf8();
        // The pointer refers into text, which therefore has to stay alive until SQLDriverConnectA
        // returns.
        auto* raw = reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData()));
        if (!SQL_SUCCEEDED(SQLDriverConnectA(connection, nullptr, raw, SQL_NTS, nullptr, 0, nullptr,
                                             SQL_DRIVER_NOPROMPT))) {
            return Diagnostic(SQL_HANDLE_DBC, connection);
        }
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
        return {};
    }

    QString error() const { return Diagnostic(SQL_HANDLE_STMT, statement); }

    // Every row's columns as texts, "NULL" for a null value; then the cursor is closed.
    QList<QStringList> fetchAll() {
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement, &columns);
        QList<QStringList> rows;
        while (SQL_SUCCEEDED(SQLFetch(statement))) {
            QStringList row;
            for (SQLUSMALLINT column = 1; column <= columns; ++column) {
                char buffer[512] = {};
                SQLLEN indicator = 0;
                SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
                // For a null, the driver reports SQL_NULL_DATA in the indicator and puts no text
                // in the buffer, so the indicator alone separates null from an empty string.
                row.append(indicator == SQL_NULL_DATA ? QStringLiteral("NULL")
                                                      : QString::fromUtf8(buffer));
            }
            rows.append(row);
        }
        // With the cursor closed, the same statement can be executed again, while its prepared
        // text and parameter bindings remain.
        SQLCloseCursor(statement);
        return rows;
    }

    SQLHENV environment = SQL_NULL_HANDLE;
    SQLHDBC connection = SQL_NULL_HANDLE;
    SQLHSTMT statement = SQL_NULL_HANDLE;
};

SQLCHAR* Sql(const char* text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

// value(0) gives an empty string for a row without columns, where indexing would be out of range.
QStringList FirstColumn(const QList<QStringList>& rows) {
    QStringList values;
    for (const QStringList& row : rows) {
        values.append(row.value(0));
    }
    return values;
}

} // namespace

class TdsOdbcRpcTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void directStatementWithParameters();
    void preparedStatementDescribedBeforeExecution();
    void parameterValuesOfEachType();

private:
    // Members are destroyed in reverse order: the client disconnects first, then the server goes,
    // and the directory holding its catalogue file is removed last.
    QTemporaryDir m_dir;
    TdsTestServer m_server;
    std::unique_ptr<OdbcSession> m_odbc;
};

void TdsOdbcRpcTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    TdsServerOptions options;
    options.catalogueFile = m_dir.filePath(QStringLiteral("catalogue.sqlite"));
    QString error;
    QVERIFY2(CreateSeededCatalogue(options.catalogueFile, &error), qPrintable(error));
    QVERIFY2(m_server.start(options), qPrintable(m_server.errorString()));
}

// Runs before each test function. Replacing the session destroys the previous one, so no parameter
// bindings or open cursors carry over from one test to the next.
void TdsOdbcRpcTest::init() {
    m_odbc = std::make_unique<OdbcSession>();
    const QString error = m_odbc->connect(m_server.port(), m_server.options());
    // IM002 is the driver manager's state for a data source or driver it cannot find. That skips
    // the test, while any other connection error fails it.
    if (error.contains(QLatin1String("IM002"))) {
        QSKIP("the FreeTDS ODBC driver is not registered");
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TdsOdbcRpcTest::directStatementWithParameters() {
    SQLWCHAR cap[] = {u'1', u'0', u'0', 0};
    SQLLEN capLength = SQL_NTS;
    SQLINTEGER capid = 2001;
    SQLLEN capidLength = 0;
    SQLHSTMT statement = m_odbc->statement;
    // Binding stores addresses, and the values are read only at execution, so the buffers and
    // their length variables must outlive SQLExecDirectA. SQL_NTS in capLength marks the text as
    // zero-terminated.
    SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 20, 0, cap,
                     sizeof cap, &capLength);
    SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &capid, 0,
                     &capidLength);
    QVERIFY2(
        SQL_SUCCEEDED(SQLExecDirectA(
            statement, Sql("SELECT capid, TYPE FROM cap WHERE cap = ? AND capid = ?"), SQL_NTS)),
        qPrintable(m_odbc->error()));
    QCOMPARE(m_odbc->fetchAll(), (QList<QStringList>{{"2001", "UCK100-2R7"}}));
}

void TdsOdbcRpcTest::preparedStatementDescribedBeforeExecution() {
    SQLHSTMT statement = m_odbc->statement;
    double ripple = 0;
    SQLLEN rippleLength = 0;
    SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &ripple, 0,
                     &rippleLength);
    QVERIFY(SQL_SUCCEEDED(SQLPrepareA(
        statement, Sql("SELECT capid, esr FROM cap WHERE io > ? ORDER BY capid"), SQL_NTS)));
    SQLSMALLINT columns = 0;
    // Asking for the column count before the first SQLExecute is what makes the driver need a
    // description of the prepared statement.
    QVERIFY2(SQL_SUCCEEDED(SQLNumResultCols(statement, &columns)), qPrintable(m_odbc->error()));
    QCOMPARE(columns, SQLSMALLINT{2});

    // io runs from 150 in steps of 2.5 over capid 1001..1025; capid 1019 has none.
    for (const auto& [threshold, expected] :
         {std::pair{185.0, QStringList{"1016", "1017", "1018", "1020", "1021", "1022", "1023",
                                       "1024", "1025"}},
          std::pair{195.0, QStringList{"1020", "1021", "1022", "1023", "1024", "1025"}}}) {
        // The bound address stays the same, so a new value is enough and no rebinding is needed.
        // With 185, capid 1015 lies exactly on the threshold (150 + 14 * 2.5) and the strict
        // comparison drops it, so the list starts at 1016 with 187.5. With 195 it starts at 1020
        // with 197.5.
        ripple = threshold;
        QVERIFY2(SQL_SUCCEEDED(SQLExecute(statement)), qPrintable(m_odbc->error()));
        QCOMPARE(FirstColumn(m_odbc->fetchAll()), expected);
    }
}

void TdsOdbcRpcTest::parameterValuesOfEachType() {
    SQLHSTMT statement = m_odbc->statement;
    SQLWCHAR supplier[] = {0x9526, 0x5dde, 0x51ef, 0x7f8e, 0}; // 锦州凯美
    SQLLEN supplierLength = SQL_NTS;
    SQLINTEGER whole = -42;
    // A quarter has an exact binary form, so its text comes back as 0.25 without rounding digits.
    double fraction = 0.25;
    char decimal[] = "12.345";
    SQLLEN decimalLength = SQL_NTS;
    SQLINTEGER missing = 0;
    SQLLEN fixedLength = 0;
    // This indicator makes the fifth parameter null; the zero in missing is not used as its value.
    SQLLEN nullLength = SQL_NULL_DATA;
    SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 20, 0, supplier,
                     sizeof supplier, &supplierLength);
    SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &whole, 0,
                     &fixedLength);
    SQLBindParameter(statement, 3, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &fraction, 0,
                     &fixedLength);
    // The value is bound as text but declared as a decimal with precision 10 and scale 3, so all
    // three fractional digits of 12.345 fit.
    SQLBindParameter(statement, 4, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_DECIMAL, 10, 3, decimal,
                     sizeof decimal, &decimalLength);
    SQLBindParameter(statement, 5, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &missing, 0,
                     &nullLength);
    QVERIFY2(SQL_SUCCEEDED(SQLExecDirectA(statement, Sql("SELECT ?, ?, ?, ?, ?"), SQL_NTS)),
             qPrintable(m_odbc->error()));
    QCOMPARE(m_odbc->fetchAll(),
             (QList<QStringList>{{"锦州凯美", "-42", "0.25", "12.345", "NULL"}}));
}

QTEST_GUILESS_MAIN(TdsOdbcRpcTest)
#include "odbc_rpc_test.moc"
