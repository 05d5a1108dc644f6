#include "window/status_line.h"

#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>

namespace cap {
namespace {

bool AnyPartShown(const QStatusBar& bar) {
    const QList<QWidget*> parts = bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Hidden by their own hide(), not by the hidden line around them.
    return std::any_of(parts.begin(), parts.end(),
                       [](const QWidget* part) { return !part->isHidden(); });
}

} // namespace

void AddToStatusLine(QMainWindow& window, QWidget* part, int stretch) {
    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    bar->addWidget(part, stretch);
    // Hidden before the check below, so the new part does not count as shown.
    part->hide();
    if (!AnyPartShown(*bar)) {
        bar->hide();
    }
}

void FitStatusLine(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    const bool shown = AnyPartShown(*bar);
    // Asks about the bar relative to the window, which also works before the window itself is
    // shown.
    if (bar->isVisibleTo(&window) == shown) {
        return;
    }
    QWidget* client = window.centralWidget();
    const int clientHeight = client ? client->height() : 0;
    bar->setVisible(shown);
    if (!client || window.isMaximized() || window.isFullScreen()) {
        return;
    }
    // The central widget keeps its size: the window takes what the line takes, or gives
    // it back.
    window.layout()->activate();
    window.resize(window.width(), window.height() + clientHeight - client->height());
}

} // namespace cap
