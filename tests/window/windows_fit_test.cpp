// Every text of every window that the main window opens can be read whole where it stands,
// in Chinese and in English, on the screen of the size ctest gives: captions, buttons, lists,
// the tables' headers, and the charts' titles and legend entries; and their units are written
// s, h and °C.

#include "analysis_windows.h"
#include "language_test_support.h"

#include <QTranslator>

using namespace cap;
using namespace cap::test;

class WindowsFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFits_data();
    void everyTextFits();
    void unitsAreSecondsHoursAndDegrees_data() { everyTextFits_data(); }
    void unitsAreSecondsHoursAndDegrees();
};

void WindowsFitTest::everyTextFits_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("english");
    for (const QString& kind : AnalysisWindows::kinds()) {
        const QByteArray name = kind.toUtf8();
        QTest::addRow("%s, Chinese", name.data()) << kind << false;
        QTest::addRow("%s, English", name.data()) << kind << true;
    }
}

void WindowsFitTest::everyTextFits() {
    QFETCH(QString, kind);
    QFETCH(bool, english);
    AnalysisWindows windows;
    QVERIFY(windows.start());
    TranslatorSwitch language;
    QTranslator translation;
    if (english) {
        QVERIFY(translation.load(kEnglish));
        QVERIFY(language.use(&translation));
    }
    QWidget* window = windows.open(kind);
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Settle();
    const QStringList clipped = ClippedTexts(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// The new windows write s, h and °C, never the main window's own "S", "H" and ℃.
void WindowsFitTest::unitsAreSecondsHoursAndDegrees() {
    QFETCH(QString, kind);
    QFETCH(bool, english);
    AnalysisWindows windows;
    QVERIFY(windows.start());
    TranslatorSwitch language;
    QTranslator translation;
    if (english) {
        QVERIFY(translation.load(kEnglish));
        QVERIFY(language.use(&translation));
    }
    QWidget* window = windows.open(kind);
    QVERIFY(window != nullptr);
    Settle();
    QStringList wrong;
    const Texts texts = ShownTexts(window);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (it.value().contains(QChar(0x2103)) || it.value() == QLatin1String("S") ||
            it.value() == QLatin1String("H")) {
            wrong.append(Describe(it.key(), it.value()));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

CAPCALC_WINDOW_TEST_MAIN(WindowsFitTest)
#include "windows_fit_test.moc"
