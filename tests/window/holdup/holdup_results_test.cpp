// The hold-up analysis's result texts as the window shows them: four significant digits
// rounded half away from zero, with units, for the worked examples; each case that cannot
// be computed in words, and never "inf", "nan" or a bare 0.

#include "holdup_test_support.h"

#include <QLabel>

using namespace cap;
using namespace cap::test;

namespace {

// Inputs of the analysis window that every row starts from: the worked examples' load.
const Texts kWorkedLoad{{"in_power", "1000"}, {"in_to", "1.35"}};

} // namespace

// Types inputs into the main window and the hold-up analysis and compares the result labels with
// exact texts. init() runs before each data row and sets up the same worked cell and load, so a
// row lists only what it changes and nothing carries over from the row before. resultTexts()
// covers inputs that form a valid bank, including those where single results are words; problems()
// covers inputs that stop the whole calculation, where one message appears and the results turn to
// dashes. Both finish with verifyNoBareNumbers(), which looks at the full set of results and not
// just those a row names.
class HoldupResultsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void resultTexts_data();
    void resultTexts();
    void problems_data();
    void problems();

private:
    // What no result may show.
    void verifyNoBareNumbers();

    std::unique_ptr<HoldupWindows> m_w;
};

void HoldupResultsTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    ChooseWorkedCell(*m_w);
    m_w->typeOwn(kWorkedLoad);
}

// The fixed count keeps the loop from passing on an empty or shortened set; it has to change when
// a result is added or removed. Only a text that is exactly "0" is refused, so "0 K" passes. A
// failure here returns from this helper alone, which is why the callers run it last.
void HoldupResultsTest::verifyNoBareNumbers() {
    const Texts results = m_w->results();
    QCOMPARE(results.size(), 21);
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        const QString& text = it.value();
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive) &&
                     !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                     text != QLatin1String("0") && !text.isEmpty(),
                 qPrintable(it.key() + QStringLiteral(": ") + text));
    }
}

