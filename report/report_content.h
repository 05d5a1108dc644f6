#pragma once
// What a selection report holds: the window's values as it shows them, gathered once, and
// laid out by report_layout.h for a PDF file or a printer. Form1 gathers the parts of the
// analysis windows shown too, each window adding its own.
//
//   Form1 (window) ──┐                   ┌─► ReportSections (rows: caption, value, unit)
//                    ├─► ReportContent ──┤
//   capcalc-cli ─────┘                   └─► PaintReport (pages on a QPagedPaintDevice)
//                                              ├─► WriteReportPdf (QPdfWriter, text maps,
//                                              │   QSaveFile)
//                                              └─► the window's print dialog (QPrinter)

#include "engine/field_store.h"
#include "engine/holdup_analysis.h"
#include "engine/holdup_curve.h"
#include "report/report_bank.h"
#include "report/report_life.h"
#include "report/report_profile.h"
#include "report/report_selection.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cap {

enum class ReportMode { Cell, Module, None };

// The part chosen from the catalogue, as the result lists show it.
struct ReportPart {
    QString model;
    QString supplier;
    QString id;
    QString address;      // the part page's address
    QString ratedVoltage; // V, as the catalogue gives it; empty for none
};

// The hold-up analysis for the second page.
struct ReportHoldup {
    HoldupInputs inputs;
    HoldupResult result;
    HoldupCurves curves;
    // The chart's lines that the window hides, by their series' names (ChartLine::objectName);
    // as the window starts, the constant-current curve.
    std::vector<std::string> hiddenLines = {"cc"};
};

struct ReportContent {
    QString appTitle;
    QString contactText;
    QDateTime created;
    ReportMode mode = ReportMode::None;
    QString unitName; // empty while no unit is chosen
    // The text fields by control name, as shown, in the field table's order.
    std::vector<std::pair<QString, QString>> fields;
    QString chargeMinutes;    // lbcdt
    QString dischargeMinutes; // lbfdt
    std::optional<ReportPart> part;
    std::optional<ReportSelection> selection;
    std::optional<ReportHoldup> holdup;
    std::optional<ReportLife> life;
    std::optional<ReportBank> bank;
    std::optional<ReportProfile> loadProfile;

    QString field(FieldId key) const;
    // By control name; empty for a name that is no field.
    QString field(const char* name) const;
};

// The fields, mode and unit as a pass over these fields left them; the minutes as the
// window's labels show them. Title, time, part and hold-up are the caller's.
ReportContent ReportContentOf(const FieldStore& fields, ReportMode mode, const QString& unitName);

// The minutes label of a time field: what lbcdt and lbfdt show.
QString MinutesText(const QString& secondsText);

} // namespace cap
