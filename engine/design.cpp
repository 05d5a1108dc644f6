#include "engine/design.h"

#include "engine/cap_units.h"
#include "engine/design_file.h"
#include "engine/holdup_inputs.h"
#include "engine/json_value.h"
#include "engine/main_calculation.h"
#include "engine/number_format.h"
#include "engine/selection_options.h"

namespace cap {
namespace {

double UnitFactorOf(const Design& design) {
    const CapUnit* unit = FindUnit(design.part.unit);
    return unit ? unit->UnitFactor : 0;
}

std::string Text(double value) {
    return FormatNumber(value, kExactFormat);
}

} // namespace

std::int64_t SeriesOf(const Design& design) {
    return design.bank.mode == BankMode::Cell ? 1 : design.bank.series;
}

std::int64_t ParallelOf(const Design& design) {
    return design.bank.mode == BankMode::Cell ? 1 : design.bank.parallel;
}

double BankCapacitance(const Design& design) {
    const double factor = UnitFactorOf(design);
    if (!(factor > 0)) {
        return 0;
    }
    return design.part.capacitance / factor * double(ParallelOf(design)) / double(SeriesOf(design));
}

double BankEsr(const Design& design) {
    return design.part.esr * double(SeriesOf(design)) / double(ParallelOf(design));
}

double WorkingCellVoltage(const Design& design) {
    return design.conditions.busVoltage / double(SeriesOf(design));
}

// The module's capacitance in the part's unit and the bus voltage give the main window's
// module pass the design's counts: txtMv over txtV_c is the series count, and txtMc the
// bank of that many strings.
std::vector<FieldText> DesignFieldTexts(const Design& design) {
    const DesignPart& part = design.part;
    const OperatingConditions& conditions = design.conditions;
    const double moduleCapacitance =
        part.capacitance * double(ParallelOf(design)) / double(SeriesOf(design));
    return {
        {FieldId::CellCapacitance, Text(part.capacitance)},
        {FieldId::CellVoltage, Text(WorkingCellVoltage(design))},
        {FieldId::CellEsr, Text(part.esr)},
        {FieldId::RatedRipple, Text(part.ratedCurrent)},
        {FieldId::ActualRipple, Text(conditions.rmsCurrent)},
        {FieldId::RatedTemperature, Text(part.ratedTemperature)},
        {FieldId::AmbientTemperature, Text(conditions.ambientTemperature)},
        {FieldId::BaseLife, Text(part.baseLife)},
        {FieldId::Size, part.size},
        {FieldId::Supplier, part.supplier},
        {FieldId::ModuleCapacitance, Text(moduleCapacitance)},
        {FieldId::ModuleVoltage, Text(conditions.busVoltage)},
        {FieldId::ChargeCurrent, Text(conditions.chargeCurrent)},
        {FieldId::MinimumVoltage, Text(conditions.cutoffVoltage)},
        {FieldId::DischargeCurrent, Text(design.load.current)},
    };
}

// The inputs that the design file holds go by their records' file keys; the load power has
// none (the file's power is a load's of either kind) and the fade is a choice.
HoldupOptions DesignHoldupOptions(const Design& design) {
    HoldupOptions options;
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        if (record.fileKey.empty()) {
            continue;
        }
        if (const std::optional<double> value = DesignNumber(design, record.fileKey)) {
            record.set(options, *value);
        }
    }
    options.loadPower = design.load.power;
    options.fade = design.mission.fade;
    return options;
}

SelectionRequirement DesignSelectionRequirement(const Design& design) {
    SelectionRequirement requirement;
    requirement.load = design.load.kind;
    requirement.power = design.load.power;
    requirement.current = design.load.current;
    requirement.requiredTime = design.load.requiredTime.value_or(0);
    requirement.busVoltage = design.conditions.busVoltage;
    requirement.cutoffVoltage = design.conditions.cutoffVoltage;
    // The inputs that the design file holds by their records' keys; the ambient is the
    // required life's, so only with one.
    for (const SelectionOption& option : SelectionOptions()) {
        const bool lifeAmbient = option.key == "ambient" && !design.mission.requiredLife;
        if (option.fileKey.empty() || lifeAmbient) {
            continue;
        }
        if (const std::optional<double> value = DesignNumber(design, option.fileKey)) {
            option.set(requirement, *value);
        }
    }
    requirement.fade = design.mission.fade;
    requirement.sort = design.selection.sort;
    requirement.limit = static_cast<std::size_t>(design.selection.limit);
    return requirement;
}

