// A number field whose text is not read whole shows a corner mark and says in its tooltip
// what the program uses, in the main window and in the analysis windows; the results are
// those of the number used.

#include "holdup_test_support.h"

#include "window/life/form_life.h"

#include "settings/language.h"

#include <QComboBox>
#include <QLineEdit>

using namespace cap;
using namespace cap::test;

namespace {

// The mark is looked up by object name among the field's children, so a field that has no mark yet
// and one whose mark is hidden both give false. isVisible() also needs every parent to be shown: a
// mark in a window that is not on screen counts as not shown.
bool MarkShown(const QLineEdit* field) {
    const auto* mark = field->findChild<QWidget*>(QStringLiteral("numberReadMark"));
    return mark != nullptr && mark->isVisible();
}

} // namespace

// The _data slots feed the test of the same name, which Qt Test runs once for each row with init()
// before it and cleanup() after it. So each row types into windows made afresh, and no text or
// mark carries over from the row before.
class NumberMarkerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void marksWhatIsNotReadWhole_data();
    void marksWhatIsNotReadWhole();
    void resultsAreThoseOfTheNumberUsed_data();
    void resultsAreThoseOfTheNumberUsed();
    void analysisUsesThePrefixedValue();
    void markGoesOnceTheTextIsWhole();
    void listOverFieldCarriesTheMark();
    void markSpeaksTheLanguageInUse();

private:
    QLineEdit* field(const QString& window, const QString& name) const;

    // Owns the windows of the running test. Field pointers taken from them are good only until
    // cleanup() resets this.
    std::unique_ptr<HoldupWindows> m_w;
};

// The hold-up window is opened here because the "holdup" rows and the later tests type into its
// fields at once. If the check fails, Qt Test does not run the test function for that row.
void NumberMarkerTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
}

// Turns a row's window label into a field. The life window is opened only when a row asks for it;
// a label other than "life" or "main" goes to the hold-up window's inputs.
QLineEdit* NumberMarkerTest::field(const QString& window, const QString& name) const {
    const QByteArray latin = name.toLatin1();
    if (window == QLatin1String("life")) {
        return m_w->openLife()->findChild<QLineEdit*>(name);
    }
    return window == QLatin1String("main") ? m_w->main().field(latin.constData())
                                           : m_w->input(latin.constData());
}

// Tooltip and mark are separate columns because they do not always go together: "1o" gives both,
// "1.5k" a tooltip alone, and "95" neither.
void NumberMarkerTest::marksWhatIsNotReadWhole_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("toolTip"); // empty: none
    QTest::addColumn<bool>("marked");

    QTest::newRow("letter_after_digit") << "main"
                                        << "txtI_c"
                                        << "1o"
                                        << "按 1 计算" << true;
    // With no digit at the start there is nothing to read, so the number used is 0.
    QTest::newRow("letters") << "main"
                             << "txtFdi"
                             << "abc"
                             << "按 0 计算" << true;
    // The comma does not act as a decimal point: reading stops there and leaves 1, not 1.5.
    QTest::newRow("comma_decimal") << "main"
                                   << "txtFdv"
                                   << "1,5"
                                   << "按 1 计算" << true;
    // Too large for a double, so the largest finite double is used instead, shown here to 15
    // significant digits.
    QTest::newRow("beyond_range") << "main"
                                  << "txtTx"
                                  << "1e999"
                                  << "按 1.79769313486232E+308 计算" << true;
    // The exponent belongs to the number, so the text is read to its end.
    QTest::newRow("whole_number") << "main"
                                  << "txtI_c"
                                  << "2.5e-1"
                                  << "" << false;
    // A blank between digits does not end the number, unlike the comma above.
    QTest::newRow("blanks_in_number") << "main"
                                      << "txtLo"
                                      << "1 000"
                                      << "" << false;
    // An emptied field is not marked, although letters, which count as 0, are.
    QTest::newRow("emptied") << "main"
                             << "txtTx"
                             << ""
                             << "" << false;
    QTest::newRow("analysis_letter_after_digit") << "holdup"
                                                 << "in_power"
                                                 << "1o"
                                                 << "按 1 计算" << true;
    // The 2 is not picked out from behind the letter: the value used is 0.
    QTest::newRow("analysis_letters") << "holdup"
                                      << "in_esr_factor"
                                      << "x2"
                                      << "按 0 计算" << true;
    QTest::newRow("analysis_whole") << "holdup"
                                    << "in_efficiency"
                                    << "95"
                                    << "" << false;
    QTest::newRow("analysis_optional_left_empty") << "holdup"
                                                  << "in_time"
                                                  << ""
                                                  << "" << false;
    QTest::newRow("life_letters") << "life"
                                  << "in_volt_factor"
                                  << "x2"
                                  << "按 0 计算" << true;
    // The analyses read SI prefixes and say what a prefixed number is, without the mark; the
    // main window's fields read as they always have.
    QTest::newRow("main_window_milli_is_no_prefix") << "main"
                                                    << "txtEsr"
                                                    << "11m"
                                                    << "按 11 计算" << true;
    QTest::newRow("analysis_kilo") << "holdup"
                                   << "in_power"
                                   << "1.5k"
                                   << "按 1500 计算" << false;
    QTest::newRow("analysis_milli") << "holdup"
                                    << "in_rth"
                                    << "11m"
                                    << "按 0.011 计算" << false;
    // The prefix is taken, 2 × 1000 = 2000, but the W after it is left over, so this row has both
    // the value and the mark.
    QTest::newRow("analysis_unit_after_prefix") << "holdup"
                                                << "in_power"
                                                << "2kW"
                                                << "按 2000 计算" << true;
    // 1300 × 0.001 = 1.3.
    QTest::newRow("life_milli") << "life"
                                << "in_volt_factor"
                                << "1300m"
                                << "按 1.3 计算" << false;
    QTest::newRow("life_optional_left_empty") << "life"
                                              << "in_rth"
                                              << ""
                                              << "" << false;
}

