#pragma once
// The three pages of the catalogue web site that the panel is sent to.
//
// Every address is the site host followed by a fixed path and query, opened over plain
// HTTP. The id and model texts of a part page are percent-encoded as query values, so that
// "&", "#", "+", "%" or spaces in a model name reach the site as part of that value.
// A site host that is empty or is no host name gives the empty QUrl, which the web view
// shows as a blank page without sending any request.

#include <QString>
#include <QUrl>

namespace cap {

QUrl StartPageUrl(const QString& siteHost);
QUrl PartPageUrl(const QString& siteHost, const QString& id, const QString& type);
QUrl AddPartPageUrl(const QString& siteHost);

} // namespace cap
