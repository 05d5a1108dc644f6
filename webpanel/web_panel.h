#pragma once
// The web panel Web1: an embedded web view that shows pages of the catalogue web site.
//
// The window only sends it to one of three pages and sizes it (window/web_panel_sizing.h); the view
// loads on its own and never blocks the window. What happens inside a page (links, forms, error
// pages) is the view's own behaviour, except that a link that asks for a new window opens in the
// user's own browser. The view itself is the web engine's, made by the module that holds the
// engine (engine_view.h); the panel holds it and is what the window places and names.

#include <QString>
#include <QUrl>
#include <QWidget>

namespace cap {

class WebPanel : public QWidget {
    Q_OBJECT

public:
    // view: the engine's view, which the panel takes as its child; null leaves the panel
    // empty (the engine could not be loaded).
    WebPanel(const QString& siteHost, QWidget* view, QWidget* parent);

    void showStartPage();
    void showPartPage(const QString& id, const QString& type);
    void showAddPartPage();

    // The view's current address; empty without a view.
    QUrl url() const;
    QWidget* view() const { return m_view; }

signals:
    // The view finished loading a page.
    void loadFinished(bool ok);

private:
    void navigate(const QUrl& address);

    QString m_siteHost;
    QWidget* m_view;
};

} // namespace cap
