#pragma once
// The bank design's own inputs as one table: per input the key (the window's field is
// in_<key>), the caption, the unit, the text it starts with (empty: not given) and how its
// number goes into the options. The balancing's kind is a choice beside them; the charger's
// inputs after its current count only where a current is given. The selection takes the
// string's limits and the cold corner among them.

#include "engine/bank_design.h"
#include "engine/translatable_text.h"

#include <span>
#include <string_view>

namespace cap {

struct BankInput {
    std::string_view key;
    bool stringLimit;    // the selection takes it too: a limit of the string or the cold corner
    const char* caption; // source text in kBankContext ("FormBank")
    const char* unit;
    const char* defaultText; // "" for an input that may be left out
    void (*apply)(BankOptions& options, double value);
};

std::span<const BankInput> BankInputs();

// The balancing kinds in the choice's order, with their words in "FormBank".
struct BalancingChoice {
    BalancingKind kind;
    std::string_view key;
    const char* caption;
};

std::span<const BalancingChoice> BalancingChoices();

} // namespace cap
