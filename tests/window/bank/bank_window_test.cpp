// The bank design window driven as a user drives it: opened from the menu, its own inputs
// typed, the balancing chosen, its results following the main window and the hold-up
// analysis's inputs, rows of inputs not given hidden.

#include "holdup_test_support.h"

#include "pdf_reader.h"

#include "window/bank/form_bank.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QXYSeries>

using namespace cap;
using namespace cap::test;

// Drives the bank design window through its widgets and compares the texts and chart points it
// then shows. Before each test init() opens the hold-up windows, types one reference bank into the
// main window and opens the design window with Ctrl+B; cleanup() lets the windows go. The tests
// reach widgets by object name, through m_bank for the design window and m_w for the other two, so
// a value typed in one window can be checked for its effect in another. Most expected numbers
// follow from the 16 V bank that init() types, so changing its inputs means working them out
// again.
class BankWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuKeyOpensOneWindow();
    void worstCellOfASpreadString();
    void balancingBoundsTheSteadyVoltage();
    void followsTheMainWindowAndTheHoldupInputs();
    void rowsOfInputsNotGivenStayHidden();
    void chartsDrawTheChargeAndTheStandby();
    void reportAndCopiedResultsCarryThePage();

private:
    cap::FormBankDesign* openBank();
    QLineEdit* own(const char* key) const;
    QLabel* outLabel(const char* key) const;
    QString out(const char* key) const;
    QString verdict() const;

    std::unique_ptr<HoldupWindows> m_w;
    // Not owned here: the QPointer turns null by itself once the window is destroyed.
    QPointer<cap::FormBankDesign> m_bank;
};

void BankWindowTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    // Six 10 F, 2.7 V, 10 mΩ cells in one string on 16 V.
    m_w->click("opC_0");
    m_w->click("Option1_1");
    // 16 V over 2.7 V is 5.93, so six cells in series. Such a string has 10/6 = 1.667 F, just
    // above the 1.66 F asked for, so one string is enough.
    m_w->typeMain({{"txt_C", "10"},
                   {"txtV_c", "2.7"},
                   {"txtEsr", "0.01"},
                   {"txtMv", "16"},
                   {"txtMc", "1.66"}});
    QVERIFY(openBank() != nullptr);
}

void BankWindowTest::cleanup() {
    m_w.reset();
}

// Opens the window by its shortcut and finds it among the main window's children. Returns null
// when the main window does not become active or no such child exists, so callers must check the
// result before using m_bank.
cap::FormBankDesign* BankWindowTest::openBank() {
    Form1& main = m_w->main().window();
    main.activateWindow();
    // A shortcut only fires in the active window, and activation is asynchronous; without the wait
    // the key press could be lost.
    if (!QTest::qWaitForWindowActive(&main)) {
        return nullptr;
    }
    QTest::keyClick(&main, Qt::Key_B, Qt::ControlModifier);
    m_bank = main.findChild<cap::FormBankDesign*>(QStringLiteral("FormBankDesign"));
    return m_bank;
}

QLineEdit* BankWindowTest::own(const char* key) const {
    return m_bank->findChild<QLineEdit*>(QStringLiteral("in_") + QLatin1String(key));
}

QLabel* BankWindowTest::outLabel(const char* key) const {
    return m_bank->findChild<QLabel*>(QStringLiteral("out_") + QLatin1String(key));
}

// A missing label gives a text naming it, so a comparison fails with the key in its message
// instead of dereferencing null.
QString BankWindowTest::out(const char* key) const {
    const QLabel* label = outLabel(key);
    return label ? label->text() : QStringLiteral("<no out_%1>").arg(QLatin1String(key));
}

QString BankWindowTest::verdict() const {
    return m_bank->findChild<QLabel*>(QStringLiteral("bank_verdict"))->text();
}

// init() has already opened the window, so this is the second press: it must hand back the same
// object and leave a single child, not stack another window.
void BankWindowTest::menuKeyOpensOneWindow() {
    QVERIFY(m_bank->isVisible());
    cap::FormBankDesign* first = m_bank;
    QCOMPARE(openBank(), first);
    QCOMPARE(m_w->main().window().findChildren<cap::FormBankDesign*>().size(), 1);
}

void BankWindowTest::worstCellOfASpreadString() {
    // −0/+20 % by default: 16/(1 + 5/1.2) on the smallest cell.
    QCOMPARE(out("series"), QStringLiteral("6"));
    QCOMPARE(out("cell_charge_V"), QStringLiteral("3.097 V"));
    QCOMPARE(out("over_rated"), QStringLiteral("是"));
    QVERIFY2(verdict().contains(QStringLiteral("超过额定电压")), qPrintable(verdict()));
    // Without spread all six cells share equally: 16/6 = 2.667 V, under the rated 2.7 V, so the
    // flag flips back.
    TypeInto(own("cap_tolerance_plus"), QStringLiteral("0"));
    QCOMPARE(out("cell_charge_V"), QStringLiteral("2.667 V"));
    QCOMPARE(out("over_rated"), QStringLiteral("否"));
}

