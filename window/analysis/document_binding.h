#pragma once
// A field bound to a key of the design document: it starts from the key's text, the user's
// edit writes the key, and the key's change from anywhere else writes the field, only where
// it differs, so that the field being typed in keeps its cursor.

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;

namespace cap {

class DesignDocument;

// What a field shows while its key is empty, where that is not the empty text: the value the
// analysis falls back to (the main window's voltage, say). Asked again on every change.
using ShownWhenEmpty = std::function<QString()>;

void BindField(DesignDocument& document, const QString& key, QLineEdit& edit,
               ShownWhenEmpty shownWhenEmpty = {});

// A field in a unit of its own over a key in another: the key's number is the field's times
// keyUnitsPerFieldUnit (8760 for a field in years over a key in hours). A text that reads as
// no number goes across as it is, so that every field bound to the key shows the mistake.
void BindScaledField(DesignDocument& document, const QString& key, QLineEdit& edit,
                     double keyUnitsPerFieldUnit);

// A choice: the item at index i stands for the key's text choices[i]; a text that is none of
// them shows the first.
void BindChoice(DesignDocument& document, const QString& key, QComboBox& combo,
                const QStringList& choices);

// Writes the text that a bound field shows now into it again (after what its ShownWhenEmpty
// reads has changed).
void ShowBoundText(DesignDocument& document, const QString& key, QLineEdit& edit,
                   const ShownWhenEmpty& shownWhenEmpty);

} // namespace cap
