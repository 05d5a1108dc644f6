// T-SQL to SQLite translation and statement splitting, which decide what every client
// statement means to the server.

#include "tests/tdsserver/server/sql_translate.h"

#include <QtTest>

using namespace cap::tds;

// Each _data slot fills a table, and Qt Test runs the slot of the same name once per row. The
// functions under test take and return plain values, so neither a server nor a database is needed.
class TdsSqlTranslateTest : public QObject {
    Q_OBJECT

private slots:
    void translate_data();
    void translate();
    void split_data();
    void split();
    void declaredNames_data();
    void declaredNames();
    void classify_data();
    void classify();
};

// The results are compared as exact strings, so these rows also fix the spacing: removing TOP must
// not leave a double blank, and LIMIT is joined on with a single one.
void TdsSqlTranslateTest::translate_data() {
    QTest::addColumn<QString>("tsql");
    QTest::addColumn<QString>("sqlite");

    QTest::newRow("TOP n becomes LIMIT n at the end")
        << "SELECT TOP 20 * FROM cap ORDER BY vipclass"
        << "SELECT * FROM cap ORDER BY vipclass LIMIT 20";
    // The parentheses belong to T-SQL's TOP syntax and must go with it, leaving a bare number
    // after LIMIT.
    QTest::newRow("TOP (n)") << "SELECT TOP (5) capid FROM cap"
                             << "SELECT capid FROM cap LIMIT 5";
    QTest::newRow("TOP after DISTINCT") << "SELECT DISTINCT TOP 2 cap FROM cap"
                                        << "SELECT DISTINCT cap FROM cap LIMIT 2";
    // The limit has to stay with the SELECT that had the TOP. Put at the very end, it would cut
    // the outer query after its descending sort and could keep different rows.
    QTest::newRow("TOP in a subquery closes inside its parenthesis")
        << "SELECT * FROM (SELECT TOP 3 capid FROM cap ORDER BY capid) ORDER BY capid DESC"
        << "SELECT * FROM (SELECT capid FROM cap ORDER BY capid LIMIT 3) ORDER BY capid DESC";
    // On the same line, LIMIT would become part of the comment and the query would return every
    // row.
    QTest::newRow("LIMIT after a closing line comment goes on a new line")
        << "SELECT TOP 1 capid FROM cap -- first"
        << "SELECT capid FROM cap -- first\n LIMIT 1";
    // Each quoting style has its own escape: ]] inside brackets is one ], and a double quote
    // inside a name must be doubled once double quotes enclose it.
    QTest::newRow("bracketed names become quoted names")
        << "SELECT [to], [a]]b], [x\"y] FROM [cap]"
        << "SELECT \"to\", \"a]b\", \"x\"\"y\" FROM \"cap\"";
    QTest::newRow("N prefix of Unicode literals dropped") << "WHERE cap = N'3000' AND x = n'it''s'"
                                                          << "WHERE cap = '3000' AND x = 'it''s'";
    // An N counts as a prefix only where a token starts right before a quote. In colN it ends a
    // name, and in 'nF' it is literal text.
    QTest::newRow("N that ends a name or sits in a literal stays")
        << "SELECT colN, 'N''x' FROM t WHERE danwei = 'nF'"
        << "SELECT colN, 'N''x' FROM t WHERE danwei = 'nF'";
    QTest::newRow("literals and comments untouched") << "SELECT 'TOP 5 [x] N''y''' /* TOP 2 [z] */"
                                                     << "SELECT 'TOP 5 [x] N''y''' /* TOP 2 [z] */";
    QTest::newRow("parameters stay for SQLite to bind")
        << "SELECT * FROM cap WHERE cap = @P1 AND RatedVoltage = @P2"
        << "SELECT * FROM cap WHERE cap = @P1 AND RatedVoltage = @P2";
    // The unknown global passes through unchanged instead of being dropped or replaced.
    QTest::newRow("known @@ globals become literals, others stay")
        << "SELECT @@SPID, @@version, @@unknown"
        << "SELECT 51, 'v', @@unknown";
    QTest::newRow("the catalogue lookup")
        << "SELECT TOP 20 * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id WHERE "
           "cap = @P1 AND RatedVoltage = @P2 AND danwei = @P3 AND checked = 1 ORDER BY vipclass"
        << "SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id WHERE "
           "cap = @P1 AND RatedVoltage = @P2 AND danwei = @P3 AND checked = 1 ORDER BY vipclass "
           "LIMIT 20";
}

