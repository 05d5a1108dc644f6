/*
 * Ties the status bar's visibility to the widgets in it and trades the bar's height against the
 * window's. Parts join through AddToStatusLine and start hidden; after one is shown or hidden,
 * FitStatusLine has to run, as PassingNote does when its text appears and when its timer ends.
 */
#include "window/main/status_line.h"

#include <QEvent>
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
    // An explicit hide() sets the flag that AnyPartShown reads.
    part->hide();
    if (!AnyPartShown(*bar)) {
        bar->hide();
    }
}

void FitStatusLine(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    const bool shown = AnyPartShown(*bar);
    // isVisibleTo tells whether the bar would show along with the window, so the comparison also
    // holds while the window itself is still hidden.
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
    // The layout has just run, so a client that shrank from 400 to 378 makes the window 22 taller;
    // when the bar goes, the difference is negative.
    window.resize(window.width(), window.height() + clientHeight - client->height());
}

PassingNote::PassingNote(QMainWindow& window, const char* objectName) : m_window(window) {
    setObjectName(QLatin1String(objectName));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    AddToStatusLine(window, this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PassingNote::end);
}

void PassingNote::showFor(std::function<QString()> text, int milliseconds) {
    m_text = std::move(text);
    setText(m_text());
    show();
    FitStatusLine(m_window);
    // Starting a running timer restarts it, so a newer note gets its full time.
    m_timer.start(milliseconds);
}

void PassingNote::end() {
    m_text = nullptr;
    hide();
    FitStatusLine(m_window);
}

void PassingNote::changeEvent(QEvent* event) {
    // Calling an empty std::function throws, so a note that has ended is passed over.
    if (event->type() == QEvent::LanguageChange && m_text) {
        setText(m_text());
    }
    QLabel::changeEvent(event);
}

} // namespace cap
