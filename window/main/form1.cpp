/*
 * Builds the main window: the controls go on a client widget, then the menus, the input chain and
 * the pick lists are set up, and the catalogue lookup is wired to Command2. Form_Load runs last,
 * when the connections made here are in place.
 */
#include "window/main/form1.h"

#include "catalogue/catalogue_record.h"
#include "webpanel/web_panel.h"
#include "window/analysis/design_document.h"
#include "window/main/catalogue_lookup.h"
#include "window/main/twips.h"
#include "window/shared/table_copy.h"

#include <QComboBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace cap {

namespace {

ResultLists::Lists ResultListsOf(const QWidget* form) {
    ResultLists::Lists lists{};
    // Slot i holds the combo box named by column i, so lists and catalogue columns share one
    // order; findChild gives null for a name the form lacks.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = form->findChild<QComboBox*>(QLatin1String(kCatalogueColumns[i].list));
    }
    return lists;
}

} // namespace

Form1::Form1(const QString& appTitle, const QString& contactText, const QString& siteHost,
             const CatalogueSettings& catalogue, QWidget* parent)
    : QMainWindow(parent), m_appTitle(appTitle), m_contactText(contactText), m_siteHost(siteHost),
      m_catalogueSettings(catalogue), m_client(new QWidget), m_c(CreateForm1Controls(m_client)),
      m_fields(m_c.textFields(), m_c.Option1[0]), m_calculator(m_fields),
      m_resultLists(ResultListsOf(m_client)), m_document(new DesignDocument(this)) {
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(m_client);
    createMenus();
    LetTablesCopyTheirRows();
    // The design size is the client area's; the menu bar comes on top of it.
    resize(TwipsToPixels(8115), TwipsToPixels(9360) + menuBar()->sizeHint().height());
    // Lays the children out now instead of at the first show, so that the code after it finds them
    // in place.
    layout()->activate();

    connectInputChain();
    createPickLists();
    auto showAddPartPage = [this] { navigateWebPanel(&WebPanel::showAddPartPage); };
    // Not deleted here: it takes the form it is given as its parent and goes with it.
    auto* lookup = new CatalogueLookup(
        catalogue, appTitle, {this, m_c.Command2, m_calculator, m_resultLists, showAddPartPage});
    connect(m_c.Command2, &QPushButton::clicked, lookup, &CatalogueLookup::LookupCatalogue);
    connect(m_c.Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    m_c.Timer1->start(); // runs from the window's creation on
    // An edit in any analysis window changes the design, whichever windows are shown.
    connect(m_document, &DesignDocument::changed, this, &Form1::showDesignModified);

    Form_Load();
}

Form1::~Form1() = default;

} // namespace cap
