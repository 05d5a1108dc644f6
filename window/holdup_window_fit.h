#pragma once
// How the hold-up analysis window fits: its panels keep their widths while their texts
// change, and the window opens wholly on the screen, beside the main window where there
// is room.

class QWidget;

namespace cap {

// From now on the panel and the boxes in it never get narrower than they have been: a
// shorter text leaves the width as it was, and only a wider one widens it, once. The
// panels then stand still while every keystroke changes the numbers in them.
void KeepWidths(QWidget& panel);

// Places window, not yet shown or just shown, on the screen of beside: to its right where
// it fits, else to its left, else where it overlaps least, always wholly within the
// available area (no part under a task bar), and no larger than that area.
void PlaceBeside(QWidget& window, const QWidget& beside);

} // namespace cap
