// The analysis windows as views of one design: a value typed in one window shows in every
// other at once, the life analysis takes the load from the design whether the hold-up window
// was ever made or not, and the bank design and load profile windows follow the same values.

#include "holdup_test_support.h"

#include "presentation/number_string.h"
#include "window/bank/form_bank.h"
#include "window/main/form1.h"
#include "window/select/form_select.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace cap;
using namespace cap::test;

namespace {

// What the life window shows: its results and verdicts by name.
Texts LifeShown(const FormLife& life) {
    Texts shown;
    for (const QLabel* label : life.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.startsWith(QLatin1String("out_")) || name.startsWith(QLatin1String("life_"))) {
            shown.insert(name, label->text());
        }
    }
    return shown;
}

QLineEdit* FieldOf(const QWidget* window, const QString& name) {
    return window ? window->findChild<QLineEdit*>(name) : nullptr;
}

} // namespace

class SharedValuesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void aValueTypedInOneWindowShowsInTheOthersAtOnce_data();
    void aValueTypedInOneWindowShowsInTheOthersAtOnce();
    void theServiceLifeIsOneValueInYearsAndInHours_data();
    void theServiceLifeIsOneValueInYearsAndInHours();
    void aStartTypedInTheSelectionStopsTheHoldupFollowing();
    void theSelectionsBusFollowsTheMainWindowWithTheHoldupStart();
    void lifeWithoutAHoldupWindowIsTheLifeWithIt();
    void bankDesignFollowsAValueTypedInTheLifeWindow();

private:
    QWidget* window(const QString& name) const;
    bool openHoldupLifeAndSelection();

    std::unique_ptr<HoldupWindows> m_w;
};

void SharedValuesTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->main().showActive());
}

QWidget* SharedValuesTest::window(const QString& name) const {
    Form1& main = m_w->main().window();
    if (name == QLatin1String("holdup")) {
        return FoundWindow<FormHoldup>(main);
    }
    if (name == QLatin1String("life")) {
        return main.findChild<FormLife*>();
    }
    return main.findChild<FormSelect*>();
}

bool SharedValuesTest::openHoldupLifeAndSelection() {
    return m_w->open() != nullptr && m_w->openLife() != nullptr &&
           OpenWindow<FormSelect>(m_w->main().window()).isVisible();
}

void SharedValuesTest::aValueTypedInOneWindowShowsInTheOthersAtOnce_data() {
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shownIn");
    QTest::addColumn<QString>("shownField");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* typedIn, const char* field,
                        const char* shownIn, const char* shownField, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(typedIn) << QString::fromLatin1(field)
                            << QString::fromLatin1(shownIn) << QString::fromLatin1(shownField)
                            << QString::fromLatin1(text);
    };
    row("thermal resistance, hold-up to life", "holdup", "in_rth", "life", "in_rth", "3.2");
    row("thermal resistance, life to hold-up", "life", "in_rth", "holdup", "in_rth", "1.5");
    row("capacitance loss, selection to life", "select", "in_cap_loss", "life", "in_cap_loss",
        "30");
    row("capacitance loss, life to selection", "life", "in_cap_loss", "select", "in_cap_loss",
        "25");
    row("ESR factor, selection to hold-up", "select", "in_esr_factor", "holdup", "in_esr_factor",
        "2.5");
    row("voltage factor, hold-up to selection", "holdup", "in_volt_factor", "select",
        "in_volt_factor", "1.25");
    row("load power, hold-up to selection", "holdup", "in_power", "select", "in_power", "123");
    row("load power, selection to hold-up", "select", "in_power", "holdup", "in_power", "45");
    row("efficiency, selection to hold-up", "select", "in_efficiency", "holdup", "in_efficiency",
        "92");
    row("required time, hold-up to selection", "holdup", "in_time", "select", "in_time", "7");
    row("current limit, selection to hold-up", "select", "in_current_limit", "holdup",
        "in_current_limit", "4");
    row("start voltage, hold-up to selection bus", "holdup", "in_from", "select", "in_bus", "12");
    row("bus voltage, selection to hold-up start", "select", "in_bus", "holdup", "in_from", "14");
    row("cut-off, hold-up to selection", "holdup", "in_to", "select", "in_to", "6.5");
}

