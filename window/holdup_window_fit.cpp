#include "window/holdup_window_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace cap {
namespace {

// Raises the widget's minimum width to the width its contents ask for, whenever its layout
// asks anew.
class WidthRatchet : public QObject {
public:
    explicit WidthRatchet(QWidget& widget) : QObject(&widget), m_widget(widget) { raise(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_widget &&
            (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange ||
             event->type() == QEvent::Polish)) {
            raise();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void raise() {
        const int wanted = m_widget.sizeHint().width();
        if (wanted > m_widget.minimumWidth()) {
            m_widget.setMinimumWidth(wanted);
        }
    }

    QWidget& m_widget;
};

void Ratchet(QWidget& widget) {
    widget.installEventFilter(new WidthRatchet(widget));
}

int Clamped(int place, int size, int areaStart, int areaSize) {
    return std::clamp(place, areaStart, areaStart + std::max(areaSize - size, 0));
}

} // namespace

// A label whose text changes asks the layout around it for a new size: the boxes that hold
// labels are held as well as the panel, so that its columns stand still too.
void KeepWidths(QWidget& panel) {
    Ratchet(panel);
    for (QWidget* inner : panel.findChildren<QWidget*>()) {
        if (inner->layout() != nullptr) {
            Ratchet(*inner);
        }
    }
}

void PlaceBeside(QWidget& window, const QWidget& beside) {
    const QScreen* screen = beside.screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The frame is known once the window manager has framed the window; before that the
    // frame of the main window is the best guess.
    const QRect ownFrame = window.frameGeometry();
    const QSize frameExtra = window.isVisible() && ownFrame.size() != window.size()
                                 ? ownFrame.size() - window.size()
                                 : beside.frameGeometry().size() - beside.size();
    const QSize room = area.size() - frameExtra;
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint()));
    const QSize outer = window.size() + frameExtra;

    const QRect main = beside.frameGeometry();
    int left = main.right() + 1;
    if (left + outer.width() > area.right() + 1) {
        left = main.left() - outer.width();
        if (left < area.left()) {
            // Neither side has room: against the screen's edge farther from the main window.
            const bool mainOnTheLeft = main.center().x() < area.center().x();
            left = mainOnTheLeft ? area.right() + 1 - outer.width() : area.left();
        }
    }
    const int top = Clamped(main.top(), outer.height(), area.top(), area.height());
    window.move(Clamped(left, outer.width(), area.left(), area.width()), top);
}

} // namespace cap
