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
    void cleanup();

private:
    // The window opened in the language, the main window started for it.
    QWidget* open(const QString& kind, bool english);

    std::unique_ptr<AnalysisWindows> m_windows;
    std::unique_ptr<TranslatorSwitch> m_language;
    QTranslator m_english;
};

QWidget* WindowsFitTest::open(const QString& kind, bool english) {
    m_windows = std::make_unique<AnalysisWindows>();
    m_language = std::make_unique<TranslatorSwitch>();
    if (!m_windows->start() ||
        (english && !(m_english.load(kEnglish) && m_language->use(&m_english)))) {
        return nullptr;
    }
    return m_windows->open(kind);
}

void WindowsFitTest::cleanup() {
    m_language.reset();
    m_windows.reset();
}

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
    QWidget* window = open(kind, english);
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
    QWidget* window = open(kind, english);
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
