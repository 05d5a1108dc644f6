// The input chain on the real widgets: typing recalculates on every keystroke, unit and mode
// choices, the minutes labels, and how many passes each of them runs.

#include "window_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cap;
using namespace cap::test;

// Drives a started window with synthetic keys and clicks and compares the texts it then shows.
// takePasses() gives the recalculations since it was last called, so a test takes the count right
// after the step it belongs to. init() builds a new window for each test function and data row and
// drops the start-up's passes, and cleanup() destroys it, so no row sees another's input. Most
// expected numbers rest on the start-up values, 10000 uF at 400 V and 0.1 A, which give 0.01 x 400
// / 0.1 = 40 s.
class Form1InputsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void typingRecalculatesOnEveryKeystroke();
    void eachIntermediateTextRunsOnePass();
    void trailingUnitTextIsKeptAndIgnored();
    void unitClick_data();
    void unitClick();
    void modeClicks();
    void programSelectionRunsClickOnce();
    void minutesLabels_data();
    void minutesLabels();
    void fieldsWithoutChangeHandling_data();
    void fieldsWithoutChangeHandling();
    void command1RunsOnePass();

private:
    std::unique_ptr<StartedWindow> m_w;
};

void Form1InputsTest::init() {
    m_w = std::make_unique<StartedWindow>();
    // QVERIFY leaves init() on failure and Qt Test then skips the test function, so nothing is
    // typed into an inactive window.
    QVERIFY(m_w->showActive());
    m_w->takePasses();
}

// Five keys give five passes, so replacing the old text adds none of its own. 20000 uF doubles the
// charge time to 80 s, and 80 / 60 = 1.33 shows as 1.3 minutes.
void Form1InputsTest::typingRecalculatesOnEveryKeystroke() {
    TypeInto(m_w->field("txt_C"), QStringLiteral("20000"));
    QCOMPARE(m_w->takePasses(), 5);
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("80.0000000"));
    QCOMPARE(m_w->text("txtfdt"), QStringLiteral("79.8196000"));
    QCOMPARE(m_w->label("lbcdt")->text(), QStringLiteral("1.3分钟"));
    QCOMPARE(m_w->label("lbfdt")->text(), QStringLiteral("1.3分钟"));
    QCOMPARE(m_w->label("lbcdt")->size(), m_w->label("lbcdt")->sizeHint());
}

void Form1InputsTest::eachIntermediateTextRunsOnePass() {
    QLineEdit* voltage = m_w->field("txtV_c");
    // Emptying the field is one change and one pass. Starting from an empty field leaves just the
    // three typed prefixes for the list below.
    TypeInto(voltage, QString());
    QCOMPARE(m_w->takePasses(), 1);
    QStringList seen;
    // The signal comes when the field already holds its new text, so the list shows which text
    // each pass worked on; a skipped or doubled pass would change its length.
    connect(&m_w->window(), &Form1::recalculated, voltage,
            [&seen, voltage] { seen.append(voltage->text()); });
    QTest::keyClicks(voltage, QStringLiteral("400"));
    QCOMPARE(seen, QStringList({"4", "40", "400"}));
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("40.0000000"));
}

void Form1InputsTest::trailingUnitTextIsKeptAndIgnored() {
    // The leading number counts and the V after it is skipped; the field is not rewritten to the
    // number that was read.
    TypeInto(m_w->field("txtV_c"), QStringLiteral("2.7V"));
    QCOMPARE(m_w->text("txtV_c"), QStringLiteral("2.7V"));
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("0.2700000")); // 0.01 F x 2.7 V / 0.1 A
}

// uF, the start-up unit, has no row because unitClick() returns to it after the others. 10000 is
// read in the row's unit: 10000 nF is 0.00001 F, and 0.00001 x 400 / 0.1 = 0.04 s.
void Form1InputsTest::unitClick_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("chargeTime"); // of txt_C "10000" at 400 V and 0.1 A
    QTest::newRow("F") << "opC_0"
                       << "F"
                       << "40000000.0";
    QTest::newRow("nF") << "opC_2"
                        << "nF"
                        << "0.0400000000";
    QTest::newRow("pF") << "opC_3"
                        << "pF"
                        << "0.0000400000000";
}

