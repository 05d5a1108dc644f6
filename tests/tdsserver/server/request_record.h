#pragma once

#include <QString>

namespace cap::tds {

// Appends "SPID EVENT" as one line to the stats file, at once, for tests that count what a
// client asked of the server: "prelogin", "login", "batch", "rpc", "attention", "closed".
// Nothing when no file was given.
void RecordRequest(const QString& statsFile, quint16 spid, const char* event);

} // namespace cap::tds
