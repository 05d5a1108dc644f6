#include "test_certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace cap::test {

namespace {

bool Openssl(const QString& folder, const QStringList& arguments, QString* error) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl %1: %2")
                     .arg(arguments.join(u' '),
                          QString::fromLocal8Bit(openssl.readAllStandardError()));
        return false;
    }
    return true;
}

} // namespace

bool MakeTestCertificates(const QString& folder, TestCertificates* made, QString* error) {
    const QDir dir(folder);
    QFile extensions(dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
        *error = QStringLiteral("cannot write %1").arg(extensions.fileName());
        return false;
    }
    extensions.close();
    const QStringList caRequest = {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                   "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                                   "-subj", "/CN=capcalc test CA"};
    const QStringList serverRequest = {"req", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                       "server.key", "-out", "server.csr", "-subj",
                                       "/CN=127.0.0.1"};
    const QStringList signing = {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem",
                                 "-CAkey", "ca.key", "-CAcreateserial", "-out", "server.pem",
                                 "-days", "2", "-extfile", "server.ext"};
    if (!Openssl(folder, caRequest, error) || !Openssl(folder, serverRequest, error) ||
        !Openssl(folder, signing, error)) {
        return false;
    }
    *made = {dir.filePath(QStringLiteral("ca.pem")), dir.filePath(QStringLiteral("server.pem")),
             dir.filePath(QStringLiteral("server.key"))};
    return true;
}

} // namespace cap::test
