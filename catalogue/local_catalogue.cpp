#include "catalogue/local_catalogue.h"

#include "catalogue/excerpt.h"
#include "catalogue/local_catalogue_schema.h"
#include "catalogue/local_parts_read.h"
#include "catalogue/record_text.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <functional>
#include <optional>

namespace cap {

namespace {

QString UniqueConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("capcalc-local-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A fault that only a new file mends, followed by how to make one.
QString WithRemake(const QString& fault) {
    return QCoreApplication::translate("Catalogue",
                                       "%1请用 capcalc-cli catalogue sync 或 capcalc-cli "
                                       "catalogue import 重新制作这个文件。")
        .arg(fault);
}

// SQLite's primary result codes, which Qt's driver passes on as the native code.
QString FaultOf(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("5") || code == QLatin1String("6")) {
        return QCoreApplication::translate("Catalogue", "文件正被其他程序锁定，请稍后再试。");
    }
    if (code == QLatin1String("26")) {
        return WithRemake(QCoreApplication::translate("Catalogue", "这不是 SQLite 数据库文件。"));
    }
    if (code == QLatin1String("11")) {
        return WithRemake(QCoreApplication::translate("Catalogue", "文件已损坏。"));
    }
    if (code == QLatin1String("9")) {
        return LocalTimeoutFault();
    }
    // A read-only open meets SQLITE_READONLY only where it would have to write: to roll back
    // the journal that a write cut off half-way left beside the file.
    if ((code.toInt() & 0xFF) == 8) {
        return WithRemake(QCoreApplication::translate(
            "Catalogue", "上一次写入没有完成：文件旁留下的日志文件须以可写方式打开才能恢复，"
                         "而查找只读取这个文件。"));
    }
    if (code == QLatin1String("14") || code == QLatin1String("23")) {
        return QCoreApplication::translate("Catalogue", "无法打开文件，请检查读取权限。");
    }
    // SQLite's text may repeat names from the file, such as a malformed schema's.
    return QCoreApplication::translate("Catalogue", "读取文件时出错（%1）。")
        .arg(Excerpt(QByteArrayView(error.databaseText().toUtf8()), kPathExcerptCharacters));
}

std::optional<QString> PathFault(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) {
        return QCoreApplication::translate(
            "Catalogue", "文件不存在。请检查设置文件中的 CatalogueFile，或用 capcalc-cli "
                         "catalogue sync 制作这个文件。");
    }
    if (info.isDir()) {
        return QCoreApplication::translate(
            "Catalogue", "这是一个文件夹，不是文件。请检查设置文件中的 CatalogueFile。");
    }
    if (!info.isFile()) {
        return QCoreApplication::translate("Catalogue",
                                           "这不是普通文件。请检查设置文件中的 CatalogueFile。");
    }
    if (!info.isReadable()) {
        return QCoreApplication::translate("Catalogue", "没有读取这个文件的权限。");
    }
    return std::nullopt;
}

// A file in WAL mode needs its -shm file beside it, made on the first read where it is
// missing; on a read-only medium, or in a folder this user cannot write, SQLite cannot open
// such a file at all and says only that it cannot open it.
bool InWalMode(const QString& file) {
    QFile f(file);
    const QByteArray header = f.open(QIODevice::ReadOnly) ? f.read(20) : QByteArray();
    // The write and read versions of the format, 2 for WAL.
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 &&
           header[19] == 2;
}

std::optional<QString> WalFault(const QString& file) {
    const QFileInfo info(file);
    if (!InWalMode(file) || QFileInfo(info.absolutePath()).isWritable() ||
        QFileInfo::exists(file + QStringLiteral("-shm"))) {
        return std::nullopt;
    }
    return WithRemake(QCoreApplication::translate(
        "Catalogue", "文件处于 SQLite 的 WAL 模式，而它所在的位置不可写（只读介质，或本用户"
                     "不能写入的文件夹），这种文件在那里无法打开。"));
}

struct TableColumns {
    QStringList names;
    QStringList types; // as declared, upper case
};

// Nothing when SQLite could not read the file at all.
std::optional<TableColumns> ColumnsOf(QSqlDatabase& db, const char* table, QSqlError& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table)))) {
        error = query.lastError();
        return std::nullopt;
    }
    TableColumns columns;
    while (query.next()) {
        columns.names.append(query.value(1).toString());
        columns.types.append(query.value(2).toString().toUpper());
    }
    if (query.lastError().isValid()) {
        error = query.lastError();
        return std::nullopt;
    }
    return columns;
}

// SQLite gives a column text affinity when its declared type names CHAR, CLOB or TEXT,
// unless it names INT anywhere, which comes first: "INT TEXT" is of integer affinity.
bool HasTextAffinity(const QString& declared) {
    if (declared.contains(QLatin1String("INT"))) {
        return false;
    }
    return declared.contains(QLatin1String("CHAR")) || declared.contains(QLatin1String("CLOB")) ||
           declared.contains(QLatin1String("TEXT"));
}

