#pragma once
// A row of an input grid: caption, field and unit, the caption the field's buddy. The
// analysis windows' input panes are made of such rows.

class QGridLayout;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace cap {

struct CaptionedField {
    QLabel* caption;
    QLineEdit* edit;
    QLabel* unit;
};

// Appends the row to the grid in columns 0, 1 and 2, the field named and holding the text.
CaptionedField AddCaptionedField(QGridLayout& grid, QWidget* parent, const char* name,
                                 const QString& text);

} // namespace cap
