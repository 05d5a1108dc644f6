/*
 * Hangs a helper object on a line edit that answers each text change by moving the cursor to the
 * start, unless the user is typing, and by setting or clearing the tooltip. Resizes and font
 * changes arrive through the event filter and redo the tooltip alone, as they alter the room or
 * the text's width but not the text.
 */
#include "window/main/text_from_start.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace cap {
namespace {

// QLineEdit's own margin between its contents rectangle and the text.
constexpr int kLineEditTextMargin = 2;

// The edit is the helper's parent and deletes it; typedFrom is borrowed and is read at each text
// change, so it must live as long as those can come.
class TextFromStart : public QObject {
public:
    TextFromStart(QLineEdit* edit, const QWidget* typedFrom)
        : QObject(edit), m_edit(edit), m_typedFrom(typedFrom) {
        connect(edit, &QLineEdit::textChanged, this, &TextFromStart::textChanged);
        edit->installEventFilter(this);
        // A text already in the edit raises no signal now, so it is handled here.
        textChanged();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
            showWholeTextIfCut();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool typing() const {
        return m_edit->hasFocus() || (m_typedFrom != nullptr && m_typedFrom->hasFocus());
    }

    void textChanged() {
        if (!typing()) {
            m_edit->setCursorPosition(0);
        }
        showWholeTextIfCut();
    }

    void showWholeTextIfCut() { m_edit->setToolTip(TextFits(m_edit) ? QString() : m_edit->text()); }

    QLineEdit* m_edit;
    const QWidget* m_typedFrom;
};

} // namespace

void ShowTextFromStart(QLineEdit* edit, const QWidget* typedFrom) {
    new TextFromStart(edit, typedFrom);
}

bool TextFits(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // A contents width of 100 without text margins leaves 96, and a text exactly 96 wide still
    // fits.
    const int room = contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room;
}

} // namespace cap
