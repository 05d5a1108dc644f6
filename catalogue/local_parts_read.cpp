#include "catalogue/local_parts_read.h"

#include "catalogue/approved_parts.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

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

// As PartText does for a value of Qt's driver: a number in its shortest form.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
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

// Room for every row of the table, approved or not: growing the vector part by part would
// move all the parts read so far again and again.
void ReserveForEveryPart(sqlite3* db, LocalPartsRead& read) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM cap", -1, &prepared, nullptr) != SQLITE_OK) {
        return;
    }
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
    if (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto rows =
            std::size_t(std::max<sqlite3_int64>(0, sqlite3_column_int64(prepared, 0)));
        read.parts.reserve(rows);
        read.ripples.reserve(rows);
    }
}

QString Fault(sqlite3* db) {
    return QCoreApplication::translate("Catalogue", "读取文件时出错（%1）。")
        .arg(QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

LocalPartsRead ReadLocalPartsDirectly(const QString& file,
                                      const std::function<void(qint64)>& partsRead) {
    LocalPartsRead read;
    sqlite3* opened = nullptr;
    const int status =
        sqlite3_open_v2(file.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDatabase> db(opened);
    if (status != SQLITE_OK) {
        read.fault = Fault(db.get());
        return read;
    }
    // As Qt's connection waits for a writer.
    sqlite3_busy_timeout(db.get(), 1000);
    ReserveForEveryPart(db.get(), read);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), kQuery, -1, &prepared, nullptr) != SQLITE_OK) {
        read.fault = Fault(db.get());
        return read;
    }
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(prepared);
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
        read.ripples.push_back(ColumnText(statement.get(), int(fields.size())));
        if (partsRead && qint64(read.parts.size()) % kPartsProgressStep == 0) {
            partsRead(qint64(read.parts.size()));
        }
    }
    if (step != SQLITE_DONE) {
        read.parts.clear();
        read.ripples.clear();
        read.fault = Fault(db.get());
    }
    return read;
}

} // namespace cap
