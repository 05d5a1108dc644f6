#include "catalogue/local_parts_read.h"

#include "catalogue/approved_parts.h"
#include "catalogue/huge_pages.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// Read-only, used by one thread from start to end: no lock around every call. A writer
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

// The rowids of the parts table, first and last; nothing for a table without them.
std::optional<std::pair<sqlite3_int64, sqlite3_int64>> RowidRange(sqlite3* db) {
    const Statement statement = Prepare(db, "SELECT MIN(rowid), MAX(rowid) FROM cap");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW ||
        sqlite3_column_type(statement.get(), 0) == SQLITE_NULL) {
        return std::nullopt;
    }
    return std::pair{sqlite3_column_int64(statement.get(), 0),
                     sqlite3_column_int64(statement.get(), 1)};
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

// The approved parts whose rowid lies in [first, last], or all of them without a range.
LocalPartsRead ReadRange(const QString& file,
                         const std::optional<std::pair<sqlite3_int64, sqlite3_int64>>& range,
                         const LocalDeadline& deadline, ProgressCount& progress) {
    LocalPartsRead read;
    const Database db = Open(file, deadline, read.fault);
    if (!db) {
        return read;
    }
    const Statement statement =
        Prepare(db.get(), std::string(kQuery) + (range ? " AND cap.rowid BETWEEN ?1 AND ?2" : ""));
    if (!statement) {
        read.fault = Fault(db.get());
        return read;
    }
    if (range) {
        sqlite3_bind_int64(statement.get(), 1, range->first);
        sqlite3_bind_int64(statement.get(), 2, range->second);
        // Room for every row of the range: growing part by part would move the parts read
        // so far again and again.
        const auto rows = std::size_t(range->second - range->first + 1);
        ReserveLarge(read, rows);
    }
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
        read.fault = Fault(db.get());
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

} // namespace

// A large file is read in rowid ranges, each on a connection and a thread of its own, and the
// ranges joined in their order: the parts come in the order of one scan. The pieces are
// moved into their places on threads too.
LocalPartsRead ReadLocalPartsDirectly(const QString& file,
                                      const std::function<void(qint64)>& partsRead,
                                      const LocalDeadline& deadline) {
    LocalPartsRead none;
    const Database db = Open(file, deadline, none.fault);
    if (!db) {
        return none;
    }
    const auto range = RowidRange(db.get());
    ProgressCount progress(partsRead);
    const sqlite3_int64 span = range ? range->second - range->first + 1 : 0;
    const auto readers = unsigned(std::clamp<sqlite3_int64>(
        span / kRowsPerReader, 1,
        std::min<sqlite3_int64>(kMostReaders, std::max(1U, std::thread::hardware_concurrency()))));
    if (!range || readers == 1) {
        return ReadRange(file, std::nullopt, deadline, progress);
    }
    std::vector<LocalPartsRead> pieces(readers);
    LocalPartsRead read;
    {
        std::vector<std::thread> threads;
        for (unsigned k = 0; k < readers; ++k) {
            const sqlite3_int64 first = range->first + span * k / readers;
            const sqlite3_int64 last = range->first + span * (k + 1) / readers - 1;
            threads.emplace_back([&, k, first, last] {
                pieces[k] = ReadRange(file, std::pair{first, last}, deadline, progress);
            });
        }
        // Room for every row while the readers read: the pages are touched here, beside them,
        // instead of one by one in the join afterwards.
        ReserveLarge(read, std::size_t(span));
        read.parts.resize(std::size_t(span));
        read.ripples.resize(std::size_t(span));
        read.prepared.resize(std::size_t(span));
        JoinAll(threads);
    }
    std::vector<PieceStart> starts;
    PieceStart total;
    for (const LocalPartsRead& piece : pieces) {
        if (!piece.fault.isEmpty()) {
            return {.parts = {}, .ripples = {}, .prepared = {}, .fault = piece.fault};
        }
        starts.push_back(total);
        total.part += piece.parts.size();
        total.prepared += piece.prepared.size();
    }
    {
        std::vector<std::thread> threads;
        for (unsigned k = 0; k < readers; ++k) {
            threads.emplace_back([&, k] { MoveInto(pieces[k], starts[k], read); });
        }
        JoinAll(threads);
    }
    read.parts.resize(total.part);
    read.ripples.resize(total.part);
    read.prepared.resize(total.prepared);
    return read;
}

} // namespace cap
