#pragma once
// Where the program's own windows open: wholly within the screen's free area (no part under
// a task bar), beside the main window where there is room, narrowed to the room beside it
// where the window can be that narrow, and else clear of the main window's results where
// that can be. Every window that opens beside the main window goes through
// PlaceBesideMainWindow.

#include <QList>
#include <QRect>

class QWidget;

namespace cap {

// Places window, not yet shown or just shown, on the main window's screen and sizes it to
// fit there (never below its minimum size).
void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow);

// The rule, within a given area: to the right of beside where the window fits (to its left
// instead where one of the others stands on the right and the left is free), else to its
// left, else narrowed to the wider side's room where its minimum width allows, else against
// the edge of the area where it covers least of keepClear (global; none when null) and then
// of beside. Vertically level with beside, moved up as far as the area needs.
void PlaceBeside(QWidget& window, const QWidget& beside, const QRect& area,
                 const QRect& keepClear = {}, const QList<QRect>& others = {});

// The frames of the main window's other windows that are open (global).
QList<QRect> OpenWindowsBeside(const QWidget& window, const QWidget& mainWindow);

// The main window's result fields (the times and the life), global; null before it is laid
// out.
QRect MainResultsArea(const QWidget& mainWindow);

} // namespace cap
