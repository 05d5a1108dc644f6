/*
 * Assembles the main form: controls first, then the fields, calculator and result lists built on
 * them, and last the signals, the catalogue lookup and the timer.
 */
#include "window/form1.h"

#include "catalogue/lookup_hooks.h"
#include "webpanel/twips.h"
#include "webpanel/web_panel.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

ResultLists::Lists ResultListsOf(const Form1Controls& c) {
    // Filled by position, so the order must match the members of ResultLists::Lists.
    return {c.cmbC,    c.cmbV_c, c.cmbType, c.cmbSup, c.cmbEsr,
            c.cmbSize, c.cmbID,  c.cmbIo,   c.cmbLo,  c.cmbTo};
}

} // namespace

Form1::Form1(const AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_c(CreateForm1Controls(this, settings.SiteHost)),
      m_fields(m_c.textFields(), m_c.Option1[0]), m_calculator(m_fields),
      m_resultLists(ResultListsOf(m_c)) {
    setObjectName(QStringLiteral("Form1"));
    resize(TwipsToPixels(8115), TwipsToPixels(9360));

    connectInputChain();
    createPickLists();
    // The form is passed as parent. The lambda returns the calculator's inputs by reference, so
    // each call sees their current state.
    auto* lookup = new CatalogueLookup(
        settings.catalogue, settings.AppTitle,
        WindowLookupHooks(
            m_c.Command2, m_resultLists,
            m_c.Web1, [this]() -> const auto& { return m_calculator.inputs(); }),
        this);
    connect(m_c.Command2, &QPushButton::clicked, lookup, &CatalogueLookup::LookupCatalogue);
    connect(m_c.Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    m_c.Timer1->start(); // runs from the window's creation on

    // Runs after the input chain, pick lists and lookup are in place.
    Form_Load();
}

Form1::~Form1() = default;
