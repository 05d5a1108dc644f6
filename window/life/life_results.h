#pragma once
// The life analysis's results as a user reads them: each row's cell temperature (new and at
// end of life) and life, the combined life, the share used per year, the hold-up of the new
// and the end-of-life bank with the requirement, the service-life verdict and the flagged rows;
// each number with four significant digits and its unit. The labels are named out_<key> after the
// command line's output keys, out_row<i>_… a row.

#include "engine/holdup_life.h"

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

    void showResult(const LifeResult& result);
    // Sets the captions in the language in use and shows the last result again in it.
    void retranslate();

private:
    struct RowLabels {
        QLabel* number;
        QLabel* temperature;
        QLabel* temperatureEndOfLife;
        QLabel* life;
    };

    void showRows(const LifeResult& result);
    void setRowCount(std::size_t count);

    QLabel* m_problem;
    QGroupBox* m_rowsBox;
    QGridLayout* m_rowsGrid;
    std::vector<QLabel*> m_rowHeaders;
    std::vector<RowLabels> m_rows;
    QGroupBox* m_totalBox;
    std::vector<QLabel*> m_values; // in the order of the result table
    std::optional<LifeResult> m_shown;
};

} // namespace cap
