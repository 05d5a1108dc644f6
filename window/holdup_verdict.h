#pragma once
// Whether the bank holds the load for the required hold-up time, at begin and at end of
// life, with the margin in percent of the required time.

#include "engine/holdup_verdict.h"

#include <QGroupBox>

#include <optional>

class QLabel;

namespace cap {

class HoldupVerdict : public QGroupBox {
    Q_OBJECT

public:
    explicit HoldupVerdict(QWidget* parent = nullptr);

    // Says that no time is given, or shows "—" for a result with a problem.
    void showVerdict(const HoldupResult& result, std::optional<double> requiredTime);
    void retranslate();

private:
    void showRow(QLabel* label, const Discharge& discharge, double requiredTime);

    QLabel* m_beginOfLife;
    QLabel* m_endOfLife;
    HoldupResult m_result; // shown again in the language in use
    std::optional<double> m_requiredTime;
};

} // namespace cap
