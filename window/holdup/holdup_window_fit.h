#pragma once
// How the hold-up analysis window's panels fit: they keep their widths while their texts
// change. Where the window opens is window_placement.h's.

class QWidget;

namespace cap {

// From now on the panel and the boxes in it never get narrower than they have been: a
// shorter text leaves the width as it was, and only a wider one widens it, once. The
// panels then stand still while every keystroke changes the numbers in them.
void KeepWidths(QWidget& panel);

} // namespace cap
