// The hold-up analysis window switched between languages as the program switches them: a
// translator installed on the application and removed again, the window open. Every
// Chinese text goes through the context "FormHoldup", changes at once and comes back
// byte for byte; numbers, units and object names stay; in English nothing is clipped and
// the window keeps its size.

#include "holdup_test_support.h"
#include "language_test_support.h"

#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QTranslator>

using namespace cap;
using namespace cap::test;

class HoldupLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextTranslatedAndBack_data();
    void everyTextTranslatedAndBack();
    void englishFits_data() { everyTextTranslatedAndBack_data(); }
    void englishFits();

private:
    // The worked cell with the row's inputs, its words checked.
    void showState();

    std::unique_ptr<HoldupWindows> m_w;
    TranslatorSwitch m_language;
};

void HoldupLanguageTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
}

void HoldupLanguageTest::cleanup() {
    QVERIFY(m_language.use(nullptr));
    m_w.reset();
}

// States that between them show every caption and each kind of word: each row names the
// labels that show words in it and a piece of those words, so that a row which no longer
// reaches its state fails instead of passing on numbers alone.
void HoldupLanguageTest::everyTextTranslatedAndBack_data() {
    QTest::addColumn<Texts>("main");  // typed into the main window after the worked cell
    QTest::addColumn<Texts>("own");   // typed into the analysis
    QTest::addColumn<Texts>("words"); // a label's name and a piece of its Chinese text

    QTest::newRow("requirement and self-heating")
        << Texts{}
        << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_time", "5"}, {"in_rth", "2"}}
        << Texts{{"out_strings_needed", "串"}, {"out_end", "截止电压"}};
    QTest::newRow("requirement beyond the strings")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_time", "1e12"}}
        << Texts{{"out_strings_needed", "串也不够"},
                 {"out_capacitance_needed_F", "倍也不够"},
                 {"out_life_heated_h", "热阻"}};
    QTest::newRow("start below the cut-off")
        << Texts{} << Texts{{"in_to", "3"}}
        << Texts{{"out_usable_J", "不高于"}, {"out_holdup_s", "不高于"}, {"out_end", "不高于"}};
    QTest::newRow("load above the maximum power")
        << Texts{} << Texts{{"in_power", "100000"}, {"in_to", "1"}, {"in_time", "1"}}
        << Texts{{"out_holdup_s", "最大输出功率"}};
    QTest::newRow("ends at the maximum-power point")
        << Texts{} << Texts{{"in_power", "3000"}, {"in_to", "0.1"}}
        << Texts{{"out_end", "最大功率点"}, {"out_capacitance_needed_F", "未给出"}};
    QTest::newRow("ends at the current limit")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_current_limit", "500"}}
        << Texts{{"out_end", "限流值"}};
    QTest::newRow("start beyond the range of numbers")
        << Texts{} << Texts{{"in_from", "1e160"}}
        << Texts{{"out_stored_J", "超出数值范围"}, {"out_holdup_s", "超出数值范围"}};
    QTest::newRow("over the rated voltage")
        << Texts{} << Texts{{"in_from", "3"}, {"in_to", "1"}, {"in_rth", "1"}}
        << Texts{{"out_life_heated_h", "额定电压"}};
    QTest::newRow("no ESR") << Texts{{"txtEsr", "0"}} << Texts{}
                            << Texts{{"out_max_power_W", "无上限"}};
    QTest::newRow("no load") << Texts{} << Texts{{"in_power", "0"}}
                             << Texts{{"holdupProblem", "负载功率"}};
}

void HoldupLanguageTest::showState() {
    QFETCH(Texts, main);
    QFETCH(Texts, own);
    QFETCH(Texts, words);
    ChooseWorkedCell(*m_w);
    m_w->typeMain(main);
    m_w->typeOwn(own);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const auto* label = m_w->form()->findChild<QLabel*>(it.key());
        QVERIFY2(label != nullptr && label->isVisible() && label->text().contains(it.value()),
                 qPrintable(Describe(it.key(), label ? label->text() : QStringLiteral("none"))));
    }
}

void HoldupLanguageTest::everyTextTranslatedAndBack() {
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    const Texts chinese = ShownTexts(m_w->form());
    QCOMPARE(chinese.value(QStringLiteral("window title")), QStringLiteral("备电分析"));

    // The input fields' texts are their records', in the inputs' own context.
    MarkingTranslator marking({QStringLiteral("FormHoldup"), QStringLiteral("AnalysisInputs")});
    QVERIFY(m_language.use(&marking));
    const Texts marked = ShownTexts(m_w->form());
    const QStringList differences = MarkingDifferences(chinese, marked);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));

    QVERIFY(m_language.use(nullptr));
    QCOMPARE(ShownTexts(m_w->form()), chinese);
}

void HoldupLanguageTest::englishFits() {
    if (!QFile::exists(kEnglish)) {
        QSKIP("the English translation :/i18n/capcalc_en.qm is not built into the program yet");
    }
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    FormHoldup* form = m_w->form();
    Settle();
    const QSize chineseSize = form->size();
    const QSize chineseHint = form->sizeHint();
    const Texts chinese = ShownTexts(form);

    QTranslator english;
    QVERIFY(english.load(kEnglish));
    QVERIFY(m_language.use(&english));
    QVERIFY(ShownTexts(form) != chinese);
    QCOMPARE(form->size(), chineseSize);
    // Opened in English, it would be no larger either.
    QVERIFY2(form->sizeHint().width() <= chineseHint.width() &&
                 form->sizeHint().height() <= chineseHint.height(),
             qPrintable(QStringLiteral("%1 × %2")
                            .arg(form->sizeHint().width())
                            .arg(form->sizeHint().height())));
    const QStringList clipped = ClippedTexts(m_w->form());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

CAPCALC_WINDOW_TEST_MAIN(HoldupLanguageTest)
#include "holdup_language_test.moc"
