// The window in the language the program has switched to: Qt tells every widget of the
// change, and the window sets its captions, menus, screen-reader names and minutes labels
// again. Field texts are numbers and values, the same in every language.

#include "window/main/form1.h"

#include "window/main/form1_accessibility.h"
#include "window/main/form1_captions.h"

#include <QEvent>

namespace cap {

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translateTexts();
    }
    QMainWindow::changeEvent(event);
}

void Form1::translateTexts() {
    TranslateCaptions(m_c);
    NameForScreenReaders(m_c);
    if (m_c.Web1) {
        NameWebPanel(m_c);
    }
    translateMenus();
    ShowMinutes(m_c.txtCt, m_c.lbcdt);
    ShowMinutes(m_c.txtfdt, m_c.lbfdt);
}

} // namespace cap
