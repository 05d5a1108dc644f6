#include "catalogue_test_server.h"

#include <QTcpServer>

namespace cap::test {

bool CatalogueTestServer::start(const QStringList& extraArguments) {
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    cap::test::TdsServerOptions options;
    options.catalogueFile = m_folder.filePath(QStringLiteral("catalogue.db"));
    options.extraArguments = extraArguments;
    if (!cap::test::CreateSeededCatalogue(options.catalogueFile, &m_error)) {
        return false;
    }
    if (!m_server.start(options)) {
        m_error = m_server.errorString();
        return false;
    }
    return true;
}

CatalogueSettings CatalogueTestServer::settings() const {
    CatalogueSettings s;
    s.driver = QStringLiteral("FreeTDS");
    s.server = QStringLiteral("127.0.0.1");
    s.port = m_server.port();
    s.database = m_server.options().database;
    s.user = m_server.options().user;
    s.loginTimeoutSeconds = 5;
    s.queryTimeoutSeconds = 5;
    return s;
}

quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace cap::test
