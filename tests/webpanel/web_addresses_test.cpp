// The addresses as the panel hands them to the engine, fully encoded.

#include "address_cases.h"

#include <QTest>

using namespace cap;
using namespace cap::test;

class WebAddressesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: it calls the one ending in _data first, then the test once
    // for each row.
    void addressText_data();
    void addressText();
    void noHostGivesEmptyAddress_data();
    void noHostGivesEmptyAddress();
};

void WebAddressesTest::addressText_data() {
    AddAddressColumns();
    AddAddressRows();
}

void WebAddressesTest::addressText() {
    QFETCH(Page, page);
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(QString, pathAndQuery);

    // The port is there to show that it stays in the address text but is not part of host().
    const QString siteHost = QStringLiteral("caps.example.com:8080");
    const QUrl address = AddressOf(page, siteHost, id, type);
    // FullyEncoded is needed because the default form of toString() decodes some escapes, such as
    // those of the Chinese type, and would not match the table.
    QCOMPARE(address.toString(QUrl::FullyEncoded), "http://" + siteHost + pathAndQuery);
    QCOMPARE(address.host(), QStringLiteral("caps.example.com"));
}

void WebAddressesTest::noHostGivesEmptyAddress_data() {
    QTest::addColumn<QString>("siteHost");
    QTest::newRow("empty site host") << "";
    QTest::newRow("site host with a space") << "caps example";
    QTest::newRow("path without a host") << "/caps";
}

// "http:///html/..." would be read by the engine as the host "html".
void WebAddressesTest::noHostGivesEmptyAddress() {
    QFETCH(QString, siteHost);
    QVERIFY(StartPageUrl(siteHost).isEmpty());
    QVERIFY(PartPageUrl(siteHost, QStringLiteral("7"), QStringLiteral("A&B")).isEmpty());
    QVERIFY(AddPartPageUrl(siteHost).isEmpty());
}

QTEST_APPLESS_MAIN(WebAddressesTest)
#include "web_addresses_test.moc"
