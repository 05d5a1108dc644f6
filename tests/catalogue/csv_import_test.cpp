// capcalc-cli catalogue import's work: a CSV file into a local catalogue that the lookup
// reads; RFC 4180 quoting, the defaults of missing columns, and bad rows named by line.

#include "catalogue/csv_import.h"
#include "catalogue/local_catalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace cap;

namespace {

// Names eleven columns and leaves out checked and vipclass; rows appended to it must give their
// values in this order, ending with capid.
const QByteArray kHeader = "cap,RatedVoltage,danwei,TYPE,Supplier,size,esr,io,to,lo,capid";

// Writes the bytes untouched, without text mode, so CRLF, a byte-order mark and NUL bytes reach
// the importer as the test spelled them. The file is flushed and closed when f goes out of scope,
// before the caller uses the path. The name parts.csv matters: a later test compares the directory
// listing with it.
QString WriteCsv(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("parts.csv"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(content);
    }
    return path;
}

} // namespace

// Each test works in a temporary directory of its own and drives the import from outside: it
// writes or simulates a CSV, imports it to local.sqlite, then checks the outcome, the file system
// or what FetchLocalCatalogue finds. The slots ending in _data supply rows to the slot of the same
// name, which Qt Test runs once for each row.
class TestCsvImport : public QObject {
    Q_OBJECT

private slots:
    void quotedFieldsArriveWhole_data();
    void quotedFieldsArriveWhole();
    void missingColumnsTakeTheirDefaults();
    void badRowsAreNamedByLineAndNothingIsWritten_data();
    void badRowsAreNamedByLineAndNothingIsWritten();
    void replacedFileKeepsItsModeAndGroup();
    void readErrorEndsTheImportAndKeepsTheOldFile();
};

void TestCsvImport::quotedFieldsArriveWhole_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("size");

    // The baseline for the rows below: nothing is quoted, and eleven values meet eleven columns.
    QTest::newRow("plain") << kHeader +
                                  "\n3000,2.7,F,K3000,Maxwell,60x138,0.00029,150,65,1500,1001\n"
                           << "K3000"
                           << "Maxwell"
                           << "60x138";
    // Were the quoted commas taken as separators, this row would have thirteen fields instead of
    // eleven.
    QTest::newRow("comma inside quotes")
        << kHeader + "\n3000,2.7,F,\"K3000, new\",\"Maxwell, Inc.\",60x138,0.00029,150,65,1500,1\n"
        << "K3000, new"
        << "Maxwell, Inc."
        << "60x138";
    // Without the C++ escapes the field reads "the ""big"" one": the outer quotes go, and each
    // doubled quote becomes one.
    QTest::newRow("doubled quotes")
        << kHeader + "\n3000,2.7,F,\"the \"\"big\"\" one\",M,60x138,0.1,1,2,3,1\n"
        << "the \"big\" one"
        << "M"
        << "60x138";
    // The same two bytes play both parts here: CRLF ends the header and the row, but inside quotes
    // it is data and must come back as CRLF, not as a bare LF.
    QTest::newRow("line break inside quotes, CRLF rows")
        << kHeader + "\r\n3000,2.7,F,K,\"Line one\r\nline two\",60x138,0.1,1,2,3,1\r\n"
        << "K"
        << "Line one\r\nline two"
        << "60x138";
    // The blank half of this name is shown by the byte-order mark row below, where a size of three
    // spaces comes back as N.
    QTest::newRow("spaces around a field are kept, blank is N")
        << kHeader + "\n3000,2.7,F,K,M, 60x138 ,0.1,1,2,3,1\n"
        << "K"
        << "M"
        << " 60x138 ";
    // 32,767 characters is the longest value accepted; the bad rows below show 32,768 refused for
    // Supplier.
    QTest::newRow("a size as long as a field of the window holds")
        << kHeader + "\n3000,2.7,F,K,M," + QByteArray(32'767, 'x') + ",0.1,1,2,3,1\n"
        << "K"
        << "M" << QString(32'767, u'x');
    // The mark must be dropped before the header is read, or the first column would not be
    // recognised as cap. The row ends at the end of the file and must still count as a part.
    QTest::newRow("byte-order mark, Chinese names, no final newline")
        << "\xEF\xBB\xBF" + kHeader + "\n3000,2.7,F,超级电容,锦州凯美,   ,0.1,1,2,3,1"
        << "超级电容"
        << "锦州凯美"
        << "N";
}

void TestCsvImport::quotedFieldsArriveWhole() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, type);
    QFETCH(QString, supplier);
    QFETCH(QString, size);

    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("local.sqlite"));
    // The target does not exist yet, so this also covers the import creating a new catalogue.
    const ImportOutcome outcome = ImportCatalogueCsv(WriteCsv(dir, csv), target);
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join(u'\n')));
    QCOMPARE(outcome.parts, qint64(1));

    const LocalOutcome found = FetchLocalCatalogue(target, {"3000", "2.7", "F"});
    QVERIFY2(found.fault.isEmpty(), qPrintable(found.fault));
    // QCOMPARE leaves the test function when it fails, so records[0] is not touched unless there
    // is exactly one record.
    QCOMPARE(found.records.size(), 1);
    QCOMPARE(found.records[0].TYPE, type);
    QCOMPARE(found.records[0].Supplier, supplier);
    QCOMPARE(found.records[0].size, size);
}

