#include "window/analysis/document_binding.h"

#include "window/analysis/design_document.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace cap {

void ShowBoundText(DesignDocument& document, const QString& key, QLineEdit& edit,
                   const ShownWhenEmpty& shownWhenEmpty) {
    QString text = document.text(key);
    if (text.isEmpty() && shownWhenEmpty) {
        text = shownWhenEmpty();
    }
    if (edit.text() != text) {
        edit.setText(text);
    }
}

void BindField(DesignDocument& document, const QString& key, QLineEdit& edit,
               ShownWhenEmpty shownWhenEmpty) {
    ShowBoundText(document, key, edit, shownWhenEmpty);
    // The field that is typed in keeps what was typed, even where the key's text shows as
    // something else (an emptied bus voltage would jump back to the main window's).
    auto typing = std::make_shared<bool>(false);
    QObject::connect(&edit, &QLineEdit::textEdited, &document,
                     [&document, key, typing](const QString& text) {
                         *typing = true;
                         document.setText(key, text);
                         *typing = false;
                     });
    QObject::connect(
        &document, &DesignDocument::changed, &edit,
        [&document, key, &edit, typing, shown = std::move(shownWhenEmpty)](const QString& changed) {
            if (changed == key && !*typing) {
                ShowBoundText(document, key, edit, shown);
            }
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
