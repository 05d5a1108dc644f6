// The window as the program opens it: texts and states after the start-up sequence, the
// places of the controls, the focus order, the start page and the web panel's start after
// the first paint, the resize rule and the title.

#include "window_test_support.h"

#include "webpanel/web_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cmath>
#include <functional>

using namespace cap;
using namespace cap::test;

namespace {

// What stood at the window's first paint; right after it, before anything else queued,
// runs the given typing.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(Form1& window, std::function<void()> typing)
        : m_window(window), m_typing(std::move(typing)) {
        window.installEventFilter(this);
    }

    bool painted = false;
    qsizetype webViewsAtPaint = -1;
    qsizetype profilesAtPaint = -1;
    bool panelWhenTyping = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint && !painted) {
            painted = true;
            webViewsAtPaint = m_window.findChildren<QWebEngineView*>().size();
            profilesAtPaint = m_window.findChildren<QWebEngineProfile*>().size();
            // Seen before the window handles the paint: queued ahead of the window's own
            // follow-up, this runs after the paint and before the panel is made.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    panelWhenTyping = WebPanelOf(m_window) != nullptr;
                    m_typing();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form1& m_window;
    std::function<void()> m_typing;
};

constexpr const char* kTypedField = "txt_C";
const QString kTypedKeys = QStringLiteral("5");

} // namespace

class Form1StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_w = std::make_unique<StartedWindow>(); }
    void cleanup() { m_w.reset(); }

    void textsAfterStartUp_data();
    void textsAfterStartUp();
    void statesAfterStartUp();
    void centredOnScreen_data();
    void centredOnScreen();
    void listsAfterStartUp();
    void labelColours();
    void designPlaces_data();
    void designPlaces();
    void startPageRequestedOnce();
    void firstPaintBeforeWebEngine();
    void resizeRule_data();
    void resizeRule();
    void panelSizedWhenShown();
    void titleAfterFirstTick();

private:
    std::unique_ptr<StartedWindow> m_w;
};

void Form1StartupTest::textsAfterStartUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Single-cell results for the default texts, unit uF.
    QTest::newRow("charge time") << "txtCt"
                                 << "40.0000000";
    QTest::newRow("discharge time") << "txtfdt"
                                    << "39.9098000";
    // 3000 h × 2^3.5 × 2: no ripple current doubles the life.
    QTest::newRow("life hours, no ripple current") << "txtLx"
                                                   << "67882.25";
    QTest::newRow("life years") << "txtYear"
                                << "7.7";
    // Written by the first pass, which ran in module mode because no mode was selected yet.
    QTest::newRow("module series count") << "txtSerQ"
                                         << "1";
    QTest::newRow("module parallel count") << "txtParQ"
                                           << "1";
    QTest::newRow("module ESR") << "txtMEsr"
                                << "0.02000";
    // Inputs keep their design texts.
    QTest::newRow("cell capacitance") << "txt_C"
                                      << "10000";
    QTest::newRow("cell voltage") << "txtV_c"
                                  << "400";
    QTest::newRow("cell ESR") << "txtEsr"
                              << "0.02";
    QTest::newRow("rated ripple") << "txtIo"
                                  << "995";
    QTest::newRow("actual ripple") << "txtIx"
                                   << "0";
    QTest::newRow("rated temperature") << "txtTo"
                                       << "105";
    QTest::newRow("ambient temperature") << "txtTx"
                                         << "70";
    QTest::newRow("base life") << "txtLo"
                               << "3000";
    QTest::newRow("size") << "txtSize"
                          << "0";
    QTest::newRow("supplier") << "txtSup"
                              << "0";
    QTest::newRow("module capacitance") << "txtMc"
                                        << "100";
    QTest::newRow("module voltage") << "txtMv"
                                    << "16";
    QTest::newRow("charge current") << "txtI_c"
                                    << "0.1";
    QTest::newRow("lowest discharge voltage") << "txtFdv"
                                              << "0.9";
    QTest::newRow("discharge current") << "txtFdi"
                                       << "0.1";
}

