#include "webpanel/engine_view.h"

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

EngineView::EngineView(QWidget* parent) : QWebEngineView(parent) {
    // A profile without a storage name is off the record: no cookies, cache or history
    // reach the disk, so nothing survives between runs.
    auto* profile = new QWebEngineProfile(this);
    setPage(new QWebEnginePage(profile, this));
    connect(page(), &QWebEnginePage::newWindowRequested, this, &EngineView::openOutside);
}

// The page must go before its profile; as children both would go in the order they were
// made, the profile first.
EngineView::~EngineView() {
    delete page();
}

void EngineView::openOutside(QWebEngineNewWindowRequest& request) {
    if (OpensInBrowser(request.requestedUrl())) {
        QDesktopServices::openUrl(request.requestedUrl());
    }
}

} // namespace cap
