/*
 * Runs a window's analysis while that window is shown, by filtering its show and hide events and
 * holding two connections between them. The main connection's handle doubles as the state: while
 * it is valid, the window counts as following.
 */
#include "window/analysis/shown_following.h"

#include "window/analysis/design_document.h"
#include "window/main/form1.h"

#include <QEvent>
#include <QWidget>

namespace cap {

ShownFollowing::ShownFollowing(QWidget& window, Form1& mainWindow, std::function<void()> analyse)
    : QObject(&window), m_window(window), m_main(mainWindow), m_analyse(std::move(analyse)) {
    window.installEventFilter(this);
}

bool ShownFollowing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window) {
        // Restoring a minimised window shows it again while it still follows; the handle's check
        // prevents a second analysis then.
        if (event->type() == QEvent::Show && !m_followingMain) {
            follow(true);
            m_analyse();
        } else if (event->type() == QEvent::Hide && !m_window.isMinimized()) {
            // Minimised, it goes on following.
            follow(false);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Dropping both connections first means that a repeated call cannot leave one change triggering
// two analyses.
void ShownFollowing::follow(bool on) {
    disconnect(m_followingMain);
    disconnect(m_followingDocument);
    m_followingMain = {};
    m_followingDocument = {};
    if (on) {
        m_followingMain = connect(&m_main, &Form1::recalculated, this, [this] { m_analyse(); });
        m_followingDocument = connect(&m_main.designDocument(), &DesignDocument::changed, this,
                                      [this] { m_analyse(); });
    }
}

} // namespace cap
