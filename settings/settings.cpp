#include "settings/settings.h"

#include "catalogue/excerpt.h"
#include "settings/host_name.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace cap {

namespace {

QString BuiltInDriver() {
#ifdef Q_OS_WIN
    return QStringLiteral("ODBC Driver 18 for SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

// A value with an unquoted "," comes back as a list; it is taken as it was written, but
// for the spaces after each comma, which the INI reader drops.
QString TextOf(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

enum class Unit { None, Seconds };

// SQL Server's longest name of a database.
constexpr int kMostDatabaseNameChars = 128;

// How to fix a number: the range, the unit, an example and what a missing line means.
QString NumberFix(const char* key, int builtIn, int lowest, int highest, Unit unit) {
    QString range =
        QCoreApplication::translate("Settings", "%1 到 %2 之间的整数").arg(lowest).arg(highest);
    if (unit == Unit::Seconds) {
        range = QCoreApplication::translate("Settings", "%1（秒）").arg(range);
    }
    return QCoreApplication::translate("Settings",
                                       "请改为 %1，例如 %2=%3；删去这一行则使用默认值 %3。")
        .arg(range, QLatin1String(key), QString::number(builtIn));
}

// Only a key missing from the file takes its built-in value. A key that is there but
// cannot be used is recorded as a problem: silently using the built-in value instead
// would send the lookup somewhere the user never asked for.
class CheckedReader {
public:
    CheckedReader(const QSettings& ini, QList<SettingProblem>& problems)
        : m_ini(ini), m_problems(problems) {}

    // Any text can be a password, and it never shows up in a reason. Only one that the
    // INI reader split at an unquoted "," is refused: it cannot be read back as written,
    // and a wrong password would only show as a refused login.
    QString password(const char* key) {
        const QVariant value = m_ini.value(QLatin1String(key));
        if (value.metaType().id() == QMetaType::QStringList) {
            return reject(key,
                          QCoreApplication::translate(
                              "Settings", "含有未加双引号的逗号，无法按原样读出。请用双引号把整个"
                                          "密码括起来，例如 CataloguePassword=\"…\"。"),
                          QString());
        }
        return value.toString();
    }

    // Missing is allowed (built-in or none); present, it must hold something.
    QString filledText(const char* key, const QString& builtIn, const QString& howToFix) {
        if (!present(key)) {
            return builtIn;
        }
        const QString value = valueText(key);
        if (value.trimmed().isEmpty()) {
            return reject(key, emptyValue(howToFix), builtIn);
        }
        return value;
    }

    // A host name or address has no spaces in it.
    QString hostName(const char* key, const QString& howToFix) {
        const QString value = filledText(key, {}, howToFix);
        const bool hasSpace =
            std::any_of(value.begin(), value.end(), [](QChar c) { return c.isSpace(); });
        if (hasSpace) {
            return reject(
                key,
                QCoreApplication::translate("Settings", "%1含有空格，不是主机名或地址。%2")
                    .arg(shown(value), howToFix),
                QString());
        }
        if (!value.isEmpty() && !IsHostName(value) && !IsIpv6Literal(value)) {
            return reject(key,
                          QCoreApplication::translate(
                              "Settings",
                              "%1不是主机名或 IP 地址：主机名由字母、数字、“-”和“_”组成，"
                              "以“.”分段，每段至多 63 个字符，全长至多 %2 个字符。%3")
                              .arg(shown(value))
                              .arg(kMostHostNameChars)
                              .arg(howToFix),
                          QString());
        }
        return value;
    }

    // A name SQL Server can hold (at most 128 characters) on one line of a file.
    QString databaseName(const char* key, const QString& builtIn, const QString& howToFix) {
        const QString value = filledText(key, builtIn, howToFix);
        if (value.size() > kMostDatabaseNameChars) {
            return reject(
                key,
                QCoreApplication::translate(
                    "Settings", "%1长于 %2 个字符，SQL Server 的数据库名至多 %2 个字符。%3")
                    .arg(shown(value))
                    .arg(kMostDatabaseNameChars)
                    .arg(howToFix),
                builtIn);
        }
        const bool hasControl = std::any_of(value.begin(), value.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        });
        if (hasControl) {
            return reject(
                key,
                QCoreApplication::translate("Settings", "%1含有换行符等控制字符，不是数据库名。%2")
                    .arg(shown(value), howToFix),
                builtIn);
        }
        return value;
    }

    int number(const char* key, int builtIn, int lowest, int highest, Unit unit) {
        if (!present(key)) {
            return builtIn;
        }
        const QString fix = NumberFix(key, builtIn, lowest, highest, unit);
        const QString value = valueText(key).trimmed();
        if (value.isEmpty()) {
            return reject(key, emptyValue(fix), builtIn);
        }
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok) {
            return reject(
                key,
                QCoreApplication::translate("Settings", "%1不是整数。%2").arg(shown(value), fix),
                builtIn);
        }
        if (n < lowest || n > highest) {
            return reject(
                key,
                QCoreApplication::translate("Settings", "%1超出范围。%2").arg(shown(value), fix),
                builtIn);
        }
        return n;
    }

    // One of a few words, in any case and with spaces around it.
    // builtInWords, if given, says what a missing key means instead of builtIn itself.
    QString word(const char* key, const QString& builtIn, const QStringList& words,
                 const QString& builtInWords = {}) {
        if (!present(key)) {
            return builtIn;
        }
        const QString value = valueText(key).trimmed().toLower();
        if (words.contains(value)) {
            return value;
        }
        const QString missing =
            builtInWords.isEmpty()
                ? QCoreApplication::translate("Settings", "使用默认值 %1").arg(builtIn)
                : builtInWords;
        //: Separates the values a setting may take, as in "request、require、off".
        const QString separator = QCoreApplication::translate("Settings", "、");
        const QString fix =
            QCoreApplication::translate("Settings", "请改为 %1 之一；删去这一行则%2。")
                .arg(words.join(separator), missing);
        return reject(key,
                      QCoreApplication::translate("Settings", "%1不是可用的值。%2")
                          .arg(shown(valueText(key)), fix),
                      builtIn);
    }

    // One of a setting's choices, by the words the file writes them with.
    template <typename Choice, std::size_t N>
    std::optional<Choice> choice(const char* key, std::optional<Choice> builtIn,
                                 const std::array<ChoiceWord<Choice>, N>& choices,
                                 const QString& builtInWords = {}) {
        QStringList words;
        for (const ChoiceWord<Choice>& c : choices) {
            words << QLatin1String(c.word);
        }
        const QString builtInWord = builtIn ? WordOf(*builtIn, choices) : QString();
        return ChoiceOf(word(key, builtInWord, words, builtInWords), choices);
    }

    // A file that the lookup reads whole, on a thread of its own: only a regular file of at
    // most mostBytes, as a device would be read without end and a FIFO would hold the lookup
    // in open(). A missing one is left to the lookup, which says so when it needs the file.
    QString smallRegularFile(const char* key, qint64 mostBytes, const QString& howToFix) {
        const QString value = filledText(key, {}, howToFix);
        const QFileInfo info(value); // follows links
        if (value.isEmpty() || !info.exists()) {
            return value;
        }
        if (info.isDir()) {
            return reject(key,
                          QCoreApplication::translate("Settings", "%1是一个文件夹，不是文件。%2")
                              .arg(shown(value), howToFix),
                          QString());
        }
        if (!info.isFile()) {
            return reject(key,
                          QCoreApplication::translate(
                              "Settings", "%1不是普通文件，而是命名管道、设备或套接字一类。%2")
                              .arg(shown(value), howToFix),
                          QString());
        }
        if (info.size() > mostBytes) {
            return reject(
                key,
                QCoreApplication::translate("Settings", "%1大于 %2 MiB，不是 CA 证书文件。%3")
                    .arg(shown(value))
                    .arg(mostBytes >> 20)
                    .arg(howToFix),
                QString());
        }
        return value;
    }

private:
    bool present(const char* key) const { return m_ini.contains(QLatin1String(key)); }

    QString valueText(const char* key) const { return TextOf(m_ini.value(QLatin1String(key))); }

    static QString emptyValue(const QString& howToFix) {
        return QCoreApplication::translate("Settings", "值为空。%1").arg(howToFix);
    }

    static QString shown(const QString& value) {
        return QStringLiteral("“") + Excerpt(value) + QStringLiteral("”");
    }

    template <typename T> T reject(const char* key, const QString& reason, T builtIn) {
        m_problems.append({QLatin1String(key), reason});
        return builtIn;
    }

    const QSettings& m_ini;
    QList<SettingProblem>& m_problems;
};

// QSettings reads what it can and reports the rest only through status(). After a UTF-8
// byte-order mark it skips the mark and reads every line, yet reports a FormatError for
// the mark alone. Such a file is taken as it is read: a second, mark-free copy would be a
// file holding the password, and a reader of our own would quote and split values unlike
// QSettings. A real fault further on is then left to the checks of the keys it spoils.
void CheckFile(const QSettings& ini, const QString& path, QList<SettingProblem>& problems) {
    switch (ini.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        problems.append(
            {{},
             QCoreApplication::translate("Settings", "无法打开该文件，本用户无权读取。"
                                                     "请把它换成本用户可读的文本文件。")});
        return;
    case QSettings::FormatError:
        if (StartsWithByteOrderMark(path)) {
            return;
        }
        problems.append(
            {{},
             QCoreApplication::translate("Settings", "它不是 INI 格式的文本文件。请用文本编辑器"
                                                     "把它改写为一行一个“键=值”的设置，"
                                                     "或删去它后重新填写。")});
        return;
    }
}

// A relative path is taken from the settings file's folder, not from wherever the
// program happened to be started.
QString LocalCataloguePath(const QString& written, const QString& settingsFile) {
    if (written.isEmpty()) {
        return written;
    }
    return QDir::cleanPath(QFileInfo(settingsFile).absoluteDir().absoluteFilePath(written));
}

CatalogueSettings ReadCatalogue(const QSettings& ini, const QString& path) {
    CatalogueSettings c;
    c.settingsFile = path;
    CheckFile(ini, path, c.problems);
    CheckedReader read(ini, c.problems);
    c.driver = read.filledText(
        "CatalogueDriver", BuiltInDriver(),
        QCoreApplication::translate("Settings", "请填写 ODBC 驱动名，或删去这一行使用默认值 %1。")
            .arg(BuiltInDriver()));
    c.server = read.hostName(
        "CatalogueServer",
        QCoreApplication::translate("Settings", "请填写电容数据库服务器的主机名或 IP 地址，"
                                                "例如 CatalogueServer=db.example.com。"));
    c.port = read.number("CataloguePort", c.port, 1, 65535, Unit::None);
    c.database = read.databaseName(
        "CatalogueDatabase", c.database,
        QCoreApplication::translate("Settings", "请填写数据库名，或删去这一行使用默认值 %1。")
            .arg(c.database));
    c.user =
        read.filledText("CatalogueUser", {},
                        QCoreApplication::translate(
                            "Settings", "请填写电容数据库的登录名，例如 CatalogueUser=capcalc。"));
    c.password = read.password("CataloguePassword");
    c.encrypt = *read.choice("CatalogueEncrypt", std::optional(c.encrypt), kEncryptWords);
    // A timeout of 0 would mean "wait for ever" to the driver.
    c.loginTimeoutSeconds =
        read.number("CatalogueLoginTimeout", c.loginTimeoutSeconds, 1, 600, Unit::Seconds);
    c.queryTimeoutSeconds =
        read.number("CatalogueQueryTimeout", c.queryTimeoutSeconds, 1, 600, Unit::Seconds);
    c.file =
        LocalCataloguePath(read.filledText("CatalogueFile", {},
                                           QCoreApplication::translate(
                                               "Settings", "请填写本地电容目录文件的路径，例如 "
                                                           "CatalogueFile=catalogue.sqlite。")),
                           path);
    c.source =
        read.choice("CatalogueSource", std::optional<CatalogueSource>(), kSourceWords,
                    QCoreApplication::translate(
                        "Settings", "按 CatalogueServer 与 CatalogueFile 中设置了哪一个自动选择"));
    c.caFile = read.smallRegularFile(
        "CatalogueCAFile", kMostCaFileBytes,
        QCoreApplication::translate(
            "Settings", "请填写公司自己的 CA 证书文件（PEM 格式）的完整路径，或删去这一行。"));
    c.trustServerCertificate =
        read.word("CatalogueTrustServerCertificate", QStringLiteral("false"),
                  {QStringLiteral("false"), QStringLiteral("true")}) == QLatin1String("true");
    c.idleSeconds = read.number("CatalogueIdleSeconds", c.idleSeconds, 0, 86400, Unit::Seconds);
    return c;
}

} // namespace

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/capcalc/capcalc.ini");
}

AppSettings LoadSettings(const QString& path) {
    AppSettings s;
    // QSettings would open whatever is there, and block for ever on a FIFO.
    if (const std::optional<QString> problem = SettingsFileProblem(path)) {
        s.catalogue.settingsFile = path;
        s.catalogue.problems.append({{}, *problem});
        return s;
    }
    const QSettings ini(path, QSettings::IniFormat);
    // The window takes these as they are: a missing title is an empty title, and a site
    // host that gives no address leaves the web panel blank.
    s.AppTitle = TextOf(ini.value(QStringLiteral("AppTitle")));
    s.ContactText = TextOf(ini.value(QStringLiteral("ContactText")));
    s.SiteHost = TextOf(ini.value(QStringLiteral("SiteHost")));
    s.catalogue = ReadCatalogue(ini, path);
    return s;
}

} // namespace cap
