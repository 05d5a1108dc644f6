/*
 * Reads the approved parts in the background and hands the outcome to one callback on the reader's
 * own thread. A read checks the settings, gets a password if the source is a server, and then
 * starts the worker; a stop at any of these steps ends in the same end() as a finished fetch. The
 * worker's calls are posted to the event loop, so the state here needs no lock except the relay's,
 * which the worker shares.
 */
#include "window/select/selection_parts_reader.h"

#include "catalogue/catalogue_source.h"
#include "catalogue/password_source.h"

#include <mutex>

namespace cap {

// The worker's progress reaches the reader only while the reader lives: the worker of a
// server read may outlast the window.
struct ProgressRelay {
    // Held while the call is posted, so the reader cannot finish its destruction between the test
    // and the post.
    std::mutex mutex;
    SelectionPartsReader* reader = nullptr;
    SelectionPartsReader::Progress progress;

    void tell(qint64 partsRead) {
        const std::lock_guard lock(mutex);
        if (reader) {
            QMetaObject::invokeMethod(
                reader, [progress = progress, partsRead] { progress(partsRead); },
                Qt::QueuedConnection);
        }
    }
};

SelectionPartsReader::SelectionPartsReader(const CatalogueSettings& settings, Progress progress,
                                           Done done, QObject* parent)
    : QObject(parent), m_settings(settings), m_progress(std::move(progress)),
      m_done(std::move(done)), m_passwords(new PasswordReader(this)),
      m_relay(std::make_shared<ProgressRelay>()) {
    m_relay->reader = this;
    m_relay->progress = m_progress;
    m_deadlineCheck.setInterval(100);
    connect(&m_deadlineCheck, &QTimer::timeout, this, &SelectionPartsReader::checkWorker);
}

SelectionPartsReader::~SelectionPartsReader() {
    // Waits for a tell() in progress; later ones find no reader and do nothing. Calls already
    // posted are dropped by Qt with their receiver.
    const std::lock_guard lock(m_relay->mutex);
    m_relay->reader = nullptr;
}

bool NamesNoCatalogue(const CatalogueSettings& settings) {
    return settings.server.isEmpty() && settings.file.isEmpty();
}

void SelectionPartsReader::read() {
    if (m_reading) {
        return;
    }
    m_reading = true;
    // This path calls done before read() returns.
    if (FirstSourceProblem(m_settings)) {
        end(StoppedBeforeFetch(LookupFailure::BadSetting));
        return;
    }
    if (!AsksServer(SourceOf(m_settings))) {
        startWorker({});
        return;
    }
    m_passwords->read(m_settings, kKeyringTimeoutMs, [this](const PasswordOutcome& p) {
        if (p.failure != LookupFailure::None) {
            end(StoppedBeforeFetch(p.failure));
        } else {
            startWorker(p.password);
        }
    });
}

void SelectionPartsReader::startWorker(const QString& password) {
    FetchRequest request{m_settings, password, {}};
    request.scope = FetchScope::ApprovedParts;
    // Holds the relay and not this object, since the worker may still report after the reader is
    // gone.
    request.partsRead = [relay = m_relay](qint64 partsRead) { relay->tell(partsRead); };
    // Called on the worker's thread; the posted call dies with this object.
    m_worker = std::make_unique<SourcedFetch>(request, [this] {
        QMetaObject::invokeMethod(this, &SelectionPartsReader::checkWorker, Qt::QueuedConnection);
    });
    m_deadlineCheck.start();
}

void SelectionPartsReader::checkWorker() {
    // A timer tick or a posted call may still come after the outcome was taken.
    if (!m_worker) {
        return;
    }
    if (std::optional<SourcedOutcome> outcome = m_worker->poll()) {
        m_deadlineCheck.stop();
        m_worker.reset();
        end(std::move(*outcome));
    }
}

void SelectionPartsReader::end(SourcedOutcome outcome) {
    // Cleared first, so that done may start another read.
    m_reading = false;
    m_done(outcome);
}

} // namespace cap
