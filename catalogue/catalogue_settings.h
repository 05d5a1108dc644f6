#pragma once
// What the lookup needs to reach the catalogue database; read once at start.

#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace cap {

// How the connection to the server is encrypted (CatalogueEncrypt).
enum class CatalogueEncrypt { Request, Require, Off };

// Where a lookup takes its parts from (CatalogueSource): the catalogue's server, a local
// catalogue file, or the server and, when it cannot be reached, the file.
enum class CatalogueSource { Server, File, ServerThenFile };

// One of a setting's few values and the word the settings file writes it with.
template <typename Choice> struct ChoiceWord {
    Choice choice;
    const char* word;
};

// In the order a message lists them.
inline constexpr std::array<ChoiceWord<CatalogueEncrypt>, 3> kEncryptWords{{
    {CatalogueEncrypt::Request, "request"},
    {CatalogueEncrypt::Require, "require"},
    {CatalogueEncrypt::Off, "off"},
}};
inline constexpr std::array<ChoiceWord<CatalogueSource>, 3> kSourceWords{{
    {CatalogueSource::Server, "server"},
    {CatalogueSource::File, "file"},
    {CatalogueSource::ServerThenFile, "server-then-file"},
}};

template <typename Choice, std::size_t N>
QString WordOf(Choice choice, const std::array<ChoiceWord<Choice>, N>& words) {
    for (const ChoiceWord<Choice>& w : words) {
        if (w.choice == choice) {
            return QLatin1String(w.word);
        }
    }
    return {};
}

// The choice a word, as the settings file holds it (lower case, trimmed), stands for.
template <typename Choice, std::size_t N>
std::optional<Choice> ChoiceOf(const QString& word,
                               const std::array<ChoiceWord<Choice>, N>& words) {
    for (const ChoiceWord<Choice>& w : words) {
        if (word == QLatin1String(w.word)) {
            return w.choice;
        }
    }
    return std::nullopt;
}

inline QString WordOf(CatalogueEncrypt encrypt) {
    return WordOf(encrypt, kEncryptWords);
}

inline QString WordOf(CatalogueSource source) {
    return WordOf(source, kSourceWords);
}

// A catalogue setting that the file holds but that cannot be used, or a settings file
// that cannot be read at all. The lookup stops at the first one and says so; the
// calculator never depends on these settings.
struct SettingProblem {
    QString setting; // the key, such as "CataloguePort"; empty when the file itself is at fault
    QString reason;  // in the language in use: what is wrong and how to put it right; never
                     // the password
    bool missing = false; // the file lacks a setting that has no built-in value
};

// The largest CatalogueCAFile read: a few hundred certificates, far more than a company's own.
inline constexpr qint64 kMostCaFileBytes = qint64(1) << 20;

struct CatalogueSettings {
    QString driver; // ODBC driver name
    QString server; // no built-in value
    int port = 9999;
    QString database = QStringLiteral("filedown");
    QString user;     // no built-in value
    QString password; // from the settings file; never logged or shown
    CatalogueEncrypt encrypt = CatalogueEncrypt::Request;
    int loginTimeoutSeconds = 10;
    int queryTimeoutSeconds = 15;
    // A local catalogue (SQLite), absolute or relative to the settings file's folder.
    QString file;
    // Not written: by which of CatalogueServer and CatalogueFile is set (catalogue_source.h).
    std::optional<CatalogueSource> source;
    QString caFile;                      // PEM file of CAs trusted besides the system's
    bool trustServerCertificate = false; // true: any certificate is accepted
    int idleSeconds = 300; // how long the window keeps a connection unused; 0: never keeps one
    // The file the values came from: a password in it counts only while no one
    // but its owner can read it.
    QString settingsFile;
    // In the order the keys are read; a bad value keeps the built-in value above.
    QList<SettingProblem> problems;
};

} // namespace cap
