#pragma once

#include "tests/tdsserver/server/byte_io.h"
#include "tests/tdsserver/server/result_set.h"

namespace cap::tds {

// COLMETADATA for the columns of a result.
void WriteColumnMetadata(ByteWriter& out, const QList<Column>& columns);

// One ROW token. A value that its column type cannot carry (a text that is no number in a
// numeric column, say) travels as NULL, as the client could not read it either way.
void WriteRow(ByteWriter& out, const QList<Column>& columns, const Row& row);

} // namespace cap::tds
