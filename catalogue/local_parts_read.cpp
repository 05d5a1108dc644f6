#include "catalogue/local_parts_read.h"

#include "catalogue/approved_parts.h"
#include "catalogue/huge_pages.h"

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace cap {

namespace {

// The approved parts with a supplier, the columns in PartFromValues's order and io last.
constexpr const char* kQuery =
    "SELECT cap.capid, cap.TYPE, Supplier.Supplier, cap.cap, cap.danwei, cap.RatedVoltage, "
    "cap.esr, cap.lo, cap.\"to\", cap.vipclass, cap.size, cap.io FROM cap INNER JOIN Supplier "
    "ON cap.SupplierID = Supplier.id WHERE checked = 1";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

constexpr sqlite3_int64 kFewestExponentDigits = 10'000;

// As PartText does for a value of Qt's driver: a number in its shortest form.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        // Below 10,000 the shortest form of the double is the integer's digits: an exponent
        // form is five characters at the least.
        const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
        if (whole > -kFewestExponentDigits && whole < kFewestExponentDigits) {
            std::array<char, 8> buffer{};
            const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole);
            return {buffer.data(), written.ptr};
        }
        [[fallthrough]];
    }
    case SQLITE_FLOAT: {
        std::array<char, 32> buffer{};
        const double value = sqlite3_column_double(statement, column);
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return {buffer.data(), written.ptr};
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }
    }
}

QString Fault(sqlite3* db) {
    if (sqlite3_errcode(db) == SQLITE_INTERRUPT) {
        return LocalTimeoutFault();
    }
    return QCoreApplication::translate("Catalogue", "读取文件时出错（%1）。")
        .arg(QString::fromUtf8(sqlite3_errmsg(db)));
}

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Read-only, used by one thread at a time: no lock around every call. A writer
// holding the file gets the moment Qt's connection gives it.
Database Open(const QString& file, const LocalDeadline& deadline, QString& fault) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.toUtf8().constData(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    Database db(opened);
    if (status != SQLITE_OK) {
        fault = Fault(db.get());
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), 1000);
    WatchDeadline(db.get(), deadline);
    return db;
}

Statement Prepare(sqlite3* db, const std::string& text) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    return Statement(prepared);
}

// A read transaction begun. In the rollback-journal mode that sync and import write, every
// connection that begins one while another holds its own sees the same committed rows: a
// writer in place must wait for every reader to end before it commits. (In WAL mode a writer
// in place could commit between two readers' begins; a replaced file is seen either way.)
Database OpenForRead(const QString& file, const LocalDeadline& deadline, QString& fault) {
    Database db = Open(file, deadline, fault);
    if (db && sqlite3_exec(db.get(), "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr) !=
                  SQLITE_OK) {
        fault = Fault(db.get());
        return nullptr;
    }
    return db;
}

// The rows of the parts table, which bound the room the parts take.
std::optional<sqlite3_int64> RowCount(sqlite3* db) {
    const Statement statement = Prepare(db, "SELECT COUNT(*) FROM cap");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement.get(), 0);
}

// One reader's rowids, both ends included, and the rows among them.
struct RowidRange {
    sqlite3_int64 first = std::numeric_limits<sqlite3_int64>::min();
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::max();
    sqlite3_int64 rows = 0;
};

// The rowids cut into `readers` ranges of as many rows each, counted in rowid order: ids far
// apart take no room and no reader of their own. Each range after the first begins at a row
// of the table, so the one before it ends one below without overflow. One range for a view
// or a table without rowids, whose statement cannot name them.
std::optional<std::vector<RowidRange>> RangesOf(sqlite3* db, sqlite3_int64 rows, unsigned readers) {
    std::vector<RowidRange> ranges(1, RowidRange{.rows = rows});
    const Statement next =
        Prepare(db, "SELECT rowid FROM cap WHERE rowid >= ?1 ORDER BY rowid LIMIT 1 OFFSET ?2");
    if (!next) {
        return ranges;
    }
    const sqlite3_int64 each = rows / readers;
    for (unsigned k = 1; k < readers; ++k) {
        sqlite3_reset(next.get());
        sqlite3_bind_int64(next.get(), 1, ranges.back().first);
        sqlite3_bind_int64(next.get(), 2, each);
        const int step = sqlite3_step(next.get());
        if (step == SQLITE_DONE) {
            break;
        }
        if (step != SQLITE_ROW) {
            return std::nullopt;
        }
        const sqlite3_int64 first = sqlite3_column_int64(next.get(), 0);
        ranges.back().last = first - 1;
        ranges.back().rows = each;
        ranges.push_back({.first = first, .rows = rows - each * k});
    }
    return ranges;
}

