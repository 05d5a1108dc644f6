#include "webpanel/web_panel.h"

#include "webpanel/web_addresses.h"

#include <QDesktopServices>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace cap {

namespace {

bool OpensInBrowser(const QUrl& address) {
    return address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
}

} // namespace

WebPanel::WebPanel(const QString& siteHost, QWidget* parent)
    : QWebEngineView(parent), m_siteHost(siteHost) {
    setObjectName(QStringLiteral("Web1"));
    // A profile without a storage name is off the record: no cookies, cache or history
    // reach the disk, so nothing survives between runs.
    auto* profile = new QWebEngineProfile(this);
    setPage(new QWebEnginePage(profile, this));
    connect(page(), &QWebEnginePage::newWindowRequested, this, &WebPanel::openOutside);
}

// The page must go before its profile; as children both would go in the order they were
// made, the profile first.
WebPanel::~WebPanel() {
    delete page();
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

void WebPanel::navigate(const QUrl& address) {
    setUrl(address);
}

void WebPanel::openOutside(QWebEngineNewWindowRequest& request) {
    if (OpensInBrowser(request.requestedUrl())) {
        QDesktopServices::openUrl(request.requestedUrl());
    }
}

} // namespace cap
