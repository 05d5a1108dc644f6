#pragma once
// The bank design for its page of the report, as its window shows it.

#include "engine/bank_design.h"

#include <QString>

#include <vector>

namespace cap {

struct ReportBankInput {
    QString caption;
    QString text; // as typed
    QString unit;
};

struct ReportBank {
    std::vector<ReportBankInput> inputs; // the window's own, those given
    BankDesign design;
    BankOptions options;
    QString verdict; // the words above the window's results
};

} // namespace cap