void NumberMarkerTest::marksWhatIsNotReadWhole() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, toolTip);
    QFETCH(bool, marked);
    QLineEdit* edit = field(window, name);
    QVERIFY(edit != nullptr);
    TypeInto(edit, typed);
    QCOMPARE(edit->toolTip(), toolTip);
    QCOMPARE(MarkShown(edit), marked);
}

// Each row pairs a text that is not read whole with the plain number it should count as. The
// fields are all in the main window, so there is no window column.
void NumberMarkerTest::resultsAreThoseOfTheNumberUsed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::newRow("charge_current") << "txtI_c"
                                    << "1o"
                                    << "1";
    QTest::newRow("capacitance") << "txt_C"
                                 << "abc"
                                 << "0";
    QTest::newRow("ambient_temperature") << "txtTx"
                                         << "40,5"
                                         << "40";
}

void NumberMarkerTest::resultsAreThoseOfTheNumberUsed() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, used);
    // Result fields of the main window, compared as the text they show.
    const QStringList results = {"txtCt", "txtfdt", "txtLx", "txtYear"};
    const auto shown = [this, &results] {
        QStringList texts;
        for (const QString& result : results) {
            texts.append(m_w->main().text(result.toLatin1().constData()));
        }
        return texts;
    };
    QLineEdit* edit = m_w->main().field(name.toLatin1().constData());
    // The plain number goes in first and its results are kept; the odd text then replaces it in
    // the same field, so nothing else differs between the two readings.
    TypeInto(edit, used);
    const QStringList ofUsed = shown();
    TypeInto(edit, typed);
    QCOMPARE(shown(), ofUsed);
    // Makes sure the odd text was in fact taken as not read whole.
    QVERIFY(MarkShown(edit));
}

// "1k" in the load power and "290u" in the thermal resistance are 1000 W and 0.00029 K/W.
void NumberMarkerTest::analysisUsesThePrefixedValue() {
    // Both readings are taken with the same cell, so a difference can come only from the typed
    // texts.
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_power", "1000"}, {"in_rth", "0.00029"}});
    const Texts plain = m_w->results();
    m_w->typeOwn({{"in_power", "1k"}, {"in_rth", "290u"}});
    QCOMPARE(m_w->results(), plain);
    // The thermal resistance stays at "290u", so the power alone changes, from 1000 to 1.
    m_w->typeOwn({{"in_power", "1"}});
    QVERIFY(m_w->results() != plain); // the prefix, not the digit alone, gave the result
}

void NumberMarkerTest::markGoesOnceTheTextIsWhole() {
    QLineEdit* edit = m_w->main().field("txtI_c");
    TypeInto(edit, QStringLiteral("12o"));
    QVERIFY(MarkShown(edit));
    // One key press takes the field from marked to whole, so the mark has to follow an edit of
    // text already there.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QVERIFY(!MarkShown(edit));
    QVERIFY(edit->toolTip().isEmpty());
}

// The pick-list opens over its cell field while the field has the keyboard, so the text
// typed shows, and is marked, in the list's edit box.
void NumberMarkerTest::listOverFieldCarriesTheMark() {
    // A field gets the keyboard only in an active window, and without it the list would not open.
    // Activation is up to the window system, hence the wait.
    m_w->main().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_w->main().window()));
    // The main window reads no prefixes: the u is left over and 47 is used, not 0.000047.
    TypeInto(m_w->main().field("txt_C"), QStringLiteral("47u"));
    QComboBox* list = m_w->main().list("cmbC");
    QVERIFY(list->isVisible());
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("47u"));
    // The list's edit box is a widget apart from txt_C, with a mark and tooltip of its own.
    QVERIFY(MarkShown(list->lineEdit()));
    QCOMPARE(list->lineEdit()->toolTip(), QStringLiteral("按 47 计算"));
}

// Switched while the mark shows, as from the menu; Qt tells the widgets by posted events.
void NumberMarkerTest::markSpeaksTheLanguageInUse() {
    QLineEdit* edit = m_w->input("in_power");
    TypeInto(edit, QStringLiteral("1o"));
    Translation translation;
    QVERIFY(translation.apply(Language::English));
    // QTRY_COMPARE keeps the event loop running until the text matches or time runs out; a plain
    // QCOMPARE would look before the posted events arrive. Nothing is retyped, so the tooltip has
    // to be made anew from the text in the field.
    QTRY_COMPARE(edit->toolTip(), QStringLiteral("read as 1"));
    QVERIFY(translation.apply(Language::Chinese));
    QTRY_COMPARE(edit->toolTip(), QStringLiteral("按 1 计算"));
}

CAPCALC_WINDOW_TEST_MAIN(NumberMarkerTest)
#include "number_marker_test.moc"
