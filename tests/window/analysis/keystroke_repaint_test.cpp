// A key in a field repaints each chart of the hold-up and life windows once, and what stands
// on the screen afterwards is the new analysis, as a fresh paint of the window shows it, the
// charts and the verdicts: a layout asked for by a new text, a shown or hidden label or a new
// chart scale comes before the paint, not after it with a second one.

#include "holdup_test_support.h"

#include <QChartView>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

#include <map>

using namespace cap;
using namespace cap::test;

namespace {

// The paints each watched widget receives.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget, const QString& name) {
        widget->installEventFilter(this);
        m_names[widget] = name;
        m_paints[name] = 0;
    }
    const std::map<QString, int>& paints() const { return m_paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_paints[m_names[watched]];
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::map<QObject*, QString> m_names;
    std::map<QString, int> m_paints;
};

QRect PlaceInWindow(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The widget as its window's backing store holds it, the paints so far put together.
QImage OnScreen(const QWidget* widget) {
    const QRect place = PlaceInWindow(widget);
    return widget->screen()
        ->grabWindow(widget->window()->winId(), place.x(), place.y(), place.width(), place.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget's place in its window painted whole now, the boxes behind it included.
QImage PaintedAfresh(QWidget* widget) {
    return widget->window()
        ->grab(PlaceInWindow(widget))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Every posted event, the layouts' requests and the repaints they lead to among them.
void PaintEverything() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace

class KeystrokeRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyRepaintsEachChartOnce_data();
    void keyRepaintsEachChartOnce();

private:
    std::unique_ptr<HoldupWindows> m_w;
    FormLife* m_life = nullptr;
    std::map<QString, QWidget*> m_charts;
    std::map<QString, QWidget*> m_verdicts;
};

void KeystrokeRepaintTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    m_life = m_w->openLife();
    QVERIFY(m_life != nullptr);
    ChooseWorkedCell(*m_w);
    m_w->typeOwn({{"in_time", "6"}, {"in_rth", "3.2"}});
    const auto chart = [](QWidget* window) { return window->findChild<QChartView*>(); };
    m_charts = {{"hold-up chart", chart(m_w->form())->viewport()},
                {"life chart", chart(m_life)->viewport()}};
    m_verdicts = {{"hold-up verdict at begin of life",
                   m_w->form()->findChild<QLabel*>(QStringLiteral("verdict_bol"))},
                  {"hold-up verdict at end of life",
                   m_w->form()->findChild<QLabel*>(QStringLiteral("verdict_eol"))},
                  {"life verdict", m_life->findChild<QLabel*>(QStringLiteral("life_verdict"))}};
    for (const auto& [name, widget] : m_verdicts) {
        QVERIFY2(widget != nullptr, qPrintable(name));
    }
}

void KeystrokeRepaintTest::cleanup() {
    m_w.reset();
}

void KeystrokeRepaintTest::keyRepaintsEachChartOnce_data() {
    QTest::addColumn<bool>("inMainWindow");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    // 3,000 F from 2.7 V gives 1,000 W for 6 s at begin of life but not at its end; 10,001 W
    // is beyond what the cell can give: the results give way to the problem, the curves and
    // their scales go, the verdicts change words and colour.
    QTest::newRow("hold-up load power beyond the cell") << false << "in_power"
                                                        << "1000" << int(Qt::Key_1);
    QTest::newRow("hold-up load power back within") << false << "in_power"
                                                    << "10001" << int(Qt::Key_Backspace);
    QTest::newRow("hold-up required time past the end of life") << false << "in_time"
                                                                << "6" << int(Qt::Key_0);
    QTest::newRow("main window ESR") << true << "txtEsr"
                                     << "0.00029" << int(Qt::Key_1);
}

void KeystrokeRepaintTest::keyRepaintsEachChartOnce() {
    QFETCH(bool, inMainWindow);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, key);
    m_w->typeOwn({{"in_power", "1000"}});
    QWidget* window = inMainWindow ? static_cast<QWidget*>(&m_w->main().window()) : m_w->form();
    auto* edit = window->findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    TypeInto(edit, before);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    edit->setFocus();
    edit->end(false);
    PaintEverything();

    PaintCounter counter;
    for (const auto& [name, widget] : m_charts) {
        counter.watch(widget, name);
    }
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    PaintEverything();
    for (const auto& [name, paints] : counter.paints()) {
        QVERIFY2(paints == 1,
                 qPrintable(QStringLiteral("%1 painted %2 times").arg(name).arg(paints)));
    }
    for (const std::map<QString, QWidget*>* shown : {&m_charts, &m_verdicts}) {
        for (const auto& [name, widget] : *shown) {
            QVERIFY2(OnScreen(widget) == PaintedAfresh(widget),
                     qPrintable(name + " on the screen is not the new analysis"));
        }
    }
}

CAPCALC_WINDOW_TEST_MAIN(KeystrokeRepaintTest)
#include "keystroke_repaint_test.moc"
