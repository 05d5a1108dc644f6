#pragma once
// Small calls on ODBC handles: a statement's query timeout, the diagnostic records of a
// failed call, and texts in the driver manager's wide characters.

#include "catalogue/lookup_failure.h"
#include "catalogue/odbc_handle.h"

#include <QString>

#include <vector>

namespace cap {

// The query timeout, in seconds, of a statement; Microsoft's driver, unlike FreeTDS,
// knows no connection-string keyword for it.
bool SetQueryTimeout(SQLHANDLE statement, int seconds);

// The native error numbers and SQLSTATEs of all diagnostic records of the handle.
DriverDiagnostics DiagnosticsOf(const OdbcHandle& handle);

// A text in SQLWCHAR units with a terminating zero, and back.
std::vector<SQLWCHAR> ToWide(const QString& text);
QString FromWide(const SQLWCHAR* units, std::size_t count);

} // namespace cap
