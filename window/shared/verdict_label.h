#pragma once
// The verdict above an analysis window's results: bold words that wrap.

class QLabel;
class QWidget;

namespace cap {

QLabel* MakeVerdictLabel(QWidget* parent, const char* objectName);

} // namespace cap
