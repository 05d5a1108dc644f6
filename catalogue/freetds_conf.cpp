#include "catalogue/freetds_conf.h"

#include "catalogue/connection_string.h"
#include "catalogue/interrupt_cleanup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <deque>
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
QMap<QString, QByteArray> g_sections;    // every section written so far, by name
QMap<QString, QByteArray> g_dataSources; // and its data source

QTemporaryDir& PrivateFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/capcalc-freetds-XXXXXX"));
    return folder;
}

// What a signal's handler removes of the folder (interrupt_cleanup.h): each file it may hold
// and the folder itself, registered as each name comes into use, for the process's life.
std::deque<RemovedOnInterrupt> g_removedOnInterrupt;
QSet<QString> g_registeredNames;

// Under g_mutex, or before any thread.
void RemoveOnInterrupt(const QString& path) {
    for (const QString& name : {path, path + QStringLiteral(".next")}) {
        if (!g_registeredNames.contains(name)) {
            g_registeredNames.insert(name);
            g_removedOnInterrupt.emplace_back(name);
        }
    }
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

QString CaBundlePath(const QString& section) {
    return PrivateFolder().filePath(section + QStringLiteral(".pem"));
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
    const QString bundle = CaBundlePath(name);
    RemoveOnInterrupt(bundle);
    if (!WriteWhole(bundle, pem)) {
        return std::nullopt;
    }
    return bundle;
}

// "\tkey = value" in freetds.conf, "key = value" in odbc.ini, each with its line break.
QByteArray ConfLine(const char* key, const QString& value) {
    return QByteArrayLiteral("\t") + key + QByteArrayLiteral(" = ") + value.toUtf8() + '\n';
}

QByteArray IniLine(const char* key, const QString& value) {
    return QByteArray(key) + QByteArrayLiteral(" = ") + value.toUtf8() + '\n';
}

bool HasOuterSpace(const QString& value) {
    return value.startsWith(u' ') || value.endsWith(u' ');
}

std::optional<Uncarriable> ConfValueFault(const char* key, const QString& value) {
    // FreeTDS ends a value at a comment sign and keeps one space of each run.
    if (!OnOneLine(value) || HasOuterSpace(value) || value.contains(QLatin1String("  ")) ||
        value.contains(u';') || value.contains(u'#')) {
        return Uncarriable::ReadOtherwiseOnItsLine;
    }
    if (ConfLine(key, value).size() > kMostFreeTdsConfLineBytes) {
        return Uncarriable::LongerThanItsLine;
    }
    return std::nullopt;
}

std::optional<Uncarriable> IniValueFault(const char* key, const QString& value) {
    // unixODBC trims the value.
    if (!OnOneLine(value) || HasOuterSpace(value)) {
        return Uncarriable::ReadOtherwiseOnItsLine;
    }
    if (IniLine(key, value).size() > kMostOdbcIniLineBytes) {
        return Uncarriable::LongerThanItsLine;
    }
    return std::nullopt;
}

// A file's text line by line; empty for good once a line would not be read back as written.
class CheckedLines {
public:
    using Fault = std::optional<Uncarriable> (*)(const char*, const QString&);
    using Line = QByteArray (*)(const char*, const QString&);

    CheckedLines(const QString& section, Fault fault, Line line)
        : m_text('[' + section.toUtf8() + "]\n"), m_fault(fault), m_line(line) {}

    void add(const char* key, const QString& value) {
        if (m_text && m_fault(key, value)) {
            m_text.reset();
        } else if (m_text) {
            *m_text += m_line(key, value);
        }
    }

    const std::optional<QByteArray>& text() const { return m_text; }

private:
    std::optional<QByteArray> m_text;
    Fault m_fault;
    Line m_line;
};

std::optional<QByteArray> SectionText(const QString& name, const CatalogueSettings& s) {
    CheckedLines lines(name, ConfValueFault, ConfLine);
    lines.add("host", s.server);
    lines.add("port", QString::number(s.port));
    lines.add("tds version", QStringLiteral("7.4"));
    lines.add("encryption", FreeTdsEncrypt(s));
    // Without the character set Chinese texts come back as "?" and long NVARCHAR values
    // garbled.
    lines.add("client charset", QStringLiteral("UTF-8"));
    lines.add("timeout", QString::number(s.queryTimeoutSeconds));
    if (s.trustServerCertificate) {
        lines.add("check certificate hostname", QStringLiteral("no"));
        return lines.text();
    }
    std::optional<QString> ca = QStringLiteral("system");
    if (!s.caFile.isEmpty()) {
        ca = CaBundle(name, s.caFile);
    }
    if (!ca) {
        return std::nullopt;
    }
    // The bundle's path is the temporary folder's: it too must stay on its line.
    lines.add("ca file", *ca);
    lines.add("check certificate hostname", QStringLiteral("yes"));
    return lines.text();
}

std::optional<QByteArray> DataSourceText(const QString& name, const CatalogueSettings& s) {
    CheckedLines lines(name, IniValueFault, IniLine);
    lines.add("Driver", s.driver);
    lines.add("Servername", name);
    lines.add("Database", s.database);
    return lines.text();
}

QByteArray Joined(const QMap<QString, QByteArray>& texts) {
    QByteArray content;
    for (const QByteArray& text : texts) {
        content += text;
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
            // The folder holds the server's address, port and database: a process ended
            // by a signal takes it along, as one that ends normally does.
            RemoveTemporaryFilesOnInterrupt();
            g_removedOnInterrupt.emplace_back(PrivateFolder().path(), Removal::EmptyFolder);
            RemoveOnInterrupt(ConfigurationFile());
            RemoveOnInterrupt(DataSourceFile());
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
    if (!PrivateFolder().isValid()) {
        return false;
    }
    const QString name = FreeTdsSectionName(settings);
    const std::lock_guard lock(g_mutex);
    const std::optional<QByteArray> section = SectionText(name, settings);
    const std::optional<QByteArray> dataSource = DataSourceText(name, settings);
    // Failing closed: nothing of a section is written while one of its lines is unsound, or
    // the data source's where it serves.
    if (!section || (FreeTdsLoginOutsideString() && !dataSource)) {
        return false;
    }
    if (g_sections.value(name) == *section) {
        return true;
    }
    g_sections.insert(name, *section);
    g_dataSources.insert(name, dataSource.value_or(QByteArray()));
    // The data source only once its section is there.
    return WriteWhole(ConfigurationFile(), Joined(g_sections)) &&
           (!FreeTdsLoginOutsideString() || WriteWhole(DataSourceFile(), Joined(g_dataSources)));
}

std::optional<Uncarriable> FreeTdsConfHostLineFault(const QString& server) {
    return ConfValueFault("host", server);
}

std::optional<Uncarriable> OdbcIniDriverLineFault(const QString& driver) {
    return IniValueFault("Driver", driver);
}

std::optional<Uncarriable> OdbcIniDatabaseLineFault(const QString& database) {
    return IniValueFault("Database", database);
}

bool CaBundlePathOffItsLine(const CatalogueSettings& settings) {
    return !settings.caFile.isEmpty() &&
           ConfValueFault("ca file", CaBundlePath(FreeTdsSectionName(settings))).has_value();
}

} // namespace cap
