/*
 * Shows in the status bar that the catalogue comes from a local file copy, and keeps file and copy
 * data to word the note again when the language changes. The bar is visible only while there is a
 * note, and the window's height follows it.
 */
#include "window/catalogue_source_note.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

namespace cap {

CatalogueSourceNote::CatalogueSourceNote(QMainWindow* window)
    : QObject(window), m_window(window), m_text(new QLabel(window)) {
    m_text->setObjectName(QStringLiteral("catalogueSourceNote"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QStatusBar* bar = m_window->statusBar();
    bar->setSizeGripEnabled(false);
    bar->addWidget(m_text, 1);
    bar->hide();
    m_text->installEventFilter(this);
}

void CatalogueSourceNote::showFileCopy(const QString& file, const LocalCopyInfo& copy) {
    m_file = file;
    m_copy = copy;
    m_text->setText(LocalCopyNote(file, copy));
    setShown(true);
}

void CatalogueSourceNote::clear() {
    m_copy.reset();
    m_text->clear();
    setShown(false);
}

bool CatalogueSourceNote::eventFilter(QObject* watched, QEvent* event) {
    // After clear() there is no copy, so an empty note stays empty. The event is passed on in
    // either case.
    if (watched == m_text && event->type() == QEvent::LanguageChange && m_copy) {
        m_text->setText(LocalCopyNote(m_file, *m_copy));
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueSourceNote::setShown(bool shown) {
    QStatusBar* bar = m_window->statusBar();
    // isVisibleTo() also answers correctly before the window itself is shown, when isVisible()
    // would be false.
    if (bar->isVisibleTo(m_window) == shown) {
        return;
    }
    QWidget* client = m_window->centralWidget();
    const int clientHeight = client ? client->height() : 0;
    bar->setVisible(shown);
    if (!client || m_window->isMaximized() || m_window->isFullScreen()) {
        return;
    }
    // The central widget keeps its size: the window takes what the line takes, or gives
    // it back.
    m_window->layout()->activate();
    // activate() has just applied the new layout, so the height is current. If a 20 px bar shrinks
    // the client from 600 to 580, a window of 640 grows to 660.
    m_window->resize(m_window->width(), m_window->height() + clientHeight - client->height());
}

} // namespace cap
