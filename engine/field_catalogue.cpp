/*
 * Keeps the starting texts of the text fields under their control names and finds one by scanning
 * for an exact, case-sensitive match.
 */
#include "engine/field_catalogue.h"

#include <algorithm>
#include <array>

namespace cap {

std::span<const FieldDefault> TextFieldDefaults() {
    // Module totals, operating conditions and results, cell parameters, module composition.
    static constexpr std::array<FieldDefault, 22> fields{{
        {"txtMc", "100"},   {"txtMv", "16"},     {"txtI_c", "0.1"}, {"txtCt", "100"},
        {"txtFdv", "0.9"},  {"txtFdi", "0.1"},   {"txtfdt", "100"}, {"txtLx", "100"},
        {"txtYear", "100"}, {"txt_C", "10000"},  {"txtV_c", "400"}, {"txtEsr", "0.02"},
        {"txtIo", "995"},   {"txtIx", "0"},      {"txtTo", "105"},  {"txtTx", "70"},
        {"txtLo", "3000"},  {"txtSize", "0"},    {"txtSup", "0"},   {"txtSerQ", "2.7"},
        {"txtParQ", "2.7"}, {"txtMEsr", "0.02"},
    }};
    // The table is static, so the span returned here stays valid after the call.
    return fields;
}

std::string_view DefaultText(std::string_view name) {
    const auto fields = TextFieldDefaults();
    const auto found =
        std::find_if(fields.begin(), fields.end(),
                     [name](const FieldDefault& field) { return field.name == name; });
    // An unknown name gives an empty view, while "txtIx" gives "0", so a caller can tell a missing
    // field from a zero one.
    return found == fields.end() ? std::string_view{} : found->text;
}

} // namespace cap
