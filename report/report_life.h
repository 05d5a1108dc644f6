#pragma once
// The life analysis for its page of the report, as its window shows it.

#include "engine/holdup_life.h"

#include <QString>

#include <vector>

namespace cap {

struct ReportLife {
    LifeInputs inputs;
    LifeResult result;
    std::vector<LifePoint> curve;
    QString verdict; // the words under the window's chart
};

} // namespace cap
