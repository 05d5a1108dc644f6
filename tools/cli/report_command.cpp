/*
 * Writes the selection report as a PDF. The arguments are read and the target is checked before
 * the Qt application exists, so a refused command line ends before any graphics start. The fields
 * and their setup fill the report's content, and a given power adds the hold-up analysis with its
 * curves. BadInput stands for a wrong command line, while a failed write is reported on stderr
 * with status 1.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/cli_language.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/field_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/out_target.h"
#include "tools/cli/qt_messages.h"
#include "tools/cli/report_module.h"

#include "engine/cap_units.h"
#include "report/report_pdf.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QtGlobal>

#include <iostream>
#include <string_view>

namespace cap::cli {
namespace {

// The file's path, empty when --out was not given, and the other arguments in their order.
struct OutTaken {
    std::string path;
    std::vector<std::string> rest;
};

// "--out FILE" or "--out=FILE", before "--".
OutTaken TakeOut(CommandArgs args) {
    OutTaken taken;
    bool afterDash = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        afterDash = afterDash || arg == "--";
        if (!afterDash && arg == kOutHelp.name) {
            if (i + 1 >= args.size()) {
                throw BadInput("option \"--out\" needs a value");
            }
            taken.path = args[++i];
        } else if (!afterDash && arg.starts_with("--out=")) {
            // 6 is the length of "--out=". With nothing after it the path stays empty, and
            // RunReport refuses it like a missing option.
            taken.path = arg.substr(6);
        } else {
            // The "--" itself is kept too, so the next readers still see where the options end.
            taken.rest.push_back(arg);
        }
    }
    return taken;
}

// singleCell counts only once a mode was chosen; without a choice the report gets None rather than
// a guess from the flag.
ReportMode ModeOf(const FieldSetup& setup) {
    if (!setup.modeChosen) {
        return ReportMode::None;
    }
    return setup.singleCell ? ReportMode::Cell : ReportMode::Module;
}

QString UnitNameOf(const FieldSetup& setup) {
    if (!setup.unitIndex) {
        return {};
    }
    // A string_view need not end in a zero, so the length is passed along with the data.
    const std::string_view name =
        cap::CapUnits()[static_cast<std::size_t>(*setup.unitIndex)].UnitName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// AnalyseOrThrow comes first in the braces, so inputs that it refuses end the command before a
// curve is sampled. The curves are sampled from the result stored in the same object.
std::optional<ReportHoldup> HoldupOf(const HoldupRequest& request) {
    ReportHoldup holdup{request.inputs, AnalyseOrThrow(request.inputs), {}};
    cap::SampleHoldupCurves(holdup.result, request.inputs.window.dischargeCurrent, request.points,
                            holdup.curves);
    return holdup;
}

} // namespace

int RunReport(CommandArgs args, std::ostream& out) {
    const OutTaken taken = TakeOut(args);
    const DesignTaken design = TakeDesign(taken.rest);
    cap::TableFieldStore fields;
    FieldSetup setup;
    // Without --power the options of the load are refused as needing it, not as unknown; a
    // design of a power load has its hold-up pages, as --power gives them.
    const HoldupRequest request =
        ReadHoldupArguments(design.rest, PointsOption::Refused, &fields, &setup,
                            PowerOption::Optional, design.design ? &*design.design : nullptr);
    // After the other arguments, so that a mistyped option is named as unknown first.
    if (taken.path.empty()) {
        throw BadInput("option \"--out\" (the PDF file to write) is required");
    }
    CheckOutTarget(taken.path);
    std::optional<ReportHoldup> holdup;
    if (request.powerGiven) {
        holdup = HoldupOf(request);
    }

    // Fonts need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    KeepQtWarningsOffStderr();
    // Qt keeps a reference to argc and the argv pointer, so these locals are declared before app
    // and outlive it.
    int argc = 1;
    char program[] = "capcalc-cli";
    char* argv[] = {program, nullptr};
    QGuiApplication app(argc, argv);
    SpeakChosenLanguage();

    ReportContent content = ReportContentOf(fields, ModeOf(setup), UnitNameOf(setup));
    const AppSettings settings = LoadSettings();
    content.appTitle = settings.AppTitle;
    content.contactText = settings.ContactText;
    content.created = QDateTime::currentDateTime();
    // Still empty when no power was given.
    content.holdup = std::move(holdup);
    const PdfOutcome outcome = WriteReportPdf(content, QString::fromStdString(taken.path));
    if (!outcome.written) {
        std::cerr << "capcalc-cli report: cannot write " << Quoted(taken.path) << ": "
                  << outcome.reason.toStdString() << '\n';
        return 1;
    }
    out.flush();
    return 0;
}

} // namespace cap::cli
