// The window's own events: the start-up sequence (Load), the resize rule of the web panel
// and the title timer.

#include "window/form1.h"

#include "webpanel/web_panel.h"
#include "window/twips.h"
#include "window/web_panel_sizing.h"

#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace cap {

void Form1::Form_Load() {
    sizeWebPanel();
    // The unit comes first: its pass runs while no mode is selected, that is in module
    // mode, and fills the hidden module results; the mode's pass then gives the cell's.
    m_c.opC[1]->setChecked(true);
    // Timer1 needs no enabling here: it has run since the window was created.
    centreOnScreen();
    m_c.Option1[0]->setChecked(true);
    // Last, so that the page is asked for with every field in its final state.
    m_c.Web1->showStartPage();
}

void Form1::Form_Resize() {
    sizeWebPanel();
}

void Form1::Timer1_Timer() {
    QString title = m_appTitle;
    if (!m_contactText.isEmpty()) {
        title += QLatin1Char(' ') + m_contactText;
    }
    setWindowTitle(title);
}

// The rule works on the window's outer size, frame and title bar included, less the menu bar
// and the status line below the client area while it shows, so that the panel keeps its
// design size in the client area.
void Form1::sizeWebPanel() {
    const QRect frame = frameGeometry();
    m_sizedForOuter = frame.size();
    const int belowClient = height() - m_client->geometry().bottom() - 1;
    const QSize outer = frame.size() - QSize(0, m_client->y() + belowClient);
    // Both dimensions go to the view in one resize: each resize relays out the page.
    m_c.Web1->resize(SizedWebPanel(m_c.Web1->geometry(), PixelsToTwips(outer.width()),
                                   PixelsToTwips(outer.height())));
}

// On the whole screen, task bars included; halves in single precision, as twips.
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
}

} // namespace cap
