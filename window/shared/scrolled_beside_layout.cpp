/*
 * Fills two vertical columns from the given parts and sets them side by side, the inputs inside a
 * scroll area.
 */
#include "window/shared/scrolled_beside_layout.h"

#include "window/shared/fitting_scroll_area.h"

#include <QBoxLayout>
#include <QWidget>

namespace cap {
namespace {

void AddParts(QBoxLayout& layout, std::initializer_list<ColumnPart> parts) {
    for (const ColumnPart& part : parts) {
        if (part.widget != nullptr) {
            layout.addWidget(part.widget, part.stretch);
        } else {
            layout.addStretch(part.stretch);
        }
    }
}

} // namespace

void LayOutScrolledBeside(QWidget& window, std::initializer_list<ColumnPart> inputs,
                          std::initializer_list<ColumnPart> beside) {
    // Made without a parent because the scroll area takes it over as its content.
    auto* column = new QWidget;
    auto* left = new QVBoxLayout(column);
    left->setContentsMargins(0, 0, 0, 0);
    AddParts(*left, inputs);
    auto* right = new QVBoxLayout;
    AddParts(*right, beside);
    auto* columns = new QHBoxLayout(&window);
    columns->addWidget(new FittingScrollArea(column, &window));
    // Stretch 1 against the scroll area's 0: a wider window gives its extra width to this side.
    columns->addLayout(right, 1);
}

} // namespace cap
