/*
 * Computes the panel's size in twips from the window's outer size and the panel's corner, then
 * converts each dimension to pixels.
 */
#include "window/main/web_panel_sizing.h"

#include "window/main/twips.h"

namespace cap {

namespace {

constexpr float kRightMarginTwips = 200.0F;
constexpr float kBottomMarginTwips = 500.0F;

} // namespace

QSize SizedWebPanel(const QRect& panel, float windowOuterWidthTwips, float windowOuterHeightTwips) {
    // With a window 15000 twips wide and the panel at x 100, 13300 twips remain, which round to
    // 887 pixels.
    const float widthTwips = windowOuterWidthTwips - PixelsToTwips(panel.x()) - kRightMarginTwips;
    const float heightTwips =
        windowOuterHeightTwips - PixelsToTwips(panel.y()) - kBottomMarginTwips;
    return {widthTwips >= 0.0F ? TwipsToPixels(widthTwips) : panel.width(),
            heightTwips >= 0.0F ? TwipsToPixels(heightTwips) : panel.height()};
}

} // namespace cap
