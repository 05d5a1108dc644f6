/*
 * Exports, under an unmangled name, the function that creates an EngineView.
 */
#include "webpanel/engine_view_module.h"
#include "webpanel/engine_view.h"

extern "C" Q_DECL_EXPORT QWidget* CapcalcCreateWebView(QWidget* parent) {
    return new cap::EngineView(parent);
}
