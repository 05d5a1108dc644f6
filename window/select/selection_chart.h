#pragma once
// The selection window's chart of the candidates: each listed row a point, its hold-up
// margin at end of life against the bank's volume or against its number of cells (a choice
// beside the chart), the chosen row drawn larger in another colour. A click on a point
// chooses its row. Rows without a known volume stand only on the cells' axis.

#include <QChartView>
#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QScatterSeries;
class QValueAxis;

namespace cap {

class SelectionTableModel;

class SelectionChart : public QWidget {
    Q_OBJECT

public:
    explicit SelectionChart(QWidget* parent = nullptr);

    // The model's rows, in its order, as points; the chosen row highlighted.
    void showRows(const SelectionTableModel& model, int chosenRow);
    void highlightRow(int shownRow);
    void retranslate();

    QChartView* view() const { return m_view; }
    // The point of a row, as plotted; none for a row without one.
    std::optional<QPointF> pointOf(int shownRow) const;

signals:
    void rowClicked(int shownRow);

private:
    void plot();
    void setRanges();
    void showAxisTitles();
    std::optional<int> rowNearest(const QPointF& value) const;

    const SelectionTableModel* m_model = nullptr;
    QComboBox* m_axis;
    QLabel* m_axisCaption;
    QChartView* m_view;
    QValueAxis* m_across;
    QValueAxis* m_margin;
    QScatterSeries* m_rows;
    QScatterSeries* m_chosen;
    std::vector<int> m_rowOfPoint; // the shown row of each point of m_rows
    QList<QPointF> m_points;
    int m_chosenRow = -1;
};

} // namespace cap
