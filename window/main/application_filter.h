#pragma once
// An event filter for the whole application, installed once: the windows that ask for it
// can be made many times over (the tests do), and each key must be handled once.

#include <functional>

class QObject;

namespace cap {

// Installs the filter that make creates, as the application's child named name, unless
// one of that name is installed already.
void InstallApplicationFilterOnce(const char* name, const std::function<QObject*()>& make);

} // namespace cap
