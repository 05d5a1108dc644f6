#pragma once
// The life analysis's results as a user reads them: the rows of its result table
// (engine/life_results.h) that the window shows, a profile row's in a grid of one line per
// profile row, the combined ones below; each number with four significant digits and its unit.
// The labels are named out_<key> after the command line's output keys, out_row<i>_… a row.

#include "engine/life_results.h"

#include <QWidget>

#include <optional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace cap {

class LifeResultPane : public QWidget {
    Q_OBJECT

public:
    explicit LifeResultPane(QWidget* parent = nullptr);

    void showResult(const LifeInputs& inputs, const LifeResult& result);
    // Sets the captions in the language in use and shows the last result again in it.
    void retranslate();

private:
    struct Shown {
        LifeInputs inputs;
        LifeResult result;
    };

    void showRows(const LifeInputs& inputs, const LifeResult& result);
    void setRowCount(std::size_t count);

    QLabel* m_problem;
    QGroupBox* m_rowsBox;
    QGridLayout* m_rowsGrid;
    std::vector<QLabel*> m_rowHeaders;
    std::vector<std::vector<QLabel*>> m_rows; // per profile row: its number, then its results
    QGroupBox* m_totalBox;
    std::vector<const LifeResultRow*> m_rowResults;   // a profile row's, in the table's order
    std::vector<const LifeResultRow*> m_totalResults; // the combined ones
    std::vector<QLabel*> m_values;                    // of m_totalResults
    std::optional<Shown> m_shown;
};

} // namespace cap
