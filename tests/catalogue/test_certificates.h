#pragma once
// Throw-away certificates for the TLS tests, made with the openssl command in a folder of
// the test's own: a CA and a server certificate it signed for 127.0.0.1 and localhost.

#include <QString>

namespace cap::test {

struct TestCertificates {
    QString caFile;
    QString serverCertificate;
    QString serverKey;
};

// Nothing in the files, and the reason in *error, when openssl fails.
bool MakeTestCertificates(const QString& folder, TestCertificates* made, QString* error);

} // namespace cap::test
