#include "catalogue/password_source.h"

#include "catalogue/connection_string.h"
#include "catalogue/keyring_module.h"

#include <QEventLoop>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTimer>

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
        return PasswordFailure(LookupFailure::NoPassword);
    }
    if (!ReadableByOwnerOnly(settings.settingsFile)) {
        return PasswordFailure(LookupFailure::PasswordFileOpen);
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

PasswordOutcome PasswordFailure(LookupFailure failure) {
    return {{}, failure};
}

PasswordReader::PasswordReader(QObject* parent) : QObject(parent) {}

PasswordReader::~PasswordReader() {
    abandonJob();
}

void PasswordReader::read(const CatalogueSettings& settings, int keyringTimeoutMs, Done done) {
    abandonJob();
    m_settings = settings;
    m_done = std::move(done);
    const KeyringFunctions* keyring = KeyringReachable() ? LoadKeyringModule() : nullptr;
    if (!keyring) {
        finish({});
        return;
    }

    m_job =
        keyring->read(kKeyringService, kKeyringKey, this, [this](bool ok, const QString& password) {
            m_job = nullptr;
            finish(ok ? password : QString());
        });

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        abandonJob();
        finish({});
    });
    m_timer->start(keyringTimeoutMs);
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
    const KeyringFunctions* keyring = LoadKeyringModule();
    if (!keyring) {
        return QStringLiteral("the keyring module capcalc-keyring could not be loaded");
    }
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    bool finished = false;
    QString error;
    QObject* job = keyring->write(kKeyringService, kKeyringKey, password, &loop,
                                  [&](bool ok, const QString& why) {
                                      finished = true;
                                      error = ok ? QString() : why;
                                      loop.quit();
                                  });
    if (!finished) {
        loop.exec();
    }
    if (!finished) {
        // The job deletes itself whenever the keyring answers.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        return QStringLiteral("the keyring did not answer");
    }
    return error;
}

} // namespace cap
