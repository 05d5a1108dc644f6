#include "window/fitting_scroll_area.h"

#include <QScrollBar>
#include <QStyle>

namespace cap {
namespace {

// The few lines it keeps on the smallest screen.
constexpr int kLeastHeight = 120;

} // namespace

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
}

QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

QSize FittingScrollArea::minimumSizeHint() const {
    // Room for the bar that appears once it scrolls.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int frame = 2 * frameWidth();
    return {widget()->minimumSizeHint().expandedTo(widget()->sizeHint()).width() + bar + frame,
            kLeastHeight};
}

} // namespace cap
