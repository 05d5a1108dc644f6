// The local catalogue file: the same lookup cases against the TDS test server and
// against a copy of its rows give the same lists; the choice of source and the fall-back;
// every bad file with its message; a copy cut off half-way.

#include "bracketing_translator.h"

#include "catalogue/catalogue_fetch.h"
#include "catalogue/catalogue_source.h"
#include "catalogue/catalogue_sync.h"
#include "catalogue/local_catalogue.h"
#include "catalogue/sourced_fetch.h"
#include "catalogue_files.h"
#include "catalogue_test_server.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

using namespace cap;
using namespace cap::test;

namespace {

// Flattens a record through the member pointers of kCatalogueColumns, in that table's order, so a
// column added to the table joins the comparisons without a change here.
QStringList Texts(const CatalogueRecord& record) {
    QStringList texts;
    for (const CatalogueColumn& column : kCatalogueColumns) {
        texts.append(record.*column.member);
    }
    return texts;
}

// Keeps the order of the records, so comparing two results also compares their sorting. Plain
// string lists can themselves be sorted, which the case with ties relies on.
QList<QStringList> Rows(const QList<CatalogueRecord>& records) {
    QList<QStringList> rows;
    for (const CatalogueRecord& r : records) {
        rows.append(Texts(r));
    }
    return rows;
}

// Reads the whole file into memory and hashes it. A file that cannot be opened gives an empty
// array, which no SHA-256 digest of 32 bytes equals.
QByteArray Digest(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

bool Build(const QString& file, const QStringList& statements) {
    return BuildSqliteFile(file, statements);
}

// Shared by the hand-built catalogues. The name column is called Supplier like its table, and id
// is what SupplierID in cap refers to; nothing makes it unique, which
// supplierIdTwiceGivesItsPartsTwice uses.
const QString kSupplierTable = QStringLiteral("CREATE TABLE Supplier (id INTEGER, Supplier TEXT)");

// A catalogue of `rows` approved parts of one supplier, capid the rowid: `capid` gives the
// id of row i (1 to rows) as an SQL expression.
QStringList CatalogueOfRows(int rows, const QString& capid, const QString& supplier = "S") {
    // The statements run in list order, so each table stands before its rows. The recursive query
    // counts i from 1 to `rows`, and `capid` is spliced in as an expression over i: "i + 100000"
    // with 60,000 rows gives ids 100001 to 160000. The supplier's name is also stored as the
    // copy's database name, so a test can tell which file the parts came from and which file the
    // copy's record came from.
    return {kSupplierTable,
            QStringLiteral("INSERT INTO Supplier VALUES (1, '%1')").arg(supplier),
            QStringLiteral("CREATE TABLE cap (capid INTEGER PRIMARY KEY, cap TEXT, RatedVoltage "
                           "TEXT, danwei TEXT, TYPE, size, SupplierID, io, \"to\", esr, lo, "
                           "checked, vipclass)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO cap SELECT %2, '1', '2.7', 'F', 'T', '8x8', 1, 1, "
                           "65, 0.01, 1000, 1, 1 FROM n")
                .arg(rows)
                .arg(capid),
            QStringLiteral("CREATE TABLE catalogue_copy (server TEXT, database TEXT, copied_at "
                           "TEXT)"),
            QStringLiteral("INSERT INTO catalogue_copy VALUES ('test', '%1', NULL)").arg(supplier)};
}

} // namespace

// Qt Test runs initTestCase first and then the other slots in order. They share one running server
// and one copy of its rows; a slot that damages, locks or overwrites a catalogue does so in a
// temporary folder of its own, so m_copy stays as initTestCase left it.
class TestLocalCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // A slot ending in _data fills a table for the slot of the same name without the ending, which
    // then runs once for each row.
    void sameListsFromServerAndFile_data();
    void sameListsFromServerAndFile();
    void copyHoldsEveryApprovedPartAndWhereItCameFrom();
    void sourceChosenBySettings_data();
    void sourceChosenBySettings();
    void fileOnlyLookupIgnoresServerSettings();
    void fallBackOnlyWhenTheServerCannotBeReached_data();
    void fallBackOnlyWhenTheServerCannotBeReached();
    void badFileEndsWithOneMessageNamingIt_data();
    void badFileEndsWithOneMessageNamingIt();
    void copyCutOffHalfWayLeavesTheOldFile();
    void endlessFileStopsAtTheDeadline_data();
    void endlessFileStopsAtTheDeadline();
    void checkFindsADamagedIndex();
    void everyApprovedPartFromServerAndFile();
    void largeReadTellsHowFarItHasGot_data();
    void largeReadTellsHowFarItHasGot();
    void idsFarApartAreReadByTheirRows_data();
    void idsFarApartAreReadByTheirRows();
    void supplierIdTwiceGivesItsPartsTwice();
    void fileReplacedDuringTheReadGivesOneFilesParts_data();
    void fileReplacedDuringTheReadGivesOneFilesParts();

private:
    // Started once in initTestCase and kept until the test object goes. Slots that need other
    // server switches start their own instance, so this one keeps answering normally.
    CatalogueTestServer m_server;
    QString m_copy; // the server's rows, copied to a local file
};

// A failed check here stops the run before any other slot, which would otherwise report the same
// missing server or copy again and again.
void TestLocalCatalogue::initTestCase() {
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_copy = m_server.folder().filePath(QStringLiteral("local.sqlite"));
    // The copy is made by SyncCatalogue itself and not by hand-written SQL, so the later
    // comparisons test the writing of the file as well as the reading. A failure on the server's
    // side and a fault in writing are reported separately, and both are checked.
    const SyncOutcome synced =
        SyncCatalogue(m_server.settings(), m_server.password(), m_copy, [](qint64) {});
    QCOMPARE(int(synced.failure), int(LookupFailure::None));
    QVERIFY2(synced.writeFault.isEmpty(), qPrintable(synced.writeFault));
}

