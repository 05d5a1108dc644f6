#include "window/catalogue_source_note.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace cap {

QString SourceNoteText(const QString& file, const LocalCopyInfo& copy) {
    const QString date =
        copy.copiedAt.isValid()
            ? QStringLiteral("副本日期 %1")
                  .arg(copy.copiedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : QStringLiteral("副本日期不详");
    return QStringLiteral("电容数据来自本地目录文件 %1（%2）").arg(file, date);
}

CatalogueSourceNote::CatalogueSourceNote(QMainWindow* window)
    : QObject(window), m_window(window), m_text(new QLabel) {
    m_text->setObjectName(QStringLiteral("catalogueSourceNote"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QStatusBar* bar = m_window->statusBar();
    bar->setSizeGripEnabled(false);
    bar->addWidget(m_text, 1);
    bar->hide();
}

void CatalogueSourceNote::showFileCopy(const QString& file, const LocalCopyInfo& copy) {
    m_text->setText(SourceNoteText(file, copy));
    setShown(true);
}

void CatalogueSourceNote::clear() {
    m_text->clear();
    setShown(false);
}

void CatalogueSourceNote::setShown(bool shown) {
    QStatusBar* bar = m_window->statusBar();
    if (bar->isVisibleTo(m_window) == shown) {
        return;
    }
    const int height = bar->sizeHint().height();
    bar->setVisible(shown);
    // The central widget keeps its size: the window takes the line's height.
    if (!m_window->isMaximized() && !m_window->isFullScreen()) {
        m_window->resize(m_window->width(), m_window->height() + (shown ? height : -height));
    }
}

} // namespace cap
