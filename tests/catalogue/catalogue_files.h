#pragma once
// SQLite files of the tests' own making, for the local catalogue.

#include <QString>
#include <QStringList>

namespace cap::test {

// Runs the statements on the file, made if missing; false when one fails.
bool BuildSqliteFile(const QString& file, const QStringList& statements);

// Writes a catalogue whose cap is a view over an endless recursive query: every lookup and
// every count runs for ever at full speed unless something stops it. The tables and
// columns are those a lookup checks first, so only the query itself can tell.
bool MakeEndlessCatalogue(const QString& file);

} // namespace cap::test
