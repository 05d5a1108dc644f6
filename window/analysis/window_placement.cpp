/*
 * Computes where a tool window goes on the screen and gives it that size and place. All the
 * arithmetic is on outer rectangles, frame included, in global coordinates; the frame's share is
 * added first and taken off again just before resizing. The vertical place is settled before the
 * horizontal one, because overlaps with other windows depend on it. Widths are pixel counts, and
 * QRect's right edge is its last pixel, hence the +1 where a neighbour starts.
 */
#include "window/analysis/window_placement.h"

#include "engine/field_catalogue.h"

#include <QLatin1String>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace cap {
namespace {

// With an area from 0 to 1080, a size of 400 wanted at 900 lands at 680. A size larger than the
// area starts at the area's start, and the max keeps the upper bound from falling below the lower,
// which std::clamp requires.
int Clamped(int place, int size, int areaStart, int areaSize) {
    return std::clamp(place, areaStart, areaStart + std::max(areaSize - size, 0));
}

// The frame is known once the window manager has framed the window; before that the frame
// of the window beside it is the best guess.
QSize FrameExtra(const QWidget& window, const QWidget& beside) {
    const QRect ownFrame = window.frameGeometry();
    return window.isVisible() && ownFrame.size() != window.size()
               ? ownFrame.size() - window.size()
               : beside.frameGeometry().size() - beside.size();
}

// The larger of the minimum set on the window and the one its layout asks for, in each direction
// separately.
QSize LeastSize(const QWidget& window) {
    return window.minimumSize().expandedTo(window.minimumSizeHint()).expandedTo(QSize(0, 0));
}

int Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

struct Across {
    int left;
    int width; // outer
};

// Against one edge of the area or the other, narrowed where that keeps it clear of what is
// to be kept clear; whichever covers less of that, then of the window beside; the edge
// farther from it where both cover as much.
Across AgainstAnEdge(int width, int leastWidth, const QRect& main, const QRect& area,
                     const QRect& keepClear, int top, int height) {
    // Takes the room only where that helps: with a width of 600 and a least width of 400, a room
    // of 500 gives 500, while a room of 300 leaves 600, since even the least width would cover
    // part of keepClear.
    const auto narrowed = [&](int room) {
        return keepClear.isNull() || room >= width || room < leastWidth ? width : room;
    };
    const int leftWidth = narrowed(keepClear.left() - area.left());
    const int rightWidth = narrowed(area.right() - keepClear.right());
    const Across atLeft{area.left(), leftWidth};
    const Across atRight{area.right() + 1 - rightWidth, rightWidth};
    // Pairs compare by their first member first, so any difference in covering keepClear outweighs
    // all covering of the main window.
    const auto cost = [&](const Across& across) {
        const QRect placed(across.left, top, across.width, height);
        return std::pair(keepClear.isNull() ? 0 : Overlap(placed, keepClear),
                         Overlap(placed, main));
    };
    if (cost(atLeft) != cost(atRight)) {
        return cost(atLeft) < cost(atRight) ? atLeft : atRight;
    }
    const bool mainOnTheLeft = main.center().x() < area.center().x();
    return mainOnTheLeft ? atRight : atLeft;
}

bool CoversAny(const Across& across, int top, int height, const QList<QRect>& others) {
    const QRect placed(across.left, top, across.width, height);
    return std::any_of(others.cbegin(), others.cend(),
                       [&placed](const QRect& other) { return placed.intersects(other); });
}

Across Horizontally(int width, int leastWidth, const QRect& main, const QRect& area,
                    const QRect& keepClear, const QList<QRect>& others, int top, int height) {
    // Either room is negative where the main window reaches past that edge of the area, and then
    // no width fits there.
    const int roomRight = area.right() - main.right();
    const int roomLeft = main.left() - area.left();
    const Across right{main.right() + 1, width};
    const Across left{main.left() - width, width};
    // The right where it fits, unless another of the program's windows stands there and the
    // left is free.
    if (width <= roomRight && !(CoversAny(right, top, height, others) && width <= roomLeft &&
                                !CoversAny(left, top, height, others))) {
        return right;
    }
    // Reached when the right is too narrow, or when it is occupied and the left is free.
    if (width <= roomLeft) {
        return left;
    }
    // Here the full width fits on neither side, so the wider room is taken whole; equal rooms go
    // to the right.
    if (leastWidth <= std::max(roomRight, roomLeft)) {
        return roomRight >= roomLeft ? Across{main.right() + 1, roomRight}
                                     : Across{area.left(), roomLeft};
    }
    return AgainstAnEdge(width, leastWidth, main, area, keepClear, top, height);
}

} // namespace

void PlaceBeside(QWidget& window, const QWidget& beside, const QRect& area, const QRect& keepClear,
                 const QList<QRect>& others) {
    const QSize frameExtra = FrameExtra(window, beside);
    const QSize least = LeastSize(window) + frameExtra;
    // The area limits the size first and the minimum is applied last, so a minimum larger than the
    // area wins and the window then reaches past it.
    const QSize outer = (window.size() + frameExtra).boundedTo(area.size()).expandedTo(least);
    const QRect main = beside.frameGeometry();
    const int top = Clamped(main.top(), outer.height(), area.top(), area.height());
    const Across across = Horizontally(outer.width(), least.width(), main, area, keepClear, others,
                                       top, outer.height());
    // Resizing takes the size without the frame, while moving takes the frame's corner, so only
    // the size has the frame's share removed.
    window.resize(QSize(across.width, outer.height()) - frameExtra);
    // The horizontal place is clamped too, because a main window outside the area would put its
    // neighbour outside as well.
    window.move(Clamped(across.left, across.width, area.left(), area.width()), top);
}

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr) {
        return;
    }
    PlaceBeside(window, mainWindow, screen->availableGeometry(), MainResultsArea(mainWindow),
                OpenWindowsBeside(window, mainWindow));
}

// The window being placed is left out, or its own old position would count as an obstacle. Child
// widgets that are not windows, and hidden or minimised windows, take no room.
QList<QRect> OpenWindowsBeside(const QWidget& window, const QWidget& mainWindow) {
    QList<QRect> open;
    for (const QWidget* other :
         mainWindow.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != &window && other->isWindow() && other->isVisible() && !other->isMinimized()) {
            open.append(other->frameGeometry());
        }
    }
    return open;
}

// Uniting with a null rectangle gives the other one, so the first visible field starts the area.
// If no result field is visible the area stays null, which turns off the keeping clear.
QRect MainResultsArea(const QWidget& mainWindow) {
    QRect area;
    for (const FieldRow& row : kFields) {
        if (row.role != FieldRole::Result) {
            continue;
        }
        const auto* field = mainWindow.findChild<const QWidget*>(
            QLatin1String(row.name.data(), qsizetype(row.name.size())));
        if (field != nullptr && field->isVisible()) {
            area |= QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
        }
    }
    return area;
}

} // namespace cap