// No checked: approved; no vipclass: the row order; checked 0 is never found; numbers as
// the online lookup shows them.
void TestCsvImport::missingColumnsTakeTheirDefaults() {
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("local.sqlite"));
    // The three rows share cap, voltage and unit, so one lookup could match them all; checked is
    // what keeps the second out. The third leaves Supplier empty, and esr has no column at all,
    // which gives two ways to reach the empty marker.
    const QByteArray csv = "cap,RatedVoltage,danwei,TYPE,Supplier,io,checked\n"
                           "3000,2.7,F,first,M,150.0,1\n"
                           "3000,2.7,F,hidden,M,1,0\n"
                           "3000,2.7,F,third,,2.50,1\n";
    const ImportOutcome outcome = ImportCatalogueCsv(WriteCsv(dir, csv), target);
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join(u'\n')));
    const LocalOutcome found = FetchLocalCatalogue(target, {"3000", "2.7", "F"});
    QCOMPARE(found.records.size(), 2);
    QCOMPARE(found.records[0].TYPE, QStringLiteral("first"));
    QCOMPARE(found.records[0].io, QStringLiteral("150"));
    QCOMPARE(found.records[0].capid, QStringLiteral("1"));
    QCOMPARE(found.records[1].TYPE, QStringLiteral("third"));
    QCOMPARE(found.records[1].io, QStringLiteral("2.5"));
    // The default capid is the row's place in the file, counting the hidden row: the third row
    // gets 3 although it is the second one found.
    QCOMPARE(found.records[1].capid, QStringLiteral("3"));
    QCOMPARE(found.records[1].Supplier, EmptyMarker);
    QCOMPARE(found.records[1].esr, EmptyMarker);
    // Three rows were imported, but the one with checked 0 is not counted as approved.
    QCOMPARE(CheckLocalCatalogue(target).approvedParts, qint64(2));
}

