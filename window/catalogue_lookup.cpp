/*
 * Runs one catalogue search at a time without blocking the window: query, password, timed fetch,
 * then lists or a message. begin() and end() bracket each search, and failures pass through end()
 * as well, so cursor, button and m_running are always put back there. The worker's posted call and
 * a timer both lead to checkWorker(), which takes the outcome once.
 */
#include "window/catalogue_lookup.h"

#include "catalogue/password_source.h"
#include "engine/recalculation.h"
#include "window/result_lists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace cap {

CatalogueLookup::CatalogueLookup(const CatalogueSettings& settings, const QString& appTitle,
                                 const Window& window)
    : QObject(window.form), m_settings(settings), m_appTitle(appTitle), m_window(window),
      m_passwords(new PasswordReader(this)) {
    // Polls ten times a second besides the worker's own call, so the end of a search does not hang
    // on that call alone.
    m_deadlineCheck.setInterval(100);
    connect(&m_deadlineCheck, &QTimer::timeout, this, &CatalogueLookup::checkWorker);
}

CatalogueLookup::~CatalogueLookup() {
    m_worker.reset();
    // The override cursor belongs to the whole application and would outlast this object.
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
    }
}

void CatalogueLookup::LookupCatalogue() {
    if (m_running) {
        return;
    }
    m_window.lists.clear();
    // Taken now and copied into the callback, so edits made while the password is being read do
    // not change the search.
    const LookupQuery query = QueryFor(m_window.calculator.inputs());
    begin();
    if (FirstSettingProblem(m_settings)) {
        end({{}, LookupFailure::BadSetting, {}});
        return;
    }
    m_passwords->read(m_settings, kKeyringTimeoutMs, [this, query](const PasswordOutcome& p) {
        if (p.failure != LookupFailure::None) {
            end({{}, p.failure, {}});
        } else {
            startWorker(query, p.password);
        }
    });
}

void CatalogueLookup::begin() {
    m_running = true;
    m_window.Command2->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_busyCursor = true;
}

void CatalogueLookup::startWorker(const LookupQuery& query, const QString& password) {
    const FetchRequest request{m_settings, password, query};
    // Called on the worker's thread; the posted call dies with this object.
    m_worker = std::make_unique<TimedFetch>(request, [this] {
        QMetaObject::invokeMethod(this, &CatalogueLookup::checkWorker, Qt::QueuedConnection);
    });
    m_deadlineCheck.start();
}

void CatalogueLookup::checkWorker() {
    // A queued call or tick can still arrive after the outcome was taken; the worker is gone by
    // then.
    if (!m_worker) {
        return;
    }
    if (const std::optional<FetchOutcome> outcome = m_worker->poll()) {
        // Timer and worker go before end(), because a message box there runs its own event loop,
        // in which further ticks would be delivered.
        m_deadlineCheck.stop();
        m_worker.reset();
        end(*outcome);
    }
}

void CatalogueLookup::end(const FetchOutcome& outcome) {
    // The cursor is restored before a message box can open. Button and m_running follow only after
    // the answer, so no second search starts behind the box.
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    showOutcome(outcome);
    m_window.Command2->setEnabled(true);
    m_running = false;
    // Comes last, so a slot may start the next search at once.
    emit lookupEnded();
}

void CatalogueLookup::showOutcome(const FetchOutcome& outcome) {
    if (outcome.failure != LookupFailure::None) {
        tellFailure(outcome);
    } else if (!outcome.records.isEmpty()) {
        m_window.lists.fill(outcome.records);
        m_window.lists.chooseFirstRow();
    } else {
        askToAddPart();
    }
}

void CatalogueLookup::askToAddPart() {
    QMessageBox box(QMessageBox::NoIcon, m_appTitle, kNoResultMessage,
                    QMessageBox::Yes | QMessageBox::No, m_window.form);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without a choice counts as No.
    if (box.exec() == QMessageBox::Yes) {
        m_window.showAddPartPage();
    }
}

void CatalogueLookup::tellFailure(const FetchOutcome& outcome) {
    const QString text =
        FailureMessage(outcome.failure, FailureContextOf(m_settings, outcome.uncarriable));
    QMessageBox box(QMessageBox::Warning, m_appTitle, text, QMessageBox::Ok, m_window.form);
    box.exec();
}

} // namespace cap
