#pragma once

#include "tests/tdsserver/server/byte_io.h"
#include "tests/tdsserver/server/result_set.h"

#include <QByteArray>

namespace cap::tds {

// The token stream of one answer. With a row limit set (--drop-after-rows) a result that
// reaches the limit is cut short: nothing after the limit's last row is written, and the
// session closes the socket instead of ending the message.
class Reply {
public:
    explicit Reply(int dropAfterRows = -1) : m_dropAfterRows(dropAfterRows) {}

    ByteWriter& out() { return m_out; }
    // COLMETADATA and the ROW tokens of a result; afterwards check cut().
    void writeResult(const ResultSet& result);
    bool cut() const { return m_cut; }
    QByteArray take() { return m_out.take(); }

private:
    ByteWriter m_out;
    int m_dropAfterRows;
    bool m_cut = false;
};

} // namespace cap::tds
