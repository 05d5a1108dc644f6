#pragma once
// The bank design's own inputs as one table of input records (input_record.h): the key is
// the window's field's name after in_, the captions are in "FormBank", and the design file
// holds them in its section bank_design. The balancing's kind is a choice beside them; the
// charger's inputs after its current count only where a current is given. The selection
// takes the string's limits and the cold corner among them.

#include "engine/bank_design.h"
#include "engine/input_record.h"
#include "engine/translatable_text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cap {

struct BankInput : InputRecord<BankOptions> {
    bool stringLimit; // the selection takes it too: a limit of the string or the cold corner
};

std::span<const BankInput> BankInputs();

// The balancing kinds in the choice's order, with their words in "FormBank".
struct BalancingChoice {
    BalancingKind kind;
    std::string_view key;
    const char* caption;
};

inline constexpr std::size_t kBalancingKinds = 3;
std::span<const BalancingChoice, kBalancingKinds> BalancingChoices();

// What the bank design window's fields hold, as the design keeps it: the balancing's kind and
// a value per record of BankInputs(), in its order, nothing for a field left empty.
struct BankDesignInputs {
    BalancingKind balancing = BalancingKind::None;
    std::vector<std::optional<double>> values;
};

// The fields' texts at start.
BankDesignInputs DefaultBankDesignInputs();
BankOptions BankOptionsOf(const BankDesignInputs& inputs);

} // namespace cap
