#pragma once
// The report's text flowing down the pages of a paged device: titles, lines and sections of
// caption, value, unit and note rows. Each cell wraps within its column (between words, or
// anywhere in a long text without blanks); a row that does not fit goes to the next page,
// where its section's heading is repeated; a row taller than a page is split between lines.
// A boxed section is framed, and goes whole to the next page where it does not fit. Without
// a painter the flow only measures: it draws nothing and counts the pages it would start.

#include "report/report_rows.h"

#include <QFont>

class QPainter;
class QPagedPaintDevice;

namespace cap {

class PageFlow {
public:
    // painter: nullptr to measure only.
    PageFlow(QPainter* painter, QPagedPaintDevice& device);

    // A line of text in the given font, wrapped to the page's width.
    void text(const QString& text, const QFont& font, double spaceBefore = 0);
    void section(const ReportSection& section);
    // Starts a new page unless the current one is still empty.
    void startPage();

    // The room left on the page and the point where the next text would start.
    double roomLeft() const;
    double top() const;
    double pageWidth() const;
    // The pages started so far, the first one included.
    int pages() const { return m_pages; }
    // Takes the height from the page, on a new page where it does not fit.
    double take(double height);

private:
    void newPage();
    void heading(const QString& heading);
    void rows(const ReportSection& section);
    void box(const ReportSection& section);

    QPainter* m_painter;
    QPagedPaintDevice& m_device;
    double m_pageWidth;
    double m_pageHeight;
    double m_y = 0;
    int m_pages = 1;
};

} // namespace cap
