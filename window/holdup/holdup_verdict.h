#pragma once
// The hold-up analysis's verdict box: whether the bank holds the load for the required
// hold-up time, at begin and at end of life (the words are holdup_verdict_words.h's).

#include "engine/holdup_analysis.h"

#include <QGroupBox>

#include <optional>

class QLabel;

namespace cap {

struct VerdictLine;

class HoldupVerdict : public QGroupBox {
    Q_OBJECT

public:
    explicit HoldupVerdict(QWidget* parent = nullptr);

    // Says that no time is given, or shows "—" for a result with a problem.
    void showVerdict(const HoldupResult& result, std::optional<double> requiredTime);
    void retranslate();

private:
    static void showLine(QLabel* label, const VerdictLine& line);

    QLabel* m_beginOfLife;
    QLabel* m_endOfLife;
    HoldupResult m_result; // shown again in the language in use
    std::optional<double> m_requiredTime;
};

} // namespace cap
