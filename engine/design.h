#pragma once
// The design: the one place where the values of a job live. Every window views and edits
// it, the command line reads it, and a design file holds it whole. The analyses are fed
// from it (holdup, life, selection, bank design, load profile); nothing here is stored twice: the
// bank's capacitance and ESR, and the working voltage per cell, are worked out from the part and
// the counts.
//
//   design file <-> DesignFromJson / DesignToJson (design_file.h) <-> Design
//   Design -> DesignFieldTexts (the main window), DesignHoldupOptions, DesignProfile,
//             DesignSelectionRequirement (the analyses)
//   a selection row -> DesignOfSelectionRow -> Design

#include "engine/bank_inputs.h"
#include "engine/cap_units.h"
#include "engine/end_of_life.h"
#include "engine/field_catalogue.h"
#include "engine/field_store.h"
#include "engine/holdup_analysis.h"
#include "engine/holdup_life.h"
#include "engine/load_profile.h"
#include "engine/selection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cap {

// One cell, as chosen from the catalogue or typed. Its rated voltage stays its own: the
// working voltage per cell is the bus voltage over the series count.
struct DesignPart {
    std::string capid; // empty for a part not from the catalogue
    std::string model;
    std::string supplier;
    std::string size;            // "D x L" in mm, as the catalogue gives it
    double capacitance = 0;      // in `unit`
    std::string unit = "F";      // F, uF, nF or pF
    double ratedVoltage = 0;     // V
    double esr = 0;              // ohm
    double ratedCurrent = 0;     // A, the rated ripple current
    double ratedTemperature = 0; // °C
    double baseLife = 0;         // h at the rated temperature
};

enum class BankMode { Cell, Module };

struct DesignBank {
    BankMode mode = BankMode::Module;
    std::int64_t series = 1; // 1 in cell mode
    std::int64_t parallel = 1;
};

struct OperatingConditions {
    double busVoltage = 0;         // V, the bank's internal voltage when the supply fails
    double cutoffVoltage = 0;      // V, terminal: the converter's lowest input voltage
    double ambientTemperature = 0; // °C
    double deratingPercent = 100;  // of the cell's rated voltage, for forming the bank
    double efficiencyPercent = 100;
    std::optional<double> currentLimit; // A, the converter's input current limit
    double rmsCurrent = 0;              // A through one cell (the main window's ripple current)
    double chargeCurrent = 0;           // A, the main window's charge current
};

struct DesignLoad {
    SelectionLoad kind = SelectionLoad::Power;
    double power = 0;   // W at the converter's output
    double current = 0; // A drawn from the bank (the main window's discharge current)
    std::optional<double> requiredTime; // s
};

struct Mission {
    std::vector<ProfileRow> profile;    // empty: the design's one condition
    std::optional<double> requiredLife; // h of service
    Fade fade = Fade::Linear;           // how the bank fades towards its end of life
};

struct SelectionChoices {
    SelectionSort sort = SelectionSort::Cells;
    std::int64_t limit = 20;
};

struct ShownWindows {
    bool holdup = false;
    bool life = false;
    bool select = false;
    bool bank = false;
    bool profile = false;
};

struct Design {
    DesignPart part;
    DesignBank bank;
    OperatingConditions conditions;
    DesignLoad load;
    EndOfLife endOfLife;
    Mission mission;
    SelectionChoices selection;
    BankDesignInputs bankDesign = DefaultBankDesignInputs();
    LoadProfile loadProfile; // its steps, how often they run, the charge steps' efficiency
    ShownWindows windows;
};

// The series and parallel counts that a cell mode design means.
std::int64_t SeriesOf(const Design& design);
std::int64_t ParallelOf(const Design& design);
// F and ohm of the bank; 0 without a known unit.
double BankCapacitance(const Design& design);
double BankEsr(const Design& design);
// V across one cell at the bus voltage.
double WorkingCellVoltage(const Design& design);

// The main window's input texts for the design, every number in its shortest form.
struct FieldText {
    FieldId id;
    std::string text;
};
std::vector<FieldText> DesignFieldTexts(const Design& design);

// The hold-up analysis's options: the load, the voltages, the converter, the end of life.
HoldupOptions DesignHoldupOptions(const Design& design);

// The selection's requirement; the design's required life with its ambient.
SelectionRequirement DesignSelectionRequirement(const Design& design);

// The design that the main window's fields (in the unit, or none) and the hold-up options
// describe: the part, the bank the module pass forms, the conditions, the load and the end
// of life; the rest, and the catalogue's names of the part, come from `base`. The rated
// voltage is txtV_c's where none is given.
Design DesignOfInputs(const Design& base, const FieldStore& fields, const CapUnit* unit,
                      const HoldupOptions& options, std::optional<double> ratedVoltage);

// The design of a selection row: the part as the catalogue gives it, the row's bank and the
// requirement's conditions, load and end of life. The rest comes from `base`.
Design DesignOfSelectionRow(const Design& base, const CataloguePart& part, const SelectionRow& row,
                            const SelectionRequirement& requirement);

} // namespace cap
