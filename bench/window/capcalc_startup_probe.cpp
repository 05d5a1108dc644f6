// The program's own start, step for step as app/main.cpp takes it, reporting when the
// window is first painted and when its web panel has asked for the start page.
//
// Built with CAPCALC_PANEL_BEFORE_SHOWING it is instead the baseline of the order the program
// had before: the engine linked into the program, and a panel made and sent to its start
// page before the window is shown, as the window's constructor used to do; it then reports
// the first paint only.

#include "settings/settings.h"
#include "shown_probe.h"
#include "webpanel/web_panel.h"
#ifdef CAPCALC_PANEL_BEFORE_SHOWING
#include "webpanel/engine_view.h"
#endif
#include "webpanel/webengine_setup.h"
#include "window/main/form1.h"

#include <QApplication>

using namespace cap;
using namespace cap::test;

int main(int argc, char** argv) {
    PrepareWebEngine();
    QApplication app(argc, argv);
    const AppSettings settings = LoadSettings();
    Form1 window(settings.AppTitle, settings.ContactText, settings.SiteHost, settings.catalogue);
#ifdef CAPCALC_PANEL_BEFORE_SHOWING
    auto* panel = new WebPanel(settings.SiteHost, new EngineView, window.centralWidget());
    panel->setGeometry(0, 408, 297, 161);
    panel->showStartPage();
    ReportWhenShown(&window);
#else
    ReportWhenShown(&window, AfterShown::Stay);
    QObject::connect(&window, &Form1::webPanelStarted, [] { ReportAndQuit("start-page"); });
#endif
    window.show();
    return QApplication::exec();
}
