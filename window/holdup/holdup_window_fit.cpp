#include "window/holdup/holdup_window_fit.h"

#include <QEvent>
#include <QWidget>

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

} // namespace cap
