#pragma once

#include "tests/tdsserver/server/server_settings.h"

#include <QStringList>

#include <optional>

namespace cap::tds {

struct ServerOptions {
    ServerSettings settings;
    quint16 port = 0;
};

// Reads the command line; on a mistake gives nothing and puts the reason in *error.
std::optional<ServerOptions> ParseServerOptions(const QStringList& arguments, QString* error);

} // namespace cap::tds
