/*
 * Runs one catalogue lookup at a time, from the click to the filled lists or a message.
 * LookupCatalogue takes the query, begin marks the window busy, and a password read, if a server
 * is asked, comes before startWorker. The worker's outcome is collected by checkWorker on the GUI
 * thread and passed to end, which shows it and calls finish; cancel takes a shorter way to finish.
 * m_running keeps a second lookup out, and m_lookupNumber tells a late password from a current
 * one.
 */
#include "window/main/catalogue_lookup.h"

#include "catalogue/catalogue_source.h"
#include "catalogue/password_source.h"
#include "engine/recalculation.h"
#include "window/main/catalogue_source_note.h"
#include "window/main/lookup_status.h"
#include "window/main/result_lists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace cap {

// window.form must be a QMainWindow, because the cast's result is dereferenced for the status; it
// also becomes this object's parent.
CatalogueLookup::CatalogueLookup(const CatalogueSettings& settings, const QString& appTitle,
                                 const Window& window)
    : QObject(window.form), m_settings(settings), m_appTitle(appTitle), m_window(window),
      m_passwords(new PasswordReader(this)),
      m_sourceNote(new CatalogueSourceNote(qobject_cast<QMainWindow*>(window.form))),
      m_status(new LookupStatus(*qobject_cast<QMainWindow*>(window.form))) {
    connect(m_status, &LookupStatus::cancelRequested, this, &CatalogueLookup::cancel);
    m_deadlineCheck.setInterval(100);
    connect(&m_deadlineCheck, &QTimer::timeout, this, &CatalogueLookup::checkWorker);
    m_idleClose.setSingleShot(true);
    m_idleClose.setInterval(std::chrono::seconds(qMax(m_settings.idleSeconds, 0)));
    connect(&m_idleClose, &QTimer::timeout, this, &CatalogueLookup::closeIdleConnection);
}

CatalogueLookup::~CatalogueLookup() {
    m_worker.reset();
    CloseInBackground(std::move(m_connection));
    // The override cursor is the application's, not the window's, so it would outlive a window
    // closed in mid-lookup.
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
    }
}

void CatalogueLookup::LookupCatalogue() {
    if (m_running) {
        return;
    }
    m_window.lists.clear();
    const LookupQuery query = QueryFor(m_window.calculator.inputs());
    begin();
    if (FirstSourceProblem(m_settings)) {
        end(StoppedBeforeFetch(LookupFailure::BadSetting));
        return;
    }
    if (!AsksServer(SourceOf(m_settings))) {
        startWorker(query, {});
        return;
    }
    m_passwords->read(m_settings, kKeyringTimeoutMs,
                      [this, query, number = m_lookupNumber](const PasswordOutcome& p) {
                          // cancel raises the number, so a password asked for by lookup 4 is
                          // dropped once the number is 5, even when a new lookup is already
                          // running.
                          if (number != m_lookupNumber) {
                              return;
                          }
                          if (p.failure != LookupFailure::None) {
                              end(StoppedBeforeFetch(p.failure));
                          } else {
                              startWorker(query, p.password);
                          }
                      });
}

void CatalogueLookup::begin() {
    m_running = true;
    ++m_lookupNumber;
    m_window.Command2->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_busyCursor = true;
    m_status->start();
}

void CatalogueLookup::cancel() {
    if (!m_running) {
        return;
    }
    ++m_lookupNumber;
    m_deadlineCheck.stop();
    m_worker.reset(); // never waits for the server; the late outcome goes with it
    stopWaiting();
    m_sourceNote->clear();
    finish();
}

void CatalogueLookup::startWorker(const LookupQuery& query, const QString& password) {
    const FetchRequest request{m_settings, password, query};
    // Called on the worker's thread; the posted call dies with this object.
    m_idleClose.stop();
    m_worker = std::make_unique<SourcedFetch>(
        request,
        [this] {
            QMetaObject::invokeMethod(this, &CatalogueLookup::checkWorker, Qt::QueuedConnection);
        },
        m_connection);
    m_deadlineCheck.start();
}

void CatalogueLookup::checkWorker() {
    // Both the worker's posted call and the timer come here; a call that arrives after the outcome
    // was taken finds the worker gone.
    if (!m_worker) {
        return;
    }
    if (const std::optional<SourcedOutcome> outcome = m_worker->poll()) {
        m_deadlineCheck.stop();
        // The outcome is a copy, and the worker goes before end shows a message, whose event loop
        // could bring another call here.
        m_worker.reset();
        end(*outcome);
    }
}

void CatalogueLookup::end(const SourcedOutcome& outcome) {
    stopWaiting();
    if (outcome.fromFile) {
        m_sourceNote->showFileCopy(m_settings.file, *outcome.fromFile);
    } else {
        m_sourceNote->clear();
    }
    // A message box holds this call until it is answered; finish comes after, so Command2 stays
    // disabled and m_running set meanwhile.
    showOutcome(outcome);
    finish();
}

// Before a message shows: it is not the lookup that the user waits for then.
void CatalogueLookup::stopWaiting() {
    // The flag pairs each restore with one set: override cursors are stacked, and a surplus
    // restore would take off someone else's.
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_status->stop();
}

void CatalogueLookup::finish() {
    // With 0 or less the timer is not started, so idleness does not close the connection.
    if (m_settings.idleSeconds > 0) {
        m_idleClose.start();
    }
    m_window.Command2->setEnabled(true);
    m_running = false;
    emit lookupEnded();
}

void CatalogueLookup::closeIdleConnection() {
    // The timer stops whenever a lookup starts, so the connection has been idle so long.
    CloseInBackground(m_connection);
}

void CatalogueLookup::showOutcome(const SourcedOutcome& outcome) {
    // Failure is asked first, since an empty record list means no match only when the fetch
    // succeeded.
    if (outcome.fetch.failure != LookupFailure::None) {
        tellFailure(outcome);
    } else if (!outcome.fetch.records.isEmpty()) {
        m_window.lists.fill(outcome.fetch.records);
        m_window.lists.chooseFirstRow();
    } else {
        askToAddPart();
    }
}

void CatalogueLookup::askToAddPart() {
    QMessageBox box(QMessageBox::NoIcon, m_appTitle, NoResultMessage(),
                    QMessageBox::Yes | QMessageBox::No, m_window.form);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes) {
        m_window.showAddPartPage();
    }
}

void CatalogueLookup::tellFailure(const SourcedOutcome& outcome) {
    const QString text =
        FailureMessage(outcome.fetch.failure,
                       FailureContextOf(m_settings, outcome.fetch.uncarriable, outcome.fileFault));
    QMessageBox box(QMessageBox::Warning, m_appTitle, text, QMessageBox::Ok, m_window.form);
    box.exec();
}

} // namespace cap
