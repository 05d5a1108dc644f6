#pragma once
// The analysis windows' layout: a column of inputs on the left that scrolls on a screen too
// low for it (a laptop's 768 pixels), and beside it the words and the chart, which take the
// width that is left.

#include <initializer_list>

class QWidget;

namespace cap {

// A widget of a column with its stretch; a null widget stands for stretch alone.
struct ColumnPart {
    QWidget* widget;
    int stretch = 0;
};

// Lays the window out with `inputs` top to bottom in a scrolled column and `beside` top to
// bottom right of it.
void LayOutScrolledBeside(QWidget& window, std::initializer_list<ColumnPart> inputs,
                          std::initializer_list<ColumnPart> beside);

} // namespace cap
