// The report draws its charts' tick labels itself, in the tick format; the windows' Qt Charts
// axes write theirs with Qt's printf of kTickPrintfFormat. Both must give one text, whatever
// the C runtime's printf would write (an exponent of three digits on Windows's).

#include "presentation/number_string.h"

#include <QTest>

using namespace cap;

class NumberStringTest : public QObject {
    Q_OBJECT

private slots:
    void tickAsTheChartsWriteIt_data();
    void tickAsTheChartsWriteIt();
};

void NumberStringTest::tickAsTheChartsWriteIt_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("tenths_of_float_noise") << 0.1 + 0.2;
    QTest::newRow("half_step") << 2.5;
    QTest::newRow("whole") << 45.0;
    QTest::newRow("four_digits_rounded") << 1234.56;
    QTest::newRow("exponent_from_five_digits") << 25000.0;
    QTest::newRow("million") << 1e6;
    QTest::newRow("small_exponent") << 3.5e-5;
    QTest::newRow("negative") << -7.25;
}

void NumberStringTest::tickAsTheChartsWriteIt() {
    QFETCH(double, value);
    QCOMPARE(NumberString(value, kTickFormat), QString::asprintf(kTickPrintfFormat, value));
}

QTEST_GUILESS_MAIN(NumberStringTest)
#include "number_string_test.moc"
