#include "window/shared/settled_painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace cap {

void LayOutNow() {
    // The requests that these layouts post in turn are sent in the same call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void SetStyleSheetIfNew(QWidget& widget, const QString& sheet) {
    if (widget.styleSheet() != sheet) {
        widget.setStyleSheet(sheet);
    }
}

} // namespace cap
