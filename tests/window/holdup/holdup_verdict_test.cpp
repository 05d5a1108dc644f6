// The hold-up window against a required time: whether the bank meets it at begin and at end
// of life with the margin, and the chart's mark at that time. The worked cell at 1000 W to
// 1.35 V holds 6.746 s at begin and 4.265 s at end of life (as capcalc-cli holdup prints).

#include "holdup_test_support.h"

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>

using namespace cap;
using namespace cap::test;

class HoldupVerdictTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void verdict_data();
    void verdict();
    void warnsOfTheMaximumPowerPointAndTheTemperature();
    void chartMarksTheRequiredTime();

private:
    QString verdictText(const char* name) const {
        return m_w->form()->findChild<QLabel*>(QLatin1String(name))->text();
    }
    QLineSeries* requiredMark() const {
        return m_w->form()->findChild<QChartView*>()->chart()->findChild<QLineSeries*>(
            QStringLiteral("required"));
    }

    std::unique_ptr<HoldupWindows> m_w;
};

void HoldupVerdictTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_to", "1.35"}});
}

void HoldupVerdictTest::verdict_data() {
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("beginOfLife");
    QTest::addColumn<QString>("endOfLife");
    // (6.746 − 4) / 4 and (4.265 − 4) / 4
    QTest::newRow("met at both") << "1000"
                                 << "4"
                                 << "所需备电时间 4.000 s"
                                 << "满足，余量 +68.66 %"
                                 << "满足，余量 +6.616 %";
    QTest::newRow("met at begin of life only") << "1000"
                                               << "5"
                                               << "所需备电时间 5.000 s"
                                               << "满足，余量 +34.93 %"
                                               << "不满足，余量 -14.71 %";
    QTest::newRow("met at neither") << "1000"
                                    << "8"
                                    << "所需备电时间 8.000 s"
                                    << "不满足，余量 -15.67 %"
                                    << "不满足，余量 -46.69 %";
    QTest::newRow("exactly the time held") << "1000"
                                           << "6.746254722610294"
                                           << "所需备电时间 6.746 s"
                                           << "满足，余量 0 %"
                                           << "不满足，余量 -36.79 %";
    QTest::newRow("a load above the bank's maximum power")
        << "7000"
        << "1"
        << "所需备电时间 1.000 s"
        << "不满足：负载功率超过电容组的最大输出功率"
        << "不满足：负载功率超过电容组的最大输出功率";
    QTest::newRow("a required time of 0") << "1000"
                                          << "0"
                                          << "所需备电时间 0 s"
                                          << "满足"
                                          << "满足";
    QTest::newRow("no required time") << "1000"
                                      << ""
                                      << "所需备电时间"
                                      << "未给出所需备电时间"
                                      << "未给出所需备电时间";
    QTest::newRow("no analysis") << "0"
                                 << "5"
                                 << "所需备电时间"
                                 << "—"
                                 << "—";
}

void HoldupVerdictTest::verdict() {
    QFETCH(QString, power);
    QFETCH(QString, time);
    QFETCH(QString, title);
    QFETCH(QString, beginOfLife);
    QFETCH(QString, endOfLife);
    m_w->typeOwn({{"in_power", power}, {"in_time", time}});
    QCOMPARE(m_w->form()->findChild<QGroupBox*>(QStringLiteral("holdupVerdict"))->title(), title);
    QCOMPARE(verdictText("verdict_bol"), beginOfLife);
    QCOMPARE(verdictText("verdict_eol"), endOfLife);
}

// √(700 W · 0.29 mΩ) = 0.45 V is below a 0.5 V cut-off new, √(700 W · 0.58 mΩ) = 0.64 V above
// it at end of life: met there, at the maximum-power point. 130 A heats the end-of-life cell
// 31.4 K above 75 °C, beyond its rated 105 °C.
void HoldupVerdictTest::warnsOfTheMaximumPowerPointAndTheTemperature() {
    m_w->typeOwn({{"in_power", "700"}, {"in_to", "0.5"}, {"in_time", "1"}});
    const QString warning = QStringLiteral("止于最大功率点");
    QVERIFY2(!verdictText("verdict_bol").contains(warning), qPrintable(verdictText("verdict_bol")));
    QVERIFY2(verdictText("verdict_eol").startsWith(QStringLiteral("满足，余量 +")) &&
                 verdictText("verdict_eol").contains(warning),
             qPrintable(verdictText("verdict_eol")));
    m_w->typeMain({{"txtIx", "130"}, {"txtTx", "75"}});
    m_w->typeOwn({{"in_rth", "3.2"}});
    QVERIFY2(verdictText("verdict_eol").endsWith(QStringLiteral("；寿命末期单体温度高于额定温度")),
             qPrintable(verdictText("verdict_eol")));
    m_w->typeMain({{"txtTx", "70"}});
    QVERIFY(!verdictText("verdict_eol").contains(QStringLiteral("额定温度")));
}

// A vertical line at the required time, from the time axis to the top of the voltage axis;
// the time axis reaches it even where every discharge ends sooner.
void HoldupVerdictTest::chartMarksTheRequiredTime() {
    QLineSeries* mark = requiredMark();
    QVERIFY(mark != nullptr);
    QCOMPARE(mark->count(), 0);

    m_w->typeMain({{"txtFdi", "100"}}); // the longest curve ends at 39.63 s
    m_w->typeOwn({{"in_time", "5"}});
    const auto* voltage = qobject_cast<QValueAxis*>(
        m_w->form()->findChild<QChartView*>()->chart()->axes(Qt::Vertical).constFirst());
    QCOMPARE(mark->points(), QList<QPointF>({{5, 0}, {5, voltage->max()}}));

    m_w->typeOwn({{"in_time", "75"}});
    const auto* time = qobject_cast<QValueAxis*>(
        m_w->form()->findChild<QChartView*>()->chart()->axes(Qt::Horizontal).constFirst());
    QCOMPARE(mark->at(0).x(), 75.0);
    QVERIFY2(time->max() >= 75, qPrintable(QString::number(time->max())));

    m_w->typeOwn({{"in_time", ""}});
    QCOMPARE(mark->count(), 0);
    QVERIFY(time->max() < 75);
    m_w->typeOwn({{"in_time", "5"}, {"in_power", "0"}}); // no analysis, no curves, no mark
    QCOMPARE(mark->count(), 0);
}

CAPCALC_WINDOW_TEST_MAIN(HoldupVerdictTest)
#include "holdup_verdict_test.moc"
