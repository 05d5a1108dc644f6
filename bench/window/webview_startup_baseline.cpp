// The baseline of the start-up benchmark: one empty window of the program's size holding
// one web view, nothing else.

#include "shown_probe.h"
#include "webpanel/webengine_setup.h"

#include <QApplication>
#include <QWebEngineView>
#include <QWidget>

using namespace cap;
using namespace cap::test;

int main(int argc, char** argv) {
    PrepareWebEngine();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(541, 624);
    auto* view = new QWebEngineView(&window);
    view->setGeometry(0, 408, 528, 183);
    ReportWhenShown(&window);
    window.show();
    return QApplication::exec();
}
