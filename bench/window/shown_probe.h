#pragma once
// For the start-up benchmark: prints "shown <peak resident kB>" once the window has been
// painted for the first time, then quits the application unless told to stay.

class QWidget;

namespace cap::test {

enum class AfterShown { Quit, Stay };

void ReportWhenShown(QWidget* window, AfterShown after = AfterShown::Quit);
// Prints "<what> <peak resident kB>" and quits.
void ReportAndQuit(const char* what);

} // namespace cap::test
