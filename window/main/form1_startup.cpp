// The window's own events: the start-up sequence (Load), the resize rule of the web panel,
// the title timer, the centring and the web panel's start.
//
// The web panel starts the web engine, which takes longer than all the rest of the window.
// Nobody needs the panel to type the first value, so the window is shown and painted with
// its default results first; the panel is made as soon as that first paint is done.

#include "window/main/form1.h"

#include <QFileInfo>

#include "webpanel/web_panel.h"
#include "window/main/twips.h"
#include "window/main/web_panel_sizing.h"

#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace cap {

void Form1::Form_Load() {
    // The unit comes first: its pass runs while no mode is selected, that is in module
    // mode, and fills the hidden module results; the mode's pass then gives the cell's.
    m_c.opC[1]->setChecked(true);
    // Timer1 needs no enabling here: it has run since the window was created.
    centreOnScreen();
    m_c.Option1[0]->setChecked(true);
}

void Form1::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!m_webPanelQueued) {
        m_webPanelQueued = true;
        // Queued: the children are painted after this event, and the frame reaches the
        // screen only once the whole paint is done.
        QTimer::singleShot(0, this, &Form1::startWebPanel);
    }
}

void Form1::startWebPanel() {
    CreateWeb1(m_c, m_client, m_siteHost);
    sizeWebPanel();
    m_c.Web1->show();
    m_c.Web1->showStartPage();
    if (m_waitingNavigation) {
        const auto navigation = std::exchange(m_waitingNavigation, nullptr);
        navigation(*m_c.Web1);
    }
    emit webPanelStarted();
}

void Form1::navigateWebPanel(const std::function<void(WebPanel&)>& navigation) {
    if (m_c.Web1) {
        navigation(*m_c.Web1);
    } else {
        m_waitingNavigation = navigation;
    }
}

void Form1::Form_Resize() {
    sizeWebPanel();
}

// The design file's name before the title once there is one; the mark of unsaved changes
// after it.
void Form1::Timer1_Timer() {
    QString title = m_appTitle;
    if (!m_contactText.isEmpty()) {
        title += QLatin1Char(' ') + m_contactText;
    }
    if (!m_designPath.isEmpty()) {
        title = QFileInfo(m_designPath).fileName() + QStringLiteral(" – ") + title;
    }
    // Only where changes are followed: without, the title is the set text alone.
    setWindowTitle(m_savedDesign ? title + QStringLiteral("[*]") : title);
    m_titleShown = true;
}

// The rule works on the window's outer size, frame and title bar included, less the menu bar
// and the status line below the client area while it shows, so that the panel keeps its
// design size in the client area.
void Form1::sizeWebPanel() {
    if (!m_c.Web1) {
        return;
    }
    const QRect frame = frameGeometry();
    m_sizedForOuter = frame.size();
    const int belowClient = height() - m_client->geometry().bottom() - 1;
    const QSize outer = frame.size() - QSize(0, m_client->y() + belowClient);
    // Both dimensions go to the view in one resize: each resize relays out the page.
    m_c.Web1->resize(SizedWebPanel(m_c.Web1->geometry(), PixelsToTwips(outer.width()),
                                   PixelsToTwips(outer.height())));
}

// On the whole screen, task bars included, by the outer size; halves in single precision, as
// twips. move() places the frame's top-left corner.
void Form1::centreOnScreen() {
    const QScreen* s = screen();
    if (!s) {
        return;
    }
    const QRect screenArea = s->geometry();
    const QRect outer = frameGeometry();
    const float top = (PixelsToTwips(screenArea.height()) - PixelsToTwips(outer.height())) / 2.0f;
    const float left = (PixelsToTwips(screenArea.width()) - PixelsToTwips(outer.width())) / 2.0f;
    move(screenArea.x() + TwipsToPixels(left), screenArea.y() + TwipsToPixels(top));
}

// Qt also sends one as the window is first shown, because it was given its size while hidden:
// that is the rule's run for the first showing.
void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// A window manager adds its frame after the window is shown: the outer size grows while the
// inner size, and so no resize event, stays. Qt reports the frame with a move.
void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (frameGeometry().size() != m_sizedForOuter) {
        Form_Resize();
    }
    centreOnceFramed();
}

// Some platforms know the frame once the window exists, that is when it is first shown.
void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    centreOnceFramed();
}

// Load centres the window before it has a frame, by its inner size. The first time a frame
// shows up the window is centred again by its outer size; later moves are the user's own.
// Without a frame the two sizes are the same and Load's place stands.
void Form1::centreOnceFramed() {
    if (m_centredFramed || !isVisible() || frameGeometry().size() == size()) {
        return;
    }
    m_centredFramed = true;
    centreOnScreen();
}

} // namespace cap
