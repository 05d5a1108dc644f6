#include "window/analysis/document_binding.h"

#include "engine/prefixed_number.h"
#include "presentation/number_string.h"
#include "window/analysis/design_document.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace cap {
namespace {

using TextOf = std::function<QString(const QString&)>;

QString BoundText(const DesignDocument& document, const QString& key,
                  const ShownWhenEmpty& shownWhenEmpty) {
    QString text = document.text(key);
    if (text.isEmpty() && shownWhenEmpty) {
        text = shownWhenEmpty();
    }
    return text;
}

void Show(QLineEdit& edit, const QString& text) {
    if (edit.text() != text) {
        edit.setText(text);
    }
}

// The number a text reads as, times the factor, in the form given; a text that reads as no
// number, or as none that the factor leaves finite, as it is.
QString Scaled(const QString& text, double factor, NumberFormat form) {
    const PrefixedReading read = ReadPrefixedNumber(text.toStdString());
    const double value = read.value * factor;
    if (read.reading == NumberReading::None || !std::isfinite(value)) {
        return text;
    }
    return NumberString(value, form);
}

// The field shows what `shown` makes of the key, and an edit writes `toKey` of the text typed.
void Bind(DesignDocument& document, const QString& key, QLineEdit& edit,
          std::function<QString()> shown, TextOf toKey) {
    Show(edit, shown());
    // The field that is typed in keeps what was typed, even where the key's text shows as
    // something else (an emptied bus voltage would jump back to the main window's, a number
    // of years to its hours in years).
    auto typing = std::make_shared<bool>(false);
    QObject::connect(&edit, &QLineEdit::textEdited, &document,
                     [&document, key, typing, toKey = std::move(toKey)](const QString& text) {
                         *typing = true;
                         document.setText(key, toKey(text));
                         *typing = false;
                     });
    QObject::connect(&document, &DesignDocument::changed, &edit,
                     [key, &edit, typing, shown = std::move(shown)](const QString& changed) {
                         if (changed == key && !*typing) {
                             Show(edit, shown());
                         }
                     });
}

} // namespace

void ShowBoundText(DesignDocument& document, const QString& key, QLineEdit& edit,
                   const ShownWhenEmpty& shownWhenEmpty) {
    Show(edit, BoundText(document, key, shownWhenEmpty));
}

void BindField(DesignDocument& document, const QString& key, QLineEdit& edit,
               ShownWhenEmpty shownWhenEmpty) {
    Bind(
        document, key, edit,
        [&document, key, shownWhenEmpty = std::move(shownWhenEmpty)] {
            return BoundText(document, key, shownWhenEmpty);
        },
        [](const QString& text) { return text; });
}

// The key keeps every digit of the value (kExactFormat); the field shows it as a number typed.
void BindScaledField(DesignDocument& document, const QString& key, QLineEdit& edit,
                     double keyUnitsPerFieldUnit) {
    Bind(
        document, key, edit,
        [&document, key, keyUnitsPerFieldUnit] {
            return Scaled(document.text(key), 1 / keyUnitsPerFieldUnit, kFieldFormat);
        },
        [keyUnitsPerFieldUnit](const QString& text) {
            return Scaled(text, keyUnitsPerFieldUnit, kExactFormat);
        });
}

void BindChoice(DesignDocument& document, const QString& key, QComboBox& combo,
                const QStringList& choices) {
    const auto show = [&document, key, &combo, choices] {
        const int index = std::max(0, int(choices.indexOf(document.text(key))));
        if (combo.currentIndex() != index) {
            combo.setCurrentIndex(index);
        }
    };
    show();
    QObject::connect(&combo, &QComboBox::activated, &document, [&document, key, choices](int i) {
        if (i >= 0 && i < choices.size()) {
            document.setText(key, choices.at(i));
        }
    });
    QObject::connect(&document, &DesignDocument::changed, &combo,
                     [key, show](const QString& changed) {
                         if (changed == key) {
                             show();
                         }
                     });
}

} // namespace cap
