#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace cap::tds {

// Cuts a batch into statements at the semicolons that stand outside literals, quoted names
// and comments. Empty statements are dropped.
QStringList SplitStatements(const QString& batch);

// Rewrites one T-SQL statement for SQLite:
//   SELECT TOP n ... / SELECT TOP (n) ...  ->  SELECT ... LIMIT n (also in a subquery)
//   [name]                                 ->  "name"
//   N'text'                                ->  'text'
//   @@NAME                                 ->  the literal that globals holds for "@@name"
// Parameters (@P1, @name) stay as they are: SQLite takes @name parameters itself.
QString TranslateStatement(const QString& statement, const QHash<QString, QString>& globals);

// The parameter names of a declaration list such as "@P1 nvarchar(4000),@P2 decimal(10,2)",
// in order.
QStringList DeclaredParameterNames(const QString& declaration);

enum class StatementKind {
    Query, // runs on SQLite
    Set,   // session options: nothing to do
    Use,   // changes the current database
    Call,  // runs a procedure: "EXEC name ..." or a batch that starts with a procedure name
};

StatementKind ClassifyStatement(const QString& statement);

// The procedure that a Call statement runs, without brackets.
QString CalledProcedure(const QString& statement);

// The database that a USE statement names, without brackets or quotes.
QString UsedDatabase(const QString& statement);

} // namespace cap::tds
