#pragma once
// A design as the windows' inputs: the main window's field texts, unit and mode, the design
// document's texts (kept_inputs.h's keys) and the design itself, and back.

#include "catalogue/catalogue_record.h"
#include "engine/design.h"
#include "window/main/kept_inputs.h"

namespace cap {

class DesignDocument;

// The inputs that show the design; the document's start and cut-off are empty and follow
// the main window, whose module voltage and minimum voltage are the design's bus and cut-off.
KeptInputs KeptInputsOfDesign(const Design& design);

// What the document holds beyond the hold-up options into the design: the derating, the
// required life, the selection's sort, limit and load kind, the profile, the bank design's
// inputs and the load profile's steps and options. A text that is no
// usable value leaves the design's own.
void TakeDocumentChoices(const DesignDocument& document, Design& design);

// The part as the result lists show a part found by a lookup.
CatalogueRecord DesignPartRecord(const DesignPart& part);

} // namespace cap
