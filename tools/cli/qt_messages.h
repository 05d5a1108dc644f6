#pragma once
// Qt's own warnings kept off stderr: the command line's messages are its own, one line each.
// Qt SQL and the ODBC driver warn about every failed statement, and the offscreen platform
// about the session's runtime folder, none of which a script's user can act on.

namespace cap::cli {

// Only Qt's critical and fatal messages still reach stderr. Before the Qt application.
void KeepQtWarningsOffStderr();

} // namespace cap::cli
