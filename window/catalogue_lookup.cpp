#include "window/catalogue_lookup.h"

#include "catalogue/password_source.h"
#include "engine/recalculation.h"
#include "webpanel/web_panel.h"
#include "window/result_lists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

CatalogueLookup::CatalogueLookup(const CatalogueSettings& settings, const QString& appTitle,
                                 const Window& window)
    : QObject(window.form), m_settings(settings), m_appTitle(appTitle), m_window(window),
      m_passwords(new PasswordReader(this)) {
    connect(&m_worker, &QFutureWatcher<FetchOutcome>::finished, this,
            [this] { end(m_worker.result()); });
}

CatalogueLookup::~CatalogueLookup() {
    // The worker holds copies of what it needs and never reaches back here.
    m_worker.disconnect(this);
    m_worker.waitForFinished();
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void CatalogueLookup::LookupCatalogue() {
    if (m_running)
        return;
    m_window.lists.clear();
    const LookupQuery query = QueryFor(m_window.calculator.inputs());
    begin();
    if (FirstSettingProblem(m_settings)) {
        end({{}, LookupFailure::BadSetting});
        return;
    }
    m_passwords->read(m_settings, kKeyringTimeoutMs, [this, query](const PasswordOutcome& p) {
        if (p.failure != LookupFailure::None)
            end({{}, p.failure});
        else
            startWorker(query, p.password);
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
    m_worker.setFuture(QtConcurrent::run([request] { return FetchCatalogue(request); }));
}

void CatalogueLookup::end(const FetchOutcome& outcome) {
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    showOutcome(outcome);
    m_window.Command2->setEnabled(true);
    m_running = false;
    emit lookupEnded();
}

void CatalogueLookup::showOutcome(const FetchOutcome& outcome) {
    if (outcome.failure != LookupFailure::None)
        tellFailure(outcome.failure);
    else if (!outcome.records.isEmpty()) {
        m_window.lists.fill(outcome.records);
        m_window.lists.chooseFirstRow();
    } else
        askToAddPart();
}

void CatalogueLookup::askToAddPart() {
    QMessageBox box(QMessageBox::NoIcon, m_appTitle, kNoResultMessage,
                    QMessageBox::Yes | QMessageBox::No, m_window.form);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        m_window.Web1->showAddPartPage();
}

void CatalogueLookup::tellFailure(LookupFailure failure) {
    const QString text = FailureMessage(failure, FailureContextOf(m_settings));
    QMessageBox box(QMessageBox::Warning, m_appTitle, text, QMessageBox::Ok, m_window.form);
    box.exec();
}
