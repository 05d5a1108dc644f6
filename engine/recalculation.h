#pragma once
// The module "cap": the working values and the recalculation pass over a FieldStore, a thin
// adapter that reads the fields, runs CalculateMain and writes its results back.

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
    FieldStore& m_fields;
    const CapUnit* m_unit = nullptr;
    CalcInputs m_inputs;
};

} // namespace cap
