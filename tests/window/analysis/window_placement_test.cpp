// Where the analysis windows open, on an offscreen screen of the size ctest gives (a small
// laptop's 1366×768 and a 1920×1080 one): wholly within the screen's free area, beside the
// main window where there is room for them, else clear of its results where that can be,
// with the main window where the program centres it and against either edge; and the
// placement rule alone on plain windows.

#include "analysis_windows.h"

#include "window/analysis/window_placement.h"

#include <QPushButton>
#include <QScreen>

using namespace cap;
using namespace cap::test;

namespace {

// Where the main window stands before the analysis window opens; AsStarted leaves it unmoved.
enum class Place { AsStarted, LeftEdge, RightEdge };

// Text for failure messages: a 200 by 200 rectangle at x 300, y 0 reads "300,0 200×200".
QString Described(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Lets the enum travel through a test table column as a QVariant; the macro has to stand at global
// scope.
Q_DECLARE_METATYPE(Place)

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_windows.reset(); }
    void opensWhollyOnTheScreenBesideTheMainWindow_data();
    void opensWhollyOnTheScreenBesideTheMainWindow();
    void placementRule_data();
    void placementRule();

private:
    // Owns the main window that m_main points into, so m_main is valid only between init() and
    // cleanup().
    std::unique_ptr<AnalysisWindows> m_windows;
    Form1* m_main = nullptr;
};

// Qt Test runs this before each table row, so a main window moved or an analysis window opened by
// one row cannot affect the next.
void WindowPlacementTest::init() {
    m_windows = std::make_unique<AnalysisWindows>();
    m_main = &m_windows->main();
    QVERIFY(m_windows->start());
}

// Five window kinds by three positions of the main window make fifteen rows.
void WindowPlacementTest::opensWhollyOnTheScreenBesideTheMainWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Place>("place");
    for (const QString& kind : AnalysisWindows::kinds()) {
        const QByteArray name = kind.toUtf8();
        QTest::addRow("%s, main window as started", name.data()) << kind << Place::AsStarted;
        QTest::addRow("%s, main window at the left edge", name.data()) << kind << Place::LeftEdge;
        QTest::addRow("%s, main window at the right edge", name.data()) << kind << Place::RightEdge;
    }
}

void WindowPlacementTest::opensWhollyOnTheScreenBesideTheMainWindow() {
    QFETCH(QString, kind);
    QFETCH(Place, place);
    const QRect area = m_main->screen()->availableGeometry();
    if (place == Place::LeftEdge) {
        m_main->move(area.topLeft());
    } else if (place == Place::RightEdge) {
        // QRect::right() is the last column inside the rectangle, hence the + 1. With a free area
        // 1366 wide from 0 and a frame 600 wide, x is 1365 + 1 - 600 = 766, and the frame ends on
        // column 1365.
        m_main->move(area.right() + 1 - m_main->frameGeometry().width(), area.top());
    }
    // A move may take effect only once events have run, so this retries; the rectangles read below
    // must describe the settled position.
    QTRY_VERIFY(area.contains(m_main->frameGeometry()));
    const QRect main = m_main->frameGeometry();
    const QRect results = MainResultsArea(*m_main);
    // An empty results area would let the check for overlap with the results pass without testing
    // anything.
    QVERIFY(main.contains(results) && !results.isEmpty());

    QWidget* window = m_windows->open(kind);
    QVERIFY(window != nullptr && window->isVisible());
    const QRect frame = window->frameGeometry();
    const QString where = QStringLiteral("%1 in %2 beside %3")
                              .arg(Described(frame), Described(area), Described(main));
    QVERIFY2(area.contains(frame), qPrintable(where));
    // Its controls all within the window: none pushed past its edge by a long text.
    for (const QWidget* control : window->findChildren<QPushButton*>()) {
        // Hidden buttons are left out, as their geometry may never have been laid out.
        if (control->isVisibleTo(window)) {
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(inWindow), qPrintable(control->objectName()));
        }
    }
    // The width the frame adds around the contents; added to the minimum hint, it gives the
    // narrowest frame the window can have.
    const int extra = frame.width() - window->width();
    const int least = window->minimumSizeHint().width() + extra;
    // The wider of the two gaps beside the main window. In an area 1366 wide from 0, a main window
    // on columns 400 to 999 leaves 400 on the left and 366 on the right, so a window that can
    // narrow to 380 must not touch it, while one needing 450 goes on to the test against the
    // results.
    const int roomBeside = std::max(main.left() - area.left(), area.right() - main.right());
    if (least <= roomBeside) {
        QVERIFY2(!frame.intersects(main), qPrintable(where));
    } else if (least <= std::max(results.left() - area.left(), area.right() - results.right())) {
        // Covering the main window is accepted here, but not its results. If even this gap is too
        // small, only the checks for staying on the screen apply.
        QVERIFY2(!frame.intersects(results),
                 qPrintable(where + QStringLiteral(" results ") + Described(results)));
    }
}

