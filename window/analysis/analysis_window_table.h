#pragma once
// The analysis windows, one row each: the 工具 menu's entry and key, how the window is shown,
// and where a design keeps whether it is shown. The menus and the design go through this
// table instead of naming each window; a new analysis window is a row here.

#include "engine/design.h"

#include <QKeySequence>

#include <span>

class QWidget;

namespace cap {

class Form1;

struct AnalysisWindowRow {
    const char* menuText;   // source text, context "cap::Form1" as the menus translate it
    const char* actionName; // the menu action's objectName
    QKeyCombination key;
    void (*show)(Form1& mainWindow);
    // The window once made; null before.
    QWidget* (*find)(const Form1& mainWindow);
    bool ShownWindows::*shown; // null for a window a design does not keep
};

// In the 工具 menu's order.
std::span<const AnalysisWindowRow> AnalysisWindows();

} // namespace cap
