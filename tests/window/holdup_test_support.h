#pragma once
// Shared by the hold-up and life analysis tests: the main window as the program starts it,
// with the analysis windows opened by their shortcuts, and the windows' fields and results by
// name.

#include "window_test_support.h"

#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"

#include <QPointer>

namespace cap::test {

class HoldupWindows {
public:
    HoldupWindows();

    StartedWindow& main() { return m_main; }
    // Activates the main window and presses Ctrl+H there; null if that opened nothing.
    cap::FormHoldup* open();
    cap::FormHoldup* form() const { return m_form; }
    // Activates the main window and presses Ctrl+L there; null if that opened nothing.
    cap::FormLife* openLife();

    QLineEdit* input(const char* name) const;
    QString out(const char* key) const;
    // Every out_ label's text by its key.
    Texts results() const;

    // Types each text into its field, of the main window or of the analysis, field after
    // field in the order of their names.
    void typeMain(const Texts& texts);
    void typeOwn(const Texts& texts);
    void click(const char* optionName);

private:
    StartedWindow m_main;
    QPointer<cap::FormHoldup> m_form;
};

// Clicks the hold-up chart's legend entry of that name where the user sees it; false where
// the legend has none.
bool ClickLegendEntry(const cap::FormHoldup& form, const QString& name);

// Selects the unit F and a single cell of 3000 F, 2.7 V, 0.29 mΩ: the worked examples' cell.
void ChooseWorkedCell(HoldupWindows& windows);

} // namespace cap::test
