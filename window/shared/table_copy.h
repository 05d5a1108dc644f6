#pragma once
// Ctrl+C (the platform's copy key) in any table of the program's windows copies the
// selected rows as plain text, as the report's text is copied: one row a line, its cells
// separated by tabs in the order the columns are shown, hidden columns left out. Without a
// selection the table's own copy stands.

#include <QString>

class QTableView;

namespace cap {

// Installs the handling on the application, once however often it is called.
void LetTablesCopyTheirRows();

// The selected rows of the table as that text; empty when nothing is selected. After the
// header's captions, in a line of their own, for a table marked by CopyHeaderWithRows.
QString SelectedRowsText(const QTableView& table);

// From now on a copy of the table's rows begins with its header.
void CopyHeaderWithRows(QTableView& table);

} // namespace cap
