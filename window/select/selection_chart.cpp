/*
 * Plots the rows of a table model as scatter points and turns clicks on them back into row
 * numbers. Each change of rows or of the horizontal axis goes through plot(), which rebuilds the
 * points, fits both axes to them and then places the highlight again. Rows without a usable value
 * get no point, so a point's index is not its row: m_points and m_rowOfPoint are filled in step
 * and must stay the same length. The model is kept by pointer between calls and has to outlive its
 * use here.
 */
#include "window/select/selection_chart.h"

#include "presentation/holdup_chart_style.h"
#include "presentation/number_string.h"
#include "window/select/selection_table_model.h"
#include "window/shared/chart_scale.h"

#include <QChart>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace cap {
namespace {

// The values are the indexes of the axis box's entries, so their order is the order in the list.
enum Axis { kVolume, kCells };

// Enough to show where the best candidates stand; more would only slow each keystroke.
constexpr int kMostPoints = 2000;
constexpr double kHeadroom = 1.05;
constexpr double kRoomBelow = 0.04;

QString Tr(const char* source) {
    return QCoreApplication::translate("FormSelect", source);
}

// A margin axis in round steps from below the lowest margin (or 0) to above the highest, the
// ticks at multiples of the step. A little room below: a row that just meets the requirement
// stands at 0, and a point on the plot's edge cannot be clicked.
void SetMarginScale(QValueAxis* axis, double low, double high) {
    // At least 1 goes into the scale, so margins that are all 0 or negative still give an axis
    // that reaches above 0.
    const AxisScale top = NiceScale(std::max(high, 1.0) * kHeadroom);
    // The ticks count both ends: a top of 50 with 6 ticks gives steps of 10.
    const double step = top.top / (top.ticks - 1);
    const double lowest = std::min(low, 0.0);
    // With a top of 50 and a lowest margin of 0 the axis starts at -2; with a lowest of -10 it
    // starts at -10 - 60 * 0.04 = -12.4.
    const double bottom = lowest - (top.top - lowest) * kRoomBelow;
    if (axis->min() != bottom || axis->max() != top.top) {
        axis->setRange(bottom, top.top);
    }
    if (axis->tickInterval() != step) {
        axis->setTickInterval(step);
    }
}

} // namespace