// Progress from several readers: each multiple of the step told once, one at a time.
class ProgressCount {
public:
    explicit ProgressCount(const std::function<void(qint64)>& partsRead) : m_partsRead(partsRead) {}
    void onePart() {
        const qint64 read = ++m_read;
        if (m_partsRead && read % kPartsProgressStep == 0) {
            const std::lock_guard lock(m_mutex);
            m_partsRead(read);
        }
    }

private:
    const std::function<void(qint64)>& m_partsRead;
    std::atomic<qint64> m_read{0};
    std::mutex m_mutex;
};

template <typename T> void ReserveLarge(std::vector<T>& list, std::size_t count) {
    list.reserve(count);
    AdviseHugePages(list.data(), list.capacity() * sizeof(T));
}

// Room for `rows` parts, their ripples and their prepared parts, on large pages if any.
void ReserveLarge(LocalPartsRead& read, std::size_t rows) {
    ReserveLarge(read.parts, rows);
    ReserveLarge(read.ripples, rows);
    ReserveLarge(read.prepared, rows);
}

// The approved parts whose rowid lies in the range, on the reader's own connection; all of
// them without a range.
LocalPartsRead ReadRange(sqlite3* db, const std::optional<RowidRange>& range, sqlite3_int64 rows,
                         ProgressCount& progress) {
    LocalPartsRead read;
    const Statement statement =
        Prepare(db, std::string(kQuery) + (range ? " AND cap.rowid BETWEEN ?1 AND ?2" : ""));
    if (!statement) {
        read.fault = Fault(db);
        return read;
    }
    if (range) {
        sqlite3_bind_int64(statement.get(), 1, range->first);
        sqlite3_bind_int64(statement.get(), 2, range->last);
    }
    // Room for every row: growing part by part would move the parts read so far again and
    // again.
    ReserveLarge(read, std::size_t(rows));
    std::array<std::string*, kApprovedPartColumns.size()> fields{};
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        CataloguePart& part = read.parts.emplace_back();
        fields = {&part.capid, &part.model,        &part.supplier, &part.cap,
                  &part.unit,  &part.ratedVoltage, &part.esr,      &part.lo,
                  &part.to,    &part.vipclass,     &part.size};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            *fields[i] = ColumnText(statement.get(), int(i));
        }
        part.approved = true;
        if (std::optional<PreparedPart> cell = PreparePart(part, read.parts.size() - 1)) {
            read.prepared.push_back(*cell);
        }
        read.ripples.push_back(ColumnText(statement.get(), int(fields.size())));
        progress.onePart();
    }
    if (step != SQLITE_DONE) {
        read.parts.clear();
        read.ripples.clear();
        read.prepared.clear();
        read.fault = Fault(db);
    }
    return read;
}

