#pragma once
// The web panel Web1: an embedded web view that shows pages of the catalogue web site.
//
// The window only sends it to one of three pages and sizes it (window/web_panel_sizing.h); the view
// loads on its own and never blocks the window. What happens inside a page (links, forms, error
// pages) is the view's own behaviour, except that a link that asks for a new window opens in the
// user's own browser.

#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineNewWindowRequest;

namespace cap {

class WebPanel : public QWebEngineView {
    Q_OBJECT

public:
    WebPanel(const QString& siteHost, QWidget* parent);
    ~WebPanel() override;

    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

    void showStartPage();
    void showPartPage(const QString& id, const QString& type);
    void showAddPartPage();

private:
    void navigate(const QUrl& address);
    void openOutside(QWebEngineNewWindowRequest& request);

    QString m_siteHost;
};

} // namespace cap
