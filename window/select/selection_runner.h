#pragma once
// The selection off the GUI thread. One worker thread prepares the parts once when they
// arrive and then runs the selection for the latest requirement: a requirement given while
// one is being ranked replaces any that waited, so typing never piles up work and the last
// keystroke's result always comes. Results come back on the GUI thread, through the event
// loop; one for a requirement that a newer one has overtaken is dropped there.

#include "engine/selection.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cap {

using SharedParts = std::shared_ptr<const std::vector<CataloguePart>>;

struct SelectionOutcome {
    SharedParts parts; // the parts the rows' indexes point into
    SelectionResult result;
    // Where nothing is listed: the smallest change that lists parts, if any.
    std::optional<SelectionSuggestion> suggestion;
};

class SelectionRunner : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const SelectionOutcome&)>;

    // done is called on the GUI thread with every result that is still the latest.
    SelectionRunner(Done done, QObject* parent = nullptr);
    // Waits for the selection under way, a matter of milliseconds.
    ~SelectionRunner() override;
    SelectionRunner(const SelectionRunner&) = delete;
    SelectionRunner& operator=(const SelectionRunner&) = delete;

    // New parts: prepared on the worker, unless they come with the prepared ones among them
    // (as PreparePart gives them, in their order), then the latest requirement runs over them.
    void setParts(SharedParts parts, std::optional<std::vector<PreparedPart>> prepared = {});
    void select(const SelectionRequirement& requirement);

private:
    void work();
    void deliver(quint64 generation, const SelectionOutcome& outcome);

    Done m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    SharedParts m_newParts;                                 // under the mutex: not yet prepared
    std::optional<std::vector<PreparedPart>> m_newPrepared; // under the mutex: with them
    std::optional<SelectionRequirement> m_requirement; // under the mutex: the latest, not yet run
    quint64 m_requested = 0;                           // under the mutex: its generation
    bool m_stop = false;
    quint64 m_latest = 0; // GUI thread: the generation of the latest requirement given
    std::thread m_worker;
};

} // namespace cap