void Form1InputsTest::unitClick() {
    QFETCH(QString, option);
    QFETCH(QString, unit);
    QFETCH(QString, chargeTime);
    QTest::mouseClick(m_w->window().findChild<QRadioButton*>(option), Qt::LeftButton);
    // The click checks one button and unchecks opC_1, two state changes that must share a single
    // pass.
    QCOMPARE(m_w->takePasses(), 1);
    QCOMPARE(m_w->label("Label1_6")->text(), unit);
    QCOMPARE(m_w->label("Label1_10")->text(), unit);
    QCOMPARE(m_w->text("txtCt"), chargeTime);
    // The number stays as typed and takes on the new unit; it is not converted.
    QCOMPARE(m_w->text("txt_C"), QStringLiteral("10000"));
    QVERIFY(!m_w->option("opC_1")->isChecked());

    QTest::mouseClick(m_w->option("opC_1"), Qt::LeftButton);
    QCOMPARE(m_w->takePasses(), 1);
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("40.0000000"));
}

void Form1InputsTest::modeClicks() {
    // Module inputs that differ from what the start-up's module pass saw; txtMv is hidden
    // in single-cell mode, so the program writes it.
    m_w->field("txtMv")->setText(QStringLiteral("800"));
    // setText() emits textChanged as typing does, so writing the hidden field still runs a pass,
    // here a single-cell one.
    QCOMPARE(m_w->takePasses(), 1);
    QCOMPARE(m_w->text("txtSerQ"), QStringLiteral("1")); // single-cell passes leave it alone

    QTest::mouseClick(m_w->option("Option1_1"), Qt::LeftButton);
    QCOMPARE(m_w->takePasses(), 1);
    const auto* f3 = m_w->window().findChild<QGroupBox*>(QStringLiteral("F3"));
    const auto* f6 = m_w->window().findChild<QGroupBox*>(QStringLiteral("F6"));
    QVERIFY(f3->isVisible());
    QVERIFY(f6->isVisible());
    // Two in series fits 800 V over 400 V cells. Such a pair has 5000 uF, well above the module's
    // 100 uF, so one string is enough.
    QCOMPARE(m_w->text("txtSerQ"), QStringLiteral("2"));
    QCOMPARE(m_w->text("txtParQ"), QStringLiteral("1"));
    QCOMPARE(m_w->text("txtMEsr"), QStringLiteral("0.04000"));
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("0.8000000"));  // 100 uF, 800 V, 0.1 A
    QCOMPARE(m_w->text("txtfdt"), QStringLiteral("0.7990960")); // ESR 0.04 ohm

    QTest::mouseClick(m_w->option("Option1_0"), Qt::LeftButton);
    QCOMPARE(m_w->takePasses(), 1);
    QVERIFY(f3->isHidden());
    QVERIFY(f6->isHidden());
    // The time comes from the cell's fields again, while the module results below keep their last
    // values instead of being cleared.
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("40.0000000"));
    QCOMPARE(m_w->text("txtSerQ"), QStringLiteral("2"));
    QCOMPARE(m_w->text("txtMEsr"), QStringLiteral("0.04000"));
}

// Selecting an option from the program runs its click handling as a click does, once.
void Form1InputsTest::programSelectionRunsClickOnce() {
    // setChecked() emits toggled but not clicked, whereas a mouse click emits both; the handling
    // has to run once either way.
    m_w->option("opC_3")->setChecked(true);
    QCOMPARE(m_w->takePasses(), 1);
    QCOMPARE(m_w->label("Label1_6")->text(), QStringLiteral("pF"));
    m_w->option("Option1_1")->setChecked(true);
    QCOMPARE(m_w->takePasses(), 1);
    QVERIFY(m_w->window().findChild<QGroupBox*>(QStringLiteral("F3"))->isVisible());
    m_w->option("Option1_1")->setChecked(true); // already selected: no click
    QCOMPARE(m_w->takePasses(), 0);
}

