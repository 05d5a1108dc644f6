#include "webpanel/web_addresses.h"

namespace cap {

namespace {

// Percent-encodes every byte of the UTF-8 text except the unreserved characters, so that
// no character of the value can be read as a delimiter of the query or of the address.
QString QueryValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// An address that names no host (an empty site host, or one that does not parse as a
// host) is given as the empty QUrl. It must not reach the engine as "http:///html/...":
// the engine would read the first path segment as the host and go there.
QUrl SiteUrl(const QString& siteHost, const QString& pathAndQuery) {
    const QUrl address(QStringLiteral("http://") + siteHost + pathAndQuery, QUrl::StrictMode);
    if (address.host().isEmpty()) {
        return {};
    }
    return address;
}

} // namespace

QUrl StartPageUrl(const QString& siteHost) {
    return SiteUrl(siteHost, QStringLiteral("/html/softtongji.asp?type=cjcap"));
}

QUrl PartPageUrl(const QString& siteHost, const QString& id, const QString& type) {
    return SiteUrl(siteHost, QStringLiteral("/cap/viewcap.asp?id=") + QueryValue(id) +
                                 QStringLiteral("&type=") + QueryValue(type));
}

QUrl AddPartPageUrl(const QString& siteHost) {
    return SiteUrl(siteHost, QStringLiteral("/html/softtongji.asp?type=addcap"));
}

} // namespace cap
