/*
 * Turns a bank design into three report sections in the order printed: the inputs as typed, the
 * results and the boxed verdict. The functions only gather texts; PageFlow lays them out.
 */
#include "report/report_bank_page.h"

#include "presentation/bank_words.h"

#include <QCoreApplication>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("Report", source);
}

ReportSection InputSection(const ReportBank& bank) {
    ReportSection section{Tr(QT_TRANSLATE_NOOP("Report", "组件设计")),
                          Tr(QT_TRANSLATE_NOOP("Report", "组件设计输入")),
                          {}};
    for (const ReportBankInput& input : bank.inputs) {
        section.rows.push_back({input.caption, input.text, input.unit, {}});
    }
    return section;
}

// The rows the window shows: those of options not given stay out.
ReportSection ResultSection(const ReportBank& bank) {
    ReportSection section{{}, Tr(QT_TRANSLATE_NOOP("Report", "组件设计结果")), {}};
    // With a problem the section has a heading but no rows. PageFlow prints a heading only along
    // with a first line, so nothing of it shows and the verdict follows the inputs.
    if (bank.design.problem != BankProblem::None) {
        return section;
    }
    for (const BankResultRow& row : BankResultRows()) {
        const BankValue value = row.read(bank.design, bank.options);
        if (value.asked) {
            // Captions are translated in the bank words' own context, not in Report, where they
            // would not be found.
            section.rows.push_back({QCoreApplication::translate(kBankContext, row.caption),
                                    BankValueText(row, value),
                                    {},
                                    {}});
        }
    }
    return section;
}

ReportSection VerdictSection(const ReportBank& bank) {
    return {{}, {}, {{Tr(QT_TRANSLATE_NOOP("Report", "结论")), bank.verdict, {}, {}}}, true};
}

} // namespace

std::vector<ReportSection> BankSections(const ReportBank& bank) {
    return {InputSection(bank), ResultSection(bank), VerdictSection(bank)};
}

} // namespace cap
