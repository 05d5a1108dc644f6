#pragma once
// The window's captions in the chosen language. Each control keeps the place and size it
// has with the original caption, so a translation must fit there; where it had to be
// shortened, its tooltip gives the full words.

#include "window/main/form1_controls.h"

namespace cap {

// Records the frames, options, buttons and labels whose captions are design texts; the unit
// labels that follow the chosen unit and the minutes labels are not among them.
void RememberCaptions(Form1Controls& c);

// Sets every remembered caption in the language in effect, without moving or resizing it.
void TranslateCaptions(const Form1Controls& c);

} // namespace cap
