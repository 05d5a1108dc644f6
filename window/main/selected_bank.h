#pragma once
// What the selection window hands the main window for a chosen row.

#include "catalogue/catalogue_record.h"

#include <QString>

namespace cap {

struct SelectedBank {
    CatalogueRecord part;      // the part as the result lists show it
    int unitOption = 0;        // the opC member of the part's unit
    QString moduleVoltage;     // txtMv: the bus voltage
    QString moduleCapacitance; // txtMc: the bank's capacitance in the part's unit
    // txtV_c where derating sets the cell's working voltage below its rated voltage; empty:
    // the rated voltage, as the lists give it.
    QString cellVoltage;
    QString dischargeCurrent;   // txtFdi for a constant-current load; empty: left as it is
    QString cutoffVoltage;      // txtFdv for a constant-current load; empty: left as it is
    QString ambientTemperature; // txtTx: the requirement's ambient; empty: left as it is
};

} // namespace cap
