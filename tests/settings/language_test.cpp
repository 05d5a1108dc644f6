// Which language the program starts in: the user's remembered choice, else the settings
// file's default, else Chinese; and a remembered choice written whole.

#include "settings/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A preferences.ini that links to the settings file: the link gives way to a file of the
// program's own, and the file it led to keeps every byte.
void LanguageTest::linkedPreferencesAreReplacedNotWrittenThrough() {
    const QTemporaryDir dir;
    const QString settings = dir.filePath("capcalc.ini");
    const QString preferences = PreferencesPathBeside(settings);
    const QByteArray administrators = "[General]\nAppTitle=x\nCataloguePassword=secret\n";
    QVERIFY(WriteIni(settings, administrators.constData()));
    QVERIFY(QFile::link(settings, preferences));

    QVERIFY(RememberLanguage(Language::English, preferences));
    QFile kept(settings);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), administrators);
    QVERIFY(!QFileInfo(preferences).isSymLink());
    QFile written(preferences);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    QVERIFY2(content.contains("Language=en"), content.constData());
    QVERIFY2(!content.contains("secret"), content.constData());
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