// The expected number of parts is written out for each row: if both sources wrongly gave nothing,
// their lists would agree, and only this number would show it.
void TestLocalCatalogue::sameListsFromServerAndFile_data() {
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("tiesInOrder"); // two parts share a vipclass: either order will do

    // 25 parts match but 20 are expected: the list is cut after twenty, so the order by vipclass
    // also decides which parts are in it.
    QTest::newRow("twenty of 25 approved parts, lowest vipclass first") << "3000"
                                                                        << "2.7"
                                                                        << "F" << 20 << false;
    QTest::newRow("long Chinese text and an unapproved twin") << "100"
                                                              << "2.7"
                                                              << "F" << 1 << false;
    QTest::newRow("small part, two with one vipclass") << "0.01"
                                                       << "5.5"
                                                       << "F" << 3 << true;
    QTest::newRow("microfarads, nulls shown as N") << "10000"
                                                   << "5.5"
                                                   << "uF" << 2 << false;
    QTest::newRow("only an unapproved part") << "10000"
                                             << "400"
                                             << "uF" << 0 << false;
    QTest::newRow("same number in another unit") << "3000"
                                                 << "2.7"
                                                 << "uF" << 0 << false;
    // Numerically equal to the first row's 3000, yet nothing is found. A file whose cap column
    // were compared as a number would find the parts here and differ from the server.
    QTest::newRow("same number written otherwise, compared as text") << "3000.0"
                                                                     << "2.7"
                                                                     << "F" << 0 << false;
    QTest::newRow("voltage with a trailing zero, compared as text") << "3000"
                                                                    << "2.70"
                                                                    << "F" << 0 << false;
}

void TestLocalCatalogue::sameListsFromServerAndFile() {
    QFETCH(QString, capacitance);
    QFETCH(QString, voltage);
    QFETCH(QString, unit);
    QFETCH(int, parts);
    QFETCH(bool, tiesInOrder);

    const LookupQuery query{capacitance, voltage, unit};
    // The same query object goes to both sources, so a difference in the lists can only come from
    // the source.
    const FetchOutcome online = FetchCatalogue({m_server.settings(), m_server.password(), query});
    const LocalOutcome local = FetchLocalCatalogue(m_copy, query);
    QCOMPARE(int(online.failure), int(LookupFailure::None));
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));

    QList<QStringList> fromServer = Rows(online.records);
    QList<QStringList> fromFile = Rows(local.records);
    // Only the file's list is measured against the expected number; the comparison at the end
    // carries the number over to the server's list.
    QCOMPARE(fromFile.size(), parts);
    // With two equal vipclasses neither source owes a particular order, so both lists are sorted
    // by their texts and compared as sets of rows. Without ties the order is left alone and is
    // part of the test.
    if (tiesInOrder) {
        std::sort(fromServer.begin(), fromServer.end());
        std::sort(fromFile.begin(), fromFile.end());
    }
    QCOMPARE(fromFile, fromServer);
}

namespace {

// Parts by capid, each with its ripple current, as the selection reads them.
QMap<QString, QStringList> PartsById(const std::vector<CataloguePart>& parts,
                                     const std::vector<std::string>& ripples) {
    // Keyed by capid, so two reads compare equal whatever order they came in. Parts with one capid
    // would fall together into one entry; the caller's check of the map's size would then come out
    // too low.
    QMap<QString, QStringList> byId;
    // The ripple currents are a list beside the parts, matched by position. at() throws if that
    // list is shorter, where [] would read past its end.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CataloguePart& p = parts[i];
        QStringList texts;
        // The capid is left out because it is the key. The expected lists in the test below follow
        // this order: model, supplier, cap, unit, voltage, esr, lo, to, vipclass, size, ripple
        // current.
        for (const std::string& text : {p.model, p.supplier, p.cap, p.unit, p.ratedVoltage, p.esr,
                                        p.lo, p.to, p.vipclass, p.size, ripples.at(i)}) {
            texts.append(QString::fromStdString(text));
        }
        byId.insert(QString::fromStdString(p.capid), texts);
    }
    return byId;
}

} // namespace

// Compares the read of the whole catalogue, which no lookup query narrows, between the server and
// its copy. Two parts are also compared with literal texts, since both sources could share one
// mistake in formatting.
void TestLocalCatalogue::everyApprovedPartFromServerAndFile() {
    // The query stays empty; the scope set on the next line is what asks for all approved parts.
    FetchRequest request{m_server.settings(), m_server.password(), {}};
    request.scope = FetchScope::ApprovedParts;
    const FetchOutcome online = FetchCatalogue(request);
    QCOMPARE(int(online.failure), int(LookupFailure::None));
    const LocalOutcome local = ReadLocalApprovedParts(m_copy);
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));

    const QMap<QString, QStringList> fromServer = PartsById(online.parts, online.ripples);
    // The same 32 that copyHoldsEveryApprovedPartAndWhereItCameFrom expects CheckLocalCatalogue to
    // count. The number rules out two empty maps that agree.
    QCOMPARE(fromServer.size(), 32);
    QCOMPARE(PartsById(local.parts, local.ripples), fromServer);
    // Texts as stored, numbers in their shortest form, nulls empty.
    QCOMPARE(fromServer.value(QStringLiteral("1001")),
             QStringList({"超级电容KAM3000", "锦州凯美能源有限公司", "3000", "F", "2.7", "0.00029",
                          "1500", "65", "1", " 60x138 ", "150"}));
    // A part without supplier, esr, lo, size and ripple current: each comes as an empty text in
    // its own place, so the fields after it do not shift.
    QCOMPARE(fromServer.value(QStringLiteral("1019")),
             QStringList({"EDLC3000-2R7-02", "", "3000", "F", "2.7", "", "", "65", "2", "", ""}));
    QVERIFY(std::all_of(online.parts.begin(), online.parts.end(),
                        [](const CataloguePart& p) { return p.approved; }));
}