void WindowPlacementTest::placementRule_data() {
    QTest::addColumn<QRect>("main");    // relative to the available area's top left
    QTest::addColumn<QRect>("results"); // within the main window, relative to it
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("least");    // the window's minimum size
    QTest::addColumn<QRect>("other");    // another window open, relative to the area
    QTest::addColumn<QRect>("expected"); // its geometry; -1 for x or y: against that edge
    const QRect noResults;
    const QRect none;
    QTest::newRow("room on the right") << QRect(0, 0, 300, 300) << noResults << QSize(200, 200)
                                       << QSize(100, 100) << none << QRect(300, 0, 200, 200);
    // The other window covers columns 500 to 749, just where the right side begins, so x becomes
    // 300 - 200 = 100.
    QTest::newRow("the right taken by another window: the left")
        << QRect(300, 0, 200, 300) << noResults << QSize(200, 200) << QSize(100, 100)
        << QRect(500, 0, 250, 400) << QRect(100, 0, 200, 200);
    QTest::newRow("both sides taken: the right")
        << QRect(300, 0, 200, 300) << noResults << QSize(200, 200) << QSize(100, 100)
        << QRect(0, 0, 800, 100) << QRect(500, 0, 200, 200);
    QTest::newRow("room on the left only")
        << QRect(500, 40, 300, 300) << noResults << QSize(200, 200) << QSize(100, 100) << none
        << QRect(300, 40, 200, 200);
    // The right side has 800 - 300 = 500 columns, less than the 700 wanted but above the minimum
    // of 400.
    QTest::newRow("narrowed to the room on the right")
        << QRect(0, 0, 300, 300) << noResults << QSize(700, 200) << QSize(400, 100) << none
        << QRect(300, 0, 500, 200);
    QTest::newRow("narrowed to the larger room, on the left")
        << QRect(450, 0, 300, 300) << noResults << QSize(700, 200) << QSize(400, 100) << none
        << QRect(0, 0, 450, 200);
    // The gaps beside the main window, 250 and 150, are below the minimum of 300. The results
    // start at 250 + 200 = 450, so 400 columns fit before them.
    QTest::newRow("no room beside: clear of the results on the right")
        << QRect(250, 0, 400, 300) << QRect(200, 0, 200, 300) << QSize(400, 200) << QSize(300, 100)
        << none << QRect(0, 0, 400, 200);
    // The results end at column 299, leaving 500 to their right; the window fills them, and x is
    // 800 - 500 = 300.
    QTest::newRow("no room beside: clear of the results on the left")
        << QRect(150, 0, 400, 300) << QRect(0, 0, 150, 300) << QSize(500, 200) << QSize(400, 100)
        << none << QRect(-1, 0, 500, 200);
    // Level with the main window's top, the window would end at 700 + 300 = 1000, below the area,
    // so it is raised to end at the bottom edge.
    QTest::newRow("main low on the screen: against the bottom")
        << QRect(0, 700, 300, 300) << noResults << QSize(200, 300) << QSize(100, 100) << none
        << QRect(300, -1, 200, 300);
    QTest::newRow("larger than the screen: shrunk to the room beside")
        << QRect(0, 0, 300, 300) << noResults << QSize(5000, 4000) << QSize(100, 100) << none
        << QRect(300, 0, 500, -1);
    QTest::newRow("no room beside: narrowed to clear the results")
        << QRect(200, 0, 400, 300) << QRect(250, 0, 150, 300) << QSize(700, 200) << QSize(300, 100)
        << none << QRect(0, 0, 450, 200);
    // The results span the whole main window and leave 150 and 250, below the minimum of 500. The
    // window keeps its width of 700 and covers them.
    QTest::newRow("no room beside nor before the results: the far edge")
        << QRect(150, 0, 400, 300) << QRect(0, 0, 400, 300) << QSize(700, 200) << QSize(500, 100)
        << none << QRect(-1, 0, 700, 200);
}

// The rule alone, on plain windows of the given sizes, the area's size taken as 800×800 at
// most.
void WindowPlacementTest::placementRule() {
    QFETCH(QRect, main);
    QFETCH(QRect, results);
    QFETCH(QSize, window);
    QFETCH(QSize, least);
    QFETCH(QRect, other);
    QFETCH(QRect, expected);
    const QRect screenArea = m_main->screen()->availableGeometry();
    // A screen with fewer than 800 free rows gives a lower area, so results that depend on the
    // bottom edge are written as -1 in the table and worked out below.
    const QRect area(screenArea.topLeft(), screenArea.size().boundedTo(QSize(800, 800)));
    QWidget beside;
    beside.setGeometry(main.translated(area.topLeft()));
    QWidget placed;
    placed.setMinimumSize(least);
    placed.resize(window);
    // The results are given relative to the main window and the other window relative to the area;
    // both are shifted to screen coordinates here.
    PlaceBeside(placed, beside, area, results.isNull() ? QRect() : results.translated(beside.pos()),
                other.isNull() ? QList<QRect>{} : QList<QRect>{other.translated(area.topLeft())});
    const QRect at = placed.geometry().translated(-area.topLeft());
    // A negative size stands for the area's full extent, as in the row for the window larger than
    // the screen.
    const int width = expected.width() >= 0 ? expected.width() : area.width();
    const int height = expected.height() >= 0 ? expected.height() : area.height();
    QCOMPARE(at.size(), QSize(width, height));
    // A negative position means flush with the far edge: in an area 800 wide, a window 700 wide is
    // expected at x 100.
    QCOMPARE(at.x(), expected.x() >= 0 ? expected.x() : area.width() - width);
    QCOMPARE(at.y(), expected.y() >= 0 ? expected.y() : area.height() - height);
    QVERIFY(area.contains(placed.geometry()));
}

CAPCALC_WINDOW_TEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
