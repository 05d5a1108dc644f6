/*
 * Answers two questions for each row read, whether its capid came before and which id its supplier
 * has, from two tables in a temporary SQLite database. The constructor creates the tables and
 * prepares four statements that the lookups reuse. A failure there is kept in m_fault, after which
 * both lookups return nothing, so fault() has to be consulted to tell that from an ordinary empty
 * answer.
 */
#include "catalogue/import_scratch.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace cap {

namespace {

constexpr qsizetype kMostRecentSuppliers = 4096;

// Qt keeps connections in one table by name, so two scratch objects alive together need different
// names.
QString UniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-import-scratch-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

ImportScratch::ImportScratch() : m_connection(UniqueConnectionName()) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // An empty name is SQLite's private temporary database, removed when it is closed.
    m_db.setDatabaseName(QString());
    QSqlQuery schema(m_db);
    // The transaction is never committed: the inserts are spared a commit each, and the data is
    // not wanted after closing. The capid column has no type, so SQLite keeps the number 1 and the
    // text "1" as different keys.
    if (!m_db.open() || !m_db.transaction() ||
        !schema.exec(QStringLiteral(
            "CREATE TABLE capids (capid PRIMARY KEY, line INTEGER) WITHOUT ROWID")) ||
        !schema.exec(QStringLiteral(
            "CREATE TABLE suppliers (name TEXT PRIMARY KEY, id INTEGER) WITHOUT ROWID"))) {
        // A failed open or transaction leaves no error on the query, so the connection's is taken
        // instead.
        m_fault =
            schema.lastError().isValid() ? schema.lastError().text() : m_db.lastError().text();
        return;
    }
    if (!prepared(m_noteCapid,
                  QStringLiteral("INSERT OR IGNORE INTO capids (capid, line) VALUES (?, ?)")) ||
        !prepared(m_findCapid, QStringLiteral("SELECT line FROM capids WHERE capid = ?")) ||
        !prepared(m_noteSupplier,
                  QStringLiteral("INSERT INTO suppliers (name, id) VALUES (?, ?)")) ||
        !prepared(m_findSupplier, QStringLiteral("SELECT id FROM suppliers WHERE name = ?"))) {
        return;
    }
}

ImportScratch::~ImportScratch() {
    // Queries and the handle must be gone before removeDatabase, which otherwise warns that the
    // connection is still in use.
    m_noteCapid.reset();
    m_findCapid.reset();
    m_noteSupplier.reset();
    m_findSupplier.reset();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ImportScratch::prepared(std::unique_ptr<QSqlQuery>& query, const QString& text) {
    query = std::make_unique<QSqlQuery>(m_db);
    if (!query->prepare(text)) {
        m_fault = query->lastError().text();
        return false;
    }
    return true;
}

std::optional<qlonglong> ImportScratch::earlierLine(const QVariant& capid, qsizetype line) {
    if (!m_fault.isEmpty()) {
        return std::nullopt;
    }
    m_noteCapid->bindValue(0, capid);
    m_noteCapid->bindValue(1, line);
    if (!m_noteCapid->exec() || m_noteCapid->numRowsAffected() != 0) {
        return std::nullopt;
    }
    m_findCapid->bindValue(0, capid);
    if (!m_findCapid->exec() || !m_findCapid->next()) {
        return std::nullopt;
    }
    const qlonglong earlier = m_findCapid->value(0).toLongLong();
    m_findCapid->finish();
    return earlier;
}

std::optional<ImportScratch::SupplierId> ImportScratch::supplierId(const QString& name) {
    if (!m_fault.isEmpty()) {
        return std::nullopt;
    }
    if (const auto recent = m_recentSuppliers.constFind(name);
        recent != m_recentSuppliers.constEnd()) {
        // A cached name already has its id in the table, so it is never new.
        return SupplierId{*recent, false};
    }
    m_findSupplier->bindValue(0, name);
    if (!m_findSupplier->exec()) {
        m_fault = m_findSupplier->lastError().text();
        return std::nullopt;
    }
    SupplierId found;
    if (m_findSupplier->next()) {
        found.id = m_findSupplier->value(0).toLongLong();
    } else {
        // The counter advances only after the insert has succeeded, so the ids run without gaps.
        found = {m_suppliers + 1, true};
        m_noteSupplier->bindValue(0, name);
        m_noteSupplier->bindValue(1, found.id);
        if (!m_noteSupplier->exec()) {
            m_fault = m_noteSupplier->lastError().text();
            return std::nullopt;
        }
        ++m_suppliers;
    }
    m_findSupplier->finish();
    // Emptying loses no ids: a name met again is found in the table and keeps its id, with isNew
    // false.
    if (m_recentSuppliers.size() == kMostRecentSuppliers) {
        m_recentSuppliers.clear();
    }
    m_recentSuppliers.insert(name, found.id);
    return found;
}

} // namespace cap
