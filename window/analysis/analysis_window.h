#pragma once
// AnalysisWindow, what every analysis window beside the main window shares, so that the main
// window treats them alike through the registry (analysis_window_table.h):
//   - one window of each kind, owned by the main window, made on first use at its own size
//     (MadeWindow) and opened beside it within the screen (showBesideMainWindow,
//     window_placement.h);
//   - while shown it follows the design: showing it analyses at once, and every pass of the
//     main window and every change of the design document analyses again; hiding it, not
//     minimising, stops that;
//   - its texts set again on every QEvent::LanguageChange (retranslate);
//   - its page of the report, which the copied results are the text of (addReportPart).
// What of the design it shows lives in the design document, not in the window.

#include "report/report_content.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace cap {

class Form1;

class AnalysisWindow : public QWidget {
    Q_OBJECT

public:
    // Opens it beside the main window as that stands now where it is not open yet (not when
    // it is raised from behind others), then raises and activates it.
    void showBesideMainWindow();

    // Its page of the report and of the copied results; the main window asks only while the
    // window is shown. None by default.
    virtual void addReportPart(ReportContent& content) const;

protected:
    // A window of its own, owned by the main window.
    AnalysisWindow(Form1& mainWindow, const char* objectName);

    // Every text in the language now in use.
    virtual void retranslate() = 0;
    // From now on analyse runs whenever the shown window follows a change.
    void followWhileShown(std::function<void()> analyse);
    // Before it opens anew, ahead of its placement; nothing by default.
    virtual void opening();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    Form1& m_main;

private:
    void follow(bool on);

    std::function<void()> m_analyse; // empty for a window that follows nothing
    QPointer<QObject> m_following;   // the receiver of the followed changes while following
};

// The window of that kind once made; null before.
template <typename Window> Window* FoundWindow(const QWidget& mainWindow) {
    return mainWindow.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
}

// The window of that kind, made hidden where there is none yet.
template <typename Window> Window& MadeWindow(Form1& mainWindow) {
    Window* window = FoundWindow<Window>(mainWindow);
    if (window == nullptr) {
        window = new Window(mainWindow);
        // Its own size, where the screen has room for it; Qt's default would take at most
        // two thirds of the screen.
        window->resize(window->sizeHint());
    }
    return *window;
}

// The window of that kind, made where needed and opened or raised as its menu entry does.
template <typename Window> Window& OpenWindow(Form1& mainWindow) {
    Window& window = MadeWindow<Window>(mainWindow);
    window.showBesideMainWindow();
    return window;
}

} // namespace cap
