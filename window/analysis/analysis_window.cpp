#include "window/analysis/analysis_window.h"

#include "window/analysis/design_document.h"
#include "window/analysis/window_placement.h"
#include "window/main/form1.h"

#include <QEvent>
#include <QTimer>

namespace cap {

AnalysisWindow::AnalysisWindow(Form1& mainWindow, const char* objectName)
    : QWidget(&mainWindow, Qt::Window), m_main(mainWindow) {
    setObjectName(QLatin1String(objectName));
}

void AnalysisWindow::showBesideMainWindow() {
    if (!isVisible()) {
        opening();
        PlaceBesideMainWindow(*this, m_main);
        // Polished and laid out once shown, a window may ask for more room than it did: it
        // gets it where the screen has it, and stays wholly on it.
        QTimer::singleShot(0, this, [this] {
            const QSize wanted = sizeHint();
            if (wanted.width() > width() || wanted.height() > height()) {
                resize(size().expandedTo(wanted));
                PlaceBesideMainWindow(*this, m_main);
            }
        });
    }
    show();
    raise();
    activateWindow();
}

void AnalysisWindow::addReportPart(ReportContent& /*content*/) const {}

void AnalysisWindow::opening() {}

void AnalysisWindow::followWhileShown(std::function<void()> analyse) {
    m_analyse = std::move(analyse);
}

void AnalysisWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    if (m_analyse && !m_following) {
        follow(true);
        m_analyse();
    }
    QWidget::showEvent(event);
}

// A minimised window is hidden too, by the system rather than by a close; it goes on
// following, so that it shows the current values when it comes back.
void AnalysisWindow::hideEvent(QHideEvent* event) {
    if (!isMinimized()) {
        follow(false);
    }
    QWidget::hideEvent(event);
}

// The followed changes are connected to a receiver of their own, whose end ends them all.
void AnalysisWindow::follow(bool on) {
    delete m_following;
    if (on) {
        m_following = new QObject(this);
        connect(&m_main, &Form1::recalculated, m_following, m_analyse);
        connect(&m_main.designDocument(), &DesignDocument::changed, m_following, m_analyse);
    }
}

} // namespace cap