void Form1StartupTest::textsAfterStartUp() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto* f = m_w->window().findChild<QLineEdit*>(name);
    QVERIFY(f);
    QCOMPARE(f->text(), text);
    QCOMPARE(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void Form1StartupTest::statesAfterStartUp() {
    QCOMPARE(m_w->label("Label1_6")->text(), QStringLiteral("uF"));
    QCOMPARE(m_w->label("Label1_10")->text(), QStringLiteral("uF"));
    QCOMPARE(m_w->label("lbcdt")->text(), QStringLiteral("0.7分钟"));
    QCOMPARE(m_w->label("lbfdt")->text(), QStringLiteral("0.7分钟"));

    QVERIFY(m_w->option("Option1_0")->isChecked());
    QVERIFY(!m_w->option("Option1_1")->isChecked());
    for (const char* unit : {"opC_0", "opC_2", "opC_3"}) {
        QVERIFY2(!m_w->option(unit)->isChecked(), unit);
    }
    QVERIFY(m_w->option("opC_1")->isChecked());
    QCOMPARE(m_w->window().calcInputs().UnitName, std::string("uF"));

    QVERIFY(m_w->window().findChild<QGroupBox*>(QStringLiteral("F3"))->isHidden());
    QVERIFY(m_w->window().findChild<QGroupBox*>(QStringLiteral("F6"))->isHidden());
    QVERIFY(m_w->window().windowTitle().isEmpty());
}

void Form1StartupTest::centredOnScreen_data() {
    QTest::addColumn<bool>("shown");
    // Hidden, the window has no frame; shown, the platform adds its frame (2 px offscreen).
    QTest::newRow("before showing") << false;
    QTest::newRow("shown with its frame") << true;
}

// On the whole screen: the window's outer centre lies on the screen's, to the half pixel that
// rounding leaves. A screen lower or narrower than the window gives a negative place.
void Form1StartupTest::centredOnScreen() {
    QFETCH(bool, shown);
    if (shown) {
        QVERIFY(m_w->showActive());
    }
    const Form1& w = m_w->window();
    const QRect screen = w.screen()->geometry();
    const QSize outer = w.frameGeometry().size();
    const QPoint offCentre = 2 * (w.pos() - screen.topLeft()) +
                             QPoint(outer.width(), outer.height()) -
                             QPoint(screen.width(), screen.height());
    QVERIFY2(std::abs(offCentre.x()) <= 1, qPrintable(QString::number(offCentre.x())));
    QVERIFY2(std::abs(offCentre.y()) <= 1, qPrintable(QString::number(offCentre.y())));
    if (screen.height() < outer.height()) {
        QVERIFY(w.pos().y() < screen.top());
    }
}

void Form1StartupTest::listsAfterStartUp() {
    struct Overlay {
        const char* name;
        int presets;
    };
    const Overlay overlays[] = {{"cmbC", 11},  {"cmbV_c", 21}, {"cmbEsr", 21},  {"cmbIo", 21},
                                {"cmbTo", 21}, {"cmbLo", 21},  {"cmbSize", 21}, {"cmbSup", 21}};
    for (const Overlay& o : overlays) {
        const QComboBox* list = m_w->list(o.name);
        QVERIFY2(list, o.name);
        QVERIFY2(list->isHidden(), o.name);
        QCOMPARE(list->currentText(), QStringLiteral("680"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), o.presets);
        QVERIFY(list->isEditable());
        QCOMPARE(list->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!list->completer());
    }
    // The 21 presets hold "250" twice, as rows 15 and 16, and "400" as row 17.
    QCOMPARE(m_w->list("cmbV_c")->itemText(15), QStringLiteral("250"));
    QCOMPARE(m_w->list("cmbV_c")->itemText(16), QStringLiteral("250"));
    QCOMPARE(m_w->list("cmbV_c")->itemText(17), QStringLiteral("400"));
    QCOMPARE(m_w->list("cmbC")->itemText(8), QStringLiteral("470"));

    for (const char* name : {"cmbType", "cmbID"}) {
        const QComboBox* list = m_w->list(name);
        QVERIFY2(list->isVisibleTo(&m_w->window()), name);
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->currentText(), QString());
    }
}

