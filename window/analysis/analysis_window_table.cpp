/*
 * Builds the table through which the analysis windows are reached by their common base. Each row
 * is made from a window's class, and the concrete classes are needed only here. The table is built
 * on the first call and lives until the program ends, so the returned span stays valid.
 */
#include "window/analysis/analysis_window_table.h"

#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/select/form_select.h"

#include <QtGlobal>

#include <array>

namespace cap {
namespace {

// The row's pointer needs this exact signature; MadeWindow returns the concrete class, so its own
// address would not fit.
template <typename Window> AnalysisWindow& Make(Form1& main) {
    return MadeWindow<Window>(main);
}

template <typename Window> AnalysisWindow* Find(const Form1& main) {
    return FoundWindow<Window>(main);
}

template <typename Window>
constexpr AnalysisWindowRow Row(const char* menuText, const char* actionName, QKeyCombination key,
                                bool ShownWindows::*shown) {
    return {menuText, actionName, key, &Make<Window>, &Find<Window>, shown};
}

} // namespace

std::span<const AnalysisWindowRow> AnalysisWindows() {
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves it untranslated, so the
    // static table is unaffected by a change of language.
    static const std::array rows{
        Row<FormHoldup>(QT_TRANSLATE_NOOP("cap::Form1", "备电分析…"), "actionHoldup",
                        Qt::CTRL | Qt::Key_H, &ShownWindows::holdup),
        Row<FormSelect>(QT_TRANSLATE_NOOP("cap::Form1", "选型…"), "actionSelect",
                        Qt::CTRL | Qt::Key_F, &ShownWindows::select),
        Row<FormLife>(QT_TRANSLATE_NOOP("cap::Form1", "寿命分析…"), "actionLife",
                      Qt::CTRL | Qt::Key_L, &ShownWindows::life),
        Row<FormBankDesign>(QT_TRANSLATE_NOOP("cap::Form1", "组件设计…"), "actionBank",
                            Qt::CTRL | Qt::Key_B, &ShownWindows::bank),
        Row<FormLoadProfile>(QT_TRANSLATE_NOOP("cap::Form1", "负载曲线…"), "actionLoadProfile",
                             Qt::CTRL | Qt::Key_G, &ShownWindows::profile),
    };
    return rows;
}

} // namespace cap
