#pragma once
// The selection window's read of the catalogue: every approved part from the source the
// settings choose, as the lookup reaches it (the settings' check, the password without
// blocking, SourcedFetch with its deadlines), on threads of their own. The parts read so far
// are told now and then, for a large read from the server.

#include "catalogue/sourced_fetch.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace cap {

class PasswordReader;
struct ProgressRelay;

class SelectionPartsReader : public QObject {
    Q_OBJECT

public:
    using Progress = std::function<void(qint64 partsRead)>;
    using Done = std::function<void(SourcedOutcome& outcome)>;

    // Both are called on the GUI thread.
    SelectionPartsReader(const CatalogueSettings& settings, Progress progress, Done done,
                         QObject* parent = nullptr);
    // Never waits for a worker at the server.
    ~SelectionPartsReader() override;

    // Starts a read unless one is under way.
    void read();
    bool isReading() const { return m_reading; }

private:
    void startWorker(const QString& password);
    void checkWorker();
    void end(SourcedOutcome outcome);

    CatalogueSettings m_settings;
    Progress m_progress;
    Done m_done;
    PasswordReader* m_passwords;
    std::shared_ptr<ProgressRelay> m_relay;
    std::unique_ptr<SourcedFetch> m_worker;
    QTimer m_deadlineCheck;
    bool m_reading = false;
};

// Whether the settings name no catalogue at all: no server and no file.
bool NamesNoCatalogue(const CatalogueSettings& settings);

} // namespace cap
