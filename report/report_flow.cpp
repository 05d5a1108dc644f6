#include "report/report_flow.h"

#include "report/report_faces.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace cap {

namespace {

constexpr int kTextPoints = 10;
constexpr int kTablePoints = 8; // a table's many columns across the page
constexpr int kHeadingPoints = 12;

// A cell's text laid out in lines at its column's width, from y = 0.
class Cell {
public:
    Cell(const QString& text, const QFont& font, QPaintDevice* device, double left, double width,
         Qt::Alignment alignment, const QColor& colour = Qt::black)
        : m_layout(text, font, device), m_left(left), m_colour(colour) {
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        m_layout.setFormats(RadicalRuns(text));
        m_layout.beginLayout();
        double y = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
        m_height = y;
    }

    double height() const { return m_height; }
    double firstAscent() const {
        return m_layout.lineCount() > 0 ? m_layout.lineAt(0).ascent() : 0;
    }
    // Moves the lines down, so that the first lines of a row share one baseline.
    void lower(double by) { m_lower = by; }
    double bottom() const { return m_lower + m_height; }

    // The top of the first line from `from` on that does not end by `to` (row coordinates),
    // or infinity where all do.
    double cut(double from, double to) const {
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const double lineTop = m_lower + line.y();
            if (lineTop >= from && lineTop + line.height() > to) {
                return lineTop;
            }
        }
        return std::numeric_limits<double>::infinity();
    }

    // Draws the lines whose tops lie in [from, to) with the row's `from` at pageY; nothing
    // without a painter.
    void draw(QPainter* painter, double pageY, double from, double to) const {
        if (painter == nullptr) {
            return;
        }
        painter->setPen(m_colour);
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const double lineTop = m_lower + line.y();
            if (lineTop >= from && lineTop < to) {
                line.draw(painter, QPointF(m_left, pageY - from + m_lower));
            }
        }
    }

private:
    QTextLayout m_layout;
    double m_left;
    QColor m_colour;
    double m_height = 0;
    double m_lower = 0;
};

struct Column {
    double left;  // of the page's width
    double width; // of the page's width
    Qt::Alignment alignment;
};

// Caption, value, unit and note; a value without unit or note takes the room of all three.
constexpr std::array kColumns{
    Column{0.0, 0.38, Qt::AlignLeft},
    Column{0.40, 0.25, Qt::AlignRight},
    Column{0.67, 0.10, Qt::AlignLeft},
    Column{0.79, 0.21, Qt::AlignLeft},
};
constexpr Column kWideValue{0.40, 0.60, Qt::AlignLeft};

// Where every row is a text without unit (the chosen part) and one of them would wrap, the
// values start after the widest caption and take the rest of the line, so that an address
// stays on one line.
Column WideValueColumn(const ReportSection& section, const QFont& font, QPaintDevice& device,
                       double pageWidth) {
    const QFontMetricsF metrics(font, &device);
    double widestCaption = 0;
    double widestValue = 0;
    for (const ReportRow& row : section.rows) {
        if (!row.unit.isEmpty() || !row.note.isEmpty()) {
            return kWideValue;
        }
        widestCaption = std::max(widestCaption, metrics.horizontalAdvance(row.caption));
        widestValue = std::max(widestValue, metrics.horizontalAdvance(row.value));
    }
    if (widestValue <= kWideValue.width * pageWidth) {
        return kWideValue;
    }
    const double left =
        std::min(kWideValue.left, (widestCaption + 2 * metrics.height()) / pageWidth);
    return {left, 1 - left, Qt::AlignLeft};
}

QFont Bold(int points) {
    QFont font = ReportFont(points);
    font.setBold(true);
    return font;
}

// One line of a section: its cells' texts, each in its column.
struct LineCell {
    QString text;
    Column column;
    QColor colour = Qt::black;
};
using Line = std::vector<LineCell>;

// A table's columns side by side over the page's width, numbers to the right.
std::vector<Column> TableColumns(const ReportTable& table) {
    constexpr double kGap = 0.01;
    std::vector<Column> columns;
    double left = 0;
    for (std::size_t i = 0; i < table.widths.size(); ++i) {
        const bool number = i < table.numeric.size() && table.numeric[i];
        columns.push_back({left, table.widths[i] - kGap, number ? Qt::AlignRight : Qt::AlignLeft});
        left += table.widths[i];
    }
    return columns;
}

Line TableLine(const std::vector<QString>& texts, const std::vector<Column>& columns) {
    Line line;
    for (std::size_t i = 0; i < texts.size() && i < columns.size(); ++i) {
        line.push_back({texts[i], columns[i]});
    }
    return line;
}

// The lines of rows or of a table's rows, the header aside.
std::vector<Line> SectionLines(const ReportSection& section, const QFont& font,
                               QPaintDevice& device, double pageWidth) {
    std::vector<Line> lines;
    if (section.table) {
        const std::vector<Column> columns = TableColumns(*section.table);
        for (const std::vector<QString>& row : section.table->rows) {
            lines.push_back(TableLine(row, columns));
        }
        return lines;
    }
    const Column wideValue = WideValueColumn(section, font, device, pageWidth);
    for (const ReportRow& row : section.rows) {
        if (row.unit.isEmpty() && row.note.isEmpty()) {
            lines.push_back({{row.caption, kColumns[0]}, {row.value, wideValue, row.valueColour}});
        } else {
            lines.push_back({{row.caption, kColumns[0]},
                             {row.value, kColumns[1], row.valueColour},
                             {row.unit, kColumns[2]},
                             {row.note, kColumns[3]}});
        }
    }
    return lines;
}

