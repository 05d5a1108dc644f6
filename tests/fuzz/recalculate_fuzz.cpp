// A whole recalculation pass over arbitrary texts in the thirteen input fields, in either
// mode, with every unit or none. Every text the pass writes must be a plain number text of
// its field's form that ParseNumber reads back as the value it shows; the pass must change
// no other field, and a second pass over the same texts must write the same texts again.
//
// Input: the first byte chooses the state: bit 0 set selects single-cell mode, (byte / 2) % 5
// chooses the unit opC(0) to opC(3) (F, uF, nF, pF), and 4 chooses none. In ASCII, "2" to "9"
// are F, uF, nF and pF in module mode (even) and single-cell mode (odd); "0" and "1" choose no
// unit. The rest is split at "|" into the texts of the input fields in the order of
// InputFields below; the last field takes any further "|", and fields left over stay empty.

#include "fuzz_check.h"
#include "text_checks.h"

#include "engine/number_text.h"
#include "engine/recalculation.h"
#include "engine/table_field_store.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 13> InputFields{
    "txt_C", "txtV_c", "txtEsr", "txtIo",  "txtIx", "txtTo", "txtTx",
    "txtLo", "txtI_c", "txtFdv", "txtFdi", "txtMc", "txtMv"};

// Decimals of the charge and discharge times for F, uF, nF and pF.
constexpr std::array<int, 4> TimeDecimals{1, 7, 10, 13};

struct PassState {
    bool singleCell = false;
    std::optional<int> unit; // opC index
};

PassState StateOf(std::uint8_t choice) {
    PassState state;
    state.singleCell = (choice & 1) != 0;
    const int unit = (choice / 2) % 5;
    if (unit < 4) {
        state.unit = unit;
    }
    return state;
}

void FillInputs(cap::TableFieldStore& store, std::string_view texts) {
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const std::size_t end = i + 1 < InputFields.size() ? texts.find('|') : texts.npos;
        store.setText(InputFields[i], std::string(texts.substr(0, end)));
        texts = end == texts.npos ? std::string_view{} : texts.substr(end + 1);
    }
}

// A cell count: a whole number, not negative.
void CheckCount(std::string_view text, const std::string& what) {
    cap::fuzz::CheckNumberTextForm(text, what);
    const double count = cap::ParseNumber(text);
    FUZZ_CHECK(count >= 0 && std::floor(count) == count,
               what + " wrote " + cap::fuzz::Quoted(text) + ", which is no count");
}

void CheckWrittenField(std::string_view name, std::string_view text, const PassState& state) {
    const std::string what = "Recalculate into " + std::string(name);
    if (name == "txtCt" || name == "txtfdt") {
        cap::fuzz::CheckFixedText(text, TimeDecimals[static_cast<std::size_t>(*state.unit)], what);
    } else if (name == "txtLx") {
        cap::fuzz::CheckFixedText(text, 2, what);
    } else if (name == "txtYear") {
        cap::fuzz::CheckFixedText(text, 1, what);
    } else if (name == "txtMEsr") {
        cap::fuzz::CheckFixedText(text, 5, what);
    } else {
        CheckCount(text, what);
    }
}

// The times only while a unit is chosen, the module's fields only in module mode.
bool PassWrites(std::string_view name, const PassState& state) {
    if (name == "txtCt" || name == "txtfdt") {
        return state.unit.has_value();
    }
    if (name == "txtSerQ" || name == "txtParQ" || name == "txtMEsr") {
        return !state.singleCell;
    }
    return name == "txtLx" || name == "txtYear";
}

void CheckPass(const cap::TableFieldStore& before, const cap::TableFieldStore& after,
               const PassState& state) {
    for (const auto& [name, text] : after.fields()) {
        if (PassWrites(name, state)) {
            CheckWrittenField(name, text, state);
        } else {
            FUZZ_CHECK(text == before.text(name), "Recalculate changed " + name + " from " +
                                                      cap::fuzz::Quoted(before.text(name)) +
                                                      " to " + cap::fuzz::Quoted(text));
        }
    }
}

void CheckSamePass(const cap::TableFieldStore& first, const cap::TableFieldStore& second) {
    for (const auto& [name, text] : second.fields()) {
        FUZZ_CHECK(text == first.text(name), "a second pass wrote " + cap::fuzz::Quoted(text) +
                                                 " into " + name + " after " +
                                                 cap::fuzz::Quoted(first.text(name)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const PassState state = StateOf(data[0]);
    cap::TableFieldStore store;
    store.setSingleCellSelected(state.singleCell);
    FillInputs(store, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    cap::Calculator calculator(store);
    if (state.unit) {
        calculator.ChooseUnit(*state.unit);
    }

    const cap::TableFieldStore before = store;
    calculator.Recalculate();
    CheckPass(before, store, state);

    const cap::TableFieldStore first = store;
    calculator.Recalculate();
    CheckSamePass(first, store);
    return 0;
}
