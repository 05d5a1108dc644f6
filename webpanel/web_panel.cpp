/*
 * Sends an embedded view to one of three site pages and passes its load signal on. The view is
 * handled as a plain QWidget through Qt properties, and without one each navigation does nothing.
 */
#include "webpanel/web_panel.h"

#include "webpanel/web_addresses.h"

#include <QVBoxLayout>

namespace cap {

WebPanel::WebPanel(const QString& siteHost, QWidget* view, QWidget* parent)
    : QWidget(parent), m_siteHost(siteHost), m_view(view) {
    setObjectName(QStringLiteral("Web1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_view) {
        layout->addWidget(m_view);
        setFocusProxy(m_view);
        setFocusPolicy(m_view->focusPolicy());
        // Connected by name because the static type is only QWidget; a renamed signal would fail
        // at run time, not at compile time.
        connect(m_view, SIGNAL(loadFinished(bool)), this, SIGNAL(loadFinished(bool)));
    }
}

void WebPanel::showStartPage() {
    navigate(StartPageUrl(m_siteHost));
}

void WebPanel::showPartPage(const QString& id, const QString& type) {
    navigate(PartPageUrl(m_siteHost, id, type));
}

void WebPanel::showAddPartPage() {
    navigate(AddPartPageUrl(m_siteHost));
}

QUrl WebPanel::url() const {
    return m_view ? m_view->property("url").toUrl() : QUrl();
}

void WebPanel::navigate(const QUrl& address) {
    if (m_view) {
        m_view->setProperty("url", address);
    }
}

} // namespace cap
