#pragma once
// For tests that press a button that opens a modal message box: notes what the box
// shows and answers it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace cap::test {

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Waits for the next modal message box, notes what it shows and presses a button; the
// default button (or the only one) where the box has no such button.
class MessageBoxAnswer : public QObject {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton answer) : m_answer(answer) {
        QTimer::singleShot(0, this, &MessageBoxAnswer::poll);
    }
    const std::optional<SeenMessage>& seen() const { return m_seen; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, &MessageBoxAnswer::poll);
            return;
        }
        m_seen = SeenMessage{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                             box->standardButton(box->defaultButton())};
        QAbstractButton* button = box->button(m_answer);
        if (!button) {
            button = box->defaultButton();
        }
        if (!button && !box->buttons().isEmpty()) {
            button = box->buttons().first(); // a box with one button has no default set
        }
        if (button) {
            button->click();
        }
    }

    QMessageBox::StandardButton m_answer;
    std::optional<SeenMessage> m_seen;
};

} // namespace cap::test
