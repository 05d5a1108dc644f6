/*
 * Runs the bank analysis and prints its results as key=value lines. The arguments pass through
 * three readers, TakeDesign, TakeBankArguments and ReadHoldupArguments, each taking its own and
 * handing on the rest, so their order matters. A design file's values are the starting point for
 * the last two, and options given beside it override them. A problem in the design is thrown as
 * BadInput before a line is written.
 */
#include "engine/number_format.h"
#include "tools/cli/arguments.h"
#include "tools/cli/bank_arguments.h"
#include "tools/cli/design_arguments.h"
#include "tools/cli/holdup_arguments.h"
#include "tools/cli/holdup_commands.h"

#include "engine/bank_inputs.h"
#include "engine/bank_results.h"

#include <iostream>

namespace cap::cli {
namespace {

// The answer is tested before the kind, so the fields of a value without one are never read.
std::string ValueText(const cap::BankResultRow& row, const cap::BankValue& value) {
    if (!value.answer) {
        return "none";
    }
    switch (row.kind) {
    case cap::BankValueKind::Flag:
        return value.flag ? "yes" : "no";
    case cap::BankValueKind::End:
        return std::string(cap::HoldupEndName(value.end));
    case cap::BankValueKind::Quantity:
    case cap::BankValueKind::Count:
        break;
    }
    return FormatNumber(value.number, kExactFormat);
}

} // namespace

int RunBank(CommandArgs args, std::ostream& out) {
    const DesignTaken taken = TakeDesign(args);
    const BankArguments bank = TakeBankArguments(
        taken.rest, {},
        taken.design ? cap::BankOptionsOf(taken.design->bankDesign) : cap::BankOptions{});
    const HoldupRequest request =
        ReadHoldupArguments(bank.rest, PointsOption::Refused, nullptr, nullptr,
                            PowerOption::Optional, taken.design ? &*taken.design : nullptr);
    const cap::BankDesign design =
        cap::AnalyseBankDesign(request.inputs, bank.options,
                               request.powerGiven ? cap::BankLoad::Given : cap::BankLoad::None);
    // Has to come first, because BankProblemMessage has only an empty text for a hold-up problem.
    if (design.problem == cap::BankProblem::Holdup) {
        throw BadInput(ProblemMessage(design.holdupProblem));
    }
    if (design.problem != cap::BankProblem::None) {
        throw BadInput(BankProblemMessage(design.problem));
    }
    // The rows of an option not given are left out; every other row without an answer
    // prints "none".
    for (const cap::BankResultRow& row : cap::BankResultRows()) {
        const cap::BankValue value = row.read(design, bank.options);
        if (value.asked) {
            out << row.key << '=' << ValueText(row, value) << '\n';
        }
    }
    return 0;
}

} // namespace cap::cli
