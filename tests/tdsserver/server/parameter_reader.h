#pragma once

#include "tests/tdsserver/server/byte_io.h"

#include <QVariant>

#include <optional>

namespace cap::tds {

// Reads one parameter value as an RPC request carries it: its TYPE_INFO, then the value.
// Gives a null QVariant for NULL, qlonglong for integers and bits, double for floats, QString
// for texts and for decimals (their exact digits), QByteArray for binaries. Fails (with a reason in
// *error) on a type the server does not take or on a malformed value.
std::optional<QVariant> ReadParameterValue(ByteReader& reader, QString* error);

} // namespace cap::tds
