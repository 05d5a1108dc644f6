// The program's own start, step for step as app/main.cpp takes it, reporting when the
// window is first painted and when its web panel has asked for the start page.

#include "app/settings.h"
#include "shown_probe.h"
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
    ReportWhenShown(&window, AfterShown::Stay);
    QObject::connect(&window, &Form1::webPanelStarted, [] { ReportAndQuit("start-page"); });
    window.show();
    return QApplication::exec();
}