SelectionChart::SelectionChart(QWidget* parent)
    : QWidget(parent), m_axis(new QComboBox(this)), m_axisCaption(new QLabel(this)),
      m_view(new QChartView(this)), m_across(new QValueAxis), m_margin(new QValueAxis),
      m_rows(new QScatterSeries), m_chosen(new QScatterSeries) {
    setObjectName(QStringLiteral("selectionChart"));
    m_axis->setObjectName(QStringLiteral("chartAxis"));
    // Two blank entries hold the places that retranslate() fills, since setItemText changes
    // nothing at an index that does not exist.
    m_axis->addItems({QString(), QString()});
    m_axisCaption->setBuddy(m_axis);
    m_view->setObjectName(QStringLiteral("candidateChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(320, 240);
    QChart* chart = m_view->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_across->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    m_margin->setLabelFormat(QString::fromLatin1(kTickPrintfFormat));
    // Ticks are counted from the anchor at 0 and not from the axis's lower end, so an odd start
    // such as -2 does not shift the labels off round values.
    m_margin->setTickType(QValueAxis::TicksDynamic);
    m_margin->setTickAnchor(0);
    chart->addAxis(m_across, Qt::AlignBottom);
    chart->addAxis(m_margin, Qt::AlignLeft);
    m_rows->setObjectName(QStringLiteral("candidates"));
    m_rows->setMarkerSize(8);
    m_rows->setColor(QColor(0x1f, 0x77, 0xb4));
    m_rows->setBorderColor(QColor(0x1f, 0x77, 0xb4));
    m_chosen->setObjectName(QStringLiteral("chosen"));
    m_chosen->setMarkerSize(14);
    m_chosen->setColor(QColor(0xd6, 0x27, 0x28));
    m_chosen->setBorderColor(Qt::black);
    // A series has to be in the chart before it can take the chart's axes. The chosen point's
    // series is added last, to lie over the others.
    for (QScatterSeries* series : {m_rows, m_chosen}) {
        chart->addSeries(series);
        series->attachAxis(m_across);
        series->attachAxis(m_margin);
    }
    connect(m_rows, &QScatterSeries::clicked, this, [this](const QPointF& point) {
        if (const std::optional<int> row = rowNearest(point)) {
            emit rowClicked(*row);
        }
    });
    // The chosen row's point lies over another: a click there chooses it again.
    connect(m_chosen, &QScatterSeries::clicked, this, [this] {
        if (m_chosenRow >= 0) {
            emit rowClicked(m_chosenRow);
        }
    });
    // Connected after the entries are added: the first entry moves the current index from -1 to 0,
    // which would otherwise plot in the middle of construction.
    connect(m_axis, &QComboBox::currentIndexChanged, this, &SelectionChart::plot);

    auto* choice = new QHBoxLayout;
    choice->addWidget(m_axisCaption);
    choice->addWidget(m_axis);
    choice->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(choice);
    column->addWidget(m_view, 1);
    retranslate();
}

void SelectionChart::retranslate() {
    m_axisCaption->setText(Tr(QT_TRANSLATE_NOOP("FormSelect", "候选图横轴")));
    m_axis->setItemText(kVolume, Tr(QT_TRANSLATE_NOOP("FormSelect", "电容组体积")));
    m_axis->setItemText(kCells, Tr(QT_TRANSLATE_NOOP("FormSelect", "单体总数")));
    showAxisTitles();
}

// Only a title that differs is set: each one lays the chart out again.
void SelectionChart::showAxisTitles() {
    const QString across = m_axis->currentIndex() == kVolume
                               ? Tr(QT_TRANSLATE_NOOP("FormSelect", "电容组体积 (L)"))
                               : Tr(QT_TRANSLATE_NOOP("FormSelect", "单体总数"));
    const QString margin = Tr(QT_TRANSLATE_NOOP("FormSelect", "寿命末期裕量 (%)"));
    if (m_across->titleText() != across) {
        m_across->setTitleText(across);
    }
    if (m_margin->titleText() != margin) {
        m_margin->setTitleText(margin);
    }
}

void SelectionChart::showRows(const SelectionTableModel& model, int chosenRow) {
    m_model = &model;
    m_chosenRow = chosenRow;
    plot();
}

// The series tells the clicked marker's place worked back from its pixels, not the point
// itself: the nearest point, measured in parts of each axis's length.
std::optional<int> SelectionChart::rowNearest(const QPointF& value) const {
    // The lower bound keeps the divisions below from dividing by zero on an axis without length.
    const double width = std::max(m_across->max() - m_across->min(), 1e-300);
    const double height = std::max(m_margin->max() - m_margin->min(), 1e-300);
    std::optional<int> nearest;
    double best = 0;
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        // On axes 10 and 100 long, a miss of 1 across and a miss of 10 upwards both count as 0.1,
        // so neither unit outweighs the other.
        const double dx = (m_points[i].x() - value.x()) / width;
        const double dy = (m_points[i].y() - value.y()) / height;
        const double distance = dx * dx + dy * dy;
        // Only a strictly smaller distance replaces the nearest, so of points at the same place
        // the one shown first in the table wins. The squared distance orders them as the distance
        // itself would.
        if (!nearest || distance < best) {
            nearest = m_rowOfPoint[std::size_t(i)];
            best = distance;
        }
    }
    return nearest;
}

std::optional<QPointF> SelectionChart::pointOf(int shownRow) const {
    // A row number has to be looked up, as skipped rows leave gaps: if row 1 of three has no
    // point, the list holds 0 and 2, and row 2 is the point at index 1.
    const auto at = std::find(m_rowOfPoint.cbegin(), m_rowOfPoint.cend(), shownRow);
    if (at == m_rowOfPoint.cend()) {
        return std::nullopt;
    }
    return m_points[qsizetype(at - m_rowOfPoint.cbegin())];
}

void SelectionChart::plot() {
    showAxisTitles();
    m_points.clear();
    m_rowOfPoint.clear();
    // Before the first showRows there is no model, and the chart is plotted empty.
    const int rows = m_model ? std::min(m_model->rowCount(), kMostPoints) : 0;
    const bool byVolume = m_axis->currentIndex() == kVolume;
    for (int shown = 0; shown < rows; ++shown) {
        const SelectionRow& row = m_model->row(shown);
        if (byVolume && !row.volume) {
            continue;
        }
        const double across = byVolume ? *row.volume : double(row.cells);
        // An infinite value or a NaN would spoil the axis ranges and the nearest-point search, so
        // such a row gets no point.
        if (std::isfinite(across) && std::isfinite(row.marginPercent)) {
            m_points.append(QPointF(across, row.marginPercent));
            m_rowOfPoint.push_back(shown);
        }
    }
    ReplaceIfChanged(m_rows, m_points);
    setRanges();
    // Needed after each plot: the chosen row's point moves with the axis, or may have gone or come
    // back.
    highlightRow(m_chosenRow);
}

void SelectionChart::setRanges() {
    double across = 0;
    double low = 0;
    double high = 0;
    for (const QPointF& point : m_points) {
        across = std::max(across, point.x());
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    // Without points the largest value is 0; the small floor still gives the scale a positive
    // length.
    SetAxisScale(m_across, NiceScale(std::max(across, 1e-9) * kHeadroom));
    SetMarginScale(m_margin, low, high);
}

void SelectionChart::highlightRow(int shownRow) {
    // Kept even when the row has no point on this axis: the marker disappears, and a switch to the
    // other axis can bring it back.
    m_chosenRow = shownRow;
    const std::optional<QPointF> point = pointOf(shownRow);
    ReplaceIfChanged(m_chosen, point ? QList<QPointF>{*point} : QList<QPointF>{});
}

} // namespace cap
