#include "window/analysis/analysis_window_table.h"

#include "window/main/form1.h"
#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/profile/form_load_profile.h"
#include "window/select/form_select.h"

#include <QtGlobal>

#include <array>

namespace cap {
namespace {

template <typename Window> QWidget* Find(const Form1& main) {
    return main.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

std::span<const AnalysisWindowRow> AnalysisWindows() {
    static const std::array rows{
        AnalysisWindowRow{QT_TRANSLATE_NOOP("cap::Form1", "备电分析…"), "actionHoldup",
                          Qt::CTRL | Qt::Key_H, [](Form1& m) { ShowHoldupWindow(m); },
                          &Find<FormHoldup>, &ShownWindows::holdup},
        AnalysisWindowRow{QT_TRANSLATE_NOOP("cap::Form1", "选型…"), "actionSelect",
                          Qt::CTRL | Qt::Key_F, [](Form1& m) { ShowSelectWindow(m); },
                          &Find<FormSelect>, &ShownWindows::select},
        AnalysisWindowRow{QT_TRANSLATE_NOOP("cap::Form1", "寿命分析…"), "actionLife",
                          Qt::CTRL | Qt::Key_L, [](Form1& m) { ShowLifeWindow(m); },
                          &Find<FormLife>, &ShownWindows::life},
        AnalysisWindowRow{QT_TRANSLATE_NOOP("cap::Form1", "组件设计…"), "actionBank",
                          Qt::CTRL | Qt::Key_B, [](Form1& m) { ShowBankWindow(m); },
                          &Find<FormBankDesign>, nullptr},
        AnalysisWindowRow{QT_TRANSLATE_NOOP("cap::Form1", "负载曲线…"), "actionLoadProfile",
                          Qt::CTRL | Qt::Key_G, [](Form1& m) { ShowLoadProfileWindow(m); },
                          &Find<FormLoadProfile>, nullptr},
    };
    return rows;
}

} // namespace cap
