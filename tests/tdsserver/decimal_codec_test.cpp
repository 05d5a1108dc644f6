// Decimal values on the wire: the scaled integer that a DECIMAL column or parameter carries.

#include "tests/tdsserver/server/decimal_codec.h"

#include <QtTest>

using namespace cap::tds;

// Each scale row goes from text to scaled integer, back to text and on to wire bytes; the refused
// rows must give no value at all.
class TdsDecimalCodecTest : public QObject {
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
    void refused_data();
    void refused();
};

void TdsDecimalCodecTest::scale_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("scaled");
    QTest::addColumn<int>("digits");

    // 0.00029 at scale 5 is the integer 29, hence 2 digits: leading zeros are not counted, while
    // padding zeros on the right are, as 3000000 for "30" shows.
    QTest::newRow("ESR as SQLite gives it") << "0.00029" << 5 << "0.00029" << 2;
    QTest::newRow("exponent form") << "1e-05" << 5 << "0.00001" << 1;
    QTest::newRow("integer padded to the scale") << "30" << 5 << "30.00000" << 7;
    QTest::newRow("rounded half away from zero") << "-12.345" << 2 << "-12.35" << 4;
    // 999.995 becomes 100000 at scale 2, one digit more than the 99999 that cutting it off would
    // leave.
    QTest::newRow("rounding carries into a new digit") << "999.995" << 2 << "1000.00" << 6;
    // Zero has 0 digits, which is why scale() asks for a precision of at least 1 when it encodes.
    QTest::newRow("zero") << "0" << 3 << "0.000" << 0;
    QTest::newRow("38 digits") << "12345678901234567890123456789012345678" << 0
                               << "12345678901234567890123456789012345678" << 38;
}

void TdsDecimalCodecTest::scale() {
    QFETCH(QString, text);
    QFETCH(int, scale);
    QFETCH(QString, scaled);
    QFETCH(int, digits);

    const auto value = ScaleDecimalText(text, scale);
    QVERIFY(value);
    QCOMPARE(value->digits, digits);
    QCOMPARE(DecimalText(!value->negative, value->magnitude, scale), scaled);
    const QByteArray wire = EncodeDecimalValue(*value, qMax(digits, 1));
    QCOMPARE(wire.size(), DecimalWireLength(qMax(digits, 1)));
    // The first wire byte is the sign: 1 for zero and above.
    QCOMPARE(wire[0] == '\1', !value->negative);
}

void TdsDecimalCodecTest::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not a number") << "abc";
    QTest::newRow("only a sign") << "-";
    // One digit more than the longest accepted row above.
    QTest::newRow("39 digits") << "123456789012345678901234567890123456789";
}

void TdsDecimalCodecTest::refused() {
    QFETCH(QString, text);
    QVERIFY(!ScaleDecimalText(text, 0));
}

QTEST_GUILESS_MAIN(TdsDecimalCodecTest)
#include "decimal_codec_test.moc"