void TdsSqlTranslateTest::translate() {
    QFETCH(QString, tsql);
    QFETCH(QString, sqlite);
    // The keys are lower case while the row writes @@SPID, so the lookup has to ignore case. The
    // values are inserted as SQL text, which is why the version brings its own quotes.
    const QHash<QString, QString> globals{{QStringLiteral("@@spid"), QStringLiteral("51")},
                                          {QStringLiteral("@@version"), QStringLiteral("'v'")}};
    QCOMPARE(TranslateStatement(tsql, globals), sqlite);
}

void TdsSqlTranslateTest::split_data() {
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QStringList>("statements");

    // Also fixes that statements come back trimmed and without their semicolon.
    QTest::newRow("semicolons, empty statements dropped")
        << "SET A ON; SELECT 1;  ; SELECT 2" << QStringList{"SET A ON", "SELECT 1", "SELECT 2"};
    // The last statement keeps its comment with the semicolon inside, but loses the line end after
    // it.
    QTest::newRow("semicolons in literals, names and comments do not split")
        << "SELECT ';' AS s /* ; */; SELECT [a;b] -- ;\n"
        << QStringList{"SELECT ';' AS s /* ; */", "SELECT [a;b] -- ;"};
    // T-SQL lets statements follow one another without a separator; the splitter looks for
    // semicolons only.
    QTest::newRow("a batch without semicolons is one statement")
        << "SELECT TOP 20 * FROM cap" << QStringList{"SELECT TOP 20 * FROM cap"};
    QTest::newRow("blank batch") << "  \n " << QStringList{};
}

void TdsSqlTranslateTest::split() {
    QFETCH(QString, batch);
    QFETCH(QStringList, statements);
    QCOMPARE(SplitStatements(batch), statements);
}

void TdsSqlTranslateTest::declaredNames_data() {
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("as FreeTDS declares Qt's texts")
        << "@P1 VARCHAR(4),@P2 VARCHAR(3),@P3 VARCHAR(1)" << QStringList{"@P1", "@P2", "@P3"};
    // Splitting at every comma would take "2)" for a declaration of its own, so commas within
    // parentheses must not count.
    QTest::newRow("commas inside a type")
        << "@P1 decimal(10,2), @cap nvarchar(max)" << QStringList{"@P1", "@cap"};
    QTest::newRow("no parameters") << "" << QStringList{};
}

void TdsSqlTranslateTest::declaredNames() {
    QFETCH(QString, declaration);
    QFETCH(QStringList, names);
    QCOMPARE(DeclaredParameterNames(declaration), names);
}

void TdsSqlTranslateTest::classify_data() {
    QTest::addColumn<QString>("statement");
    // The enum travels as int, so QFETCH and QCOMPARE work without a metatype or a printer for
    // StatementKind.
    QTest::addColumn<int>("kind");

    QTest::newRow("SET option") << "  set textsize 4096" << int(StatementKind::Set);
    // Leading comments and blanks have to be skipped before the first word is read.
    QTest::newRow("USE after a comment") << "/* c */ USE [filedown]" << int(StatementKind::Use);
    // Only the first word decides; a SET further on must not turn an update into an ignored
    // option.
    QTest::newRow("UPDATE with SET is a query")
        << "UPDATE cap SET checked = 1" << int(StatementKind::Query);
    // The keyword must match as a whole word, not as a prefix.
    QTest::newRow("a name starting with set") << "settings" << int(StatementKind::Query);
    // T-SQL allows a procedure call without EXEC when it opens the batch, so the name itself has
    // to reveal the call.
    QTest::newRow("system procedure without EXEC")
        << "sp_datatype_info_100 11" << int(StatementKind::Call);
    QTest::newRow("EXEC") << "exec [dbo].[GetParts] 1" << int(StatementKind::Call);
}

void TdsSqlTranslateTest::classify() {
    QFETCH(QString, statement);
    QFETCH(int, kind);
    QCOMPARE(int(ClassifyStatement(statement)), kind);
}

QTEST_GUILESS_MAIN(TdsSqlTranslateTest)
#include "sql_translate_test.moc"
