#pragma once
// The hold-up analysis's results as a user reads them: the rows of the result table in its
// groups, each number with four significant digits and its unit, each row that cannot be
// computed with its reason in words. The labels are named out_<key> after the table's keys.

#include "engine/holdup_results.h"

#include <QWidget>

#include <optional>
#include <utility>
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
    std::vector<std::pair<HoldupGroup, QGroupBox*>> m_boxes;
    std::vector<std::pair<const HoldupResultRow*, QLabel*>> m_values;
    std::optional<HoldupResult> m_shown;
};

} // namespace cap
