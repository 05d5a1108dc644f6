#include "catalogue/freetds_conf.h"

#include "catalogue/connection_string.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace cap {

namespace {

// FreeTDS's encryption word for the settings.
QString FreeTdsEncrypt(const CatalogueSettings& s) {
    // FreeTDS's "off" offers no TLS at all, so a server that encrypts the login only would
    // get it in the clear; its "request" has the login encrypted wherever the server can,
    // and the data as the server wants them, but sends the login in the clear to a server
    // that offers no TLS; only "require" refuses that server before the login. FreeTDS has
    // no word for "everything where offered".
    return DemandsEncryption(s) ? QStringLiteral("require") : QStringLiteral("request");
}

std::mutex g_mutex;
QMap<QString, QString> g_sections;    // every section written so far, by name
QMap<QString, QString> g_dataSources; // and its data source

QTemporaryDir& PrivateFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/capcalc-freetds-XXXXXX"));
    return folder;
}

QString ConfigurationFile() {
    return PrivateFolder().filePath(QStringLiteral("freetds.conf"));
}

QString DataSourceFile() {
    return PrivateFolder().filePath(QStringLiteral("odbc.ini"));
}

// Written beside and renamed into place, so that a connection on another thread reads the
// old file or the new one, never half of one. Not synced to disk: the file lives as long
// as the process and costs a lookup no wait for the disk.
bool WriteWhole(const QString& path, const QByteArray& content) {
    const QString next = path + QStringLiteral(".next");
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size()) {
        return false;
    }
    file.close();
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(next).toStdString(),
                            QFile::encodeName(path).toStdString(), failed);
    return !failed;
}

// The system's trusted CAs as one PEM file, where the system keeps one.
QString SystemCaBundle() {
    for (const char* path :
         {"/etc/ssl/certs/ca-certificates.crt", "/etc/pki/tls/certs/ca-bundle.crt",
          "/etc/ssl/ca-bundle.pem", "/etc/ssl/cert.pem"}) {
        if (QFile::exists(QLatin1String(path))) {
            return QLatin1String(path);
        }
    }
    return {};
}

// The system's CAs and the company's own in one file, as FreeTDS takes one file only.
std::optional<QString> CaBundle(const QString& name, const QString& caFile) {
    // The settings' own check, again: the file may have changed since they were read.
    const QFileInfo info(caFile);
    QFile extra(caFile);
    if (!info.isFile() || info.size() > kMostCaFileBytes || !extra.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray company = extra.read(kMostCaFileBytes + 1);
    if (company.size() > kMostCaFileBytes) {
        return std::nullopt;
    }
    QByteArray pem;
    QFile system(SystemCaBundle());
    if (system.open(QIODevice::ReadOnly)) {
        pem = system.readAll() + '\n';
    }
    pem += company;
    const QString bundle = PrivateFolder().filePath(name + QStringLiteral(".pem"));
    if (!WriteWhole(bundle, pem)) {
        return std::nullopt;
    }
    return bundle;
}

std::optional<QString> SectionText(const QString& name, const CatalogueSettings& s) {
    // Without the character set Chinese texts come back as "?" and long NVARCHAR values
    // garbled.
    QString text = QStringLiteral("[%1]\n\thost = %2\n\tport = %3\n\ttds version = 7.4\n"
                                  "\tencryption = %4\n\tclient charset = UTF-8\n"
                                  "\ttimeout = %5\n")
                       .arg(name, s.server)
                       .arg(s.port)
                       .arg(FreeTdsEncrypt(s))
                       .arg(s.queryTimeoutSeconds);
    if (s.trustServerCertificate) {
        return text + QStringLiteral("\tcheck certificate hostname = no\n");
    }
    std::optional<QString> ca = QStringLiteral("system");
    if (!s.caFile.isEmpty()) {
        ca = CaBundle(name, s.caFile);
    }
    if (!ca) {
        return std::nullopt;
    }
    return text + QStringLiteral("\tca file = %1\n\tcheck certificate hostname = yes\n").arg(*ca);
}

QString DataSourceText(const QString& name, const CatalogueSettings& s) {
    return QStringLiteral("[%1]\nDriver = %2\nServername = %1\nDatabase = %3\n")
        .arg(name, s.driver, s.database);
}

QByteArray Joined(const QMap<QString, QString>& texts) {
    QByteArray content;
    for (const QString& text : texts) {
        content += text.toUtf8();
    }
    return content;
}

} // namespace

bool OnOneLine(const QString& value) {
    return std::none_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20; });
}

void PrepareFreeTdsConfiguration() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (PrivateFolder().isValid()) {
            qputenv("FREETDSCONF", QFile::encodeName(ConfigurationFile()));
            if (FreeTdsLoginOutsideString()) {
                qputenv("ODBCINI", QFile::encodeName(DataSourceFile()));
            }
        }
    });
}

void RemoveFreeTdsConfiguration() {
    const std::lock_guard lock(g_mutex);
    PrivateFolder().remove();
}

QString FreeTdsSectionName(const CatalogueSettings& s) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& part :
         {s.driver, s.server, QString::number(s.port), s.database, WordOf(s.encrypt), s.caFile,
          QString::number(s.trustServerCertificate), QString::number(s.queryTimeoutSeconds)}) {
        digest.addData(part.toUtf8());
        digest.addData(QByteArrayView("\n"));
    }
    return QStringLiteral("capcalc-") + QString::fromLatin1(digest.result().toHex().left(16));
}

bool WriteFreeTdsSection(const CatalogueSettings& settings) {
    PrepareFreeTdsConfiguration();
    if (!PrivateFolder().isValid() || !OnOneLine(settings.server) || !OnOneLine(settings.caFile) ||
        !OnOneLine(settings.driver) || !OnOneLine(settings.database)) {
        return false;
    }
    const QString name = FreeTdsSectionName(settings);
    const std::lock_guard lock(g_mutex);
    const std::optional<QString> section = SectionText(name, settings);
    if (!section) {
        return false;
    }
    if (g_sections.value(name) == *section) {
        return true;
    }
    g_sections.insert(name, *section);
    g_dataSources.insert(name, DataSourceText(name, settings));
    // The data source only once its section is there.
    return WriteWhole(ConfigurationFile(), Joined(g_sections)) &&
           (!FreeTdsLoginOutsideString() || WriteWhole(DataSourceFile(), Joined(g_dataSources)));
}

} // namespace cap
