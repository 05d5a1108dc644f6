#pragma once
// A design as the windows' inputs: the main window's field texts, unit and mode and the
// hold-up analysis's own inputs, in the kept inputs' keys (kept_inputs.h), and back.

#include "catalogue/catalogue_record.h"
#include "engine/design.h"
#include "window/main/kept_inputs.h"

namespace cap {

// The inputs that show the design; the hold-up analysis's start and cut-off follow the main
// window, whose module voltage and minimum voltage are the design's bus and cut-off.
KeptInputs KeptInputsOfDesign(const Design& design);

// The hold-up analysis's options from its kept inputs (without the prefix), read as its
// window reads its fields; a key not kept has its field's first text.
HoldupOptions HoldupOptionsOfKept(const KeptInputs& holdup);

// The part as the result lists show a part found by a lookup.
CatalogueRecord DesignPartRecord(const DesignPart& part);

} // namespace cap
