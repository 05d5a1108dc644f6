/*
 * Feeds data-driven Qt tests with kinds of page and the address text expected for each.
 * AddAddressColumns must run before AddAddressRows, because a row streams its values in column
 * order. A test then fetches a row and hands its page either to AddressOf, which builds the
 * address alone, or to ShowPage, which makes a panel navigate there. The expected text starts at
 * the path, so each test can supply its own host.
 */
#pragma once
// The table of pages shared by the address test and the request test: which page, the
// id and type texts for a part page, and the path and query that must reach the site.

#include "webpanel/web_addresses.h"
#include "webpanel/web_panel.h"

#include <QMetaType>
#include <QString>
#include <QTest>
#include <QUrl>

namespace cap::test {

enum class Page { Start, Part, AddPart };

} // namespace cap::test

// Stands outside the namespace because the macro specialises a Qt template, and ahead of
// AddAddressColumns, whose addColumn<Page> uses that specialisation.
Q_DECLARE_METATYPE(cap::test::Page)

namespace cap::test {

inline void AddAddressColumns() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("pathAndQuery");
}

inline void AddAddressRows() {
    QTest::newRow("start page") << Page::Start << QString() << QString()
                                << "/html/softtongji.asp?type=cjcap";
    QTest::newRow("add-a-part page")
        << Page::AddPart << QString() << QString() << "/html/softtongji.asp?type=addcap";
    QTest::newRow("part page, plain id and type") << Page::Part << "1093"
                                                  << "SCMT22C505PRB0"
                                                  << "/cap/viewcap.asp?id=1093&type=SCMT22C505PRB0";
    // An empty id keeps its "id=" in the query; the parameter is not dropped.
    QTest::newRow("part page, empty id before any lookup") << Page::Part << ""
                                                           << "SCM"
                                                           << "/cap/viewcap.asp?id=&type=SCM";
    // A bare "&" would end the value, and the site would read the type as "A".
    QTest::newRow("part page, ampersand stays in the type") << Page::Part << "7"
                                                            << "A&B"
                                                            << "/cap/viewcap.asp?id=7&type=A%26B";
    // A bare "#" would start the fragment, which a browser does not send to the server.
    QTest::newRow("part page, hash does not cut the address") << Page::Part << "7"
                                                              << "A#B"
                                                              << "/cap/viewcap.asp?id=7&type=A%23B";
    QTest::newRow("part page, spaces kept and not trimmed")
        << Page::Part << " 7"
        << "2.7V 10F "
        << "/cap/viewcap.asp?id=%207&type=2.7V%2010F%20";
    // Form decoding turns "+" into a space, so the sign has to travel as %2B.
    QTest::newRow("part page, plus sign is not read as a space")
        << Page::Part << "7"
        << "A+B"
        << "/cap/viewcap.asp?id=7&type=A%2BB";
    QTest::newRow("part page, percent sign is not read as an escape")
        << Page::Part << "7"
        << "10%"
        << "/cap/viewcap.asp?id=7&type=10%25";
    // Four characters of three UTF-8 bytes each give twelve escapes.
    QTest::newRow("part page, Chinese type as UTF-8")
        << Page::Part << "7" << QStringLiteral("超级电容")
        << "/cap/viewcap.asp?id=7&type=%E8%B6%85%E7%BA%A7%E7%94%B5%E5%AE%B9";
}

inline QUrl AddressOf(Page page, const QString& siteHost, const QString& id, const QString& type) {
    switch (page) {
    case Page::Start:
        return StartPageUrl(siteHost);
    case Page::Part:
        return PartPageUrl(siteHost, id, type);
    case Page::AddPart:
        return AddPartPageUrl(siteHost);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

// Does no waiting itself: the caller has to wait for the request or the load.
inline void ShowPage(WebPanel& panel, Page page, const QString& id, const QString& type) {
    switch (page) {
    case Page::Start:
        panel.showStartPage();
        break;
    case Page::Part:
        panel.showPartPage(id, type);
        break;
    case Page::AddPart:
        panel.showAddPartPage();
        break;
    }
}

} // namespace cap::test
