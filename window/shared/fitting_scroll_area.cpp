#include "window/shared/fitting_scroll_area.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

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
    content->installEventFilter(this);
}

// A scroll area does not tell its own layout that its content asks for a new size: without
// this, a window laid out before its results had arrived would keep the old size hint.
bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

// A column of wrapped texts is taller at its own width than its plain size hint says.
QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    const QWidget* content = widget();
    QSize hint = content->sizeHint().expandedTo(content->minimumSizeHint());
    if (content->hasHeightForWidth()) {
        hint.setHeight(std::max(hint.height(), content->heightForWidth(hint.width())));
    }
    return hint + QSize(frame + barWidth(), frame);
}

int FittingScrollArea::barWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize FittingScrollArea::minimumSizeHint() const {
    // Room for the bar that appears once it scrolls.
    const int frame = 2 * frameWidth();
    return {widget()->minimumSizeHint().expandedTo(widget()->sizeHint()).width() + barWidth() +
                frame,
            kLeastHeight};
}

} // namespace cap
