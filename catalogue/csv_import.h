#pragma once
// A local catalogue from a UTF-8 CSV file whose header names the columns, under the
// online catalogue's names (in any case): cap, RatedVoltage, danwei and Supplier (the
// supplier's name) must be there; TYPE, size, io, to, esr, capid, lo, checked (1 or 0)
// and vipclass may be. Without checked every part is approved; without vipclass or capid
// a part takes its row's place in the file. io, to, lo and capid that read as numbers are
// stored as numbers, as the online catalogue keeps them; every other value as its text.

#include <QString>
#include <QStringList>

class QIODevice;

namespace cap {

struct ImportOutcome {
    QStringList errors; // in the language in use, one a line, each naming its line; nothing
                        // was written
    qint64 parts = 0;
};

ImportOutcome ImportCatalogueCsv(const QString& csvFile, const QString& target);

// The same from a device open for reading; csvName is the name the messages and the copy's
// record give it. A failed read ends the import with the system's reason, nothing written.
ImportOutcome ImportCatalogueCsv(QIODevice& csv, const QString& csvName, const QString& target);

} // namespace cap
