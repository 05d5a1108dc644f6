/*
 * Writes two subjectAltName extension files into a folder and then runs the openssl command step
 * by step to make keys, a signing request and certificates beside them. The steps run in order,
 * because the signing ones read what the first three write: server.csr and the .pem and .key of
 * both CAs. The first failure stops the run and leaves its reason in the caller's string. The
 * struct of paths is filled only after all steps have succeeded, so it stays as it was on failure.
 */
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
    // waitForFinished also returns false when the program could not be started, so a machine
    // without openssl ends here too. In that case standard error has nothing to add and the
    // message holds only the arguments.
    if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
        *error =
            QStringLiteral("openssl %1: %2")
                .arg(arguments.join(u' '), QString::fromLocal8Bit(openssl.readAllStandardError()));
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
    // Closing flushes the buffered text. openssl is a separate process and could otherwise find
    // the file still empty.
    extensions.close();
    const QStringList caRequest = {"req",
                                   "-x509",
                                   "-newkey",
                                   "rsa:2048",
                                   "-nodes",
                                   "-keyout",
                                   "ca.key",
                                   "-out",
                                   "ca.pem",
                                   "-days",
                                   "2",
                                   "-subj",
                                   "/CN=capcalc test CA"};
    // Without -x509 this gives a signing request and its key, not a certificate. All four server
    // certificates are signed from this one request, which is why a single server.key fits them.
    const QStringList serverRequest = {"req",     "-newkey",      "rsa:2048", "-nodes",
                                       "-keyout", "server.key",   "-out",     "server.csr",
                                       "-subj",   "/CN=127.0.0.1"};
    const QStringList otherCaRequest = {
        "req",  "-x509",        "-newkey", "rsa:2048", "-nodes", "-keyout",       "other-ca.key",
        "-out", "other-ca.pem", "-days",   "2",        "-subj",  "/CN=another CA"};
    // The file names are relative and resolve because Openssl runs in the folder. Only the CA, the
    // lifetime and the names vary between the results, so each faulty certificate differs from
    // server.pem in one respect.
    const auto signing = [](const char* ca, const char* out, const char* days, const char* names) {
        return QStringList{"x509",
                           "-req",
                           "-in",
                           "server.csr",
                           "-CA",
                           QString(ca) + ".pem",
                           "-CAkey",
                           QString(ca) + ".key",
                           "-CAcreateserial",
                           "-out",
                           out,
                           "-days",
                           days,
                           "-extfile",
                           names};
    };
    QFile otherHost(dir.filePath(QStringLiteral("other-host.ext")));
    if (!otherHost.open(QIODevice::WriteOnly) ||
        otherHost.write("subjectAltName=DNS:catalogue.example.com\n") < 0) {
        *error = QStringLiteral("cannot write %1").arg(otherHost.fileName());
        return false;
    }
    otherHost.close();
    const QList<QStringList> steps = {
        caRequest,
        serverRequest,
        otherCaRequest,
        signing("ca", "server.pem", "2", "server.ext"),
        signing("other-ca", "other-ca-server.pem", "2", "server.ext"),
        signing("ca", "other-host.pem", "2", "other-host.ext"),
        signing("ca", "expired.pem", "0", "server.ext"),
    };
    for (const QStringList& step : steps) {
        if (!Openssl(folder, step, error)) {
            return false;
        }
    }
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    *made = {path("ca.pem"),         path("server.pem"),
             path("server.key"),     path("other-ca-server.pem"),
             path("other-host.pem"), path("expired.pem")};
    return true;
}

} // namespace cap::test
