// The name the report's save dialog offers, and the folder it starts in.

#include "window/main/report_file_name.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace cap;

// Checks the file name built from a model and a date against a table of rows, and the folder
// choice against a temporary home directory. The name rows pass through one comparison with a
// fixed date, so the expected text never depends on today. The folder test creates its directories
// step by step, since each check relies on what exists at that moment.
class ReportFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void startFolder();
};

void ReportFileNameTest::fileName_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a plain model") << "BCAP3000 P270"
                                   << "BCAP3000 P270_2026-03-05.pdf";
    QTest::newRow("no part chosen") << ""
                                    << "选型报告_2026-03-05.pdf";
    // Each slash becomes an underscore and the leading dots go, while the dots inside the name
    // stay.
    QTest::newRow("a path in the model stays in the folder") << "../../etc/passwd"
                                                             << "_.._etc_passwd_2026-03-05.pdf";
    // Replaced one for one, without merging neighbours: the ? and the quote after C give two
    // underscores.
    QTest::newRow("Windows's reserved characters") << "A:B*C?\"D\"<E>|F\\G"
                                                   << "A_B_C__D__E__F_G_2026-03-05.pdf";
    // The newline's underscore stands beside the one before the date, hence two.
    QTest::newRow("control characters")
        << QStringLiteral("KAM\t3000\n") << "KAM_3000__2026-03-05.pdf";
    QTest::newRow("dots and spaces at the ends") << " .KAM3000. "
                                                 << "KAM3000_2026-03-05.pdf";
    QTest::newRow("nothing but dots") << ".."
                                      << "选型报告_2026-03-05.pdf";
    // The limit of 80 characters covers the model's part alone; date and extension come on top.
    QTest::newRow("a sentence is cut")
        << QString(200, u'型') << QString(80, u'型') + "_2026-03-05.pdf";
}

void ReportFileNameTest::fileName() {
    QFETCH(QString, model);
    QFETCH(QString, expected);
    QCOMPARE(ReportFileName(model, QDate(2026, 3, 5)), expected);
}

// The last folder while it is there; else the documents folder while that is there; else home.
void ReportFileNameTest::startFolder() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME"); // no user-dirs.dirs: the documents folder is ~/Documents
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Proves that the redirected home took effect before anything is created in it.
    QCOMPARE(documents, home.filePath(QStringLiteral("Documents")));

    // Must run before the documents folder is made, or the fallback to home would not be reached.
    QCOMPARE(ReportStartFolder({}), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(ReportStartFolder({}), documents);
    const QString last = home.filePath(QStringLiteral("reports"));
    QCOMPARE(ReportStartFolder(last), documents); // not made yet
    QVERIFY(QDir().mkpath(last));
    QCOMPARE(ReportStartFolder(last), last);
}

QTEST_GUILESS_MAIN(ReportFileNameTest)
#include "report_file_name_test.moc"
