#pragma once
// The hold-up analysis's results as a user reads them: grouped, each number with four
// significant digits and its unit, each case that cannot be computed in words. The labels
// are named out_<key> after the command line's output keys.

#include "engine/holdup_analysis.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGroupBox;
class QLabel;

namespace cap {

class HoldupResultPane : public QWidget {
    Q_OBJECT

public:
    explicit HoldupResultPane(QWidget* parent = nullptr);

    void showResult(const HoldupResult& result);
    // Words of the caller's for the shown result's problem, in place of its own.
    void sayProblem(const QString& words);
    // Sets the captions in the language in use and shows the last result again in it.
    void retranslate();

private:
    QLabel* m_problem;
    std::vector<QGroupBox*> m_boxes; // in the order of the groups
    std::vector<QLabel*> m_values;   // in the order of the result table
    std::optional<HoldupResult> m_shown;
};

} // namespace cap
