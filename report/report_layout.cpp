#include "report/report_layout.h"

#include "report/report_bank_page.h"
#include "report/report_faces.h"
#include "report/report_flow.h"
#include "report/report_holdup_page.h"
#include "report/report_life_page.h"
#include "report/report_profile_page.h"
#include "report/report_rows.h"
#include "report/report_select_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>
#include <limits>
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

// A run of pages from a page of its own: its text (a heading, then its sections) flows onto
// as many pages as it needs, and a figure below it takes the rest of the last page. Where
// that rest is too short, the text's last sections go with the figure onto a page of their
// own, so that no page holds the figure alone. A later analysis adds its run to PageRuns.
struct PageRun {
    std::function<void(PageFlow&)> heading; // empty for none
    std::vector<ReportSection> sections;
    std::function<void(QPainter&, QRectF)> figure; // empty for none
};

std::vector<PageRun> PageRuns(const ReportContent& content) {
    std::vector<PageRun> runs{{[&content](PageFlow& flow) { PaintHeading(flow, content); },
                               SelectionSections(content),
                               {}}};
    if (content.selection) {
        runs.push_back({{}, SelectSections(*content.selection), {}});
    }
    if (content.holdup) {
        const ReportHoldup& holdup = *content.holdup;
        runs.push_back({{}, HoldupSections(holdup), [&holdup](QPainter& painter, QRectF area) {
                            PaintHoldupChart(painter, area, holdup);
                        }});
    }
    if (content.life) {
        const ReportLife& life = *content.life;
        runs.push_back({{}, LifeSections(life), [&life](QPainter& painter, QRectF area) {
                            PaintLifeChart(painter, area, life);
                        }});
    }
    if (content.bank) {
        runs.push_back({{}, BankSections(*content.bank), {}});
    }
    if (content.loadProfile) {
        const ReportProfile& profile = *content.loadProfile;
        runs.push_back({{}, ProfileSections(profile), [&profile](QPainter& painter, QRectF area) {
                            PaintProfileChart(painter, area, profile);
                        }});
    }
    return runs;
}

constexpr std::size_t kNoBreak = std::numeric_limits<std::size_t>::max();

// The run's text from a new page, with a further page started before section `breakBefore`.
void FlowText(PageFlow& flow, const PageRun& run, std::size_t breakBefore) {
    flow.startPage();
    if (run.heading) {
        run.heading(flow);
    }
    for (std::size_t i = 0; i < run.sections.size(); ++i) {
        if (i == breakBefore) {
            flow.startPage();
        }
        flow.section(run.sections[i]);
    }
}

double FigureHeight(const PageFlow& flow) {
    return flow.pageWidth() * 2 / 3;
}

double FigureSpace(const PageFlow& flow) {
    return FigureHeight(flow) / 20;
}

// The section before which a page starts, so that the figure fits under the text's end:
// none where it fits under the whole text, or where no break makes it fit.
std::size_t FigureBreak(const PageRun& run, QPagedPaintDevice& device) {
    PageFlow whole(nullptr, device);
    const auto fits = [&run](const PageFlow& flow) {
        return !run.figure || flow.roomLeft() >= FigureSpace(flow) + FigureHeight(flow);
    };
    FlowText(whole, run, kNoBreak);
    if (fits(whole)) {
        return kNoBreak;
    }
    for (std::size_t at = run.sections.size(); at-- > 1;) {
        PageFlow broken(nullptr, device);
        FlowText(broken, run, at);
        if (fits(broken) && broken.pages() <= whole.pages() + 1) {
            return at;
        }
    }
    return kNoBreak;
}

void PaintRun(QPainter& painter, QPagedPaintDevice& device, PageFlow& flow, const PageRun& run) {
    FlowText(flow, run, FigureBreak(run, device));
    if (run.figure) {
        const double space = FigureSpace(flow);
        const double top = flow.take(space + FigureHeight(flow)) + space;
        run.figure(painter, QRectF(0, top, flow.pageWidth(), FigureHeight(flow)));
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
    PageFlow flow(&painter, device);
    for (const PageRun& run : PageRuns(content)) {
        PaintRun(painter, device, flow, run);
    }
    return painter.end();
}

} // namespace cap
