/*
 * Runs the report on behalf of the program that loaded this module and hands a BadInput back as
 * text with kBadInputStatus.
 */
#include "tools/cli/report_module.h"

#include <QtGlobal>

// C linkage keeps the name unmangled; it must equal kReportEntrySymbol, by which the loader looks
// it up.
extern "C" Q_DECL_EXPORT int CapcalcRunReport(cap::cli::CommandArgs args, std::ostream& out,
                                              std::string& badInput) {
    try {
        return cap::cli::RunReport(args, out);
    } catch (const cap::cli::BadInput& e) {
        badInput = e.what();
        return cap::cli::kBadInputStatus;
    }
}