// All three windows open; the keys typed one by one, and the other window's field read right
// after the last key, without waiting for anything.
void SharedValuesTest::aValueTypedInOneWindowShowsInTheOthersAtOnce() {
    QFETCH(QString, typedIn);
    QFETCH(QString, field);
    QFETCH(QString, shownIn);
    QFETCH(QString, shownField);
    QFETCH(QString, text);
    QVERIFY(openHoldupLifeAndSelection());
    QLineEdit* typed = FieldOf(window(typedIn), field);
    const QLineEdit* shown = FieldOf(window(shownIn), shownField);
    QVERIFY(typed != nullptr && shown != nullptr);
    QVERIFY(shown->text() != text);
    TypeInto(typed, text);
    QCOMPARE(shown->text(), text);
    QCOMPARE(typed->text(), text);
}

// The life window's required service life, in years, is the selection's required life, in
// hours (8760 a year), and the design's: typed in either window, the other shows it at once
// and the design holds it, while the field typed in keeps what was typed ("2.50").
void SharedValuesTest::theServiceLifeIsOneValueInYearsAndInHours_data() {
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QString>("before"); // typed first into the same field
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("designHours"); // empty for none
    const auto row = [](const char* name, const char* typedIn, const char* before, const char* text,
                        const char* shown, const char* designHours) {
        QTest::newRow(name) << QString::fromLatin1(typedIn) << QString::fromLatin1(before)
                            << QString::fromLatin1(text) << QString::fromLatin1(shown)
                            << QString::fromLatin1(designHours);
    };
    row("years in the life window, hours in the selection", "life", "", "10", "87600", "87600");
    row("years kept as typed", "life", "", "2.50", "21900", "21900");
    row("hours in the selection, years in the life window", "select", "", "4380", "0.5", "4380");
    row("emptied in the life window, none in the selection", "life", "10", "", "", "");
    row("emptied in the selection, none in the life window", "select", "1000", "", "", "");
    row("no number in years, shown as typed in hours", "life", "", "x", "x", "");
}

void SharedValuesTest::theServiceLifeIsOneValueInYearsAndInHours() {
    QFETCH(QString, typedIn);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, designHours);
    QVERIFY(openHoldupLifeAndSelection());
    const QString years = QStringLiteral("in_service_life");
    const QString hours = QStringLiteral("in_life");
    const bool inLife = typedIn == QLatin1String("life");
    QLineEdit* typed = FieldOf(window(typedIn), inLife ? years : hours);
    const QLineEdit* other = FieldOf(window(inLife ? "select" : "life"), inLife ? hours : years);
    QVERIFY(typed != nullptr && other != nullptr);
    if (!before.isEmpty()) {
        TypeInto(typed, before);
        QVERIFY(!other->text().isEmpty());
    }
    TypeInto(typed, text);
    QCOMPARE(other->text(), shown);
    QCOMPARE(typed->text(), text);
    const std::optional<double> life = m_w->main().window().currentDesign().mission.requiredLife;
    QCOMPARE(life ? NumberString(*life, kExactFormat) : QString(), designHours);
}

// The bus voltage is the hold-up analysis's start: typed in the selection, the hold-up window
// shows it as the user's own, with the way back to following; following again, the selection
// shows the main window's voltage once more.
void SharedValuesTest::aStartTypedInTheSelectionStopsTheHoldupFollowing() {
    QVERIFY(m_w->open() != nullptr);
    FormSelect* select = &OpenWindow<FormSelect>(m_w->main().window());
    QVERIFY(select != nullptr);
    QLineEdit* bus = FieldOf(select, QStringLiteral("in_bus"));
    const QString followed = bus->text();
    auto* reset = m_w->form()->findChild<QToolButton*>(QStringLiteral("in_start_reset"));
    QVERIFY(!reset->isEnabled());
    TypeInto(bus, QStringLiteral("14"));
    QVERIFY(reset->isEnabled());
    const QString start = m_w->out("start_V");
    QVERIFY2(start.startsWith(QStringLiteral("14")), qPrintable(start));
    // Emptied, the design follows again, while the field being typed in stays empty rather
    // than showing the followed value under the cursor.
    TypeInto(bus, QString());
    QCOMPARE(bus->text(), QString());
    QVERIFY(!reset->isEnabled());
    QCOMPARE(m_w->input("in_from")->text(), followed);
    TypeInto(bus, QStringLiteral("14"));
    reset->click();
    QCOMPARE(m_w->input("in_from")->text(), followed);
    QCOMPARE(bus->text(), followed);
}