// One reader, and a file large enough to be read in ranges by several: every approved part
// once, in the order of one scan, and each thousand told once; the parts prepared as read
// are those the engine prepares from them, each naming its own part.
void TestLocalCatalogue::largeReadTellsHowFarItHasGot_data() {
    QTest::addColumn<int>("rows");
    // 2,500 rows leave 2,000 approved parts, so 1000 and 2000 are to be told. The second row's
    // 65,000 leave 52,000 parts and 52 tellings.
    QTest::newRow("one reader") << 2500;
    QTest::newRow("several readers") << 65'000;
}

void TestLocalCatalogue::largeReadTellsHowFarItHasGot() {
    QFETCH(int, rows);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("large.sqlite"));
    // Two patterns run through the rows: a multiple of 5 is not approved, a multiple of 7 has the
    // capacitance 'x'. Of 2,500 rows, 2,000 are approved and 286 of those carry an 'x' (357
    // multiples of 7 less the 71 that are also multiples of 5). Here capid is an ordinary column
    // beside the rowid, unlike in CatalogueOfRows.
    QVERIFY(Build(file, {kSupplierTable, QStringLiteral("INSERT INTO Supplier VALUES (1, 'S')"),
                         QStringLiteral("CREATE TABLE cap (capid, cap TEXT, RatedVoltage TEXT, "
                                        "danwei TEXT, TYPE, size, SupplierID, io, \"to\", esr, "
                                        "lo, checked, vipclass)"),
                         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                        "FROM n WHERE i < %1) INSERT INTO cap SELECT i, "
                                        "CASE WHEN i % 7 = 0 THEN 'x' ELSE '1' END, "
                                        "'2.7', 'F', 'T', '8x8', 1, 1, 65, 0.01, 1000, i % 5 > 0, "
                                        "1 FROM n")
                             .arg(rows)}));
    QList<qint64> told;
    // The progress callback can run on several reader threads at once, and QList does not allow
    // appending from two threads, so the list is changed only under this lock.
    std::mutex tellings;
    const LocalOutcome local = ReadLocalApprovedParts(file, [&](qint64 n) {
        const std::lock_guard lock(tellings);
        told.append(n);
    });
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));
    const int approved = rows - rows / 5; // every fifth part is not approved
    QCOMPARE(int(local.parts.size()), approved);
    QCOMPARE(int(local.ripples.size()), approved);
    std::vector<int> ids;
    for (const CataloguePart& part : local.parts) {
        ids.push_back(std::stoi(part.capid));
    }
    // is_sorted lets equal neighbours pass, so the next line looks for them. In a sorted list any
    // duplicate stands beside its twin, so the two checks together prove strictly rising ids, with
    // no part read twice where two ranges meet.
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    QCOMPARE(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // Readers on different threads may tell their thousands out of order. What counts is that each
    // number was told exactly once, so the list is sorted before it is compared.
    std::sort(told.begin(), told.end());
    QList<qint64> thousands;
    // The end is included: with 2,000 approved parts the expected list is 1000 and 2000.
    for (qint64 n = 1000; n <= approved; n += 1000) {
        thousands.append(n);
    }
    QCOMPARE(told, thousands);

    // Must be checked before the value is used: reading an empty optional through -> or * is
    // undefined.
    QVERIFY(local.prepared.has_value());
    // The yardstick: the parts just read are prepared again in one go, and the list made during
    // the read must agree with it entry by entry.
    const PreparedParts engine = PrepareParts(local.parts);
    // Equal sizes have to be established first, since the loop below indexes both lists with one
    // counter.
    QCOMPARE(local.prepared->size(), engine.valid.size());
    QVERIFY(engine.valid.size() < local.parts.size()); // a capacitance that is no number
    for (std::size_t i = 0; i < engine.valid.size(); ++i) {
        // The prepared list is shorter than the parts, so position i in it is not part i.
        // read.part is the index into local.parts, and looking up the id through it shows that an
        // index made by one of several readers points into the joined list and not into that
        // reader's own share.
        const PreparedPart& read = (*local.prepared)[i];
        QCOMPARE(read.part, engine.valid[i].part);
        // A missing number becomes -1, which is no id in this file, so it fails the comparison
        // instead of going unnoticed.
        QCOMPARE(read.capidNumber.value_or(-1), double(ids.at(read.part)));
        QCOMPARE(read.capacitance, engine.valid[i].capacitance);
    }
}

// Room and ranges follow the rows there are, not the span of their ids: two parts whose ids
// lie two billion apart, ids at both ends of the 64-bit range, and enough rows for several
// readers spread over the whole range or dense but for one far id. Ids are shown as the
// doubles the online lookup makes of them (the largest rounds up to 2^63).
void TestLocalCatalogue::idsFarApartAreReadByTheirRows_data() {
    // In the row over the whole range the middle ids are multiples of 614891469123651. The largest
    // factor is 14999, and even 15000 times the step is 9223372036854765000, still below the limit
    // of 9223372036854775807.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("capid"); // of row i
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<QString>("lastId");

    const QString lowest = QStringLiteral("-9223372036854775808");
    const QString highest = QStringLiteral("9223372036854775807");
    // A read that sized its memory or cut its ranges by the span of the ids would provide for two
    // billion parts here, where there are two.
    QTest::newRow("two parts, ids 1 and 2024000001")
        << 2 << "CASE i WHEN 1 THEN 1 ELSE 2024000001 END"
        << "1"
        << "2024000001";
    // The difference between these two ids does not fit into a signed 64-bit integer, so
    // arithmetic on the span that is not written with care overflows here.
    QTest::newRow("two parts at the ends of the range")
        << 2 << QStringLiteral("CASE i WHEN 1 THEN %1 ELSE %2 END").arg(lowest, highest)
        << "-9223372036854775808"
        << "9223372036854775808";
    // The step keeps every product within the 64-bit integers, which SQLite would make a real.
    QTest::newRow("30,000 parts over the whole range")
        << 30'000
        << QStringLiteral("CASE i WHEN 1 THEN %1 WHEN 30000 THEN %2 ELSE (i - 15000) * "
                          "614891469123651 END")
               .arg(lowest, highest)
        << "-9223372036854775808"
        << "9223372036854775808";
    // Ranges cut evenly by id would put 30,000 rows into the first and leave the others almost
    // empty. The far id is 2^62, a power of two that a double holds exactly, so its text comes
    // back unchanged, unlike the highest id above.
    QTest::newRow("30,000 dense parts and one far away")
        << 30'001 << "CASE i WHEN 30001 THEN 4611686018427387904 ELSE i END"
        << "1"
        << "4611686018427387904";
}

