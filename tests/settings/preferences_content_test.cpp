// A whole file written through the preferences writer: it lands complete, a link gives way
// to a file of the program's own (what it led to is untouched), and anything but a regular
// file is left alone.

#include "settings/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class PreferencesContentTest : public QObject {
    Q_OBJECT

private slots:
    void writesANewFileAndReplacesAnOldOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/a.capcalc"));
        QVERIFY(cap::WritePreferencesContent(path, "first"));
        QVERIFY(cap::WritePreferencesContent(path, "second"));
        QCOMPARE(Contents(path), QByteArray("second"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files).size(), 1);
    }

    void replacesALinkNotWhatItLeadsTo() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        const QString link = dir.filePath(QStringLiteral("link.capcalc"));
        QVERIFY(cap::WritePreferencesContent(target, "theirs"));
        if (!QFile::link(target, link)) {
            QSKIP("no symbolic links here");
        }
        QVERIFY(cap::WritePreferencesContent(link, "ours"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(Contents(link), QByteArray("ours"));
        QCOMPARE(Contents(target), QByteArray("theirs"));
    }

    void leavesAFolderAlone() {
        QTemporaryDir dir;
        QVERIFY(!cap::WritePreferencesContent(dir.path(), "x"));
        QVERIFY(QFileInfo(dir.path()).isDir());
    }
};

} // namespace

QTEST_GUILESS_MAIN(PreferencesContentTest)
#include "preferences_content_test.moc"
