/*
 * Shows or hides a label in the main window's status line saying that the parts came from a local
 * file. The file name and copy details are kept so that a language change can compose the text
 * anew.
 */
#include "window/main/catalogue_source_note.h"

#include "window/main/status_line.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>

namespace cap {

CatalogueSourceNote::CatalogueSourceNote(QMainWindow* window)
    : QObject(window), m_window(window), m_text(new QLabel(window)) {
    m_text->setObjectName(QStringLiteral("catalogueSourceNote"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AddToStatusLine(*m_window, m_text, 1);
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
    // m_copy is empty after clear, so a language change leaves the hidden note without text.
    if (watched == m_text && event->type() == QEvent::LanguageChange && m_copy) {
        m_text->setText(LocalCopyNote(m_file, *m_copy));
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueSourceNote::setShown(bool shown) {
    m_text->setVisible(shown);
    FitStatusLine(*m_window);
}

} // namespace cap