void Form1StartupTest::labelColours() {
    const QLabel* unit = m_w->label("Label1_6");
    QCOMPARE(unit->palette().color(unit->foregroundRole()),
             unit->palette().color(QPalette::Highlight));
    const QLabel* minutes = m_w->label("lbcdt");
    QCOMPARE(minutes->palette().color(minutes->foregroundRole()), QColor(255, 0, 0));
    QCOMPARE(m_w->label("lbfdt")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Where a user sees each control in the window, in pixels from the top-left corner of the
// client area below the menu bar, frames' places added up by hand from the design in twips.
void Form1StartupTest::designPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("inWindow");
    QTest::newRow("Frame5") << "Frame5" << QRect(0, 0, 537, 97);
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 96, 537, 313);
    QTest::newRow("Frame6 in Frame5") << "Frame6" << QRect(160, 24, 169, 41);
    QTest::newRow("opC_3 in Frame6") << "opC_3" << QRect(280, 40, 33, 17);
    QTest::newRow("F6 in Frame5") << "F6" << QRect(336, 8, 193, 81);
    QTest::newRow("txtMv in F6") << "txtMv" << QRect(416, 64, 89, 19);
    QTest::newRow("cmbType in Frame2's caption band") << "cmbType" << QRect(64, 112, 273, 21);
    QTest::newRow("txtSup in Frame2") << "txtSup" << QRect(240, 232, 97, 19);
    QTest::newRow("cmbSup over txtSup") << "cmbSup" << QRect(240, 232, 97, 21);
    QTest::newRow("txtMEsr in Frame3 in F3") << "txtMEsr" << QRect(72, 376, 89, 19);
    QTest::newRow("Command2 in Frame1") << "Command2" << QRect(224, 272, 89, 33);
    QTest::newRow("cmbID in Frame1") << "cmbID" << QRect(232, 312, 65, 21);
    QTest::newRow("Command1 in Frame1") << "Command1" << QRect(384, 376, 73, 25);
    QTest::newRow("txtYear in Frame1") << "txtYear" << QRect(416, 352, 81, 19);
}

void Form1StartupTest::designPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, inWindow);
    const QWidget* client = m_w->window().centralWidget();
    const auto* w = client->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(QRect(w->mapTo(client, QPoint(0, 0)), w->size()), inWindow);
}

void Form1StartupTest::startPageRequestedOnce() {
    QVERIFY(m_w->showActive());
    QVERIFY(m_w->site().waitForRequests(1, 20000));
    // A part page sent after it proves that nothing else was asked for in between.
    WebPanelOf(m_w->window())->showPartPage(QStringLiteral("7"), QStringLiteral("end"));
    QVERIFY(m_w->site().waitForRequests(2, 20000));
    QCOMPARE(m_w->site().requestLines(),
             QStringList({RequestLine("/html/softtongji.asp?type=cjcap"),
                          RequestLine("/cap/viewcap.asp?id=7&type=end")}));
}