Design DesignOfInputs(const Design& base, const FieldStore& fields, const CapUnit* unit,
                      const HoldupOptions& options, std::optional<double> ratedVoltage) {
    const MainInputs in = ReadMainInputs(fields, unit);
    Design design = base;
    DesignPart& part = design.part;
    part.size = fields.text(FieldId::Size);
    part.supplier = fields.text(FieldId::Supplier);
    part.capacitance = in.cellCapacitance;
    part.unit = unit ? std::string(unit->UnitName) : base.part.unit;
    part.ratedVoltage = ratedVoltage.value_or(in.cellVoltage);
    part.esr = in.cellEsr;
    part.ratedCurrent = in.ratedRipple;
    part.ratedTemperature = in.ratedTemperature;
    part.baseLife = in.baseLife;
    MainWindowValues values = ReadMainWindowValues(fields, unit ? unit->UnitFactor : 0);
    const FormedBank formed = FormBank(values);
    design.bank.mode = in.singleCell ? BankMode::Cell : BankMode::Module;
    if (formed.problem == HoldupProblem::None) {
        design.bank.series = static_cast<std::int64_t>(formed.bank.series);
        design.bank.parallel = static_cast<std::int64_t>(formed.bank.parallel);
    }
    OperatingConditions& conditions = design.conditions;
    conditions.ambientTemperature = in.ambientTemperature;
    conditions.rmsCurrent = in.actualRipple;
    conditions.chargeCurrent = in.chargeCurrent;
    design.load.power = options.loadPower;
    design.load.current = in.dischargeCurrent;
    design.mission.fade = options.fade;
    // A start and cut-off that follow the main window are its values in the design.
    HoldupOptions given = options;
    given.startVoltage =
        options.startVoltage.value_or(in.singleCell ? in.cellVoltage : in.moduleVoltage);
    given.cutoffVoltage = options.cutoffVoltage.value_or(in.minimumVoltage);
    for (const InputRecord<HoldupOptions>& record : HoldupInputRecords()) {
        if (!record.fileKey.empty()) {
            SetDesignNumber(design, record.fileKey, record.get(given));
        }
    }
    return design;
}

// The part's numbers as the catalogue's texts give them, so that its fields show what the
// catalogue holds; the row's counts make the bank.
Design DesignOfSelectionRow(const Design& base, const CataloguePart& part, const SelectionRow& row,
                            const SelectionRequirement& requirement) {
    Design design = base;
    DesignPart& chosen = design.part;
    chosen.capid = part.capid;
    chosen.model = part.model;
    chosen.supplier = part.supplier;
    chosen.size = part.size;
    chosen.capacitance = WhollyNumber(part.cap).value_or(0);
    chosen.unit = part.unit;
    chosen.ratedVoltage = row.cellRatedVoltage;
    chosen.esr = row.cellEsr;
    chosen.ratedTemperature = WhollyNumber(part.to).value_or(0);
    chosen.baseLife = WhollyNumber(part.lo).value_or(0);
    design.bank = {BankMode::Module, row.series, row.parallel};
    OperatingConditions& conditions = design.conditions;
    conditions.busVoltage = requirement.busVoltage;
    conditions.cutoffVoltage = requirement.cutoffVoltage;
    design.load.kind = requirement.load;
    design.load.power = requirement.power;
    design.load.current = requirement.current;
    design.load.requiredTime = requirement.requiredTime;
    // An ambient not given leaves the design's; a required life not given is none.
    for (const SelectionOption& option : SelectionOptions()) {
        if (!option.fileKey.empty()) {
            SetDesignNumber(design, option.fileKey, option.get(requirement));
        }
    }
    design.selection = {requirement.sort, static_cast<std::int64_t>(requirement.limit)};
    return design;
}

} // namespace cap
