#pragma once
// Writes a new local catalogue file: into a temporary file beside the target, renamed
// over it only once every row is in, so that a copy that fails or is interrupted leaves
// the previous file as it was. The temporary file goes on the signals that
// interrupt_cleanup.h names; what a killed run left, the next run removes.

#include "catalogue/local_catalogue.h"
#include "catalogue/local_catalogue_schema.h"

#include <QSqlDatabase>
#include <QVariant>

#include <array>
#include <memory>

class QSqlQuery;

namespace cap {

class RemovedOnInterrupt;

// One part's values in the order of kLocalPartColumns.
using LocalPartValues = std::array<QVariant, kLocalPartColumns.size()>;

class LocalCatalogueWriter {
public:
    explicit LocalCatalogueWriter(const QString& target);
    // Removes the temporary file unless finish() succeeded.
    ~LocalCatalogueWriter();
    LocalCatalogueWriter(const LocalCatalogueWriter&) = delete;
    LocalCatalogueWriter& operator=(const LocalCatalogueWriter&) = delete;

    // Each returns a reason in the language in use when it failed, else an empty text.
    QString begin();
    QString addSupplier(const QVariant& id, const QVariant& name);
    QString addPart(const LocalPartValues& values);
    // The index and the copy's record, then the rename over the target.
    QString finish(const LocalCopyInfo& copy);

private:
    QString failed(const QString& what) const;
    void abandon();

    QString m_target;
    QString m_temporary;
    QString m_connection;
    QSqlDatabase m_db;
    // Prepared once: a copy of a million parts would otherwise spend most of its time there.
    std::unique_ptr<QSqlQuery> m_supplierInsert;
    std::unique_ptr<QSqlQuery> m_partInsert;
    std::unique_ptr<RemovedOnInterrupt> m_partGuard;
    std::unique_ptr<RemovedOnInterrupt> m_journalGuard;
    bool m_finished = false;
};

} // namespace cap
