// The life analysis window switched between languages as the program switches them, the
// window open: every Chinese text goes through the contexts "FormLife" and, for the values
// it shares with the hold-up analysis, "FormHoldup"; it changes at once and comes back byte
// for byte; numbers, units and object names stay; in English nothing is clipped.

#include "holdup_test_support.h"
#include "language_test_support.h"

#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

using namespace cap;
using namespace cap::test;

class LifeLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextTranslatedAndBack_data();
    void everyTextTranslatedAndBack();
    void englishFits_data() { everyTextTranslatedAndBack_data(); }
    void englishFits();

private:
    void showState();

    std::unique_ptr<HoldupWindows> m_w;
    QPointer<FormLife> m_life;
    TranslatorSwitch m_language;
};

void LifeLanguageTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    m_life = m_w->openLife();
    QVERIFY(m_life != nullptr);
}

void LifeLanguageTest::cleanup() {
    QVERIFY(m_language.use(nullptr));
    m_w.reset();
}

// States that between them show each kind of word: each row names the labels that show
// words in it and a piece of those words, so that a row which no longer reaches its state
// fails instead of passing on numbers alone.
void LifeLanguageTest::everyTextTranslatedAndBack_data() {
    QTest::addColumn<Texts>("main");   // typed into the main window after the rated cell
    QTest::addColumn<Texts>("holdup"); // typed into the hold-up analysis
    QTest::addColumn<int>("added");    // rows added to the profile
    QTest::addColumn<Texts>("words");  // a label's name and a piece of its Chinese text

    const Texts load{{"in_power", "1000"}};
    QTest::newRow("met until a year")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_time", "5.5"}} << 0
        << Texts{{"life_verdict", "直至第"}, {"out_requirement_met_through_life", "否"}};
    QTest::newRow("met throughout")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_time", "1"}} << 1
        << Texts{{"life_verdict", "整个寿命期内"}, {"profile_total", "合计"}};
    QTest::newRow("never met") << Texts{} << Texts{{"in_power", "1000"}, {"in_time", "100"}} << 0
                               << Texts{{"life_verdict", "不满足"}};
    QTest::newRow("no required time")
        << Texts{} << load << 0
        << Texts{{"life_verdict", "未给出"}, {"out_requirement_met_until_h", "未给出"}};
    QTest::newRow("load out of range")
        << Texts{} << Texts{{"in_power", "0"}} << 0
        << Texts{{"life_verdict", "负载功率"}, {"out_holdup_new_s", "无法计算"}};
    QTest::newRow("cannot carry the load")
        << Texts{} << Texts{{"in_power", "100000"}} << 0 << Texts{{"out_holdup_new_s", "带不动"}};
    QTest::newRow("over the rated voltage") << Texts{} << Texts{{"in_from", "3"}, {"in_rth", "1"}}
                                            << 0 << Texts{{"out_row1_life_h", "额定电压"}};
    QTest::newRow("a row without a share")
        << Texts{} << load << 2 << Texts{{"lifeProblem", "占比"}, {"profile_total", "合计"}};
    QTest::newRow("no base life") << Texts{{"txtLo", "0"}} << load << 0
                                  << Texts{{"lifeProblem", "基础寿命"}};
    QTest::newRow("current without thermal resistance")
        << Texts{} << Texts{{"in_rth", ""}} << 0 << Texts{{"lifeProblem", "单体热阻"}};
    QTest::newRow("service life not met")
        << Texts{} << Texts{{"in_service_life", "10"}} << 0
        << Texts{{"life_service_verdict", "不满足所需使用寿命"}, {"out_service_life_met", "否"}};
    QTest::newRow("service life met") << Texts{} << Texts{{"in_service_life", "0.5"}} << 0
                                      << Texts{{"life_service_verdict", "满足所需使用寿命"}};
    QTest::newRow("over the rated temperature")
        << Texts{{"txtIx", "130"}} << Texts{{"in_rth", "3.2"}} << 0
        << Texts{{"life_flags", "额定温度"}, {"out_over_temperature_rows", "1"}};
}

void LifeLanguageTest::showState() {
    QFETCH(Texts, main);
    QFETCH(Texts, holdup);
    QFETCH(int, added);
    QFETCH(Texts, words);
    ChooseWorkedCell(*m_w);
    m_w->typeMain({{"txtLo", "3000"}, {"txtTo", "85"}, {"txtTx", "65"}, {"txtIx", "10"}});
    m_w->typeOwn({{"in_rth", "1"}});
    m_w->typeMain(main);
    // The life window's own fields are typed there, the rest into the hold-up analysis.
    Texts own = holdup;
    for (auto it = holdup.cbegin(); it != holdup.cend(); ++it) {
        if (auto* field = m_life->findChild<QLineEdit*>(it.key());
            field != nullptr && m_w->input(qPrintable(it.key())) == nullptr) {
            TypeInto(field, it.value());
            own.remove(it.key());
        }
    }
    m_w->typeOwn(own);
    for (int i = 0; i < added; ++i) {
        QTest::mouseClick(m_life->findChild<QPushButton*>(QStringLiteral("profile_add")),
                          Qt::LeftButton);
    }
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const auto* label = m_life->findChild<QLabel*>(it.key());
        QVERIFY2(label != nullptr && label->isVisible() && label->text().contains(it.value()),
                 qPrintable(Describe(it.key(), label ? label->text() : QStringLiteral("none"))));
    }
}

void LifeLanguageTest::everyTextTranslatedAndBack() {
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    const Texts chinese = ShownTexts(m_life);
    QCOMPARE(chinese.value(QStringLiteral("window title")), QStringLiteral("寿命分析"));

    MarkingTranslator marking({QStringLiteral("FormLife"), QStringLiteral("FormHoldup"),
                               QStringLiteral("AnalysisInputs")});
    QVERIFY(m_language.use(&marking));
    const Texts marked = ShownTexts(m_life);
    const QStringList differences = MarkingDifferences(chinese, marked);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

    QVERIFY(m_language.use(nullptr));
    QCOMPARE(ShownTexts(m_life), chinese);
}

void LifeLanguageTest::englishFits() {
    if (!QFile::exists(kEnglish)) {
        QSKIP("the English translation :/i18n/capcalc_en.qm is not built into the program yet");
    }
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    Settle();
    const Texts chinese = ShownTexts(m_life);
    QTranslator english;
    QVERIFY(english.load(kEnglish));
    QVERIFY(m_language.use(&english));
    const Texts now = ShownTexts(m_life);
    QStringList untranslated;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (HasChinese(it.value())) {
            untranslated.append(Describe(it.key(), it.value()));
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
    const QStringList clipped = ClippedTexts(m_life);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

CAPCALC_WINDOW_TEST_MAIN(LifeLanguageTest)
#include "life_language_test.moc"
