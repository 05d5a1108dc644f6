#pragma once
// LookupCatalogue, the click handling of Command2.
//
// The GUI thread clears the result lists and takes the three query values; the password
// is read from the keyring without blocking; a worker thread then opens a new connection,
// runs the query and reads at most kMaxParts records, and closes result and connection.
// Back on the GUI thread the records fill the lists (which choose row 0, fill the fields
// and show the part's page), or the no-result message asks whether to add a part, or one
// message says what failed. Running the database work off the GUI thread closes the
// result and the connection before the lists are filled, not after: the window stays
// painted and responsive while the server answers. The worker has a deadline on the clock
// (see timed_fetch.h): past it the lookup ends with the timeout message, and closing the
// window never waits for the server.
//
// While it runs the status line says so with the seconds it has taken (lookup_status.h);
// 取消 there, or Esc, gives it up at once as the deadline would, without a message: the
// worker is left to finish on its own, its outcome dropped, and the lists stay empty as after
// a failed lookup.
//
// The connection is kept for the next lookup (kept_connection.h) and closed on a thread of
// its own once CatalogueIdleSeconds pass without a lookup, and when the window goes.

#include "catalogue/catalogue_fetch.h"
#include "catalogue/sourced_fetch.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace cap {

class CatalogueSourceNote;
class LookupStatus;
class PasswordReader;
class ResultLists;
class Calculator;

inline QString NoResultMessage() {
    return QCoreApplication::translate("Form1", "没有合适的电容数据，请尝试使用其它规格！");
}

class CatalogueLookup : public QObject {
    Q_OBJECT
public:
    // What a lookup reaches in the window: Command2, disabled while it runs; the calculator,
    // whose last pass gives Cap, Volt and UnitName; the ten lists; the web panel's page for
    // adding a part. The message boxes are modal to the window.
    struct Window {
        QWidget* form;
        QAbstractButton* Command2;
        const cap::Calculator& calculator;
        ResultLists& lists;
        std::function<void()> showAddPartPage;
    };

    CatalogueLookup(const CatalogueSettings& settings, const QString& appTitle,
                    const Window& window);
    // Never waits for a worker still at the server: it holds copies of all it uses.
    ~CatalogueLookup() override;

    void LookupCatalogue();
    // Gives up the lookup under way, if any, without waiting for the server.
    void cancel();

signals:
    // The lookup is over: the parts are shown or the message was answered.
    void lookupEnded();

private:
    void begin();
    void stopWaiting();
    void finish();
    void startWorker(const LookupQuery& query, const QString& password);
    void checkWorker();
    void end(const SourcedOutcome& outcome);
    void showOutcome(const SourcedOutcome& outcome);
    void askToAddPart();
    void tellFailure(const SourcedOutcome& outcome);
    void closeIdleConnection();

    CatalogueSettings m_settings;
    QString m_appTitle;
    Window m_window;
    PasswordReader* m_passwords;
    CatalogueSourceNote* m_sourceNote; // parts from the local file, and the copy's date
    LookupStatus* m_status;            // the lookup under way, with 取消
    std::unique_ptr<SourcedFetch> m_worker;
    QTimer m_deadlineCheck; // the worker's deadline passes without a word from it
    std::shared_ptr<KeptConnection> m_connection = std::make_shared<KeptConnection>();
    QTimer m_idleClose;
    bool m_running = false;
    unsigned m_lookupNumber = 0; // a password read by a lookup given up finds a newer one
    bool m_busyCursor = false;
};

} // namespace cap