template <std::size_t N>
std::optional<QString> MissingColumn(const TableColumns& columns, const char* table,
                                     const std::array<const char*, N>& wanted) {
    if (columns.names.isEmpty()) {
        return WithRemake(
            QCoreApplication::translate("Catalogue", "缺少表 %1。").arg(QLatin1String(table)));
    }
    for (const char* name : wanted) {
        if (!columns.names.contains(QLatin1String(name), Qt::CaseInsensitive)) {
            return WithRemake(QCoreApplication::translate("Catalogue", "表 %1 缺少列 %2。")
                                  .arg(QLatin1String(table), QLatin1String(name)));
        }
    }
    return std::nullopt;
}

// Every wanted column is there: MissingColumn has looked.
std::optional<QString> UntypedTextColumn(const TableColumns& columns) {
    for (const char* name : kTextComparedColumns) {
        qsizetype index = 0;
        while (columns.names.at(index).compare(QLatin1String(name), Qt::CaseInsensitive) != 0) {
            ++index;
        }
        if (!HasTextAffinity(columns.types.at(index))) {
            return WithRemake(
                QCoreApplication::translate("Catalogue",
                                            "表 cap 的列 %1 须为文本类型（TEXT），才能按文本比较。")
                    .arg(QLatin1String(name)));
        }
    }
    return std::nullopt;
}

std::optional<QString> SchemaFault(QSqlDatabase& db) {
    QSqlError error;
    const std::optional<TableColumns> parts = ColumnsOf(db, "cap", error);
    if (!parts) {
        return FaultOf(error);
    }
    const std::optional<TableColumns> suppliers = ColumnsOf(db, "Supplier", error);
    if (!suppliers) {
        return FaultOf(error);
    }
    if (std::optional<QString> fault = MissingColumn(*parts, "cap", kLocalPartColumns)) {
        return fault;
    }
    if (std::optional<QString> fault =
            MissingColumn(*suppliers, "Supplier", kLocalSupplierColumns)) {
        return fault;
    }
    return UntypedTextColumn(*parts);
}

LocalCopyInfo CopyInfo(QSqlDatabase& db) {
    QSqlQuery query(db);
    // A file made by other means may lack the table: the copy's date is then unknown.
    if (!query.exec(QStringLiteral("SELECT server, database, copied_at FROM %1 LIMIT 1")
                        .arg(QLatin1String(kCopyTable))) ||
        !query.next()) {
        return {};
    }
    QDateTime copiedAt = QDateTime::fromString(query.value(2).toString(), Qt::ISODate);
    return {query.value(0).toString(), query.value(1).toString(), copiedAt};
}

// How many of SQLite's virtual machine steps pass between two looks at the clock: a few
// hundred microseconds' work.
constexpr int kStepsBetweenLooks = 10000;

// Called by SQLite on the thread that runs the statement; not zero interrupts it.
int PastDeadline(void* deadline) {
    const auto* d = static_cast<const LocalDeadline*>(deadline);
    return (d->givenUp && d->givenUp->load()) || std::chrono::steady_clock::now() >= d->at ? 1 : 0;
}

// Qt's driver hands out SQLite's own handle; Debian's driver and this program share one
// SQLite library.
void WatchDeadline(const QSqlDatabase& db, const LocalDeadline& deadline) {
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3* native = *static_cast<sqlite3* const*>(handle.constData())) {
            WatchDeadline(native, deadline);
        }
    }
}

// Opens the file read-only and checks it, then runs work on it; the fault of whichever
// step failed. Every statement is interrupted at the deadline.
QString WithCatalogue(const QString& file, const LocalDeadline& deadline,
                      const std::function<QString(QSqlDatabase&)>& work) {
    if (std::optional<QString> fault = PathFault(file)) {
        return *fault;
    }
    if (std::optional<QString> fault = WalFault(file)) {
        return *fault;
    }
    const QString name = UniqueConnectionName();
    QString fault;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // A writer holding the file gets a moment to finish before the lookup gives up.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open()) {
            fault = FaultOf(db.lastError());
        } else {
            WatchDeadline(db, deadline);
            const std::optional<QString> schema = SchemaFault(db);
            fault = schema ? *schema : work(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return fault;
}

QString ReadParts(QSqlDatabase& db, const LookupQuery& lookup, LocalOutcome& outcome) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(LocalCatalogueQueryText())) {
        return FaultOf(query.lastError());
    }
    query.addBindValue(lookup.capacitance);
    query.addBindValue(lookup.voltage);
    query.addBindValue(lookup.unitName);
    if (!query.exec()) {
        return FaultOf(query.lastError());
    }
    while (query.next()) {
        outcome.records.append(RecordFromRow(query.record()));
    }
    if (query.lastError().isValid()) {
        outcome.records.clear();
        return FaultOf(query.lastError());
    }
    outcome.copy = CopyInfo(db);
    return {};
}

