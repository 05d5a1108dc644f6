/*
 * Builds one row of an input grid and hands back its three widgets, so that the caller can set the
 * caption and unit later.
 */
#include "window/shared/captioned_field.h"

#include "window/shared/number_read_marker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace cap {

CaptionedField AddCaptionedField(QGridLayout& grid, QWidget* parent, const char* name,
                                 const QString& text) {
    // An empty QGridLayout already counts one row, so the first call fills row 1.
    const int row = grid.rowCount();
    CaptionedField field{new QLabel(parent), new QLineEdit(text, parent), new QLabel(parent)};
    field.edit->setObjectName(QLatin1String(name));
    NumberReadMarker::attach(field.edit, NumberForm::Prefixed);
    field.caption->setBuddy(field.edit);
    grid.addWidget(field.caption, row, 0);
    grid.addWidget(field.edit, row, 1);
    grid.addWidget(field.unit, row, 2);
    return field;
}

} // namespace cap
