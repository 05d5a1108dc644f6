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
// painted and responsive while the server answers.

#include "catalogue/catalogue_fetch.h"

#include <QFutureWatcher>
#include <QObject>

class PasswordReader;
class QAbstractButton;
class QWidget;
class ResultLists;
class WebPanel;

namespace cap {
class Calculator;
}

inline const QString kNoResultMessage = QStringLiteral("没有合适的电容数据，请尝试使用其它规格！");

class CatalogueLookup : public QObject {
    Q_OBJECT
public:
    // What a lookup reaches in the window: Command2, disabled while it runs; the calculator,
    // whose last pass gives Cap, Volt and UnitName; the ten lists; the web panel. The message
    // boxes are modal to the window.
    struct Window {
        QWidget* form;
        QAbstractButton* Command2;
        const cap::Calculator& calculator;
        ResultLists& lists;
        WebPanel* Web1;
    };

    CatalogueLookup(const CatalogueSettings& settings, const QString& appTitle,
                    const Window& window);
    // Waits for a worker still at the server; the login and query timeouts bound the wait.
    ~CatalogueLookup() override;

    void LookupCatalogue();

signals:
    // The lookup is over: the parts are shown or the message was answered.
    void lookupEnded();

private:
    void begin();
    void startWorker(const LookupQuery& query, const QString& password);
    void end(const FetchOutcome& outcome);
    void showOutcome(const FetchOutcome& outcome);
    void askToAddPart();
    void tellFailure(LookupFailure failure);

    CatalogueSettings m_settings;
    QString m_appTitle;
    Window m_window;
    PasswordReader* m_passwords;
    QFutureWatcher<FetchOutcome> m_worker;
    bool m_running = false;
    bool m_busyCursor = false;
};