void TestCsvImport::badRowsAreNamedByLineAndNothingIsWritten_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("errors"); // the start of each message, in order

    // Both header faults are expected from one run, so the check of the header does not stop at
    // its first fault.
    QTest::newRow("unknown and repeated column names")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,colour,cap\n3000,2.7,F,M,red,1\n")
        << QStringList{"第 1 行：未知的列名“colour”", "第 1 行：列名“cap”重复"};
    QTest::newRow("a needed column missing")
        << QByteArray("cap,RatedVoltage,Supplier\n3000,2.7,M\n")
        << QStringList{"第 1 行：缺少列 danwei"};
    QTest::newRow("too few fields, a bad checked, a bad vipclass")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,checked,vipclass\n"
                      "3000,2.7,F,M,1,1\n"
                      "3000,2.7,F,M\n"
                      "3000,2.7,F,M,yes,2\n"
                      "3000,2.7,F,M,1,first\n")
        << QStringList{"第 3 行：有 4 个字段", "第 4 行：checked 须为 1 或 0",
                       "第 5 行：vipclass 须为数"};
    QTest::newRow("line numbers count the breaks inside quotes")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\n"
                      "3000,2.7,F,\"two\nlines\"\n"
                      "3000,2.7,F\n")
        << QStringList{"第 4 行：有 3 个字段"};
    // A closing quote must be followed by a separator or a line end; here an x follows it.
    QTest::newRow("a stray quote inside a field")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n3000,2.7,F,\"M\"x\n")
        << QStringList{"第 3 行：引号用法不合 CSV 规则"};
    QTest::newRow("a quote never closed")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n3000,2.7,F,\"M\nmore\n")
        << QStringList{"第 3 行：引号没有闭合"};
    // The bytes C0 AF are not valid UTF-8 and cannot be shown as text, so the message gives them
    // as hexadecimal escapes.
    QTest::newRow("not UTF-8") << QByteArray(
                                      "cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,\xC0\xAF\n")
                               << QStringList{"第 2 行：不是 UTF-8 文本：“\\xc0\\xaf”"};
    // nan and inf are spelled out, while 1e999 looks like an ordinary number but overflows a
    // double to infinity. Each row has one such value, so each of the five messages proves one
    // check.
    QTest::newRow("numbers that are not finite, in every number column")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,vipclass,io,to,lo\n"
                      "3000,2.7,F,M,nan,1,1,1\n"
                      "3000,2.7,F,M,1,inf,1,1\n"
                      "3000,2.7,F,M,1,1,-inf,1\n"
                      "3000,2.7,F,M,1,1,1,1e999\n"
                      "3000,2.7,F,M,-1e999,1,1,1\n")
        << QStringList{"第 2 行：vipclass 的值“nan”不是有限的数",
                       "第 3 行：io 的值“inf”不是有限的数", "第 4 行：to 的值“-inf”不是有限的数",
                       "第 5 行：lo 的值“1e999”不是有限的数",
                       "第 6 行：vipclass 的值“-1e999”不是有限的数"};
    // Seven rows but six messages: the last row is good and shows that an exponent, a negative
    // temperature and the marker N are not mistaken for a number with a unit.
    QTest::newRow("values written with their units")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,esr,io,to,lo\n"
                      "3000F,2.7,F,M,0.1,1,1,1\n"
                      "3000,2.7 V,F,M,0.1,1,1,1\n"
                      "3000,2.7,F,M,12 m\xCE\xA9,1,1,1\n"
                      "3000,2.7,F,M,0.1,150A,1,1\n"
                      "3000,2.7,F,M,0.1,1,65\xE2\x84\x83,1\n"
                      "3000,2.7,F,M,0.1,1,1,1500h\n"
                      "3000,2.7,F,M,1e-3,1,-40,N\n")
        << QStringList{"第 2 行：cap 的值“3000F”带有单位；此列只写数，单位为 danwei "
                       "列的单位（F、uF、nF 或 pF）。",
                       "第 3 行：RatedVoltage 的值“2.7 V”带有单位；此列只写数，单位为 V。",
                       "第 4 行：esr 的值“12 mΩ”带有单位；此列只写数，单位为 Ω。",
                       "第 5 行：io 的值“150A”带有单位；此列只写数，单位为 A。",
                       "第 6 行：to 的值“65℃”带有单位；此列只写数，单位为 ℃。",
                       "第 7 行：lo 的值“1500h”带有单位；此列只写数，单位为 小时。"};
    // The NUL is appended as a single char because a QByteArray made from a plain string literal
    // would end at it.
    QTest::newRow("a NUL byte in a text")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M") + '\0' + "x\n"
        << QStringList{"第 2 行：字段“M\\x00x”含有 NUL 字节"};
    QTest::newRow("lines that end in a lone CR")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\r3000,2.7,F,M\r3000,2.7,F\r")
        << QStringList{"第 3 行：有 3 个字段"};
    QTest::newRow("a capid twice")
        << QByteArray("capid,cap,RatedVoltage,danwei,Supplier\n7,3000,2.7,F,M\n8,3000,2.7,F,M\n"
                      "7,3000,2.7,F,N\n")
        << QStringList{"第 4 行：capid “7” 重复，第 2 行已用过它"};
    QTest::newRow("control bytes and escapes from the file are shown escaped")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,\"x\x1b[2J\n第 9 行：forged\"\n")
        << QStringList{"第 1 行：未知的列名“x\\x1b[2J\\x0a第 9 行：forged”"};
    // At 500,000 digits the row stays below the 1 MiB line limit, so the fault reported is that of
    // checked. The message must quote 40 digits and an ellipsis, not the whole value.
    QTest::newRow("a very long value is quoted by its first 40 characters")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,checked\n3000,2.7,F,M,") +
               QByteArray(500'000, '7') + "\n"
        << QStringList{"第 2 行：checked 须为 1 或 0，而不是“" + QString(40, u'7') + "…”。"};
    // The first row's TYPE has 40,000 characters and draws no message, while a Supplier of 32,768,
    // one above the limit, does. The length limit therefore does not apply to TYPE.
    QTest::newRow("a value longer than the window's field that it fills")
        << QByteArray("cap,RatedVoltage,danwei,Supplier,TYPE\n3000,2.7,F,M,") +
               QByteArray(40'000, 'T') + "\n3000,2.7,F,\"" + QByteArray(32'768, 'M') + "\",T\n"
        << QStringList{"第 3 行：Supplier 的值长 32768 个字符"};
    // 2,000,000 bytes exceed 1,048,576. One message is expected, about the line, and none about
    // the length of the Supplier value in it.
    QTest::newRow("a line above 1 MiB")
        << QByteArray("cap,RatedVoltage,danwei,Supplier\n3000,2.7,F,M\n3000,2.7,F,") +
               QByteArray(2'000'000, 'M') + "\n"
        << QStringList{"第 3 行：这一行超过 1 MiB"};
    QByteArray manyBad = "cap,RatedVoltage,danwei,Supplier\n";
    for (int i = 0; i < 150; ++i) {
        manyBad += "3000,2.7,F\n";
    }
    QStringList first100;
    for (int line = 2; line < 102; ++line) {
        first100.append(QStringLiteral("第 %1 行：有 3 个字段").arg(line));
    }
    QTest::newRow("the first 100 faults, then how many more")
        << manyBad << first100 + QStringList{"另有 50 处错误未列出"};
    // Each added name takes two bytes, so the header is a little over 800,000 bytes and stays
    // below the line limit. The repeated x is reported as unknown each time, not as a repeated
    // name: 400,000 faults less the 100 listed leave 399,900.
    QByteArray manyUnknown = "cap,RatedVoltage,danwei,Supplier";
    for (int i = 0; i < 400'000; ++i) {
        manyUnknown += ",x";
    }
    QTest::newRow("a header of 400,000 unknown names: the first 100, then how many more")
        << manyUnknown + "\n"
        << QStringList(100, QStringLiteral("第 1 行：未知的列名“x”")) +
               QStringList{"另有 399900 处错误未列出"};
}

