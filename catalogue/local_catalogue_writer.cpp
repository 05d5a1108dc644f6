#include "catalogue/local_catalogue_writer.h"

#include "catalogue/excerpt.h"
#include "catalogue/interrupt_cleanup.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cap {

namespace {

QString UniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-writer-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString PartInsertText() {
    QStringList names;
    QStringList marks;
    for (const char* column : kLocalPartColumns) {
        names.append(QStringLiteral("\"%1\"").arg(QLatin1String(column)));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO cap (%1) VALUES (%2)")
        .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// A link is followed: the file it leads to is the one replaced, and the link stays.
QString FileReplaced(const QString& target) {
    const QFileInfo info(target);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// A shared catalogue stays readable to those who could read the old one: the new file takes
// its group (where the system has groups and the owner may give it) and its permissions.
void TakeAccessOf(const QString& old, const QString& replacement) {
    if (!QFileInfo::exists(old)) {
        return;
    }
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(old).constData(), &status) == 0) {
        // Refused for a group the owner is not in; the file then keeps the writer's group.
        [[maybe_unused]] const int refused = ::chown(QFile::encodeName(replacement).constData(),
                                                     static_cast<uid_t>(-1), status.st_gid);
    }
#endif
    // After the group: a change of group may clear the set-group bit.
    QFile::setPermissions(replacement, QFile::permissions(old));
}

const QString kPartSuffix = QStringLiteral(".part");
const QString kJournalSuffix = QStringLiteral("-journal");
constexpr qsizetype kRandomCharacters = 6; // the XXXXXX of the temporary name

// Whether another run is writing the file: a writer holds its lock from the first step.
bool BeingWritten(const QString& path) {
    const QString name = UniqueConnectionName();
    bool busy = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                query.exec(QStringLiteral("ROLLBACK"));
            } else {
                const QString code = query.lastError().nativeErrorCode();
                busy = code == QLatin1String("5") || code == QLatin1String("6");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return busy;
}

// What a run that was killed left beside the target: its temporary file and journal. A
// file that another run is still writing stays.
void RemoveLeftovers(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + QLatin1Char('.');
    const qsizetype partLength = prefix.size() + kRandomCharacters + kPartSuffix.size();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(prefix)) {
            continue;
        }
        const QString path = folder.filePath(name);
        if (name.size() == partLength && name.endsWith(kPartSuffix) && !BeingWritten(path)) {
            QFile::remove(path);
            QFile::remove(path + kJournalSuffix);
        } else if (name.size() == partLength + kJournalSuffix.size() &&
                   name.endsWith(kPartSuffix + kJournalSuffix) &&
                   !QFileInfo::exists(path.chopped(kJournalSuffix.size()))) {
            QFile::remove(path);
        }
    }
}

} // namespace

LocalCatalogueWriter::LocalCatalogueWriter(const QString& target)
    : m_target(FileReplaced(target)), m_connection(UniqueConnectionName()) {}

LocalCatalogueWriter::~LocalCatalogueWriter() {
    if (!m_finished) {
        abandon();
    }
}

QString LocalCatalogueWriter::failed(const QString& what) const {
    return QCoreApplication::translate("Catalogue", "无法写入 %1：%2")
        .arg(PathExcerpt(m_temporary.isEmpty() ? m_target : m_temporary), what);
}

void LocalCatalogueWriter::abandon() {
    m_supplierInsert.reset();
    m_partInsert.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        QFile::remove(m_temporary + kJournalSuffix);
    }
}

QString LocalCatalogueWriter::begin() {
    RemoveLeftovers(m_target);
    // Beside the target, so that the rename stays on one file system.
    QTemporaryFile reserve(m_target + QStringLiteral(".XXXXXX") + kPartSuffix);
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        return failed(reserve.errorString());
    }
    m_temporary = reserve.fileName();
    m_partGuard = std::make_unique<RemovedOnInterrupt>(m_temporary);
    m_journalGuard = std::make_unique<RemovedOnInterrupt>(m_temporary + kJournalSuffix);
    reserve.close();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_temporary);
    if (!m_db.open()) {
        return failed(m_db.lastError().text());
    }
    QSqlQuery query(m_db);
    // The lock from the first step on, the schema included, tells a later run's clean-up
    // that this file is still being written.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return failed(query.lastError().text());
    }
    for (const QString& statement : LocalCatalogueSchema()) {
        if (!query.exec(statement)) {
            return failed(query.lastError().text());
        }
    }
    m_supplierInsert = std::make_unique<QSqlQuery>(m_db);
    m_partInsert = std::make_unique<QSqlQuery>(m_db);
    if (!m_supplierInsert->prepare(
            QStringLiteral("INSERT OR REPLACE INTO Supplier (id, Supplier) VALUES (?, ?)"))) {
        return failed(m_supplierInsert->lastError().text());
    }
    if (!m_partInsert->prepare(PartInsertText())) {
        return failed(m_partInsert->lastError().text());
    }
    return {};
}

QString LocalCatalogueWriter::addSupplier(const QVariant& id, const QVariant& name) {
    m_supplierInsert->bindValue(0, id);
    m_supplierInsert->bindValue(1, name);
    return m_supplierInsert->exec() ? QString() : failed(m_supplierInsert->lastError().text());
}

QString LocalCatalogueWriter::addPart(const LocalPartValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_partInsert->bindValue(int(i), values[i]);
    }
    return m_partInsert->exec() ? QString() : failed(m_partInsert->lastError().text());
}

QString LocalCatalogueWriter::finish(const LocalCopyInfo& copy) {
    m_supplierInsert.reset();
    m_partInsert.reset();
    QSqlQuery query(m_db);
    if (!query.exec(LocalCatalogueIndex())) {
        return failed(query.lastError().text());
    }
    query.prepare(QStringLiteral("INSERT INTO %1 (server, database, copied_at) VALUES (?, ?, ?)")
                      .arg(QLatin1String(kCopyTable)));
    query.addBindValue(copy.server);
    query.addBindValue(copy.database);
    query.addBindValue(copy.copiedAt.toUTC().toString(Qt::ISODate));
    if (!query.exec() || !m_db.commit()) {
        return failed(query.lastError().isValid() ? query.lastError().text()
                                                  : m_db.lastError().text());
    }
    query = QSqlQuery();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    TakeAccessOf(m_target, m_temporary);
    std::error_code error;
    // Replaces the target in one step where the system allows it, Windows included.
    std::filesystem::rename(std::filesystem::path(m_temporary.toStdU16String()),
                            std::filesystem::path(m_target.toStdU16String()), error);
    if (error) {
        return failed(QString::fromStdString(error.message()));
    }
    m_finished = true;
    return {};
}

} // namespace cap
