#include "catalogue/password_source.h"

#include "catalogue/connection_string.h"

#include <QEventLoop>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

namespace cap {

namespace {

// False where group or others may read the file. Windows keeps its access rules
// elsewhere; there the check is left out.
bool ReadableByOwnerOnly(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return true;
#else
    const QFileDevice::Permissions p = QFile::permissions(path);
    return !(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
#endif
}

// The settings file's rule alone, for when the keyring gave nothing.
PasswordOutcome PasswordFromSettingsFile(const CatalogueSettings& settings) {
    if (settings.password.isEmpty()) {
        return {{}, LookupFailure::NoPassword};
    }
    if (!ReadableByOwnerOnly(settings.settingsFile)) {
        return {{}, LookupFailure::PasswordFileOpen};
    }
    return {settings.password, LookupFailure::None};
}

// Whether a keyring service could answer. The keyrings of Linux and the BSDs answer over
// the session bus; where none can be reached (no bus address, no user bus socket, no
// display to start one on), asking would only load the keyring's libraries to learn that.
bool KeyringReachable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
#else
    return true;
#endif
}

} // namespace

PasswordReader::PasswordReader(QObject* parent) : QObject(parent) {}

PasswordReader::~PasswordReader() {
    abandonJob();
}

void PasswordReader::read(const CatalogueSettings& settings, int keyringTimeoutMs, Done done) {
    abandonJob();
    m_settings = settings;
    m_done = std::move(done);
    if (!KeyringReachable()) {
        finish({});
        return;
    }

    auto* job = new QKeychain::ReadPasswordJob(kKeyringService);
    job->setKey(kKeyringKey);
    job->setAutoDelete(true);
    // Never the plain-text QSettings store that qtkeychain can fall back on.
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* j) {
        const auto* reader = static_cast<QKeychain::ReadPasswordJob*>(j);
        m_job = nullptr;
        finish(j->error() == QKeychain::NoError ? reader->textData() : QString());
    });
    m_job = job;

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        abandonJob();
        finish({});
    });
    m_timer->start(keyringTimeoutMs);
    job->start();
}

void PasswordReader::finish(const QString& keyringPassword) {
    if (m_timer) {
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    const PasswordOutcome outcome = keyringPassword.isEmpty()
                                        ? PasswordFromSettingsFile(m_settings)
                                        : PasswordOutcome{keyringPassword, LookupFailure::None};
    if (Done done = std::exchange(m_done, nullptr)) {
        done(outcome);
    }
}

// A job still waiting for the keyring is left to delete itself when it finishes;
// deleting it under the keyring's pending callback is not safe.
void PasswordReader::abandonJob() {
    if (m_job) {
        disconnect(m_job, nullptr, this, nullptr);
        m_job = nullptr;
    }
}

QString StorePasswordInKeyring(const QString& password, int timeoutMs) {
    auto* job = new QKeychain::WritePasswordJob(kKeyringService);
    job->setKey(kKeyringKey);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setTextData(password);
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job->start();
    if (!finished) {
        loop.exec();
    }
    if (!finished) {
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        return QStringLiteral("the keyring did not answer");
    }
    const QString error = job->error() == QKeychain::NoError ? QString() : job->errorString();
    delete job;
    return error;
}

} // namespace cap
