/*
 * Passes requirements and parts from the GUI thread to a worker through single slots under a
 * mutex, where a newer value overwrites one not yet taken. The worker empties the slots, ranks
 * outside the lock and posts the outcome back. Each requirement carries a generation number, by
 * which deliver() tells whether the outcome still matters.
 */
#include "window/select/selection_runner.h"

namespace cap {

// The thread is the last member declared, so the mutex, the slots and the flag exist before work()
// touches them.
SelectionRunner::SelectionRunner(Done done, QObject* parent)
    : QObject(parent), m_done(std::move(done)), m_worker([this] { work(); }) {}

SelectionRunner::~SelectionRunner() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void SelectionRunner::setParts(SharedParts parts,
                               std::optional<std::vector<PreparedPart>> prepared) {
    {
        const std::lock_guard lock(m_mutex);
        m_newParts = std::move(parts);
        m_newPrepared = std::move(prepared);
    }
    m_wake.notify_all();
}

void SelectionRunner::select(const SelectionRequirement& requirement) {
    {
        const std::lock_guard lock(m_mutex);
        m_requirement = requirement;
        m_requested = ++m_latest;
    }
    m_wake.notify_all();
}

void SelectionRunner::deliver(quint64 generation, const SelectionOutcome& outcome) {
    // A result of generation 4 that arrives when 5 has been asked for is dropped.
    if (generation == m_latest) {
        m_done(outcome);
    }
}

void SelectionRunner::work() {
    SharedParts parts;
    std::optional<PreparedParts> prepared;
    SelectionRequirement last;
    // 0 means no requirement yet, as the first one given gets 1.
    quint64 lastGeneration = 0;
    bool ranSinceParts = true;
    for (;;) {
        std::optional<SelectionRequirement> requirement;
        quint64 generation = 0;
        SharedParts arrived;
        std::optional<std::vector<PreparedPart>> arrivedPrepared;
        {
            std::unique_lock lock(m_mutex);
            // The condition is tested before sleeping too, so a wake sent while the worker was
            // busy is not lost.
            m_wake.wait(lock, [&] { return m_stop || m_newParts || m_requirement; });
            if (m_stop) {
                return;
            }
            arrived = std::move(m_newParts);
            m_newParts.reset();
            arrivedPrepared = std::move(m_newPrepared);
            m_newPrepared.reset();
            requirement = std::move(m_requirement);
            // A moved-from optional still holds a value; without the reset the wait would end at
            // once, again and again.
            m_requirement.reset();
            generation = m_requested;
        }
        if (arrived) {
            parts = std::move(arrived);
            prepared = arrivedPrepared ? PreparedFrom(*parts, std::move(*arrivedPrepared))
                                       : PrepareParts(*parts);
            // Makes the last requirement run again over the new parts, under its old generation,
            // which is still the latest unless another has been given.
            ranSinceParts = false;
        }
        if (requirement) {
            last = *requirement;
            lastGeneration = generation;
        } else if (ranSinceParts || lastGeneration == 0) {
            continue; // new parts before any requirement: nothing to rank yet
        }
        if (!prepared) {
            continue; // a requirement before any parts: it waits for them as `last`
        }
        SelectionOutcome outcome{parts, SelectParts(*prepared, last), std::nullopt};
        // The suggestion is sought only when a valid requirement lists nothing.
        if (outcome.result.problem == SelectionProblem::None && outcome.result.listed == 0) {
            outcome.suggestion = SuggestChange(*prepared, last);
        }
        ranSinceParts = true;
        QMetaObject::invokeMethod(
            this,
            [this, lastGeneration, outcome = std::move(outcome)] {
                deliver(lastGeneration, outcome);
            },
            Qt::QueuedConnection);
    }
}

} // namespace cap
