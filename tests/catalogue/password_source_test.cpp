// Where the login password comes from: the keyring first, else the settings file while
// only its owner can read it.

#include "catalogue/password_source.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace cap;

namespace {

// Turns the reader's callback into a plain return value for both tests. The callback may run
// inside read() or later: a result already there skips the wait, otherwise qWaitFor runs the event
// loop for up to 15 seconds, a larger limit than the 10'000 handed to read().
PasswordOutcome ReadPassword(const CatalogueSettings& settings) {
    PasswordReader reader;
    std::optional<PasswordOutcome> outcome;
    reader.read(settings, 10'000, [&](const PasswordOutcome& o) { outcome = o; });
    // A reader that never answers shows as a failure no row expects.
    if (!outcome && !QTest::qWaitFor([&] { return outcome.has_value(); }, 15'000)) {
        return {{}, LookupFailure::QueryFailed};
    }
    return *outcome;
}

// Returns an empty path if the file can't be opened; the file lives only as long as the caller's
// temporary folder.
QString WriteSettingsFile(const QTemporaryDir& dir, QFileDevice::Permissions permissions) {
    const QString path = dir.filePath(QStringLiteral("capcalc.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    // The text is the same for every row. The rows without a password leave settings.password
    // empty and still expect NoPassword, so this text must not count as the password.
    file.write("[General]\nCataloguePassword=from-file\n");
    file.close();
    // Set last, because a file with owner-read permission only would refuse to be opened for
    // writing.
    file.setPermissions(permissions);
    return path;
}

// On Unix the Owner and User flags map to the same mode bits, so this is 0600; adding ReadGroup
// gives 0640 and ReadOther 0604.
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner |
                                                     QFileDevice::WriteOwner |
                                                     QFileDevice::ReadUser | QFileDevice::WriteUser;

} // namespace

// Qt Test runs the slots in declared order, so the file rule's rows are done before
// keyringComesFirst stores an entry, which it leaves in the keyring.
class TestPasswordSource : public QObject {
    Q_OBJECT

private slots:
    void settingsFileRule_data();
    void settingsFileRule();
    void keyringComesFirst();
};

void TestPasswordSource::settingsFileRule_data() {
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("passwordInFile");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("password");

    const int none = int(LookupFailure::None);
    const int open = int(LookupFailure::PasswordFileOpen);
    const int missing = int(LookupFailure::NoPassword);
    const int ownerRead = int(QFileDevice::ReadOwner | QFileDevice::ReadUser);
    QTest::newRow("owner read and write")
        << int(kOwnerReadWrite) << "from-file" << none << "from-file";
    QTest::newRow("owner read only") << ownerRead << "from-file" << none << "from-file";
    QTest::newRow("group may read")
        << int(kOwnerReadWrite | QFileDevice::ReadGroup) << "from-file" << open << "";
    QTest::newRow("others may read")
        << int(kOwnerReadWrite | QFileDevice::ReadOther) << "from-file" << open << "";
    QTest::newRow("no password in a private file") << int(kOwnerReadWrite) << "" << missing << "";
    // Same permissions as "others may read", yet NoPassword is expected: an open file is a failure
    // only when there is a password in it to expose.
    QTest::newRow("no password in an open file")
        << int(kOwnerReadWrite | QFileDevice::ReadOther) << "" << missing << "";
}

// Run where no keyring service answers: the settings file's rule decides alone.
void TestPasswordSource::settingsFileRule() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps file access rules outside the permission bits");
#endif
    QFETCH(int, permissions);
    QFETCH(QString, passwordInFile);
    QFETCH(int, failure);
    QFETCH(QString, password);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CatalogueSettings settings;
    settings.settingsFile = WriteSettingsFile(dir, QFileDevice::Permissions::fromInt(permissions));
    settings.password = passwordInFile;

    const PasswordOutcome outcome = ReadPassword(settings);
    QCOMPARE(int(outcome.failure), failure);
    QCOMPARE(outcome.password, password);
}

// Run with a keyring service (dbus-run-session and an unlocked gnome-keyring-daemon).
void TestPasswordSource::keyringComesFirst() {
    if (qEnvironmentVariableIsEmpty("CAPCALC_TEST_KEYRING")) {
        QSKIP("needs a keyring service; ctest runs this under with-keyring.sh");
    }
    // Differs from "from-file", so the result shows its source, and has characters with a meaning
    // in connection strings, which must come back unchanged.
    const QString stored = QStringLiteral("k;ey=}1");
    QCOMPARE(StorePasswordInKeyring(stored, 10'000), QString());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CatalogueSettings settings;
    // By itself this file would give PasswordFileOpen, so success also shows that a keyring hit
    // bypasses the permission rule.
    settings.settingsFile = WriteSettingsFile(dir, kOwnerReadWrite | QFileDevice::ReadOther);
    settings.password = QStringLiteral("from-file");

    const PasswordOutcome outcome = ReadPassword(settings);
    QCOMPARE(int(outcome.failure), int(LookupFailure::None));
    QCOMPARE(outcome.password, stored);
}

// The wait in ReadPassword needs an application object for its event loop, but no GUI.
QTEST_GUILESS_MAIN(TestPasswordSource)
#include "password_source_test.moc"