void TestCsvImport::badRowsAreNamedByLineAndNothingIsWritten() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, errors);

    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("local.sqlite"));
    const ImportOutcome outcome = ImportCatalogueCsv(WriteCsv(dir, csv), target);
    // Comparing the counts first rules out extra messages and keeps the index in the loop within
    // outcome.errors.
    QCOMPARE(outcome.errors.size(), errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        // The expected texts are beginnings, so the rest of a message can change without breaking
        // the test.
        QVERIFY2(outcome.errors[i].startsWith(errors[i]), qPrintable(outcome.errors[i]));
    }
    QVERIFY(!QFile::exists(target));
    // Beyond the missing target, the listing shows that no other ordinary file, such as a
    // half-written catalogue, was left behind; entryList does not list hidden files here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"parts.csv"});
}

namespace {

// A group of this user's other than the one new files get, which an owner may give a file.
std::optional<gid_t> AnotherGroup() {
    // Root may give a file any group, even one without a name on this system, so the next number
    // will do.
    if (geteuid() == 0) {
        return getegid() + 1;
    }
    // The first call, with size 0, only asks how many groups there are; the second fills the
    // vector, and the resize keeps as many as it returned.
    std::vector<gid_t> groups(std::size_t(getgroups(0, nullptr)));
    groups.resize(std::size_t(getgroups(int(groups.size()), groups.data())));
    for (const gid_t group : groups) {
        if (group != getegid()) {
            return group;
        }
    }
    return std::nullopt;
}

} // namespace