// Where the design follows the main window's voltages, the selection's bus and cut-off are
// the main window's as they change (a design opened, a module voltage typed), as the hold-up
// analysis's start and cut-off are.
void SharedValuesTest::theSelectionsBusFollowsTheMainWindowWithTheHoldupStart() {
    QVERIFY(m_w->open() != nullptr);
    FormSelect* select = &OpenWindow<FormSelect>(m_w->main().window());
    const QLineEdit* bus = FieldOf(select, QStringLiteral("in_bus"));
    const QLineEdit* cutoff = FieldOf(select, QStringLiteral("in_to"));
    m_w->main().window().showDesign(SixteenCellDesign());
    QCOMPARE(bus->text(), QStringLiteral("24"));
    QCOMPARE(cutoff->text(), QStringLiteral("9"));
    TypeInto(m_w->main().field("txtMv"), QStringLiteral("30"));
    QCOMPARE(bus->text(), QStringLiteral("30"));
    QCOMPARE(m_w->input("in_from")->text(), bus->text());
    QCOMPARE(m_w->input("in_to")->text(), cutoff->text());
}

// The load and the requirement typed in the selection window reach the life analysis as they
// reach it typed in the hold-up window: its results are the same, with the hold-up window
// never made and with it open.
void SharedValuesTest::lifeWithoutAHoldupWindowIsTheLifeWithIt() {
    const Texts typed{{"in_power", "40"}, {"in_time", "3"}, {"in_esr_factor", "3"}};
    FormLife* life = m_w->openLife();
    QVERIFY(life != nullptr);
    const Texts untouched = LifeShown(*life);
    FormSelect* select = &OpenWindow<FormSelect>(m_w->main().window());
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        TypeInto(FieldOf(select, it.key()), it.value());
    }
    QVERIFY(FoundWindow<FormHoldup>(m_w->main().window()) == nullptr);
    const Texts withoutHoldup = LifeShown(*life);
    QVERIFY(withoutHoldup != untouched);
    QVERIFY(m_w->open() != nullptr);
    QCOMPARE(LifeShown(*life), withoutHoldup);

    // A run of its own, typed into the hold-up window with the life window open beside it.
    init();
    QVERIFY(m_w->open() != nullptr);
    life = m_w->openLife();
    QVERIFY(life != nullptr);
    m_w->typeOwn(typed);
    QCOMPARE(LifeShown(*life), withoutHoldup);
}

// Another window that reads the design follows an edit in the life window while shown, with
// no hold-up window made: the end-of-life capacitance moves its cold end-of-life hold-up.
void SharedValuesTest::bankDesignFollowsAValueTypedInTheLifeWindow() {
    FormLife* life = m_w->openLife();
    QVERIFY(life != nullptr);
    FormBankDesign* bank = &OpenWindow<FormBankDesign>(m_w->main().window());
    QVERIFY(bank != nullptr);
    const auto shown = [bank] {
        QStringList texts;
        for (const QLabel* label : bank->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts;
    };
    const QStringList before = shown();
    TypeInto(FieldOf(life, QStringLiteral("in_cap_loss")), QStringLiteral("60"));
    QVERIFY(FoundWindow<FormHoldup>(m_w->main().window()) == nullptr);
    QVERIFY(shown() != before);
}

CAPCALC_WINDOW_TEST_MAIN(SharedValuesTest)
#include "shared_values_test.moc"