// The calculator is painted while no web view or profile exists; keys typed right after
// that paint, before the panel is made, are handled as keys typed later.
void Form1StartupTest::firstPaintBeforeWebEngine() {
    Form1& w = m_w->window();
    FirstPaintWatch watch(w, [this] { QTest::keyClicks(m_w->field(kTypedField), kTypedKeys); });
    QSignalSpy started(&w, &Form1::webPanelStarted);
    QVERIFY(m_w->showActive());
    QCOMPARE(started.count(), 1);
    QVERIFY(watch.painted);
    QCOMPARE(watch.webViewsAtPaint, 0);
    QCOMPARE(watch.profilesAtPaint, 0);
    QVERIFY(!watch.panelWhenTyping);
    QCOMPARE(w.findChildren<QWebEngineView*>().size(), 1);
    QVERIFY(WebPanelOf(w)->isVisible());
    QVERIFY(m_w->site().waitForRequests(1, 20000));
    QCOMPARE(m_w->site().requestLines(),
             QStringList({RequestLine("/html/softtongji.asp?type=cjcap")}));

    StartedWindow later;
    QVERIFY(later.showActive());
    QTest::keyClicks(later.field(kTypedField), kTypedKeys);
    for (const QLineEdit* field : w.findChildren<QLineEdit*>()) {
        if (!field->objectName().isEmpty()) {
            QCOMPARE(field->text(), later.text(qPrintable(field->objectName())));
        }
    }
    QVERIFY(m_w->text(kTypedField).endsWith(kTypedKeys));
}

void Form1StartupTest::resizeRule_data() {
    // The outer size less the menu bar: what the rule sees of the window.
    QTest::addColumn<QSize>("outer"); // window frame included, pixels
    QTest::addColumn<int>("width");   // of the panel, pixels; -1: as before
    QTest::addColumn<int>("height");
    // Width: outer width x 15 - 0 - 200 twips; height: outer height x 15 - 6120 - 500 twips.
    QTest::newRow("design client size") << QSize(541, 624) << 528 << 183;
    QTest::newRow("larger") << QSize(800, 900) << 787 << 459;
    QTest::newRow("just above the panel's top plus 500") << QSize(541, 445) << 528 << 4;
    QTest::newRow("lower than the panel's top plus 500 keeps the height")
        << QSize(600, 430) << 587 << -1;
    QTest::newRow("narrower than 200 twips keeps the width") << QSize(12, 700) << -1 << 259;
}

void Form1StartupTest::resizeRule() {
    QFETCH(QSize, outer);
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(m_w->showActive());
    Form1& w = m_w->window();
    const QSize frame = w.frameGeometry().size() - w.size();
    const QSize menuBar(0, w.centralWidget()->y());
    const QSize before = WebPanelOf(w)->size();

    w.resize(outer + menuBar - frame);
    QTRY_COMPARE(w.frameGeometry().size(), outer + menuBar);
    const QSize expected(width < 0 ? before.width() : width, height < 0 ? before.height() : height);
    QTRY_COMPARE(WebPanelOf(w)->size(), expected);
    QCOMPARE(WebPanelOf(w)->pos(), QPoint(0, 408));
}

// The rule runs on the window's outer size from the start, so the frame counts; the menu bar
// above the client area does not.
void Form1StartupTest::panelSizedWhenShown() {
    QVERIFY(m_w->showActive());
    const Form1& w = m_w->window();
    QVERIFY(w.centralWidget()->y() > 0);
    const QSize outer = w.frameGeometry().size() - QSize(0, w.centralWidget()->y());
    const auto twips = [](int pixels) { return pixels * 15; };
    QCOMPARE(w.centralWidget()->size(), QSize(541, 624));
    QCOMPARE(w.size(), QSize(541, 624 + w.centralWidget()->y()));
    QCOMPARE(WebPanelOf(m_w->window())->width(),
             static_cast<int>(std::lround((twips(outer.width()) - 200) / 15.0)));
    QCOMPARE(WebPanelOf(m_w->window())->height(),
             static_cast<int>(std::lround((twips(outer.height()) - 6120 - 500) / 15.0)));
}

void Form1StartupTest::titleAfterFirstTick() {
    StartedWindow withoutContact{QString()};
    QVERIFY(m_w->window().windowTitle().isEmpty());
    QVERIFY(withoutContact.window().windowTitle().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_w->window().windowTitle(), kAppTitle + " " + kContactText, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(withoutContact.window().windowTitle(), kAppTitle, 3000);
}

CAPCALC_WINDOW_TEST_MAIN(Form1StartupTest)
#include "form1_startup_test.moc"
