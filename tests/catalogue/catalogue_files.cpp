/*
 * Makes SQLite files for tests by running a list of SQL statements over a Qt connection that lives
 * for one call, and stops at the first statement that fails.
 */
#include "catalogue_files.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace cap::test {

bool BuildSqliteFile(const QString& file, const QStringList& statements) {
    const QString name = QStringLiteral("build-") + file;
    bool ok = true;
    {
        // The inner block destroys db and query before removeDatabase(), which must not run while
        // either still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& s : statements) {
            ok = ok && query.exec(s);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool MakeEndlessCatalogue(const QString& file) {
    // The recursion of n has no end condition, so the join gives the one part (3000 F, 2.7 V)
    // again for i = 1, 2, 3 and on.
    return BuildSqliteFile(
        file, {QStringLiteral("CREATE TABLE Supplier (id INTEGER, Supplier TEXT)"),
               QStringLiteral("INSERT INTO Supplier VALUES (1, 'M')"),
               QStringLiteral("CREATE TABLE parts (capid, cap TEXT, RatedVoltage TEXT, danwei "
                              "TEXT, TYPE, size, SupplierID, io, \"to\", esr, lo, checked, "
                              "vipclass)"),
               QStringLiteral("INSERT INTO parts VALUES (1, '3000', '2.7', 'F', 'T', 'S', 1, 1, "
                              "1, 1, 1, 1, 1)"),
               QStringLiteral("CREATE VIEW cap AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n) SELECT parts.* FROM parts, n")});
}

} // namespace cap::test