// Seconds are divided by 60 and shown with one decimal: 40 / 60 = 0.667 gives 0.7. Empty or
// unreadable text counts as zero instead of leaving the previous minutes standing.
void Form1InputsTest::minutesLabels_data() {
    QTest::addColumn<QString>("timeField");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("90.0 s") << "txtCt"
                            << "lbcdt"
                            << "90.0"
                            << "1.5分钟";
    QTest::newRow("120 s") << "txtCt"
                           << "lbcdt"
                           << "120"
                           << "2.0分钟";
    QTest::newRow("negative") << "txtCt"
                              << "lbcdt"
                              << "-120"
                              << "-2.0分钟";
    QTest::newRow("start-up charge time") << "txtCt"
                                          << "lbcdt"
                                          << "40.0000000"
                                          << "0.7分钟";
    QTest::newRow("600 s") << "txtCt"
                           << "lbcdt"
                           << "600"
                           << "10.0分钟";
    QTest::newRow("emptied") << "txtCt"
                             << "lbcdt"
                             << ""
                             << "0.0分钟";
    QTest::newRow("not a number") << "txtCt"
                                  << "lbcdt"
                                  << "abc"
                                  << "0.0分钟";
    QTest::newRow("discharge 600 s") << "txtfdt"
                                     << "lbfdt"
                                     << "600"
                                     << "10.0分钟";
}

void Form1InputsTest::minutesLabels() {
    QFETCH(QString, timeField);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, minutes);
    // The label of the time field that is not typed into must stay at its start-up 0.7.
    const QString otherLabel = label == "lbcdt" ? "lbfdt" : "lbcdt";
    TypeInto(m_w->window().findChild<QLineEdit*>(timeField), typed);
    QCOMPARE(m_w->window().findChild<QLabel*>(label)->text(), minutes);
    // A pass here would write the computed time over the typed one.
    QCOMPARE(m_w->takePasses(), 0);
    QCOMPARE(m_w->window().findChild<QLabel*>(otherLabel)->text(), QStringLiteral("0.7分钟"));
}

void Form1InputsTest::fieldsWithoutChangeHandling_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"txtSize", "txtSup", "txtSerQ", "txtParQ", "txtMEsr", "txtLx", "txtYear"}) {
        QTest::newRow(name) << name;
    }
}

void Form1InputsTest::fieldsWithoutChangeHandling() {
    QFETCH(QString, name);
    TypeInto(m_w->window().findChild<QLineEdit*>(name), QStringLiteral("7"));
    QCOMPARE(m_w->takePasses(), 0);
    QCOMPARE(m_w->window().findChild<QLineEdit*>(name)->text(), QStringLiteral("7"));
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("40.0000000"));
    QCOMPARE(m_w->label("lbcdt")->text(), QStringLiteral("0.7分钟"));
}

void Form1InputsTest::command1RunsOnePass() {
    // Typing a time runs no pass, so the one counted below belongs to the click. It replaces the
    // typed 5 with the computed 40 s, and the label follows.
    TypeInto(m_w->field("txtCt"), QStringLiteral("5"));
    QTest::mouseClick(m_w->window().findChild<QPushButton*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    QCOMPARE(m_w->takePasses(), 1);
    QCOMPARE(m_w->text("txtCt"), QStringLiteral("40.0000000"));
    QCOMPARE(m_w->label("lbcdt")->text(), QStringLiteral("0.7分钟"));
}

// A Q_OBJECT class defined in a .cpp needs its moc output included in the same file, after the
// class definition that output refers to.
CAPCALC_WINDOW_TEST_MAIN(Form1InputsTest)
#include "form1_inputs_test.moc"