// A shared catalogue stays shared: the new file takes the old one's mode and group.
void TestCsvImport::replacedFileKeepsItsModeAndGroup() {
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("local.sqlite"));
    const QByteArray name = QFile::encodeName(target);
    {
        // An empty file is enough here, since only its mode and group are compared afterwards. The
        // block closes it before the import replaces it.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
    }
    // chmod is not subject to the umask, so the mode is exactly 0640 before the import, whatever
    // the environment.
    QCOMPARE(chmod(name.constData(), 0640), 0);
    const std::optional<gid_t> group = AnotherGroup();
    if (group) {
        // A user id of -1 tells chown to leave the owner as it is, so an ordinary user can make
        // this call for a group they belong to.
        QCOMPARE(chown(name.constData(), static_cast<uid_t>(-1), *group), 0);
    }
    const ImportOutcome outcome =
        ImportCatalogueCsv(WriteCsv(dir, "cap,RatedVoltage,danwei,Supplier\n1,2,F,M\n"), target);
    QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join(u'\n')));
    struct stat status {};
    QCOMPARE(stat(name.constData(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission, set-id
    // and sticky bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    // The skip comes after the mode check, so a user with a single group still has that half
    // tested.
    if (!group) {
        QSKIP("this user has no second group to give the file");
    }
    QCOMPARE(status.st_gid, *group);
}

namespace {

// A file on a failing disk: its first bytes read, then every read fails as the system's
// read(2) does with EIO.
class FailingAfter : public QIODevice {
public:
    // readable must not exceed the size of content, since readData copies up to that point without
    // looking at the content's end.
    FailingAfter(QByteArray content, qint64 readable)
        : m_content(std::move(content)), m_readable(readable) {}
    // A sequential device is read from front to back, so QIODevice does not rely on a size or on
    // seeking, neither of which is provided here.
    bool isSequential() const override { return true; }

protected:
    // Hands out at most what is left before the failure point, then fails on each later call. With
    // 10 bytes readable and 4 already read, a request for 16 gets 6, and the next one gets -1 with
    // the error string set.
    qint64 readData(char* data, qint64 most) override {
        if (m_read >= m_readable) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 count = std::min(most, m_readable - m_read);
        std::copy_n(m_content.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_content;
    qint64 m_readable;
    qint64 m_read = 0;
};

} // namespace

// 100,000 parts whose read fails after 640 KiB, at the end of a line: the rows before it are
// whole, and still the import fails with the system's reason and leaves the old file alone.
void TestCsvImport::readErrorEndsTheImportAndKeepsTheOldFile() {
    QByteArray csv = "cap,RatedVoltage,danwei,Supplier\n";
    for (int i = 0; i < 100'000; ++i) {
        csv += "3000,2.7,F,M" + QByteArray::number(i) + "\n";
    }
    // Searches backwards from byte 655,360 for a line end and steps past it, so the failure falls
    // between two rows. The text is well over 1 MB, so many rows are still unread; a cut inside a
    // row could instead have been reported as a malformed row.
    const qint64 failAt = csv.lastIndexOf('\n', 640 * 1024) + 1;
    const QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("local.sqlite"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // This is not a database, only a text that can be recognised afterwards if the import
        // leaves the file untouched.
        old.write("the previous catalogue");
    }
    FailingAfter failing(csv, failAt);
    QVERIFY(failing.open(QIODevice::ReadOnly));
    // This overload reads from an open device; the name passed beside it is the one that appears
    // in the error message.
    const ImportOutcome outcome = ImportCatalogueCsv(failing, QStringLiteral("parts.csv"), target);
    QCOMPARE(outcome.errors, QStringList{"无法读取 parts.csv：Input/output error"});
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the previous catalogue"));
    // parts.csv is absent because this CSV was never written to disk; the old catalogue must be
    // the only file listed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"local.sqlite"});
}

QTEST_GUILESS_MAIN(TestCsvImport)
#include "csv_import_test.moc"