void JoinAll(std::vector<std::thread>& threads) {
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Where a piece's parts and its prepared parts begin in the whole.
struct PieceStart {
    std::size_t part = 0;
    std::size_t prepared = 0;
};

// A piece's parts into their place in the whole; the piece is then freed.
void MoveInto(LocalPartsRead& piece, PieceStart start, LocalPartsRead& whole) {
    const auto at = static_cast<std::ptrdiff_t>(start.part);
    std::move(piece.parts.begin(), piece.parts.end(), whole.parts.begin() + at);
    std::move(piece.ripples.begin(), piece.ripples.end(), whole.ripples.begin() + at);
    auto cell = whole.prepared.begin() + static_cast<std::ptrdiff_t>(start.prepared);
    for (PreparedPart& prepared : piece.prepared) {
        prepared.part += start.part;
        *cell++ = prepared;
    }
    piece = {};
}

// Below this many rows one reader does it all.
constexpr sqlite3_int64 kRowsPerReader = 12'500;
constexpr unsigned kMostReaders = 8;

unsigned ReadersFor(sqlite3_int64 rows) {
    const auto most = std::min(kMostReaders, std::max(1U, std::thread::hardware_concurrency()));
    return unsigned(std::clamp<sqlite3_int64>(rows / kRowsPerReader, 1, most));
}

// One connection per range, each in its read transaction, all opened before any reads; the
// first is the one that counted.
std::vector<Database> OpenReaders(const QString& file, Database first, std::size_t count,
                                  const LocalDeadline& deadline, QString& fault) {
    std::vector<Database> readers;
    readers.push_back(std::move(first));
    while (readers.size() < count) {
        Database db = OpenForRead(file, deadline, fault);
        if (!db) {
            return {};
        }
        readers.push_back(std::move(db));
    }
    return readers;
}

LocalPartsRead Failed(const QString& fault) {
    return {.parts = {}, .ripples = {}, .prepared = {}, .fault = fault};
}

// The pieces joined in their order, each moved into its place on a thread of its own.
LocalPartsRead Joined(std::vector<LocalPartsRead>& pieces, LocalPartsRead& read) {
    std::vector<PieceStart> starts;
    PieceStart total;
    for (const LocalPartsRead& piece : pieces) {
        if (!piece.fault.isEmpty()) {
            return Failed(piece.fault);
        }
        starts.push_back(total);
        total.part += piece.parts.size();
        total.prepared += piece.prepared.size();
    }
    // More parts than rows where a part's supplier id is given to several suppliers.
    read.parts.resize(total.part);
    read.ripples.resize(total.part);
    read.prepared.resize(total.prepared);
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        threads.emplace_back([&, k] { MoveInto(pieces[k], starts[k], read); });
    }
    JoinAll(threads);
    return std::move(read);
}

} // namespace

#ifdef Q_OS_WIN
// SQLite opens a file on Windows without letting it be deleted or renamed over while open, so
// the checks' connection pins the file its path names for the whole read.
FileIdentity IdentityOf(const QString&) {
    return {};
}
#else
FileIdentity IdentityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), true};
}
#endif

// A large file is read in rowid ranges, each on a connection and a thread of its own, and the
// ranges joined in their order: the parts come in the order of one scan. The connections are
// all opened, each in its read transaction, before the path is looked at again: a file
// replaced meanwhile is seen there, and one replaced later is no longer read.
LocalPartsRead ReadLocalPartsDirectly(const QString& file, const FileIdentity& opened,
                                      const std::function<void(qint64)>& partsRead,
                                      const LocalDeadline& deadline) {
    QString fault;
    Database first = OpenForRead(file, deadline, fault);
    if (!first) {
        return Failed(fault);
    }
    const std::optional<sqlite3_int64> rows = RowCount(first.get());
    const std::optional<std::vector<RowidRange>> ranges =
        rows ? RangesOf(first.get(), *rows, ReadersFor(*rows)) : std::nullopt;
    if (!ranges) {
        return Failed(Fault(first.get()));
    }
    std::vector<Database> readers =
        OpenReaders(file, std::move(first), ranges->size(), deadline, fault);
    if (readers.empty()) {
        return Failed(fault);
    }
    if (IdentityOf(file) != opened) {
        LocalPartsRead replaced;
        replaced.replaced = true;
        return replaced;
    }
    ProgressCount progress(partsRead);
    if (readers.size() == 1) {
        return ReadRange(readers.front().get(), std::nullopt, *rows, progress);
    }
    std::vector<LocalPartsRead> pieces(readers.size());
    LocalPartsRead read;
    {
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < readers.size(); ++k) {
            threads.emplace_back([&, k] {
                pieces[k] = ReadRange(readers[k].get(), (*ranges)[k], (*ranges)[k].rows, progress);
            });
        }
        // Room for every row while the readers read: the pages are touched here, beside them,
        // instead of one by one in the join afterwards.
        ReserveLarge(read, std::size_t(*rows));
        read.parts.resize(std::size_t(*rows));
        read.ripples.resize(std::size_t(*rows));
        read.prepared.resize(std::size_t(*rows));
        JoinAll(threads);
    }
    return Joined(pieces, read);
}

} // namespace cap
