/*
 * Adds an event filter to the application under a name, and returns without calling make when a
 * direct child of that name exists, so repeated calls install one.
 */
#include "window/main/application_filter.h"

#include <QCoreApplication>

namespace cap {

void InstallApplicationFilterOnce(const char* name, const std::function<QObject*()>& make) {
    QCoreApplication* application = QCoreApplication::instance();
    const QString objectName = QLatin1String(name);
    if (application->findChild<QObject*>(objectName, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    QObject* filter = make();
    filter->setParent(application);
    filter->setObjectName(objectName);
    application->installEventFilter(filter);
}

} // namespace cap
