#pragma once
// Shared by the tests that open every window of the main window alike: the main window as
// the program starts it over a small local catalogue, and each window by its shortcut, by a
// name that a table of cases can hold.

#include "window_test_support.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace cap::test {

class AnalysisWindows {
public:
    // The window names open() takes.
    static QStringList kinds() {
        return {"hold-up", "life", "selection", "bank design", "load profile"};
    }

    AnalysisWindows();
    Form1& main() { return *m_main; }
    // Shown and active; false when it is not.
    bool start();
    // Opened by its shortcut from the main window, as a user opens it; the selection once its
    // parts have arrived and its status line says so. Null when it does not open.
    QWidget* open(const QString& kind);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<HttpRecorder> m_site;
    std::unique_ptr<Form1> m_main;
};

} // namespace cap::test
