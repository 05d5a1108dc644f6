#pragma once
// A key that changes an analysis repaints each window once. A new text, a label shown or
// hidden and a chart's new scale ask for their layouts through posted events, and each layout
// that resizes a widget asks its parent's in turn, after the repaint the new values asked for:
// what those layouts move, a chart included, would be painted a second time.

class QString;
class QWidget;

namespace cap {

// Runs the layouts asked for so far, so that the coming repaint shows where they put things:
// the last step of every analysis a window shows.
void LayOutNow();

// Qt applies a style sheet anew even when it is the one set already, restyling and repainting
// the widget: only a new one is set.
void SetStyleSheetIfNew(QWidget& widget, const QString& sheet);

} // namespace cap