void HoldupResultsTest::resultTexts_data() {
    QTest::addColumn<bool>("module");
    QTest::addColumn<Texts>("main");     // typed into the main window after the worked cell
    QTest::addColumn<Texts>("own");      // typed into the analysis after the worked load
    QTest::addColumn<Texts>("expected"); // results by key

    // The one row that names all 21 results. The maximum power is 2.7²/(4·0.00029) = 6284 W, and
    // the ideal time is 8201.25 J/1000 W = 8.201 s. The real time is shorter because the ESR
    // wastes energy and pulls the terminal voltage down to the cut-off sooner.
    QTest::newRow("worked cell, cut-off 1.35 V")
        << false << Texts{} << Texts{}
        << Texts{{"series", "1"},
                 {"parallel", "1"},
                 {"capacitance_F", "3000 F"},
                 {"esr_ohm", "0.0002900 Ω"},
                 {"start_V", "2.700 V"},
                 {"cutoff_V", "1.350 V"},
                 {"input_power_W", "1000 W"},
                 {"stored_J", "10940 J"},   // 10935 J
                 {"stored_Wh", "3.038 Wh"}, // 3.0375 Wh, the half away from zero
                 {"usable_J", "8201 J"},    // 8201.25 J
                 {"usable_Wh", "2.278 Wh"},
                 {"max_power_W", "6284 W"},
                 {"holdup_s", "6.746 s"},
                 {"end", "端电压降到截止电压"},
                 {"holdup_eol_s", "4.265 s"},
                 {"end_eol", "端电压降到截止电压"},
                 {"holdup_ideal_s", "8.201 s"},
                 {"capacitance_needed_F", "未给出所需备电时间"},
                 {"strings_needed", "未给出所需备电时间"},
                 {"self_heating_K", "未给出热阻"},
                 {"life_heated_h", "未给出热阻"}};
    // The cut-off at the terminal voltage of internal 1.35 V: 7.5315 s.
    QTest::newRow("worked internal 2.7 V to 1.35 V")
        << false << Texts{} << Texts{{"in_to", "1.08197051490249"}}
        << Texts{{"holdup_s", "7.531 s"}, {"end", "端电压降到截止电压"}};
    // 20 W through 0.05 Ω needs at least √(4·20·0.05) = 2 V inside the cell, which leaves 1 V at
    // the terminals. That is still above the 0.9 V cut-off, so the voltage collapses before the
    // cut-off is reached.
    QTest::newRow("ten farads to the maximum-power point")
        << false << Texts{{"txt_C", "10"}, {"txtEsr", "0.05"}}
        << Texts{{"in_power", "20"}, {"in_to", "0.9"}}
        << Texts{{"holdup_s", "0.6164 s"}, {"end", "先到最大功率点，电压崩溃"}};
    // With no ESR the maximum power V²/(4·ESR) has no bound, so words replace the division by
    // zero, and the real time equals the ideal one.
    QTest::newRow("no ESR") << false << Texts{{"txtEsr", "0"}} << Texts{}
                            << Texts{{"max_power_W", "无上限（ESR 为 0）"},
                                     {"holdup_s", "8.201 s"},
                                     {"holdup_ideal_s", "8.201 s"}};
    // The converter draws 1000/0.8 = 1250 W, so the ideal time falls to 8201.25/1250 = 6.561 s.
    QTest::newRow("efficiency 80 %")
        << false << Texts{} << Texts{{"in_efficiency", "80"}}
        << Texts{{"input_power_W", "1250 W"}, {"holdup_ideal_s", "6.561 s"}};
    // 5636 F over 3000 F a string is 1.88, rounded up to two strings.
    QTest::newRow("required 10 s")
        << false << Texts{} << Texts{{"in_time", "10"}}
        << Texts{{"capacitance_needed_F", "5636 F"}, {"strings_needed", "2 串"}};
    // The load is above the cell's 6284 W, so there is no hold-up time, yet the requirement still
    // has an answer. Load and capacitance are both 100 times those of the 10 s row, with the ESR
    // falling as strings are added, hence 563600 F; over 3000 F that is 187.9, so 188 strings.
    QTest::newRow("power above the maximum")
        << false << Texts{} << Texts{{"in_power", "100000"}, {"in_time", "10"}}
        << Texts{{"holdup_s", "负载功率超过电容组的最大输出功率"},
                 {"end", "负载功率超过电容组的最大输出功率"},
                 {"holdup_eol_s", "负载功率超过电容组的最大输出功率"},
                 {"capacitance_needed_F", "563600 F"},
                 {"strings_needed", "188 串"}};
    QTest::newRow("required beyond a million times the capacitance")
        << false << Texts{} << Texts{{"in_time", "1e12"}}
        << Texts{{"capacitance_needed_F", "电容量增至 1000000 倍也不够"},
                 {"strings_needed", "1000000 串也不够"}};
    // 1000 W at 500 A is a terminal 2 V, above the 1.35 V cut-off.
    QTest::newRow("current limit above the cut-off")
        << false << Texts{} << Texts{{"in_current_limit", "500"}}
        << Texts{{"holdup_s", "3.822 s"},
                 {"end", "变换器输入电流达到限流值"},
                 {"holdup_eol_s", "2.199 s"},
                 {"end_eol", "变换器输入电流达到限流值"}};
    // 1000 W at 2000 A would be 0.5 V, below the 1.35 V cut-off, so the cut-off comes first and
    // the time equals that of the worked cell without a limit.
    QTest::newRow("current limit below the cut-off")
        << false << Texts{} << Texts{{"in_current_limit", "2000"}}
        << Texts{{"holdup_s", "6.746 s"}, {"end", "端电压降到截止电压"}};
    // At 2.7 V the load already draws more than 1000/2.7 = 370 A, well over the 100 A limit, so
    // the discharge cannot begin.
    QTest::newRow("current at the limit from the start")
        << false << Texts{} << Texts{{"in_current_limit", "100"}}
        << Texts{{"holdup_s", "起始电流已达变换器输入限流值"},
                 {"end", "起始电流已达变换器输入限流值"}};
    // Every row the cut-off leaves without an answer names it, the requirement's too: no
    // count of strings lifts the start above it.
    QTest::newRow("start not above the cut-off")
        << false << Texts{} << Texts{{"in_to", "2.7"}, {"in_time", "10"}}
        << Texts{{"holdup_s", "起始电压不高于截止电压"},
                 {"end", "起始电压不高于截止电压"},
                 {"holdup_eol_s", "起始电压不高于截止电压"},
                 {"end_eol", "起始电压不高于截止电压"},
                 {"usable_J", "起始电压不高于截止电压"},
                 {"usable_Wh", "起始电压不高于截止电压"},
                 {"holdup_ideal_s", "起始电压不高于截止电压"},
                 {"capacitance_needed_F", "起始电压不高于截止电压"},
                 {"strings_needed", "起始电压不高于截止电压"}};
    // Even without losses a million strings last 8.201 s · 10⁶ = 8.2 million seconds, short of the
    // 10 million asked for. This row lies close to the bound, unlike the 1e12 s one.
    QTest::newRow("required time beyond a million strings")
        << false << Texts{} << Texts{{"in_time", "1e7"}}
        << Texts{{"capacitance_needed_F", "电容量增至 1000000 倍也不够"},
                 {"strings_needed", "1000000 串也不够"}};
    // Squares of 1e160 V and a heating of 1e200 A² overflow: words, never a 0 or "inf".
    QTest::newRow("values beyond the range of numbers")
        << false << Texts{{"txtIx", "1e200"}} << Texts{{"in_from", "1e160"}, {"in_rth", "1"}}
        << Texts{{"stored_J", "超出数值范围，无法计算"},
                 {"max_power_W", "超出数值范围，无法计算"},
                 {"holdup_s", "超出数值范围，无法计算"},
                 {"end", "超出数值范围，无法计算"},
                 {"self_heating_K", "超出数值范围，无法计算"},
                 {"life_heated_h", "超出数值范围，无法计算"}};
    // 130 A rms through 0.29 mΩ at 3.2 °C/W: 15.68 K new, twice that at end of life; 3000 h at
    // 105 °C, 70 °C around: 11445 h at the new cell's heating, times
    // (1 − 2^−1.56832)/(1.56832·ln 2) = 0.60970 as the heating follows the ageing ESR.
    QTest::newRow("self-heating at the rated voltage")
        << false << Texts{{"txtIx", "130"}} << Texts{{"in_rth", "3.2"}}
        << Texts{{"self_heating_K", "15.68 K"}, {"life_heated_h", "6978 h"}};
    QTest::newRow("self-heating 0.2 V below the rated voltage")
        << false << Texts{{"txtIx", "130"}} << Texts{{"in_rth", "3.2"}, {"in_from", "2.5"}}
        << Texts{{"life_heated_h", "11790 h"}}; // times 1.3 squared
    // 0.1 V above the rating divides the life at rated voltage by 1.3 once: 6978/1.3 = 5368 h. The
    // hours are still given, with a note on the cause after them.
    QTest::newRow("self-heating above the rated voltage")
        << false << Texts{{"txtIx", "130"}} << Texts{{"in_rth", "3.2"}, {"in_from", "2.8"}}
        << Texts{{"life_heated_h", "5368 h（单体电压高于额定电压，寿命按电压系数缩短）"}};
    // 75 + 31.37 °C at end of life on a 105 °C part.
    QTest::newRow("self-heating beyond the rated temperature")
        << false << Texts{{"txtIx", "130"}, {"txtTx", "75"}} << Texts{{"in_rth", "3.2"}}
        << Texts{{"life_heated_h", "4934 h（寿命末期单体温度高于额定温度）"}};
    // A heating of zero is a true result here, not a failed one, and is shown with its unit.
    QTest::newRow("no self-heating without a current")
        << false << Texts{{"txtIx", "0"}} << Texts{{"in_rth", "3.2"}}
        << Texts{{"self_heating_K", "0 K"}};
    // 16/2.7 rounds up to 6 in series, each string has 3000/6 = 500 F, and 1000 F takes 2 of them.
    // The ESR is 0.29 mΩ · 6/2 = 0.87 mΩ, the maximum power 16²/(4·0.00087) = 73560 W and the
    // stored energy 1000·16²/2 = 128000 J.
    QTest::newRow("module of 6 by 2")
        << true << Texts{{"txtMc", "1000"}, {"txtMv", "16"}} << Texts{}
        << Texts{{"series", "6"},
                 {"parallel", "2"},
                 {"capacitance_F", "1000 F"},
                 {"esr_ohm", "0.0008700 Ω"},
                 {"start_V", "16.00 V"},
                 {"max_power_W", "73560 W"},
                 {"stored_J", "128000 J"}};
}

