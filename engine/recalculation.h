#pragma once
// The module "cap": the working values and the recalculation pass over a FieldStore.

#include "engine/cap_units.h"
#include "engine/field_store.h"

namespace cap {

class Calculator {
public:
    explicit Calculator(FieldStore& fields) : m_fields(fields) {}

    // Sets UnitName and UnitFactor from the unit table row of index 0..3; other
    // indexes change nothing.
    void ChooseUnit(int index);
    // Reads the field texts into CalcInputs and writes every result field.
    void Recalculate();

    const CalcInputs& inputs() const { return m_inputs; }

private:
    void TimeStep(bool moduleFormed);
    void ModuleStep();
    void LifeStep();
    double read(Field field) const;

    FieldStore& m_fields;
    CalcInputs m_inputs;
};

} // namespace cap
