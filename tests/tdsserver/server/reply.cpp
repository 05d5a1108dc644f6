#include "tests/tdsserver/server/reply.h"

#include "tests/tdsserver/server/result_writer.h"

namespace cap::tds {

void Reply::writeResult(const ResultSet& result) {
    WriteColumnMetadata(m_out, result.columns);
    qsizetype written = 0;
    for (const Row& row : result.rows) {
        if (m_dropAfterRows >= 0 && written >= m_dropAfterRows) {
            break;
        }
        WriteRow(m_out, result.columns, row);
        ++written;
    }
    // Cut also when the limit is reached exactly: the DONE that would end the result is lost.
    m_cut = m_dropAfterRows >= 0 && written >= m_dropAfterRows;
}

} // namespace cap::tds