void BankWindowTest::balancingBoundsTheSteadyVoltage() {
    TypeInto(own("leakage_max"), QStringLiteral("13"));
    TypeInto(own("leakage_min"), QStringLiteral("7"));
    // With 13 mA and 7 mA the cells drift apart and nothing bounds the steady voltage, so the
    // result is a dash and the verdict asks for balancing.
    QCOMPARE(out("cell_steady_V"), QStringLiteral("—"));
    QVERIFY2(verdict().contains(QStringLiteral("需要均衡")), qPrintable(verdict()));
    auto* balancing = m_bank->findChild<QComboBox*>(QStringLiteral("in_balancing"));
    balancing->setCurrentIndex(1); // resistors
    TypeInto(own("balancing_value"), QStringLiteral("50"));
    // 16/6 + 50·5/6·6 mA
    QCOMPARE(out("cell_steady_V"), QStringLiteral("2.917 V"));
    // Six 50 Ω resistors in series across 16 V: 16²/300 = 0.8533 W.
    QCOMPARE(out("balancing_loss_W"), QStringLiteral("0.8533 W"));
    // The same resistor with a prefix, which the field's tooltip reads out.
    TypeInto(own("balancing_value"), QStringLiteral("0.05k"));
    QCOMPARE(out("cell_steady_V"), QStringLiteral("2.917 V"));
    QCOMPARE(own("balancing_value")->toolTip(), QStringLiteral("按 50 计算"));
}

void BankWindowTest::followsTheMainWindowAndTheHoldupInputs() {
    m_w->typeMain({{"txtMv", "13.5"}});
    // 13.5/2.7 is exactly 5, so the count must not be rounded up to a sixth cell.
    QCOMPARE(out("series"), QStringLiteral("5"));
    // 13.5/(1 + 4/1.2)
    QCOMPARE(out("cell_charge_V"), QStringLiteral("3.115 V"));
    // The ready voltage depends on a required hold-up time, which belongs to the hold-up window;
    // its row stays hidden until that time is typed there.
    QVERIFY(!outLabel("ready_V")->isVisible());
    m_w->typeOwn({{"in_time", "1"}});
    QVERIFY(outLabel("ready_V")->isVisible());
    QVERIFY2(verdict().contains(QStringLiteral("所需备电时间")), qPrintable(verdict()));
}

// A row hidden for want of its input differs from a visible row showing a dash, where the input is
// there but the result has no finite value. Both cases are checked here.
void BankWindowTest::rowsOfInputsNotGivenStayHidden() {
    QVERIFY(!outLabel("standby_s")->isVisible());
    QVERIFY(!outLabel("charge_s")->isVisible());
    TypeInto(own("standby_to"), QStringLiteral("8"));
    TypeInto(own("charge_current"), QStringLiteral("2"));
    QVERIFY(outLabel("standby_s")->isVisible());
    QVERIFY(outLabel("charge_s")->isVisible());
    // Leakage alone drains it: none given, so the standby has no end.
    QCOMPARE(out("standby_s"), QStringLiteral("—"));
    // 1.6667 F from empty at 2 A to 16 V less 2 A·60 mΩ, then the last 1 %.
    QVERIFY(out("charge_cc_s").startsWith(QStringLiteral("13.23")));
}

void BankWindowTest::chartsDrawTheChargeAndTheStandby() {
    const auto chartOf = [this](const char* view) {
        return m_bank->findChild<QChartView*>(QLatin1String(view))->chart();
    };
    // Only "standby" is looked up in the standby chart; other names, "ready" included, are taken
    // from the charge chart. The points are read anew on each call, so they show the state after
    // the latest input.
    const auto points = [&](const char* name) {
        const char* view = QByteArray(name) == "standby" ? "standbyChart" : "chargeChart";
        return chartOf(view)->findChild<QXYSeries*>(QLatin1String(name))->points();
    };
    QVERIFY(points("terminal").isEmpty());
    QVERIFY(points("standby").isEmpty());
    TypeInto(own("charge_current"), QStringLiteral("2"));
    TypeInto(own("standby_to"), QStringLiteral("8"));
    // A leakage is needed for the standby curve to fall at all; with none it would not reach the 8
    // V typed above.
    own("leakage_max")->setText(QStringLiteral("1"));
    TypeInto(own("leakage_min"), QStringLiteral("0"));
    m_w->typeOwn({{"in_time", "1"}});
    QVERIFY(!points("terminal").isEmpty());
    QCOMPARE(points("terminal").last().y(), 16.0); // the float voltage held at the end
    QCOMPARE(points("standby").first().y(), 16.0);
    QVERIFY(qAbs(points("standby").last().y() - 8) < 1e-9);
    const QList<QPointF> ready = points("ready");
    // The ready mark is a single point, whose height must agree with the label at four significant
    // digits.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(QString::number(ready.first().y(), 'g', 4) + QStringLiteral(" V"), out("ready_V"));
}

// The page follows the window: its inputs as typed, the rows it shows, its verdict; a closed
// window leaves no page.
void BankWindowTest::reportAndCopiedResultsCarryThePage() {
    TypeInto(own("surge"), QStringLiteral("2.85"));
    Form1& main = m_w->main().window();
    main.findChild<QAction*>(QStringLiteral("actionCopyResults"))->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bank.pdf"));
    QVERIFY(main.exportReportTo(pdf));
    const QString printed = PdfText(pdf);
    // Only the first line is looked for, since a text with a line break would match the PDF only
    // if its extracted text broke at the same place.
    const QString firstLine = verdict().section(QLatin1Char('\n'), 0, 0);
    for (const QString& expected : {QStringLiteral("组件设计结果"), QStringLiteral("单体浪涌电压"),
                                    QStringLiteral("2.85"), QStringLiteral("3.097 V"), firstLine}) {
        QVERIFY2(copied.contains(expected), qPrintable(expected));
        QVERIFY2(printed.contains(expected), qPrintable(expected));
    }
    // The verdict was read before this; m_bank is not used after closing.
    m_bank->close();
    main.findChild<QAction*>(QStringLiteral("actionCopyResults"))->trigger();
    // The clipboard still held the earlier copy with this heading, so the check also fails if the
    // second trigger copies nothing.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("组件设计结果")));
}

CAPCALC_WINDOW_TEST_MAIN(BankWindowTest)
#include "bank_window_test.moc"
