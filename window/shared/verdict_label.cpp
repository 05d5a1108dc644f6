/*
 * Makes the label's own font bold, so its family and size stay; the parent given owns the label.
 */
#include "window/shared/verdict_label.h"

#include <QLabel>

namespace cap {

QLabel* MakeVerdictLabel(QWidget* parent, const char* objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace cap
