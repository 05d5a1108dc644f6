#include "report/report_layout.h"

#include "report/report_faces.h"
#include "report/report_flow.h"
#include "report/report_holdup_page.h"
#include "report/report_life_page.h"
#include "report/report_rows.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>
#include <vector>

namespace cap {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// A caption and its value on one line of the heading, with the language's own colon.
QString HeadingLine(const QString& caption, const QString& value) {
    return Tr(QT_TRANSLATE_NOOP("Report", "%1：%2")).arg(caption, value);
}

QFont Bold(int points) {
    QFont font = ReportFont(points);
    font.setBold(true);
    return font;
}

void PaintHeading(PageFlow& flow, const ReportContent& content) {
    if (!content.appTitle.isEmpty()) {
        flow.text(content.appTitle, Bold(20));
    }
    if (!content.contactText.isEmpty()) {
        flow.text(content.contactText, ReportFont(10), 4);
    }
    flow.text(ReportTitle(), Bold(16), 8);
    int gap = 6; // between the title and the first line under it
    for (const ReportRow& row : HeadingRows(content)) {
        flow.text(HeadingLine(row.caption, row.value), ReportFont(10), gap);
        gap = 0;
    }
}

// A run of pages from a page of its own: its text flows onto as many pages as it needs, and
// a figure below it takes the rest of the last page, or a page of its own where that rest is
// too short. A later analysis adds its run to PageRuns.
struct PageRun {
    std::function<void(PageFlow&)> text;
    std::function<void(QPainter&, QRectF)> figure; // empty for none
};

std::vector<PageRun> PageRuns(const ReportContent& content) {
    std::vector<PageRun> runs{{[&content](PageFlow& flow) {
                                   PaintHeading(flow, content);
                                   for (const ReportSection& section : SelectionSections(content)) {
                                       flow.section(section);
                                   }
                               },
                               {}}};
    if (content.holdup) {
        const ReportHoldup& holdup = *content.holdup;
        runs.push_back({[&holdup](PageFlow& flow) {
                            for (const ReportSection& section : HoldupSections(holdup)) {
                                flow.section(section);
                            }
                        },
                        [&holdup](QPainter& painter, QRectF area) {
                            PaintHoldupChart(painter, area, holdup);
                        }});
    }
    if (content.life) {
        const ReportLife& life = *content.life;
        runs.push_back(
            {[&life](PageFlow& flow) {
                 for (const ReportSection& section : LifeSections(life)) {
                     flow.section(section);
                 }
             },
             [&life](QPainter& painter, QRectF area) { PaintLifeChart(painter, area, life); }});
    }
    return runs;
}

void PaintRun(QPainter& painter, PageFlow& flow, const PageRun& run) {
    flow.startPage();
    run.text(flow);
    if (run.figure) {
        const double height = flow.pageWidth() * 2 / 3;
        const double space = height / 20;
        const double top = flow.take(space + height) + space;
        run.figure(painter, QRectF(0, top, flow.pageWidth(), height));
    }
}

} // namespace

bool PaintReport(QPagedPaintDevice& device, const ReportContent& content) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    PageFlow flow(painter, device);
    for (const PageRun& run : PageRuns(content)) {
        PaintRun(painter, flow, run);
    }
    return painter.end();
}

} // namespace cap
