#pragma once
// Where the login password comes from: the system keyring first; where it holds none
// (or no keyring service runs, as on a headless machine), CataloguePassword from the
// settings file, but only while no one but the file's owner can read that file.

#include "catalogue/catalogue_settings.h"
#include "catalogue/lookup_failure.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

namespace cap {

inline const QString kKeyringService = QStringLiteral("capcalc");
inline const QString kKeyringKey = QStringLiteral("CataloguePassword");

// Long enough to type a keyring's unlock password, short enough that a keyring
// that never answers cannot hold a lookup or set-password.
inline constexpr int kKeyringTimeoutMs = 60'000;

struct PasswordOutcome {
    QString password;
    // NoPassword, PasswordFileOpen, or a password the driver cannot be given
    LookupFailure failure = LookupFailure::None;
};

PasswordOutcome PasswordFailure(LookupFailure failure);

// Reads the password without blocking: the keyring answers through the event loop.
// A keyring that does not answer within the time limit counts as absent. A password
// that the settings' driver cannot carry is refused, with what is wrong with it.
class PasswordReader : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const PasswordOutcome&)>;
    explicit PasswordReader(QObject* parent = nullptr);
    ~PasswordReader() override;

    void read(const CatalogueSettings& settings, int keyringTimeoutMs, Done done);

private:
    void finish(const QString& keyringPassword);
    void abandonJob();

    CatalogueSettings m_settings;
    Done m_done;
    QPointer<QObject> m_job; // the keyring's job under way
    QTimer* m_timer = nullptr;
};

// Stores the password in the keyring; blocks in a local event loop until the keyring
// answers or the time runs out. Returns an empty text on success, else why it failed.
QString StorePasswordInKeyring(const QString& password, int timeoutMs);

} // namespace cap