// A table's header; empty for rows.
Line HeaderLine(const ReportSection& section) {
    return section.table ? TableLine(section.table->header, TableColumns(*section.table)) : Line();
}

// A line's cells laid out, their first lines on one baseline.
struct LaidLine {
    std::vector<std::unique_ptr<Cell>> cells;
    double height = 0;
};

LaidLine Laid(const Line& line, const QFont& font, QPaintDevice& device, double pageWidth) {
    LaidLine laid;
    for (const LineCell& cell : line) {
        laid.cells.push_back(std::make_unique<Cell>(
            cell.text, font, &device, cell.column.left * pageWidth, cell.column.width * pageWidth,
            cell.column.alignment, cell.colour));
    }
    double ascent = 0;
    for (const auto& cell : laid.cells) {
        ascent = std::max(ascent, cell->firstAscent());
    }
    for (const auto& cell : laid.cells) {
        cell->lower(ascent - cell->firstAscent());
        laid.height = std::max(laid.height, cell->bottom());
    }
    return laid;
}

} // namespace

PageFlow::PageFlow(QPainter* painter, QPagedPaintDevice& device)
    : m_painter(painter), m_device(device) {
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    m_pageWidth = page.width();
    m_pageHeight = page.height();
}

double PageFlow::roomLeft() const {
    return m_pageHeight - m_y;
}

double PageFlow::top() const {
    return m_y;
}

double PageFlow::pageWidth() const {
    return m_pageWidth;
}

void PageFlow::newPage() {
    if (m_painter != nullptr) {
        m_device.newPage();
    }
    ++m_pages;
    m_y = 0;
}

void PageFlow::startPage() {
    if (m_y > 0) {
        newPage();
    }
}

double PageFlow::take(double height) {
    if (height > roomLeft() && m_y > 0) {
        newPage();
    }
    const double at = m_y;
    m_y += height;
    return at;
}

void PageFlow::text(const QString& text, const QFont& font, double spaceBefore) {
    const Cell cell(text, font, &m_device, 0, m_pageWidth, Qt::AlignLeft);
    const double space = spaceBefore * m_device.logicalDpiY() / 72;
    const double at = take(space + cell.height()) + space;
    cell.draw(m_painter, at, 0, cell.height());
}

void PageFlow::heading(const QString& heading) {
    if (!heading.isEmpty()) {
        text(heading, Bold(kHeadingPoints), kHeadingPoints / 2.0);
    }
}

void PageFlow::section(const ReportSection& section) {
    if (!section.pageTitle.isEmpty()) {
        text(section.pageTitle, Bold(16));
    }
    if (section.boxed) {
        box(section);
    } else {
        rows(section);
    }
}

// The frame stands a little outside the text, which keeps its columns.
void PageFlow::box(const ReportSection& section) {
    const double inset = 4.0 * m_device.logicalDpiY() / 72;
    PageFlow measure(nullptr, m_device);
    measure.rows(section);
    const double height = measure.top() + 3 * inset;
    if (height > roomLeft() && m_y > 0) {
        newPage();
    }
    const double top = m_y + inset;
    m_y += 2 * inset;
    rows(section);
    if (m_painter != nullptr) {
        m_painter->save();
        m_painter->setPen(QPen(Qt::black, std::max(1.0, m_pageWidth / 1200)));
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(QRectF(-inset, top, m_pageWidth + 2 * inset, m_y - top));
        m_painter->restore();
    }
    m_y += inset;
}

void PageFlow::rows(const ReportSection& section) {
    const double padding = 3.0 * m_device.logicalDpiY() / 72;
    const int points = section.table ? kTablePoints : kTextPoints;
    const QFont font = ReportFont(points);
    const QFont bold = Bold(points);
    const std::vector<Line> lines = SectionLines(section, font, m_device, m_pageWidth);
    const Line header = HeaderLine(section);
    const double headerHeight =
        header.empty() ? 0 : Laid(header, bold, m_device, m_pageWidth).height + padding;
    // The heading, and a table's header, above the first line of each page's part.
    const auto pageTop = [&] {
        heading(section.heading);
        if (!header.empty()) {
            const LaidLine laid = Laid(header, bold, m_device, m_pageWidth);
            for (const auto& cell : laid.cells) {
                cell->draw(m_painter, m_y, 0, laid.height);
            }
            m_y += laid.height + padding;
        }
    };
    const QFontMetricsF headingMetrics(Bold(kHeadingPoints), &m_device);
    const double headingHeight =
        (section.heading.isEmpty() ? 0 : headingMetrics.height() * 1.5) + headerHeight;
    bool topShown = false;
    for (const Line& line : lines) {
        const LaidLine laid = Laid(line, font, m_device, m_pageWidth);
        const double height = laid.height;
        const double needed = height + padding + (topShown ? 0 : headingHeight);
        if (needed > roomLeft() && m_y > 0 && height + headingHeight < m_pageHeight) {
            newPage();
            topShown = false;
        }
        if (!topShown) {
            pageTop();
            topShown = true;
        }
        // Drawn in pieces where the line is taller than the room on a page.
        double from = 0;
        while (true) {
            double cut = std::numeric_limits<double>::infinity();
            for (const auto& cell : laid.cells) {
                cut = std::min(cut, cell->cut(from, from + roomLeft()));
            }
            for (const auto& cell : laid.cells) {
                cell->draw(m_painter, m_y, from, cut);
            }
            if (!std::isfinite(cut)) {
                m_y += height - from + padding;
                break;
            }
            newPage();
            pageTop();
            from = cut;
        }
    }
}

} // namespace cap
