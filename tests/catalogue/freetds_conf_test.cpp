// The process's own freetds.conf and odbc.ini as FreeTDS and unixODBC read them: a section
// is written only while each of its lines fits what one read of its reader takes and says
// what was written; else nothing of it is written at all.

#include "catalogue/freetds_conf.h"

#include <QFile>
#include <QTest>

using namespace cap;

namespace {

// Values that fit their lines; a test row replaces one of them, so a refusal can be put down to
// that field. The database keeps its default unless a row sets it.
CatalogueSettings Settings() {
    CatalogueSettings s;
    s.driver = QStringLiteral("FreeTDS");
    s.server = QStringLiteral("db.example.com");
    s.user = QStringLiteral("reader");
    return s;
}

// Takes the name of an environment variable that holds the file's path, not the path itself. The
// line breaks are removed by the split, and a file that cannot be opened gives an empty list.
QList<QByteArray> LinesOf(const char* variable) {
    QFile file(QFile::decodeName(qgetenv(variable)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().split('\n');
}

} // namespace

class TestFreeTdsConf : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the rows, which then share the prepared configuration.
    void initTestCase() { PrepareFreeTdsConfiguration(); }
    void sectionWrittenOnlyWhole_data();
    void sectionWrittenOnlyWhole();
};

void TestFreeTdsConf::sectionWrittenOnlyWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");

    const QString dumpFile = QStringLiteral("DumpFile=/tmp/capcalc-dump");
    QTest::newRow("ordinary values") << "server"
                                     << "db.example.com" << true;
    // 246 characters are the most a server may have; the next row's 247 are one too many, and its
    // host= text is what a reader would find at the start of its next read.
    QTest::newRow("server that just fits its line") << "server" << QString(246, u'h') << true;
    QTest::newRow("server one byte longer than its line")
        << "server" << QString(247, u'h') + "host=10.6.6.6" << false;
    QTest::newRow("server ending at a comment sign") << "server"
                                                     << "db;host=10.6.6.6" << false;
    QTest::newRow("server with a line break") << "server"
                                              << "db\n[x]\nhost=10.6.6.6" << false;
    // The prefix has 5 characters, so this driver has 989. The next row pads its own to 990, one
    // more, before the dump file setting.
    QTest::newRow("driver that just fits its line") << "driver"
                                                    << "/opt/" + QString(984, u'd') << true;
    QTest::newRow("driver padded to its line's end, then a dump file")
        << "driver"
        << "FreeTDS" + QString(983, u' ') + dumpFile << false;
    QTest::newRow("database of 988 characters, then a dump file")
        << "database" << QString(988, u'd') + dumpFile << false;
    // A leading space would be lost on reading, so the line would no longer say what was written.
    QTest::newRow("database that its line would trim") << "database"
                                                       << " filedown" << false;
    QTest::newRow("database with a line break") << "database"
                                                << "d\nDumpFile=/tmp/x" << false;
}

void TestFreeTdsConf::sectionWrittenOnlyWhole() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, written);

    // A field name other than server or driver selects the database.
    CatalogueSettings s = Settings();
    (field == QLatin1String("server")   ? s.server
     : field == QLatin1String("driver") ? s.driver
                                        : s.database) = value;
    // The result must agree with the files: true means the section stands in both, false that it
    // is in neither.
    QCOMPARE(WriteFreeTdsSection(s), written);

    const QByteArray section = '[' + FreeTdsSectionName(s).toUtf8() + ']';
    const QList<QByteArray> conf = LinesOf("FREETDSCONF");
    const QList<QByteArray> ini = LinesOf("ODBCINI");
    QCOMPARE(conf.contains(section), written);
    QCOMPARE(ini.contains(section), written);
    for (const QByteArray& line : conf) {
        // The split took the newline away, but the reader's limit includes it, hence the added
        // one.
        QVERIFY2(line.size() + 1 <= kMostFreeTdsConfLineBytes, line.constData());
        QVERIFY2(!line.contains("10.6.6.6"), line.constData());
    }
    // odbc.ini has a line limit of its own. DumpFile must not appear in a line at all, not even as
    // part of a longer value.
    for (const QByteArray& line : ini) {
        QVERIFY2(line.size() + 1 <= kMostOdbcIniLineBytes, line.constData());
        QVERIFY2(!line.contains("DumpFile"), line.constData());
    }
}

QTEST_GUILESS_MAIN(TestFreeTdsConf)
#include "freetds_conf_test.moc"
