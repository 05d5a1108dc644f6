#pragma once
// A line edit that shows a text the program wrote from its first character: QLineEdit puts
// the cursor after a new text and so scrolls a long one to its tail. While the text does not
// fit, the whole of it is the edit's tooltip. Typing is untouched: a text that comes while
// the edit, or the control that writes into it as the user types, has the focus keeps its
// cursor where the typing left it.

class QLineEdit;
class QWidget;

namespace cap {

void ShowTextFromStart(QLineEdit* edit, const QWidget* typedFrom = nullptr);

// Whether the edit's whole text fits in the room it has for text.
bool TextFits(const QLineEdit* edit);

} // namespace cap