void TestLocalCatalogue::idsFarApartAreReadByTheirRows() {
    QFETCH(int, rows);
    QFETCH(QString, capid);
    QFETCH(QString, firstId);
    QFETCH(QString, lastId);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sparse.sqlite"));
    QVERIFY(Build(file, CatalogueOfRows(rows, capid)));

    const LocalOutcome local = ReadLocalApprovedParts(file);
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));
    // Counted before front() and back() are used, which need a list that is not empty.
    QCOMPARE(int(local.parts.size()), rows);
    QCOMPARE(QString::fromStdString(local.parts.front().capid), firstId);
    QCOMPARE(QString::fromStdString(local.parts.back().capid), lastId);
    // The ids are compared as numbers because as text "10" would come before "9". Using <= as the
    // comparison makes is_sorted refuse equal neighbours too, so this demands strictly rising ids.
    QVERIFY(std::is_sorted(local.parts.begin(), local.parts.end(),
                           [](const CataloguePart& a, const CataloguePart& b) {
                               return std::stod(a.capid) <= std::stod(b.capid);
                           }));
    // The check counts the parts by its own path and must reach the same number, whatever the
    // spread of the ids.
    QCOMPARE(CheckLocalCatalogue(file).approvedParts, qint64(rows));
}

// A file made by other means may give one supplier id to two suppliers: the join then gives
// every part twice, as the server's does, more parts than the table has rows.
void TestLocalCatalogue::supplierIdTwiceGivesItsPartsTwice() {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("twice.sqlite"));
    // CatalogueOfRows already gave id 1 to 'S'. Adding 'T' under the same id makes each of the
    // 30,000 parts join two suppliers, hence 60,000 parts below.
    QVERIFY(Build(file, CatalogueOfRows(30'000, "i") +
                            QStringList{"INSERT INTO Supplier VALUES (1, 'T')"}));
    const LocalOutcome local = ReadLocalApprovedParts(file);
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));
    QCOMPARE(int(local.parts.size()), 60'000);
    QCOMPARE(int(local.ripples.size()), 60'000);
    QCOMPARE(local.parts.back().capid, std::string("30000"));
    // Every capacitance here is a number, so no part drops out in preparing and the last prepared
    // entry must name the last index, 60,000 - 1. An index counted from the table's rows would
    // stop at 29,999.
    QCOMPARE(local.prepared->back().part, std::size_t(59'999));
}

namespace {

// Renames the next of its replacements over a file right after each of SQLite's opens of it
// as a database from the n-th on, as sync and import replace a catalogue: a read then meets
// the swap between its connections' opens. SQLite's default file system while it lives, for
// every connection of the process.
class SwapAfterOpen {
public:
    // The path is made canonical because open() compares it with SQLite's full name character by
    // character, and a temporary folder may be reached through a link. The file has to exist
    // already: Qt gives an empty canonical path for one that does not.
    SwapAfterOpen(const QString& path, const QStringList& replacements, int fromOpen)
        : m_path(QFileInfo(path).canonicalFilePath().toStdString()), m_fromOpen(fromOpen),
          m_real(sqlite3_vfs_find(nullptr)) {
        for (const QString& replacement : replacements) {
            m_replacements.push_back(replacement.toStdString());
        }
        // A copy of the default file system with only its name and xOpen changed. The other
        // functions and the size of a file object stay those of the original, which is needed
        // because the original's xOpen fills in that object.
        m_vfs = *m_real;
        m_vfs.zName = "capcalc-test-swap-after-open";
        // The link belongs to SQLite's own list of file systems; the copied value would refer to
        // the original's neighbour.
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = &SwapAfterOpen::open;
        // Set before registering: from the registration on, any connection may call open(), which
        // uses this pointer without testing it.
        active = this;
        // The 1 makes it the default, so connections opened without naming a file system go
        // through it, with no change in the code being tested.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~SwapAfterOpen() {
        // The reverse of the constructor: the original becomes the default again, then this one
        // leaves SQLite's list, and only then is the pointer cleared. Connections opened meanwhile
        // must be closed by now, since SQLite goes on using the file system's address for as long
        // as a connection lives.
        sqlite3_vfs_register(m_real, 1);
        sqlite3_vfs_unregister(&m_vfs);
        active = nullptr;
    }
    // SQLite holds the address of m_vfs and `active` the address of this object; a copy would be
    // known to neither.
    SwapAfterOpen(const SwapAfterOpen&) = delete;
    SwapAfterOpen& operator=(const SwapAfterOpen&) = delete;

    // Counts the renames that succeeded, not the opens. The lock is needed because the opens may
    // come from reader threads.
    std::size_t swaps() const {
        const std::lock_guard lock(m_mutex);
        return m_swaps;
    }

private:
    // Static because SQLite calls it through a plain C function pointer; the object is found
    // through `active`.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        SwapAfterOpen* self = active;
        // The original gets its own structure, not the copy SQLite passed in, and does the actual
        // opening. Its status is returned unchanged, so the caller sees nothing of the swap.
        const int status = self->m_real->xOpen(self->m_real, name, file, flags, outFlags);
        // SQLite also opens journals and temporary files through this function, the latter with a
        // null name. Only a successful open of the watched database itself counts towards the
        // swap.
        if (status == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr &&
            self->m_path == name) {
            self->swapAfterOpen();
        }
        return status;
    }

    // Runs after the real open, so on POSIX systems the connection just opened keeps the old file
    // while the path already leads to the new one. The next connection then opens a different file
    // under the same name.
    void swapAfterOpen() {
        const std::lock_guard lock(m_mutex);
        // With m_fromOpen 3 the first two opens only count. The third moves replacement 0 into
        // place, the fourth replacement 1, and so on until none is left. The lock around it keeps
        // two readers from taking the same replacement.
        if (++m_opens < m_fromOpen || m_swaps == m_replacements.size()) {
            return;
        }
        std::error_code error;
        // The form with an error code does not throw; an exception would have to pass through
        // SQLite's C code, which called this.
        std::filesystem::rename(m_replacements[m_swaps], m_path, error);
        // After a failed rename the count stays, so the next open tries the same replacement
        // again.
        m_swaps += error ? 0 : 1;
    }

    // One pointer for the whole process, so only one object of this class may live at a time.
    static inline SwapAfterOpen* active = nullptr;
    std::string m_path;
    std::vector<std::string> m_replacements;
    int m_fromOpen;
    // Guards m_opens and m_swaps; mutable so that the const swaps() can lock it.
    mutable std::mutex m_mutex;
    int m_opens = 0;
    std::size_t m_swaps = 0;
    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs{};
};

} // namespace

// The file is replaced after the third of the read's opens (the checks' connection, then
// the readers'), once: the parts and the copy's record all come from one file, the new one.
// Replaced after every open: the read gives up, saying why.
void TestLocalCatalogue::fileReplacedDuringTheReadGivesOneFilesParts_data() {
    QTest::addColumn<int>("replacements");
    QTest::addColumn<QString>("fault"); // the start; none: the parts of the last replacement
    QTest::newRow("replaced once") << 1 << QString();
    // There must be more replacements than the read makes opens before it gives up. With too few,
    // the last file would stay in place and a further attempt would succeed.
    QTest::newRow("replaced at every open") << 30 << QStringLiteral("读取期间文件一再被替换");
}

void TestLocalCatalogue::fileReplacedDuringTheReadGivesOneFilesParts() {
    QFETCH(int, replacements);
    QFETCH(QString, fault);
    // hardware_concurrency() may also give 0 when the number is unknown; the test is then skipped
    // too.
    if (std::thread::hardware_concurrency() < 2) {
        QSKIP("one reader on this machine: its one connection opens before any swap");
    }
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("parts.sqlite"));
    QVERIFY(Build(file, CatalogueOfRows(65'000, "i", "A")));
    QStringList replacing;
    for (int k = 1; k <= replacements; ++k) {
        // The replacements lie in the same folder as the file, since a rename cannot move a file
        // to another file system.
        replacing.append(dir.filePath(QStringLiteral("parts.sqlite.%1").arg(k)));
        // The supplier of replacement k is named k, and the original's is A. The first replacement
        // has 60,000 rows against the original's 65,000, so a mixture shows in the number as well
        // as in the names; the later ones need only two rows, since no part of them is expected
        // back.
        QVERIFY(Build(replacing.back(),
                      CatalogueOfRows(k == 1 ? 60'000 : 2, "i + 100000", QString::number(k))));
    }

    // Declared outside the block so that the result outlives the swapping file system, which is
    // taken down before the result is examined.
    LocalOutcome local;
    {
        const SwapAfterOpen swap(file, replacing, 3);
        local = ReadLocalApprovedParts(file);
        // Without a single swap the read would have been an ordinary one and the checks below
        // would prove nothing about replacing.
        QVERIFY(swap.swaps() > 0);
    }
    if (!fault.isEmpty()) {
        QVERIFY2(local.fault.startsWith(fault), qPrintable(local.fault));
        // Giving up means handing over no parts at all, not those gathered until then.
        QVERIFY(local.parts.empty());
        return;
    }
    QVERIFY2(local.fault.isEmpty(), qPrintable(local.fault));
    // The copy's record and the parts are read separately, so both are checked: the database name
    // here, the number and the supplier of the parts below.
    QCOMPARE(local.copy.database, QStringLiteral("1"));
    QCOMPARE(int(local.parts.size()), 60'000);
    QVERIFY(std::all_of(local.parts.begin(), local.parts.end(),
                        [](const CataloguePart& p) { return p.supplier == "1"; }));
}

void TestLocalCatalogue::copyHoldsEveryApprovedPartAndWhereItCameFrom() {
    const LocalCheck check = CheckLocalCatalogue(m_copy);
    QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
    // Approved, with a supplier: the parts any lookup could find, not only twenty.
    QCOMPARE(check.approvedParts, qint64(32));
    // The record of origin that SyncCatalogue wrote into the file during initTestCase, read back
    // through the check.
    QCOMPARE(check.copy.server, QStringLiteral("127.0.0.1"));
    QCOMPARE(check.copy.database, QStringLiteral("filedown"));
    QVERIFY(check.copy.copiedAt.secsTo(QDateTime::currentDateTimeUtc()) < 600);
}

void TestLocalCatalogue::sourceChosenBySettings_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source");
    // The enum travels as an int through the test table and QCOMPARE, so it needs no registration
    // with Qt and a mismatch prints as a number.
    QTest::addColumn<int>("chosen");

    QTest::newRow("server alone") << "db"
                                  << ""
                                  << "" << int(CatalogueSource::Server);
    QTest::newRow("file alone") << ""
                                << "c.sqlite"
                                << "" << int(CatalogueSource::File);
    // A configured server wins over a file unless the settings say otherwise, so naming a file
    // beside a server does not by itself change where parts come from.
    QTest::newRow("both, nothing chosen: the server") << "db"
                                                      << "c.sqlite"
                                                      << "" << int(CatalogueSource::Server);
    QTest::newRow("neither: the server, which then reports its missing name")
        << ""
        << ""
        << "" << int(CatalogueSource::Server);
    QTest::newRow("file chosen beside a server") << "db"
                                                 << "c.sqlite"
                                                 << "file" << int(CatalogueSource::File);
    QTest::newRow("server-then-file") << "db"
                                      << "c.sqlite"
                                      << "server-then-file" << int(CatalogueSource::ServerThenFile);
}

void TestLocalCatalogue::sourceChosenBySettings() {
    QFETCH(QString, server);
    QFETCH(QString, file);
    QFETCH(QString, source);
    QFETCH(int, chosen);
    CatalogueSettings settings;
    settings.server = server;
    settings.file = file;
    // The word from the table goes through the same list of words as the settings, so the spelling
    // "server-then-file" is tested too. An empty word chooses nothing and leaves SourceOf to
    // decide by which of server and file is named.
    settings.source = ChoiceOf(source, kSourceWords);
    QCOMPARE(int(SourceOf(settings)), chosen);
}

void TestLocalCatalogue::fileOnlyLookupIgnoresServerSettings() {
    CatalogueSettings settings;
    // With a file and no server the source is the file alone, so the bad port added below is no
    // obstacle to a lookup.
    settings.file = m_copy;
    settings.problems.append({QStringLiteral("CataloguePort"), QStringLiteral("x"), false});
    QCOMPARE(FirstSourceProblem(settings), std::nullopt);
    // The same settings with a server in play: the port now matters, and the problem that was
    // passed over must be reported.
    settings.source = CatalogueSource::ServerThenFile;
    settings.server = QStringLiteral("db");
    QVERIFY(FirstSourceProblem(settings).has_value());
}

void TestLocalCatalogue::fallBackOnlyWhenTheServerCannotBeReached_data() {
    QTest::addColumn<QStringList>("serverSwitches");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("parts");

    const QStringList none;
    QTest::newRow("nothing listens: the file answers")
        << none << true << "3000" << true << int(LookupFailure::None) << 20;
    // The server has already sent rows when the connection goes. Twenty parts are expected, so the
    // file's list replaces the beginning of the server's and is not added to it.
    QTest::newRow("connection lost in the rows: the file answers")
        << QStringList{"--drop-after-rows", "3"} << false << "3000" << true
        << int(LookupFailure::None) << 20;
    QTest::newRow("server answers: no file")
        << none << false << "3000" << false << int(LookupFailure::None) << 20;
    // An empty list is an answer. Falling back here would show parts from a copy that the server
    // no longer has.
    QTest::newRow("server finds nothing: no file")
        << none << false << "4711" << false << int(LookupFailure::None) << 0;
    // The server was reached and said no, so the refusal is reported; the file would only hide a
    // wrong login.
    QTest::newRow("login refused: no file") << QStringList{"--refuse-login"} << false << "3000"
                                            << false << int(LookupFailure::LoginRefused) << 0;
}

void TestLocalCatalogue::fallBackOnlyWhenTheServerCannotBeReached() {
    QFETCH(QStringList, serverSwitches);
    QFETCH(bool, closedPort);
    QFETCH(QString, capacitance);
    QFETCH(bool, fromFile);
    QFETCH(int, failure);
    QFETCH(int, parts);

    CatalogueTestServer server;
    QVERIFY2(server.start(serverSwitches), qPrintable(server.errorString()));
    CatalogueSettings settings = server.settings();
    settings.file = m_copy;
    settings.source = CatalogueSource::ServerThenFile;
    if (closedPort) {
        // The server runs, but the settings point to a port where nothing listens. Everything else
        // in them stays valid, so the only thing that can fail is the connection.
        settings.port = ClosedPort();
    }
    const SourcedOutcome outcome =
        SourcedFetch({settings, server.password(), {capacitance, "2.7", "F"}}).wait();
    // fromFile holds a value only if the file answered, so it tells the two sources apart where
    // the lists alone look alike, as with twenty parts from either.
    QCOMPARE(outcome.fromFile.has_value(), fromFile);
    QCOMPARE(int(outcome.fetch.failure), failure);
    QCOMPARE(outcome.fetch.records.size(), parts);
}

// Each kind names one way to spoil a file, built in the test below, and the fault is a piece of
// the message that must appear. The cases run from a file that cannot be opened, through one that
// is no database, to one with the wrong tables or columns.
void TestLocalCatalogue::badFileEndsWithOneMessageNamingIt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");

    QTest::newRow("missing") << "missing"
                             << "文件不存在";
    QTest::newRow("a folder") << "folder"
                              << "这是一个文件夹";
    QTest::newRow("no read permission") << "unreadable"
                                        << "没有读取这个文件的权限";
    QTest::newRow("a text file, not SQLite") << "text"
                                             << "不是 SQLite 数据库文件";
    QTest::newRow("SQLite header over garbage") << "garbage"
                                                << "不是 SQLite 数据库文件";
    QTest::newRow("a catalogue with its schema page overwritten") << "corrupt"
                                                                  << "文件已损坏";
    QTest::newRow("empty SQLite file: no tables") << "empty"
                                                  << "缺少表 cap";
    QTest::newRow("no Supplier table") << "noSupplier"
                                       << "缺少表 Supplier";
    QTest::newRow("a column missing") << "noDanwei"
                                      << "表 cap 缺少列 danwei";
    QTest::newRow("capacitance stored as a number") << "realCap"
                                                    << "列 cap 须为文本类型";
    QTest::newRow("capacitance declared \"INT TEXT\", which SQLite reads as integer")
        << "intTextCap"
        << "列 cap 须为文本类型";
    QTest::newRow("a write that was cut off left its journal beside it") << "hotJournal"
                                                                         << "上一次写入没有完成";
    QTest::newRow("locked by a writer") << "locked"
                                        << "正被其他程序锁定";
}

void TestLocalCatalogue::badFileEndsWithOneMessageNamingIt() {
    QFETCH(QString, kind);
    QFETCH(QString, fault);

    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bad.sqlite"));
    // A complete cap table. The cases with one wrong column type change just that type in a copy
    // of it, so nothing else can cause the fault; "cap TEXT" occurs in it once.
    const QString good = QStringLiteral(
        "CREATE TABLE cap (capid, cap TEXT, RatedVoltage TEXT, danwei TEXT, TYPE, size, "
        "SupplierID, io, \"to\", esr, lo, checked, vipclass)");
    // Declared outside the branches so that the locking connection stays open through both lookups
    // below.
    QSqlDatabase holder;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(QFile::copy(m_copy, file));
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        // Root reads the file in spite of its permissions, so there the case cannot be set up and
        // is skipped.
        if (QFileInfo(file).isReadable()) {
            QSKIP("this user reads files whatever their permissions (root)");
        }
    } else if (kind == QLatin1String("text")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("cap,RatedVoltage,danwei\n3000,2.7,F\n");
    } else if (kind == QLatin1String("garbage")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length of 16 takes in the closing zero byte, which belongs to the signature at the
        // start of a SQLite file. The 4080 bytes added next fill it up to 4096.
        QByteArray page("SQLite format 3", 16);
        page.append(QByteArray(4080, '\x5a'));
        f.write(page);
    } else if (kind == QLatin1String("corrupt")) {
        QVERIFY(QFile::copy(m_copy, file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The first 100 bytes are the file header and stay intact, so the file still passes for
        // SQLite. The schema's own page content begins right after them and is what gets
        // overwritten, hence another message than for garbage.
        QVERIFY(f.seek(100));
        f.write(QByteArray(400, '\xff'));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(Build(file, {}));
    } else if (kind == QLatin1String("noSupplier")) {
        QVERIFY(Build(file, {good}));
    } else if (kind == QLatin1String("noDanwei")) {
        QVERIFY(Build(file, {kSupplierTable,
                             QStringLiteral("CREATE TABLE cap (capid, cap TEXT, RatedVoltage "
                                            "TEXT, TYPE, size, SupplierID, io, \"to\", esr, lo, "
                                            "checked, vipclass)")}));
    } else if (kind == QLatin1String("realCap")) {
        QString numeric = good;
        QVERIFY(Build(file, {kSupplierTable, numeric.replace(QStringLiteral("cap TEXT"),
                                                             QStringLiteral("cap REAL"))}));
    } else if (kind == QLatin1String("intTextCap")) {
        // SQLite gives a column integer affinity as soon as its type contains "INT", whatever else
        // it says. The text '3000' would be stored as a number, and the comparison as text would
        // no longer be the server's.
        QString integer = good;
        QVERIFY(Build(file, {kSupplierTable, integer.replace(QStringLiteral("cap TEXT"),
                                                             QStringLiteral("cap INT TEXT"))}));
    } else if (kind == QLatin1String("hotJournal")) {
        // The file and its journal as they stand half-way through a write: copied while a
        // transaction that has already spilled pages into the file is open.
        const QString writing = dir.filePath(QStringLiteral("writing.sqlite"));
        QVERIFY(QFile::copy(m_copy, writing));
        QVERIFY(QFile::setPermissions(writing, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "spill");
            db.setDatabaseName(writing);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Ten pages of cache cannot hold an update of 20,000 bytes in each row, so SQLite has
            // to write changed pages into the file before the commit, with the old ones kept in
            // the journal.
            QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size = 10")));
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            QVERIFY(query.exec(QStringLiteral("UPDATE cap SET esr = randomblob(20000)")));
            QVERIFY(QFile::copy(writing, file));
            // The journal must carry the copied file's name with "-journal" added, since that is
            // where SQLite looks for it when it opens the database.
            QVERIFY(QFile::copy(writing + QStringLiteral("-journal"),
                                file + QStringLiteral("-journal")));
            // Puts only writing.sqlite back in order; the two copies stay as they were in the
            // middle of the transaction.
            QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        // Outside the block, because Qt wants no QSqlDatabase or QSqlQuery of a connection left
        // when it is removed.
        QSqlDatabase::removeDatabase("spill");
    } else if (kind == QLatin1String("locked")) {
        QVERIFY(QFile::copy(m_copy, file));
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(file);
        QVERIFY(holder.open());
        // An exclusive transaction in this connection keeps other connections from reading the
        // file for as long as it stays open.
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }

    const LocalOutcome outcome = FetchLocalCatalogue(file, {"3000", "2.7", "F"});
    // The same fault again with a translator installed: every word of it is translated.
    BracketingTranslator translator("Catalogue");
    // Installed only for the second lookup: the first fault has to stay in Chinese for the
    // comparison with the table.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = FetchLocalCatalogue(file, {"3000", "2.7", "F"}).fault;
    QCoreApplication::removeTranslator(&translator);
    // Valid only in the locked case. This stands before the checks because a failing one returns
    // at once and would leave the connection behind for the next row. The handle is emptied before
    // the connection is removed, as Qt requires.
    if (holder.isValid()) {
        holder.close();
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    QVERIFY(outcome.records.isEmpty());
    QVERIFY2(outcome.fault.contains(fault), qPrintable(outcome.fault));
    // Translated pieces stand in brackets, so Chinese left outside them is text that went round
    // the translator. Starting with a bracket shows that the translator was used at all.
    QVERIFY2(translated.startsWith(QLatin1Char('<')) && !HasChinese(OutsideBrackets(translated)),
             qPrintable(translated));

    FailureContext context;
    context.catalogueFile = file;
    context.fileFault = outcome.fault;
    const QString message = FailureMessage(LookupFailure::CatalogueFileUnusable, context);
    QVERIFY2(message.startsWith(QStringLiteral("本地电容目录文件 ") + file), qPrintable(message));
}

// The server breaks off after five rows while the target already holds a good copy. The old file
// has to survive byte for byte, with nothing half-written left beside it.
void TestLocalCatalogue::copyCutOffHalfWayLeavesTheOldFile() {
    CatalogueTestServer dropping;
    QVERIFY2(dropping.start({"--drop-after-rows", "5"}), qPrintable(dropping.errorString()));
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("catalogue.sqlite"));
    QVERIFY(QFile::copy(m_copy, target));
    const QByteArray before = Digest(target);

    // No number of parts is negative, so -1 still standing afterwards means the callback was never
    // called.
    qint64 lastProgress = -1;
    const SyncOutcome outcome = SyncCatalogue(dropping.settings(), dropping.password(), target,
                                              [&](qint64 parts) { lastProgress = parts; });
    QCOMPARE(int(outcome.failure), int(LookupFailure::ConnectionLost));
    QCOMPARE(lastProgress, qint64(-1)); // the end was never reached
    QCOMPARE(Digest(target), before);
    // The folder held just the target before, so any other name in this list would be a leftover
    // of the broken copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"catalogue.sqlite"});
}

// Three ways into the same file: two are handed a deadline directly, the third has to derive it
// from the timeout in the settings.
void TestLocalCatalogue::endlessFileStopsAtTheDeadline_data() {
    QTest::addColumn<QString>("work");
    QTest::newRow("lookup") << "lookup";
    QTest::newRow("check") << "check";
    QTest::newRow("lookup from the chosen source") << "sourced";
}

// The query timeout counts the clock for the file as for the server: the statement under
// way is interrupted, and the message says what ran out.
void TestLocalCatalogue::endlessFileStopsAtTheDeadline() {
    QFETCH(QString, work);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("endless.sqlite"));
    QVERIFY(MakeEndlessCatalogue(file));
    const LookupQuery query = {"3000", "2.7", "F"};

    // Started before the deadline is made, so the measured time covers the whole second and
    // whatever the call needs beyond it.
    QElapsedTimer clock;
    clock.start();
    QString fault;
    if (work == QLatin1String("lookup")) {
        fault = FetchLocalCatalogue(file, query, LocalDeadlineIn(1)).fault;
    } else if (work == QLatin1String("check")) {
        fault = CheckLocalCatalogue(file, LocalDeadlineIn(1)).fault;
    } else {
        CatalogueSettings settings;
        settings.file = file;
        settings.source = CatalogueSource::File;
        // Here the limit comes in as a setting, and SourcedFetch has to turn it into a deadline
        // for the file. The password stays empty since no server is asked.
        settings.queryTimeoutSeconds = 1;
        const SourcedOutcome outcome = SourcedFetch({settings, {}, query}).wait();
        QCOMPARE(int(outcome.fetch.failure), int(LookupFailure::CatalogueFileUnusable));
        fault = outcome.fileFault;
    }
    const qint64 elapsed = clock.elapsed();
    // The message must name the setting that ran out, so that the user knows which one to raise.
    QVERIFY2(fault.contains(QStringLiteral("CatalogueQueryTimeout")), qPrintable(fault));
    // The second of the time limit, with room for a loaded machine; the query never ends.
    QVERIFY2(elapsed < 1000 + 2000, qPrintable(QString::number(elapsed)));
}

// An index whose entries no longer match the rows reads without an error, so only an
// integrity check finds it; the lookup would then miss parts or call the file damaged.
void TestLocalCatalogue::checkFindsADamagedIndex() {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.sqlite"));
    QVERIFY(QFile::copy(m_copy, file));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The copy has to be whole before it is damaged; otherwise the fault found at the end might
    // have been there from the start.
    QCOMPARE(CheckLocalCatalogue(file).fault, QString());
    int rootPage = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // SQLite records for each index the page where its tree begins; that number is the way to
        // the index's bytes in the file.
        QVERIFY(query.exec(
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'cap_lookup'")));
        QVERIFY(query.next());
        rootPage = query.value(0).toInt();
        // Closed before the file is changed directly, so that no connection holds old pages or
        // writes over the change.
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QByteArray header = f.read(100);
    // The page size stands at bytes 16 and 17 of the header, high byte first: 0x10 and 0x00 give
    // 16 * 256 = 4096. The casts matter because char may be signed, and a byte from 0x80 up would
    // turn negative.
    const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    // SQLite numbers pages from 1, so with pages of 4096 bytes page 5 begins at byte 16384.
    QVERIFY(f.seek(qint64(rootPage - 1) * pageSize));
    QByteArray page = f.read(pageSize);
    // The index keeps the capacitance as text, so its digits can be searched for as bytes. Not
    // finding them gives -1 and stops the test instead of damaging some other place.
    const qsizetype at = page.indexOf("3000");
    QVERIFY(at > 0);
    // One digit replaces another, so the lengths and the layout of the page stay valid and the
    // file still opens. Only the agreement between index and table is broken.
    page[at + 3] = '9'; // 3000 becomes 3009 in the index only
    // Reading the page moved the position to its end, so it is set back before writing.
    QVERIFY(f.seek(qint64(rootPage - 1) * pageSize));
    QCOMPARE(f.write(page), qint64(pageSize));
    // Closing writes out what Qt still holds in its buffer; the check below would otherwise read
    // the page as it was.
    f.close();

    const LocalCheck check = CheckLocalCatalogue(file);
    QVERIFY2(check.fault.contains(QStringLiteral("文件已损坏")), qPrintable(check.fault));
}

// A main function with a QCoreApplication and no GUI, so the test runs without a display. The moc
// output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLocalCatalogue)
#include "local_catalogue_test.moc"
