// A baseline of the start-up benchmark: the window as it started before the web panel waited
// for the first paint. The panel is made and sent to its start page before the window is
// shown, as the window's constructor used to do; it reports the first paint.

#include "app/settings.h"
#include "shown_probe.h"
#include "webpanel/web_panel.h"
#include "webpanel/webengine_setup.h"
#include "window/form1.h"

#include <QApplication>

using namespace cap;
using namespace cap::test;

int main(int argc, char** argv) {
    PrepareWebEngine();
    QApplication app(argc, argv);
    const AppSettings settings = LoadSettings();
    Form1 window(settings.AppTitle, settings.ContactText, settings.SiteHost, settings.catalogue);
    auto* panel = new WebPanel(settings.SiteHost, window.centralWidget());
    panel->setGeometry(0, 408, 297, 161);
    panel->showStartPage();
    ReportWhenShown(&window);
    window.show();
    return QApplication::exec();
}
