/*
 * Works out a module's make-up, its charge and discharge times and its life from plain numbers,
 * and moves those numbers between a FieldStore and typed structs. CalculateMain composes the
 * module first, because the working values take their ESR from it and the discharge time needs
 * positive counts; the life depends on neither. Values handed from one step to the next are
 * rounded through text, while the results keep them unrounded. An empty optional marks a part that
 * does not apply, and its fields are left untouched.
 */
#include "engine/main_calculation.h"

#include "engine/formulas.h"
#include "engine/number_text.h"

namespace cap {

// A count that is not finite comes back as 0, because NumberText writes it as "0".
double ShownCount(double count) {
    return ParseNumber(NumberText(count));
}

// With five decimals 0.0123456 becomes the text 0.01235 and comes back as 0.01235.
double ShownFixed(double value, std::string_view pattern) {
    return ParseNumber(FormatFixed(value, pattern));
}

namespace {

// Each line needs the one before it. For 48 V and 10 F from cells of 2.7 V, 100 F and 0.01 Ω: 48 /
// 2.7 = 17.8 gives 18 in series, 10 / (100 / 18) = 1.8 gives 2 strings, and the ESR is 0.01 * 18 /
// 2 = 0.09 Ω.
ModuleComposition ComposeModule(const MainInputs& in) {
    ModuleComposition module;
    module.series = SeriesCount(in.moduleVoltage, in.cellVoltage);
    const double series = ShownCount(module.series);
    module.parallel = ParallelCount(in.moduleCapacitance, in.cellCapacitance, series);
    module.esr = ModuleEsr(in.cellEsr, series, ShownCount(module.parallel));
    return module;
}

// Where the counts form no module, the module ESR of 0 is no ideal cell: nothing discharges.
bool FormsModule(const ModuleComposition& module) {
    return ShownCount(module.series) > 0 && ShownCount(module.parallel) > 0;
}

CalcInputs WorkingValues(const MainInputs& in, const std::optional<ModuleComposition>& module) {
    CalcInputs working;
    if (module) {
        working.Cap = in.moduleCapacitance;
        working.Volt = in.moduleVoltage;
        // Rounding can take a very small ESR to 0: 0.000004 Ω has nothing left at five decimals.
        working.Esr = ShownFixed(module->esr, kModuleEsrPattern);
    } else {
        working.Cap = in.cellCapacitance;
        working.Volt = in.cellVoltage;
        working.Esr = in.cellEsr;
    }
    working.ChargeI = in.chargeCurrent;
    working.MinV = in.minimumVoltage;
    working.DischargeI = in.dischargeCurrent;
    // With no unit the name and factor keep their defaults, and CalculateMain then skips the
    // times.
    if (in.unit != nullptr) {
        working.UnitName = std::string(in.unit->UnitName);
        working.UnitFactor = in.unit->UnitFactor;
    }
    return working;
}

} // namespace

// A step whose formula meets a limit (no finite result) gives 0 like any failed guard, and
// the later steps still run.
MainResults CalculateMain(const MainInputs& in) {
    MainResults out;
    if (!in.singleCell) {
        out.module = ComposeModule(in);
    }
    out.working = WorkingValues(in, out.module);
    // Without a chosen unit nothing may divide by its factor.
    if (in.unit != nullptr) {
        // A single cell has no module and counts as formed. Where the counts form no module, only
        // the discharge time is forced to 0; the charge time is still calculated.
        const bool formed = !out.module || FormsModule(*out.module);
        out.times = MainTimes{ChargeTime(out.working), formed ? DischargeTime(out.working) : 0,
                              in.unit->timePattern};
    }
    out.lifeHours = ServiceLife(in.baseLife, in.ratedTemperature, in.ambientTemperature, 1,
                                in.ratedRipple, in.actualRipple);
    // A year is 365 days of 24 hours, so 87600 h gives 10 years.
    out.lifeYears = (ShownFixed(out.lifeHours, kLifeHoursPattern) / 24) / 365;
    return out;
}

// The unit is kept as a pointer and not owned, so it has to outlive the returned inputs.
MainInputs ReadMainInputs(const FieldStore& fields, const CapUnit* unit) {
    const auto read = [&fields](FieldId field) { return ParseNumber(fields.text(field)); };
    MainInputs in;
    in.singleCell = fields.singleCellSelected();
    in.unit = unit;
    in.cellCapacitance = read(FieldId::CellCapacitance);
    in.cellVoltage = read(FieldId::CellVoltage);
    in.cellEsr = read(FieldId::CellEsr);
    in.moduleCapacitance = read(FieldId::ModuleCapacitance);
    in.moduleVoltage = read(FieldId::ModuleVoltage);
    in.chargeCurrent = read(FieldId::ChargeCurrent);
    in.minimumVoltage = read(FieldId::MinimumVoltage);
    in.dischargeCurrent = read(FieldId::DischargeCurrent);
    in.ratedRipple = read(FieldId::RatedRipple);
    in.actualRipple = read(FieldId::ActualRipple);
    in.ratedTemperature = read(FieldId::RatedTemperature);
    in.ambientTemperature = read(FieldId::AmbientTemperature);
    in.baseLife = read(FieldId::BaseLife);
    return in;
}

void WriteMainResults(const MainResults& results, FieldStore& fields) {
    if (const auto& module = results.module) {
        fields.setText(FieldId::SeriesCount, NumberText(module->series));
        fields.setText(FieldId::ParallelCount, NumberText(module->parallel));
        // Uses the same pattern as WorkingValues, so the field shows the very ESR that the times
        // were calculated with.
        fields.setText(FieldId::ModuleEsr, FormatFixed(module->esr, kModuleEsrPattern));
    }
    if (const auto& times = results.times) {
        fields.setText(FieldId::ChargeTime, FormatFixed(times->charge, times->pattern));
        fields.setText(FieldId::DischargeTime, FormatFixed(times->discharge, times->pattern));
    }
    fields.setText(FieldId::LifeHours, FormatFixed(results.lifeHours, kLifeHoursPattern));
    fields.setText(FieldId::LifeYears, FormatFixed(results.lifeYears, kLifeYearsPattern));
}

} // namespace cap
