/*
 * Turns the current row of an ODBC result into a QSqlRecord without going through a Qt SQL driver.
 * ResultColumns describes the columns once and stores the SQL type of each in its field; ReadRow
 * takes that record back and lets the type decide how a value is fetched. The readers share one
 * convention: an empty optional means the driver failed, while a database null is a filled
 * optional holding a null QVariant. One failed value makes the whole row fail.
 */
#include "catalogue/odbc_row.h"

#include "catalogue/odbc_statement.h"

#include <QSqlField>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace cap {

namespace {

// How a column is fetched: as UTF-16 or UTF-32 text, as a double, or as a float that needs its
// decimal form restored.
enum class Kind { Text, Number, SinglePrecision };

Kind KindOf(SQLSMALLINT type) {
    switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Kind::Number;
    case SQL_REAL:
        return Kind::SinglePrecision;
    default:
        return Kind::Text; // texts, and dates or bytes in the driver's text form
    }
}

// Repeated SQLGetData calls on one column continue where the last one stopped. With 2-byte units a
// piece is 4096 bytes, so a text of 5000 characters reports 10000, 5906 and then 1812 bytes left,
// and yields 2047, 2047 and 906 units.
std::optional<QVariant> ReadText(SQLHANDLE statement, SQLUSMALLINT column) {
    std::vector<SQLWCHAR> text;
    SQLWCHAR piece[2048];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN r =
            SQLGetData(statement, column, SQL_C_WCHAR, piece, sizeof(piece), &indicator);
        // The driver reports no data once the column has been read to its end, which finishes the
        // text rather than failing it.
        if (r == SQL_NO_DATA) {
            break;
        }
        if (!SQL_SUCCEEDED(r)) {
            return std::nullopt;
        }
        if (indicator == SQL_NULL_DATA) {
            // The null keeps its text type, so it stays distinct from an empty text.
            return QVariant(QMetaType::fromType<QString>());
        }
        // A piece that did not hold the rest is full but for its terminating zero.
        const bool more = r == SQL_SUCCESS_WITH_INFO &&
                          (indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof(piece)));
        const std::size_t units =
            more ? std::size(piece) - 1 : static_cast<std::size_t>(indicator) / sizeof(SQLWCHAR);
        text.insert(text.end(), piece, piece + units);
        if (!more) {
            break;
        }
    }
    // Converting only after the last piece keeps a surrogate pair whole when a piece boundary
    // falls between its halves.
    return FromWide(text.data(), text.size());
}

std::optional<QVariant> ReadNumber(SQLHANDLE statement, SQLUSMALLINT column) {
    SQLDOUBLE value = 0;
    SQLLEN indicator = 0;
    const SQLRETURN r =
        SQLGetData(statement, column, SQL_C_DOUBLE, &value, sizeof(value), &indicator);
    if (!SQL_SUCCEEDED(r)) {
        return std::nullopt;
    }
    if (indicator == SQL_NULL_DATA) {
        return QVariant(QMetaType::fromType<double>());
    }
    return QVariant(static_cast<double>(value));
}

// A REAL holds 0.1 as the float nearest to it; widened bit for bit to a double it
// would show as 0.100000001490116. Its shortest decimal form is the value meant.
std::optional<QVariant> ReadSinglePrecision(SQLHANDLE statement, SQLUSMALLINT column) {
    SQLREAL value = 0;
    SQLLEN indicator = 0;
    const SQLRETURN r =
        SQLGetData(statement, column, SQL_C_FLOAT, &value, sizeof(value), &indicator);
    if (!SQL_SUCCEEDED(r)) {
        return std::nullopt;
    }
    if (indicator == SQL_NULL_DATA) {
        return QVariant(QMetaType::fromType<double>());
    }
    char digits[32];
    // Without a precision, to_chars writes the fewest digits that still identify the float: "0.1"
    // here, which from_chars then reads as the double 0.1.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    double widened = 0;
    std::from_chars(std::begin(digits), written.ptr, widened);
    return QVariant(widened);
}

} // namespace

std::optional<QSqlRecord> ResultColumns(SQLHANDLE statement) {
    SQLSMALLINT count = 0;
    if (!statement || !SQL_SUCCEEDED(SQLNumResultCols(statement, &count))) {
        return std::nullopt;
    }
    QSqlRecord columns;
    // ODBC numbers result columns from 1.
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        const SQLRETURN r = SQLDescribeColW(statement, column, name, SQLSMALLINT(std::size(name)),
                                            &nameLength, &type, &size, &digits, &nullable);
        if (!SQL_SUCCEEDED(r)) {
            return std::nullopt;
        }
        // The driver reports the full name length even when it cut the name: 300 characters would
        // give 300, but the buffer holds 255 and a zero.
        const auto length = std::min<std::size_t>(std::size_t(nameLength), std::size(name) - 1);
        QSqlField field(FromWide(name, length));
        // ReadRow gets this type back through typeID() to choose its reader.
        field.setSqlType(type);
        columns.append(field);
    }
    return columns;
}

std::optional<QSqlRecord> ReadRow(SQLHANDLE statement, const QSqlRecord& columns,
                                  const QList<int>& wanted) {
    if (!statement) {
        return std::nullopt;
    }
    // The sorted copy also sets the field order of the result: wanted {4, 1} gives the fields of
    // indexes 1 and 4, read as ODBC columns 2 and 5.
    QList<int> order = wanted;
    std::sort(order.begin(), order.end());
    QSqlRecord row;
    for (int index : order) {
        const QSqlField column = columns.field(index);
        const auto number = static_cast<SQLUSMALLINT>(index + 1);
        std::optional<QVariant> value;
        switch (KindOf(static_cast<SQLSMALLINT>(column.typeID()))) {
        case Kind::Number:
            value = ReadNumber(statement, number);
            break;
        case Kind::SinglePrecision:
            value = ReadSinglePrecision(statement, number);
            break;
        case Kind::Text:
            value = ReadText(statement, number);
            break;
        }
        if (!value) {
            return std::nullopt;
        }
        // The field takes the type of the value read, so a null number is still a double field.
        QSqlField field(column.name(), value->metaType());
        field.setValue(*value);
        row.append(field);
    }
    return row;
}

} // namespace cap
