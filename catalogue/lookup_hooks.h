#pragma once
// The lookup's hooks into a window that has the result lists and the web panel. Inline,
// so that it compiles with the window's code and the catalogue library never links the
// window's.

#include "catalogue/catalogue_lookup.h"
#include "catalogue/result_lists.h"
#include "engine/cap_units.h"
#include "webpanel/web_panel.h"

inline LookupHooks WindowLookupHooks(QAbstractButton* Command2, ResultLists& lists,
                                     WebPanel* webPanel,
                                     std::function<const cap::CalcInputs&()> inputs) {
    LookupHooks hooks;
    hooks.Command2 = Command2;
    hooks.query = [inputs = std::move(inputs)] { return QueryFor(inputs()); };
    hooks.clearLists = [&lists] { lists.clear(); };
    hooks.showParts = [&lists](const QList<CatalogueRecord>& records) {
        lists.fill(records);
        lists.chooseFirstRow();
    };
    hooks.showAddPartPage = [webPanel] { webPanel->showAddPartPage(); };
    return hooks;
}
