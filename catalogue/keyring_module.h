#pragma once
// The system keyring lives in a module of its own (capcalc-keyring), loaded only when a
// password is read from or stored in the keyring: its libraries (qtkeychain and, on Linux,
// D-Bus) cost every process that links them time at start, whether it asks or not. These
// are the module's two entry points, looked up by name.

#include <QString>

#include <functional>

class QObject;

namespace cap {

// ok and the password, or false and why not; called on the event loop of the caller's
// thread unless the receiver is gone by then.
using KeyringDone = std::function<void(bool ok, const QString& textOrError)>;

// Each starts a job that deletes itself once it has answered, and returns it; disconnecting
// the job from the receiver abandons it. Insecure plain-text stores are never used.
using KeyringReadFunction = QObject* (*)(const QString& service, const QString& key,
                                         QObject* receiver, KeyringDone done);
using KeyringWriteFunction = QObject* (*)(const QString& service, const QString& key,
                                          const QString& text, QObject* receiver, KeyringDone done);

inline constexpr char kKeyringReadSymbol[] = "CapcalcReadKeyring";
inline constexpr char kKeyringWriteSymbol[] = "CapcalcWriteKeyring";

struct KeyringFunctions {
    KeyringReadFunction read = nullptr;
    KeyringWriteFunction write = nullptr;
};

// Loads the module on first use; nothing when it cannot be found or loaded.
const KeyringFunctions* LoadKeyringModule();

} // namespace cap
