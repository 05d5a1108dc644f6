// Which language the program starts in: the user's remembered choice, else the settings
// file's default, else Chinese; and a remembered choice written whole.

#include "settings/language.h"
#include "settings/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace cap;

namespace {

// Nothing written when text is null.
bool WriteIni(const QString& path, const char* text) {
    QFile::remove(path);
    if (!text) {
        return true;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void preferencesThatAreNoFileGiveTheDefault();
    void rememberedChoiceIsReadBack();
    void choiceThatCannotBeWrittenIsSaidSo();
    void linkedPreferencesAreReplacedNotWrittenThrough_data();
    void linkedPreferencesAreReplacedNotWrittenThrough();
    void everyLanguageIsFoundByItsCodeAndSpoken();

private:
    QTemporaryDir m_dir;
    QString settings() const { return m_dir.filePath("capcalc.ini"); }
    QString preferences() const { return PreferencesPathBeside(settings()); }
};

void LanguageTest::chosenLanguage_data() {
    QTest::addColumn<QString>("preferencesText");
    QTest::addColumn<QString>("settingsText");
    QTest::addColumn<bool>("english");
    const QString none; // no file
    QTest::newRow("nothing anywhere: Chinese") << none << none << false;
    QTest::newRow("administrator's default") << none << "[General]\nLanguage=en\n" << true;
    QTest::newRow("default without section") << none << "Language=EN\n" << true;
    QTest::newRow("user's choice wins") << "[General]\nLanguage=zh\n"
                                        << "[General]\nLanguage=en\n"
                                        << false;
    QTest::newRow("user chose English") << "[General]\nLanguage=en\n" << none << true;
    QTest::newRow("unknown choice: the default") << "[General]\nLanguage=fr\n"
                                                 << "[General]\nLanguage=en\n"
                                                 << true;
    QTest::newRow("unknown default: Chinese") << none << "[General]\nLanguage=de\n" << false;
    QTest::newRow("empty choice: the default") << "[General]\nLanguage=\n"
                                               << "[General]\nLanguage=en\n"
                                               << true;
}

void LanguageTest::chosenLanguage() {
    QFETCH(QString, preferencesText);
    QFETCH(QString, settingsText);
    QFETCH(bool, english);
    // Fresh files each time: Qt's INI reader keeps what it read of a path while the file's
    // size and time look unchanged, and these rewrites come within a millisecond.
    const QTemporaryDir dir;
    const QString settings = dir.filePath("capcalc.ini");
    const QString preferences = PreferencesPathBeside(settings);
    QVERIFY(WriteIni(preferences,
                     preferencesText.isNull() ? nullptr : preferencesText.toUtf8().constData()));
    QVERIFY(
        WriteIni(settings, settingsText.isNull() ? nullptr : settingsText.toUtf8().constData()));
    QCOMPARE(ChosenLanguage(settings, preferences),
             english ? Language::English : Language::Chinese);
}

void LanguageTest::preferencesThatAreNoFileGiveTheDefault() {
    QVERIFY(WriteIni(settings(), "[General]\nLanguage=en\n"));
    QFile::remove(preferences());
    QVERIFY(QDir().mkpath(preferences())); // a folder where the file should be
    QCOMPARE(ChosenLanguage(settings(), preferences()), Language::English);
    QVERIFY(!RememberLanguage(Language::Chinese, preferences()));
    QVERIFY(QDir(preferences()).removeRecursively());
}

void LanguageTest::rememberedChoiceIsReadBack() {
    QVERIFY(WriteIni(settings(), "[General]\nLanguage=en\nAppTitle=x\n"));
    const QByteArray before = [&] {
        QFile f(settings());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QTemporaryDir nested;
    const QString deep = nested.filePath("not/yet/preferences.ini");
    for (const Language language : {Language::Chinese, Language::English, Language::Chinese}) {
        QVERIFY(RememberLanguage(language, deep));
        QCOMPARE(ChosenLanguage(settings(), deep), language);
    }
    QFile after(settings());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before); // the administrator's file is never written
}

void LanguageTest::choiceThatCannotBeWrittenIsSaidSo() {
    QVERIFY(WriteIni(settings(), nullptr));
    const QString underAFile = settings() + QStringLiteral("/preferences.ini");
    QVERIFY(WriteIni(settings(), "x"));
    QVERIFY(!RememberLanguage(Language::English, underAFile));
}

// A preferences.ini that is a link: the link gives way to a file of the program's own, which
// keeps every key the program reads there (the language, the kept inputs) and nothing else of
// the file it led to (such as the settings file's password); that file keeps every byte.
void LanguageTest::linkedPreferencesAreReplacedNotWrittenThrough_data() {
    QTest::addColumn<QByteArray>("linked");  // what the file the link leads to holds
    QTest::addColumn<bool>("inputsWritten"); // else the language
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QByteArrayList>("left");

    QTest::newRow("inputs written: the language stays")
        << QByteArray("[General]\nLanguage=en\n") << true
        << QByteArrayList{"Language=en", "txt_C=5"} << QByteArrayList{};
    QTest::newRow("language written: the inputs stay")
        << QByteArray("[Inputs]\ntxt_C=7\ntxtV_c=2.7\n") << false
        << QByteArrayList{"Language=zh", "txt_C=7", "txtV_c=2.7"} << QByteArrayList{};
    QTest::newRow("the settings file: its own keys stay behind")
        << QByteArray("[General]\nAppTitle=x\nCataloguePassword=secret\nLanguage=en\n") << true
        << QByteArrayList{"Language=en", "txt_C=5"} << QByteArrayList{"secret", "AppTitle"};
}

void LanguageTest::linkedPreferencesAreReplacedNotWrittenThrough() {
    QFETCH(QByteArray, linked);
    QFETCH(bool, inputsWritten);
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArrayList, left);

    const QTemporaryDir dir;
    const QString settings = dir.filePath("capcalc.ini");
    const QString preferences = PreferencesPathBeside(settings);
    QVERIFY(WriteIni(settings, linked.constData()));
    QVERIFY(QFile::link(settings, preferences));

    if (inputsWritten) {
        // As the window writes its inputs: the group whole.
        QVERIFY(WritePreferences(preferences, [](QSettings& ini) {
            ini.remove(QStringLiteral("Inputs"));
            ini.setValue(QStringLiteral("Inputs/txt_C"), QStringLiteral("5"));
        }));
    } else {
        QVERIFY(RememberLanguage(Language::Chinese, preferences));
    }
    QFile target(settings);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), linked);
    QVERIFY(!QFileInfo(preferences).isSymLink());
    QFile written(preferences);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    for (const QByteArray& line : kept) {
        QVERIFY2(content.contains(line), content.constData());
    }
    for (const QByteArray& text : left) {
        QVERIFY2(!content.contains(text), content.constData());
    }
}

// Each row of the language table is read back from its code in any case, and once in
// effect its translation (if any) is the one the program's texts come from; back in the
// source language they are the originals again.
void LanguageTest::everyLanguageIsFoundByItsCodeAndSpoken() {
    const QString source = QStringLiteral("语言");
    const auto spoken = [&source] { return QCoreApplication::translate("Settings", "语言"); };
    Translation translation;
    for (const LanguageRow& row : kLanguages) {
        const QString code = QLatin1String(row.code);
        QCOMPARE(LanguageFromCode(code), std::optional(row.language));
        QCOMPARE(LanguageFromCode(code.toUpper()), std::optional(row.language));
        QCOMPARE(LanguageCode(row.language), code);

        QVERIFY2(translation.apply(row.language), row.code);
        QCOMPARE(translation.language(), row.language);
        if (row.translation) {
            QTranslator file;
            QVERIFY2(file.load(QString::fromUtf8(row.translation)), row.translation);
            QVERIFY2(spoken() != source, row.code);
        } else {
            QCOMPARE(spoken(), source);
        }
    }
    QVERIFY(translation.apply(kSourceLanguage));
    QCOMPARE(spoken(), source);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
