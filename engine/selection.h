#pragma once
// The selection: every part of a catalogue sized for a hold-up requirement at end of life,
// with its series and parallel counts, the parts that meet the requirement ranked.
//
//   parts as read -> PrepareParts (once) -> SelectParts (per requirement) -> SelectionResult

#include "engine/bank_design.h"
#include "engine/end_of_life.h"
#include "engine/holdup_discharge.h"
#include "engine/holdup_life_wear.h"
#include "engine/load_profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cap {

// One part as the catalogue stores it: every value as its text, a null as an empty text.
struct CataloguePart {
    std::string capid;
    std::string model;        // TYPE
    std::string supplier;     // the supplier's name
    std::string cap;          // the capacitance in `unit`
    std::string unit;         // danwei: F, uF, nF or pF
    std::string ratedVoltage; // RatedVoltage, V
    std::string esr;          // ohm
    std::string lo;           // h, the life at the rated temperature
    std::string to;           // °C, the rated temperature
    std::string vipclass;     // the supplier's class
    std::string size;         // "D x L" in mm
    bool approved = false;    // checked = 1 and a supplier, as the lookup takes them
};

enum class SelectionLoad {
    Power,   // a constant power at a converter's output
    Current, // a constant current drawn from the bank
};

enum class SelectionSort {
    Cells,  // fewest cells, then smallest volume
    Volume, // smallest volume, then fewest cells
};

struct SelectionRequirement {
    SelectionLoad load = SelectionLoad::Power;
    double power = 0; // W, at the converter's output
    double efficiencyPercent = 100;
    double current = 0;                 // A, with a current load
    double requiredTime = 0;            // s
    double busVoltage = 0;              // V1, the bank's internal voltage when the supply fails
    double cutoffVoltage = 0;           // V, terminal: the converter's lowest input voltage
    double deratingPercent = 100;       // of the cell's rated voltage
    std::optional<double> currentLimit; // A, the converter's input current limit
    double capacitanceLossPercent = kDefaultCapacitanceLossPercent; // at end of life
    double esrFactor = kDefaultEsrFactor;                           // at end of life
    std::optional<double> ambientTemperature;             // °C; together with requiredLife
    std::optional<double> requiredLife;                   // h
    double voltageLifeFactor = kDefaultVoltageLifeFactor; // per 0.1 V below the rated cell voltage
    Fade fade = Fade::Linear;                             // of the bank towards its end of life
    SelectionSort sort = SelectionSort::Cells;
    std::size_t limit = 20; // rows of the rank in the result
    // The string's spreads, balancing, surge limit and cold factors; its standby and charger
    // are not used. A row's series count keeps the worst cell within the rating, and its
    // parallel count holds up at the cold end of life.
    BankOptions bank;
    // With a profile, the load, efficiency aside, and the required time are not used: a row's
    // parallel count is the smallest whose end-of-life bank rides through the profile.
    std::optional<LoadProfile> profile;
};

// Why a requirement selects nothing. NaN fails every range test, as a non-number must.
enum class SelectionProblem {
    None,
    PowerNotPositive,
    EfficiencyOutOfRange, // outside (0, 100]
    CurrentNotPositive,
    TimeNotPositive,
    BusNotPositive,
    CutoffNotPositive,
    CutoffNotBelowBus,
    DeratingOutOfRange, // outside (0, 100]
    CurrentLimitNotPositive,
    CapacitanceLossOutOfRange, // outside [0, 100)
    EsrFactorBelowOne,
    AmbientWithoutLife,
    LifeWithoutAmbient,
    LifeNotPositive,
    AmbientNotFinite,
    VoltageFactorBelowOne,
    BankOptions, // CheckBankOptions names the problem
    Profile,     // CheckProfile names the problem, or a profile repeated until the cut-off
};

SelectionProblem CheckRequirement(const SelectionRequirement& requirement);

inline constexpr std::int64_t kMaxSelectionStrings = 100'000;

// One listed part: its bank of `series` cells in series, `parallel` such strings.
struct SelectionRow {
    std::size_t part = 0;        // its index in the parts given to PrepareParts
    double cellCapacitance = 0;  // F
    double cellEsr = 0;          // ohm
    double cellRatedVoltage = 0; // V
    std::int64_t series = 0;
    std::int64_t parallel = 0;
    std::int64_t cells = 0;
    double capacitance = 0;     // F, the bank's at begin of life
    double esr = 0;             // ohm, the bank's at begin of life
    double holdup = 0;          // s, at begin of life
    double holdupEndOfLife = 0; // s
    HoldupEnd endEndOfLife = HoldupEnd::None;
    double marginPercent = 0;     // (holdupEndOfLife / T − 1)·100
    double storedEnergy = 0;      // J, ½·C·V1² of the bank at begin of life
    std::optional<double> volume; // L, the bank's; unknown without a "D x L" size
    std::optional<double> life;   // h; with an ambient temperature
    double cellWorstVoltage = 0;  // V, the larger of the charging and the steady cell voltage
    std::optional<double>
        holdupColdEndOfLife; // s, the cold end-of-life bank's; none with a profile
    std::optional<double> minTerminalEndOfLife; // V, with a profile: the end-of-life bank's
    std::optional<double> rmsCurrent;           // A per cell, with a profile: the new bank's
};