// Every page and index read against the rows: damage that the lookup would meet only on
// the page it happens to read, or an index that no longer matches and hides parts.
QString IntegrityFault(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check(1)")) || !query.next()) {
        return FaultOf(query.lastError());
    }
    if (query.value(0).toString() != QLatin1String("ok")) {
        return WithRemake(QCoreApplication::translate("Catalogue", "文件已损坏。"));
    }
    return {};
}

// The file has passed the checks on Qt's connection; the rows come through SQLite's own.
// Nothing is read when the path named another file by then.
QString ReadApprovedParts(QSqlDatabase& db, const QString& file, const FileIdentity& opened,
                          const std::function<void(qint64)>& partsRead,
                          const LocalDeadline& deadline, LocalOutcome& outcome, bool& replaced) {
    LocalPartsRead read = ReadLocalPartsDirectly(file, opened, partsRead, deadline);
    replaced = read.replaced;
    if (!read.fault.isEmpty() || replaced) {
        return read.fault;
    }
    outcome.parts = std::move(read.parts);
    outcome.ripples = std::move(read.ripples);
    outcome.prepared = std::move(read.prepared);
    outcome.copy = CopyInfo(db);
    return {};
}

QString CountParts(QSqlDatabase& db, LocalCheck& check) {
    if (QString fault = IntegrityFault(db); !fault.isEmpty()) {
        return fault;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM cap INNER JOIN Supplier ON "
                                   "cap.SupplierID = Supplier.id WHERE checked = 1")) ||
        !query.next()) {
        return FaultOf(query.lastError());
    }
    check.approvedParts = query.value(0).toLongLong();
    check.copy = CopyInfo(db);
    return {};
}

// A file replaced again and again is given up rather than read for ever.
constexpr int kMostReadAttempts = 3;

} // namespace

QString LocalCopyNote(const QString& file, const LocalCopyInfo& copy) {
    const QString date =
        copy.copiedAt.isValid()
            ? QCoreApplication::translate("Catalogue", "副本日期 %1")
                  .arg(copy.copiedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : QCoreApplication::translate("Catalogue", "副本日期不详");
    return QCoreApplication::translate("Catalogue", "电容数据来自本地目录文件 %1（%2）")
        .arg(PathExcerpt(file), date);
}

void WatchDeadline(sqlite3* db, const LocalDeadline& deadline) {
    sqlite3_progress_handler(db, kStepsBetweenLooks, PastDeadline,
                             const_cast<LocalDeadline*>(&deadline));
}

LocalDeadline LocalDeadlineIn(int seconds, const std::atomic<bool>* givenUp) {
    return {std::chrono::steady_clock::now() + std::chrono::seconds(seconds), givenUp};
}

QString LocalTimeoutFault() {
    return WithRemake(QCoreApplication::translate(
        "Catalogue", "在 CatalogueQueryTimeout 规定的时间内没有读完，查询已中止；文件中的 cap "
                     "或 Supplier 可能是一个不会结束的视图。"));
}

LocalOutcome FetchLocalCatalogue(const QString& file, const LookupQuery& query,
                                 const LocalDeadline& deadline) {
    LocalOutcome outcome;
    outcome.fault = WithCatalogue(file, deadline,
                                  [&](QSqlDatabase& db) { return ReadParts(db, query, outcome); });
    return outcome;
}

// A file replaced while its connections opened, as sync and import replace it, is read
// again from the start: the checks, the parts and the copy's record then all come from the
// new one.
LocalOutcome ReadLocalApprovedParts(const QString& file,
                                    const std::function<void(qint64)>& partsRead,
                                    const LocalDeadline& deadline) {
    for (int attempt = 1;; ++attempt) {
        const FileIdentity opened = IdentityOf(file);
        LocalOutcome outcome;
        bool replaced = false;
        outcome.fault = WithCatalogue(file, deadline, [&](QSqlDatabase& db) {
            return ReadApprovedParts(db, file, opened, partsRead, deadline, outcome, replaced);
        });
        if (!replaced) {
            return outcome;
        }
        if (attempt == kMostReadAttempts) {
            outcome.fault = QCoreApplication::translate(
                "Catalogue", "读取期间文件一再被替换（可能正在同步或导入），请稍后再试。");
            return outcome;
        }
    }
}

LocalCheck CheckLocalCatalogue(const QString& file, const LocalDeadline& deadline) {
    LocalCheck check;
    check.fault =
        WithCatalogue(file, deadline, [&](QSqlDatabase& db) { return CountParts(db, check); });
    return check;
}

} // namespace cap
