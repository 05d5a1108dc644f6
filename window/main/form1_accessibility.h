#pragma once
// What assistive technology reads for the window's fields: each text field's caption label is
// its buddy, and each field and overlay list carries its caption as accessible name and its
// unit as accessible description. Set once when the controls are created; only the unit choice
// changes a description afterwards, never a keystroke.

namespace cap {

struct Form1Controls;

void NameForScreenReaders(const Form1Controls& c);
// Web1 comes after the other controls.
void NameWebPanel(const Form1Controls& c);

// The unit choice has rewritten the capacitance unit labels; the descriptions follow them.
void DescribeCapacitanceUnit(const Form1Controls& c);

} // namespace cap