// Switches to the module if asked, then types the main window's inputs and the analysis's own over
// those set by init(). Results a row does not name are not compared, only checked for bare
// numbers.
void HoldupResultsTest::resultTexts() {
    QFETCH(bool, module);
    QFETCH(Texts, main);
    QFETCH(Texts, own);
    QFETCH(Texts, expected);
    if (module) {
        m_w->click("Option1_1");
    }
    m_w->typeMain(main);
    m_w->typeOwn(own);
    const Texts results = m_w->results();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // An unknown key falls back to a text naming the label, so a misspelt key fails and says
        // which one it was.
        QCOMPARE(results.value(it.key(), QStringLiteral("<no out_%1>").arg(it.key())), it.value());
    }
    verifyNoBareNumbers();
}

// The rows start from the valid worked state and spoil one input, so the message can be traced to
// it. They also keep apart text that is not a number and a number out of range, which have
// different words.
void HoldupResultsTest::problems_data() {
    QTest::addColumn<bool>("module");
    QTest::addColumn<Texts>("main");
    QTest::addColumn<Texts>("own");
    QTest::addColumn<QString>("words");
    QTest::newRow("no capacitance")
        << false << Texts{{"txt_C", "0"}} << Texts{} << "电容量不大于 0，无法组成电容组";
    QTest::newRow("negative ESR") << false << Texts{{"txtEsr", "-1"}} << Texts{}
                                  << "ESR 为负，无法组成电容组";
    QTest::newRow("no series") << true << Texts{{"txtMv", "0"}} << Texts{}
                               << "串联数为 0，无法组成电容组";
    // 16 V keeps the series count at 6, so that the missing parallel strings are what is reported
    // and not the series count.
    QTest::newRow("no parallel") << true << Texts{{"txtMc", "0"}, {"txtMv", "16"}} << Texts{}
                                 << "并联数为 0，无法组成电容组";
    QTest::newRow("power 0") << false << Texts{} << Texts{{"in_power", "0"}} << "负载功率须大于 0";
    QTest::newRow("power not a number")
        << false << Texts{} << Texts{{"in_power", "abc"}} << "负载功率不是数字";
    // An empty field counts as 0 here, so the words are those of a zero load, not of a text that
    // is no number.
    QTest::newRow("power left empty")
        << false << Texts{} << Texts{{"in_power", ""}} << "负载功率须大于 0";
    QTest::newRow("efficiency not a number")
        << false << Texts{} << Texts{{"in_efficiency", "n/a"}} << "变换器效率不是数字";
    // The percent sign is accepted as a unit: 150 is read and refused for its range, not as text.
    QTest::newRow("efficiency with a unit, above 100")
        << false << Texts{} << Texts{{"in_efficiency", "150%"}}
        << "变换器效率须大于 0 且不超过 100 %";
    QTest::newRow("ESR factor not a number")
        << false << Texts{} << Texts{{"in_esr_factor", "two"}} << "寿命末期 ESR 倍数不是数字";
    QTest::newRow("efficiency above 100") << false << Texts{} << Texts{{"in_efficiency", "101"}}
                                          << "变换器效率须大于 0 且不超过 100 %";
    QTest::newRow("efficiency empty")
        << false << Texts{} << Texts{{"in_efficiency", ""}} << "变换器效率须大于 0 且不超过 100 %";
    QTest::newRow("negative start")
        << false << Texts{} << Texts{{"in_from", "-1"}} << "起始电压和截止电压不能为负";
    // Clearing the cut-off makes the analysis follow the main window's txtFdv. Without that, the
    // 1.35 V typed by init() would stand and the -1 would go unnoticed.
    QTest::newRow("negative followed cut-off")
        << false << Texts{{"txtFdv", "-1"}} << Texts{{"in_to", ""}} << "起始电压和截止电压不能为负";
    // The upper bound is excluded, since losing 100 % would leave no capacitance at the end of
    // life.
    QTest::newRow("capacitance loss 100")
        << false << Texts{} << Texts{{"in_cap_loss", "100"}} << "容量损失须不小于 0 且小于 100 %";
    QTest::newRow("ESR factor below 1")
        << false << Texts{} << Texts{{"in_esr_factor", "0.5"}} << "ESR 倍数不能小于 1";
    QTest::newRow("voltage factor below 1")
        << false << Texts{} << Texts{{"in_volt_factor", "0.9"}} << "降压寿命系数不能小于 1";
    QTest::newRow("negative thermal resistance")
        << false << Texts{} << Texts{{"in_rth", "-1"}} << "热阻不能为负";
    QTest::newRow("negative time")
        << false << Texts{} << Texts{{"in_time", "-1"}} << "所需备电时间不能为负";
    // A typed 0 is an error and does not mean "no limit"; the worked rows, which type no limit,
    // run without one.
    QTest::newRow("current limit 0")
        << false << Texts{} << Texts{{"in_current_limit", "0"}} << "变换器输入限流须大于 0";
}

void HoldupResultsTest::problems() {
    QFETCH(bool, module);
    QFETCH(Texts, main);
    QFETCH(Texts, own);
    QFETCH(QString, words);
    const auto* problem = m_w->form()->findChild<QLabel*>(QStringLiteral("holdupProblem"));
    // The worked state must start without a message, which shows that the one found below comes
    // from this row's inputs.
    QVERIFY(problem->isHidden());
    if (module) {
        m_w->click("Option1_1");
    }
    m_w->typeMain(main);
    m_w->typeOwn(own);
    QCOMPARE(problem->text(), words);
    QVERIFY(problem->isVisible());
    const Texts results = m_w->results();
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        // A problem blanks all the results, even those that do not depend on the faulty input, so
        // no figure from the earlier valid state is left beside the message.
        QCOMPARE(it.value(), QStringLiteral("—"));
    }
    verifyNoBareNumbers();
}

CAPCALC_WINDOW_TEST_MAIN(HoldupResultsTest)
#include "holdup_results_test.moc"
