#pragma once
// The analysis windows, one row each: the 工具 menu's entry and key, how the window is made
// and found, and where a design keeps whether it is shown. The menus, the report, the copied
// results, the kept inputs and the design go through this table and the windows' common base
// (analysis_window.h) instead of naming each window; a new analysis window is a row here.

#include "engine/design.h"

#include <QKeyCombination>

#include <span>

namespace cap {

class AnalysisWindow;
class Form1;

struct AnalysisWindowRow {
    const char* menuText;   // source text, context "cap::Form1" as the menus translate it
    const char* actionName; // the menu action's objectName
    QKeyCombination key;
    // The window, made hidden where there is none yet.
    AnalysisWindow& (*make)(Form1& mainWindow);
    // The window once made; null before.
    AnalysisWindow* (*find)(const Form1& mainWindow);
    bool ShownWindows::*shown; // null for a window a design does not keep
};

// In the 工具 menu's order.
std::span<const AnalysisWindowRow> AnalysisWindows();

} // namespace cap