struct SelectionResult {
    SelectionProblem problem = SelectionProblem::None; // the rest is all 0 unless None
    std::size_t read = 0;                              // parts given
    std::size_t skipped = 0;                           // parts whose values cannot be sized
    std::size_t listed = 0; // parts that meet the requirement; rows holds the first `limit`
    std::vector<SelectionRow> rows;
    // The parts that each limit ruled out, and those whose size gives no volume.
    std::size_t tooManySeries = 0;   // more cells in series than any bank holds
    std::size_t cellsOverLimits = 0; // no string keeps its worst cell within the limits
    std::size_t lifeTooShort = 0;    // the life below the required one
    std::size_t holdupNotMet = 0;    // not even kMaxSelectionStrings strings hold up
    std::size_t volumeUnknown = 0;
};

// The smallest change of the requirement that lists parts: a lower derating, in steps of
// 1 %, which brings more cells in series (a lower cell voltage lives longer).
struct SelectionSuggestion {
    double deratingPercent = 0;
    std::int64_t series = 0; // of the first part it lists
    std::size_t listed = 0;
};

// A part's values as numbers, worked out once for every requirement.
struct PreparedPart {
    std::size_t part = 0;
    double capacitance = 0;                 // F
    double esr = 0;                         // ohm
    double ratedVoltage = 0;                // V
    std::optional<double> baseLife;         // lo, h
    std::optional<double> ratedTemperature; // to, °C
    std::optional<double> cellVolume;       // L
    std::optional<double> vipclass;         // when the class is a number
    std::optional<double> capidNumber;      // when the capid is a number
};

struct PreparedParts {
    std::span<const CataloguePart> parts; // the parts as given; they must outlive this
    std::vector<PreparedPart> valid;      // in the parts' order
    std::size_t skipped = 0;              // not approved, or a value that cannot be sized
    std::size_t volumeUnknown = 0;        // valid parts whose size gives no volume
};

// threads: 0 for as many as the machine has, 1 for the calling thread alone.
PreparedParts PrepareParts(std::span<const CataloguePart> parts, unsigned threads = 0);

// One part's values as numbers, as PrepareParts works them out, with `index` as its part;
// nothing when it is not approved or cannot be sized. A reader of many parts can prepare
// each as it reads it, and give the list to PreparedFrom.
std::optional<PreparedPart> PreparePart(const CataloguePart& part, std::size_t index);

// The parts with the prepared ones among them, in the parts' order, as PreparePart gave them.
PreparedParts PreparedFrom(std::span<const CataloguePart> parts, std::vector<PreparedPart> valid);

// Sizes every part for the requirement and ranks those that meet it; the rows are the first
// `limit` of the rank. A requirement that CheckRequirement refuses gives only its problem.
// The rows' `part` indexes the parts given to PrepareParts.
SelectionResult SelectParts(const PreparedParts& prepared, const SelectionRequirement& requirement,
                            unsigned threads = 0);
SelectionResult SelectParts(std::span<const CataloguePart> parts,
                            const SelectionRequirement& requirement, unsigned threads = 0);

// For a requirement that lists nothing: the highest derating below the requirement's, in
// whole percent down to 1 %, that lists parts; none where none does.
std::optional<SelectionSuggestion> SuggestChange(const PreparedParts& prepared,
                                                 const SelectionRequirement& requirement,
                                                 unsigned threads = 0);

// A text that is wholly a number in decimal or E notation, blanks around it allowed.
std::optional<double> WhollyNumber(std::string_view text);

// The volume in litres of a size as catalogues write it: a cylinder's diameter × length
// (π/4·D²·L: "22x45", "Φ22×45", "φ22x45mm", "D22xL45") or a box's three sides
// ("54x29x20"), parted by x, X, × or *, blanks allowed, in millimetres unless a unit (mm, cm,
// m) is written after a number; a side without one takes the last written.
std::optional<double> CellVolume(std::string_view size);

} // namespace cap
