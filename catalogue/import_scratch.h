#pragma once
// What a CSV import must remember of the rows it has read: the line of each capid, to find
// one given twice, and the id given to each supplier's name. Kept in a private temporary
// database that SQLite holds on disk, so that a file of any length, with any number of
// parts and suppliers, is read within SQLite's page cache.

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSqlQuery;

namespace cap {

class ImportScratch {
public:
    ImportScratch();
    ~ImportScratch();
    ImportScratch(const ImportScratch&) = delete;
    ImportScratch& operator=(const ImportScratch&) = delete;

    // Empty when the scratch database is usable, else SQLite's reason.
    QString fault() const { return m_fault; }

    // The line that gave capid before, else nothing; capid is then noted at line.
    std::optional<qlonglong> earlierLine(const QVariant& capid, qsizetype line);

    struct SupplierId {
        qlonglong id = 0;
        bool isNew = false; // first met now: the catalogue needs its row
    };
    // The id of the supplier's name: 1 for the first name met, then 2, and so on.
    std::optional<SupplierId> supplierId(const QString& name);

private:
    bool prepared(std::unique_ptr<QSqlQuery>& query, const QString& text);

    QString m_connection;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_noteCapid;
    std::unique_ptr<QSqlQuery> m_findCapid;
    std::unique_ptr<QSqlQuery> m_noteSupplier;
    std::unique_ptr<QSqlQuery> m_findSupplier;
    qlonglong m_suppliers = 0;
    // The ids of the names met lately, in memory: a catalogue has a few hundred suppliers,
    // a hostile file any number, so the cache is emptied when it is full.
    QHash<QString, qlonglong> m_recentSuppliers;
    QString m_fault;
};

} // namespace cap
