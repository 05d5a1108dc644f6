/*
 * Helpers that the connection and row code build on: setting a statement's time limit, collecting
 * the diagnostics of a handle, and converting between QString and SQLWCHAR. The conversions pick
 * their branch at compile time from the width of SQLWCHAR, which differs between driver managers.
 */
#include "catalogue/odbc_statement.h"

namespace cap {

bool SetQueryTimeout(SQLHANDLE statement, int seconds) {
    const auto value = static_cast<SQLULEN>(seconds);
    const SQLRETURN r = SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                                       reinterpret_cast<SQLPOINTER>(value), SQL_IS_UINTEGER);
    return SQL_SUCCEEDED(r);
}

DriverDiagnostics DiagnosticsOf(const OdbcHandle& handle) {
    DriverDiagnostics diagnostics;
    // A handle that was never allocated has no records and gives empty lists.
    if (!handle) {
        return diagnostics;
    }
    // Records are numbered from 1, and the first number without a record ends the loop.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // No message buffer is passed, so only the state and the native code are collected. Both
        // are appended together and share an index.
        const SQLRETURN r = SQLGetDiagRecA(handle.type(), handle.get(), record, state, &native,
                                           nullptr, 0, &length);
        if (!SQL_SUCCEEDED(r)) {
            break;
        }
        diagnostics.sqlStates << QString::fromLatin1(reinterpret_cast<const char*>(state));
        diagnostics.nativeCodes << QString::number(native);
    }
    return diagnostics;
}

std::vector<SQLWCHAR> ToWide(const QString& text) {
    std::vector<SQLWCHAR> units;
    // A character beyond U+FFFF takes two units in the 16-bit form and one in the 32-bit form.
    if constexpr (sizeof(SQLWCHAR) == sizeof(char16_t)) {
        units.assign(text.utf16(), text.utf16() + text.size());
    } else {
        const QList<uint> wide = text.toUcs4();
        units.assign(wide.begin(), wide.end());
    }
    // The zero counts in size(), so callers that pass a length subtract one.
    units.push_back(0);
    return units;
}

// The count excludes any terminator, and a zero among the units does not end the text.
QString FromWide(const SQLWCHAR* units, std::size_t count) {
    if constexpr (sizeof(SQLWCHAR) == sizeof(char16_t)) {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(units),
                                  static_cast<qsizetype>(count));
    } else {
        const std::vector<char32_t> wide(units, units + count);
        return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
    }
}

} // namespace cap
