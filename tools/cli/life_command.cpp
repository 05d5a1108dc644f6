/*
 * Runs the life analysis and prints it either as key=value lines or, with "--curve", as CSV. The
 * arguments are read and analysed before anything is written, so input refused by a throw leaves
 * the output empty. The key=value form walks the engine's table of result rows, which decides the
 * order, the keys and which values appear.
 */
#include "tools/cli/arguments.h"
#include "tools/cli/holdup_commands.h"
#include "tools/cli/life_arguments.h"

#include "engine/life_results.h"
#include "engine/number_format.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

namespace cap::cli {
namespace {

// A value beyond the range of doubles (the life of a cell far below its rating) has no
// number to print.
std::string ValueText(const cap::LifeResultRow& row, const cap::LifeValue& value) {
    switch (row.kind) {
    case cap::LifeValueKind::YesNo:
        return value.yes ? "yes" : "no";
    case cap::LifeValueKind::RowList: {
        std::string rows;
        // Rows 1 and 3 give "1,3"; an empty list gives an empty text, not "none".
        for (const std::size_t number : value.rows) {
            rows += (rows.empty() ? "" : ",") + std::to_string(number);
        }
        return rows;
    }
    case cap::LifeValueKind::Count:
    case cap::LifeValueKind::Quantity:
    case cap::LifeValueKind::Years:
        break;
    }
    return std::isfinite(value.number) ? FormatNumber(value.number, kExactFormat) : "none";
}

void PrintRow(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result,
              const cap::LifeResultRow& row, std::size_t profileRow) {
    const cap::LifeValue value = cap::LifeRowValue(row, request.inputs, result, profileRow);
    // A value not marked as printed loses its whole line, key included, unlike one without a
    // finite number, which prints "none".
    if (value.printed) {
        out << cap::LifeRowKey(row, profileRow) << '=' << ValueText(row, value) << '\n';
    }
}

// The table's rows in its order; a run of rows of each profile row is printed once per
// profile row, all of the first row's before the second's.
void PrintLife(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result) {
    const std::span<const cap::LifeResultRow> rows = cap::LifeResultRows();
    // The step is taken in the body, since a run is passed in one go. With A combined, B and C for
    // each profile row and D combined, two profile rows print A, B, C, B, C, D.
    for (std::size_t i = 0; i < rows.size();) {
        if (rows[i].scope == cap::LifeRowScope::Combined) {
            PrintRow(out, request, result, rows[i], 0);
            ++i;
            continue;
        }
        // The run holds at least row i, because a scope that is not Combined is EachProfileRow; a
        // further scope would need its own branch for i to advance.
        std::size_t end = i;
        while (end < rows.size() && rows[end].scope == cap::LifeRowScope::EachProfileRow) {
            ++end;
        }
        for (std::size_t profileRow = 0; profileRow < result.rows.size(); ++profileRow) {
            for (std::size_t j = i; j < end; ++j) {
                PrintRow(out, request, result, rows[j], profileRow);
            }
        }
        i = end;
    }
}

void PrintCurve(std::ostream& out, const LifeRequest& request, const cap::LifeResult& result) {
    std::vector<cap::LifePoint> curve;
    // The options hold the load power by now: ReadLifeArguments refuses "--curve" without it.
    cap::SampleLifeCurve(result, request.inputs.options, request.points, curve);
    out << "t_years,holdup_s\n";
    for (const cap::LifePoint& point : curve) {
        out << FormatNumber(point.years, kExactFormat) << ','
            << FormatNumber(point.holdup, kExactFormat) << '\n';
    }
}

} // namespace

int RunLife(CommandArgs args, std::ostream& out) {
    const LifeRequest request = ReadLifeArguments(args);
    const cap::LifeResult result = AnalyseLifeOrThrow(request.inputs);
    if (request.curve) {
        PrintCurve(out, request, result);
    } else {
        PrintLife(out, request, result);
    }
    return 0;
}

} // namespace cap::cli
