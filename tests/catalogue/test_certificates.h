#pragma once
// Throw-away certificates for the TLS tests, made with the openssl command in a folder of
// the test's own: a CA, a server certificate it signed for 127.0.0.1 and localhost, and the
// faulty ones: signed by another CA, for another host name, expired.

#include <QString>

namespace cap::test {

struct TestCertificates {
    QString caFile;
    QString serverCertificate; // server.pem: signed by the CA for 127.0.0.1
    QString serverKey;         // server.key: the key of every server certificate
    QString otherCaCertificate;
    QString otherHostCertificate;
    QString expiredCertificate; // valid only for the second in which it was made
};

// Nothing in the files, and the reason in *error, when openssl fails.
bool MakeTestCertificates(const QString& folder, TestCertificates* made, QString* error);

} // namespace cap::test
