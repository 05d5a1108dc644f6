// The web panel's sizing rule on the window's outer size, in twips.

#include "window/main/twips.h"
#include "window/main/web_panel_sizing.h"

#include <QTest>

using namespace cap;

namespace {

// The panel's design place and size in its window.
constexpr int kPanelTopTwips = 6120;
constexpr int kPanelWidthTwips = 4455;
constexpr int kPanelHeightTwips = 2415;

} // namespace

// Runs the sizing rule over a table of window sizes; twips go in and whole pixels come out, at 15
// twips to the pixel.
class WebPanelSizingTest : public QObject {
    Q_OBJECT

private slots:
    void sizingRule_data();
    void sizingRule();
};

void WebPanelSizingTest::sizingRule_data() {
    QTest::addColumn<int>("panelLeftTwips");
    // A list, so that a row can resize the window several times in order.
    QTest::addColumn<QList<QSizeF>>("windowOuterSizesTwips");
    QTest::addColumn<QSize>("expectedPixels");

    // 4455 / 15 = 297 by 2415 / 15 = 161 pixels, the size expected where the rule leaves a side
    // alone.
    const QSize designPanel(TwipsToPixels(kPanelWidthTwips), TwipsToPixels(kPanelHeightTwips));

    // (8355 - 200) / 15 = 543.7 and (9915 - 6120 - 500) / 15 = 219.7 pixels.
    QTest::newRow("design window") << 0 << QList<QSizeF>{{8355, 9915}} << QSize(544, 220);
    // (8355 - 450 - 200) / 15 = 513.7 pixels.
    QTest::newRow("panel further right is narrower")
        << 450 << QList<QSizeF>{{8355, 9915}} << QSize(514, 220);
    // 6600 is below 6120 + 500 = 6620, so the height stays 161 while the width is still set: the
    // two sides are decided separately.
    QTest::newRow("window lower than panel top plus 500 keeps the height")
        << 0 << QList<QSizeF>{{8355, 6600}} << QSize(544, designPanel.height());
    // The limit itself still counts as large enough: 6620 - 6620 leaves 0, not the old height.
    QTest::newRow("window exactly panel top plus 500 gives no height")
        << 0 << QList<QSizeF>{{8355, 6620}} << QSize(544, 0);
    QTest::newRow("window narrower than 200 keeps the width")
        << 0 << QList<QSizeF>{{150, 9915}} << QSize(designPanel.width(), 220);
    QTest::newRow("window too small both ways keeps both")
        << 0 << QList<QSizeF>{{100, 100}} << designPanel;
    // (9000 - 200) / 15 = 586.7 and (10000 - 6620) / 15 = 225.3 pixels.
    QTest::newRow("growing again applies the new size")
        << 0 << QList<QSizeF>{{8355, 6000}, {9000, 10000}} << QSize(587, 225);
    // (6657.6 - 6620) / 15 = 2.51 rounds to 3; with the fraction dropped, 37 / 15 = 2.47 would
    // give 2.
    QTest::newRow("fractions of a twip count")
        << 0 << QList<QSizeF>{{8207.6F, 6657.6F}} << QSize(534, 3);
}

// Each size feeds the next rule's run, as the panel's own size does in the window.
void WebPanelSizingTest::sizingRule() {
    QFETCH(int, panelLeftTwips);
    QFETCH(QList<QSizeF>, windowOuterSizesTwips);
    QFETCH(QSize, expectedPixels);

    QRect panel(QPoint(TwipsToPixels(panelLeftTwips), TwipsToPixels(kPanelTopTwips)),
                QSize(TwipsToPixels(kPanelWidthTwips), TwipsToPixels(kPanelHeightTwips)));
    for (const QSizeF& outer : windowOuterSizesTwips) {
        // Only the size changes; the panel's left and top, which the rule subtracts, stay as set
        // above.
        panel.setSize(SizedWebPanel(panel, static_cast<float>(outer.width()),
                                    static_cast<float>(outer.height())));
    }
    QCOMPARE(panel.size(), expectedPixels);
}

QTEST_APPLESS_MAIN(WebPanelSizingTest)
#include "web_panel_sizing_test.moc"
