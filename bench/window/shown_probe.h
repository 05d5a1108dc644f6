#pragma once
// For the start-up benchmark: prints "shown <peak resident kB>" once the window has been
// painted for the first time, then quits the application.

class QWidget;

namespace cap::test {

void ReportWhenShown(QWidget* window);

} // namespace cap::test
