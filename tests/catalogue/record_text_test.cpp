// From a column value to the text the result lists show.

#include "catalogue/record_text.h"

#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <QVariant>

using namespace cap;

// The first two tests check ColumnText on single values; the last checks that RecordFromRow
// applies the same text rules to a whole row.
class TestRecordText : public QObject {
    Q_OBJECT

private slots:
    void columnText_data();
    void columnText();
    void numbersIgnoreTheLocale();
    void recordReadsColumnsByName();
};

void TestRecordText::columnText_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null text") << QVariant(QMetaType::fromType<QString>()) << EmptyMarker;
    // A null double still converts to 0, so without a null check it would show as a real reading
    // of "0".
    QTest::newRow("null number") << QVariant(QMetaType::fromType<double>()) << EmptyMarker;
    // In Qt 6 a variant holding a null QString is not itself null, so this row depends on the
    // check for empty text.
    QTest::newRow("empty text") << QVariant(QString()) << EmptyMarker;
    QTest::newRow("only spaces") << QVariant(QStringLiteral("   ")) << EmptyMarker;
    QTest::newRow("value framed by spaces keeps them")
        << QVariant(QStringLiteral(" 2.7 ")) << QStringLiteral(" 2.7 ");
    // QString::trimmed() would strip the tab and the no-break space of the next row too, so a
    // blank check built on it would fail both.
    QTest::newRow("tab counts as text") << QVariant(QStringLiteral("\t")) << QStringLiteral("\t");
    QTest::newRow("no-break space counts as text")
        << QVariant(QStringLiteral("\u00a0")) << QStringLiteral("\u00a0");
    QTest::newRow("Chinese text as stored") << QVariant(QStringLiteral("锦州凯美能源有限公司"))
                                            << QStringLiteral("锦州凯美能源有限公司");
    QTest::newRow("integer") << QVariant(400) << QStringLiteral("400");
    QTest::newRow("decimal") << QVariant(2.7) << QStringLiteral("2.7");
    QTest::newRow("small decimal") << QVariant(0.0022) << QStringLiteral("0.0022");
    // Passing through a double with six significant digits would give "1e+06".
    QTest::newRow("big integer as 64 bits")
        << QVariant(qlonglong(1000000)) << QStringLiteral("1000000");
    QTest::newRow("flag") << QVariant(1u) << QStringLiteral("1");
}

void TestRecordText::columnText() {
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(ColumnText(value), expected);
}

// With a German default locale, locale-aware formatting would give "2,7".
void TestRecordText::numbersIgnoreTheLocale() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = ColumnText(QVariant(2.7));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the German locale to later tests.
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("2.7"));
}

void TestRecordText::recordReadsColumnsByName() {
    // Columns in the order a joined row might bring them, with one the row lacks (lo)
    // and one column of the second table (Supplier).
    QSqlRecord row;
    // The field takes its type from the value, so the null Supplier below is still a typed text
    // column.
    const auto add = [&](const char* name, const QVariant& value) {
        QSqlField field(QLatin1String(name), value.metaType());
        field.setValue(value);
        row.append(field);
    };
    add("id", 7);
    // QSqlRecord finds names without regard to case; the value is expected in the lower-case
    // member capid.
    add("CAPID", QStringLiteral("C-7"));
    add("esr", 0.0022);
    add("cap", QStringLiteral("10000"));
    add("RatedVoltage", QStringLiteral("2.7"));
    add("TYPE", QStringLiteral("HC"));
    add("size", QStringLiteral("  "));
    add("io", 20);
    add("to", 65);
    add("Supplier", QVariant(QMetaType::fromType<QString>()));

    const CatalogueRecord r = RecordFromRow(row);
    QCOMPARE(r.cap, QStringLiteral("10000"));
    QCOMPARE(r.RatedVoltage, QStringLiteral("2.7"));
    QCOMPARE(r.TYPE, QStringLiteral("HC"));
    QCOMPARE(r.size, EmptyMarker);
    QCOMPARE(r.Supplier, EmptyMarker);
    QCOMPARE(r.io, QStringLiteral("20"));
    QCOMPARE(r.to, QStringLiteral("65"));
    QCOMPARE(r.esr, QStringLiteral("0.0022"));
    QCOMPARE(r.capid, QStringLiteral("C-7"));
    // QSqlRecord gives an invalid variant for an unknown column, which counts as null, so a
    // missing column reads like an empty one.
    QCOMPARE(r.lo, EmptyMarker);
}

// Nothing here needs an event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestRecordText)
#include "record_text_test.moc"
