#pragma once
// The web panel's sizing rule: the panel fills the window to 200 twips from its right edge
// and 500 twips from its bottom edge, counted on the window's outer size.

#include <QRect>
#include <QSize>

namespace cap {

// The panel's new size for its current place and size; a dimension whose computed size is
// below zero keeps its previous size. The width does not depend on the height.
QSize SizedWebPanel(const QRect& panel, float windowOuterWidthTwips, float windowOuterHeightTwips);

} // namespace cap
