#pragma once
// The main window's status line: its status bar, shown only while one of the widgets in it
// shows (the local catalogue's note, a lookup under way, where a report was written). The
// window grows by the line's height while it shows and gives it back when it goes, so that
// none of the form's controls moves or shrinks.

#include <QLabel>
#include <QTimer>

#include <functional>

class QMainWindow;

namespace cap {

// Puts part into the window's status line, hidden; a line with nothing shown is hidden
// too, as the window is made, without a change of the window's size.
void AddToStatusLine(QMainWindow& window, QWidget* part, int stretch = 0);

// Shows or hides the status line by whether any of its parts is shown.
void FitStatusLine(QMainWindow& window);

// A line of text in the status line that shows for a while and then goes, worded again
// when the language changes.
class PassingNote : public QLabel {
    Q_OBJECT
public:
    PassingNote(QMainWindow& window, const char* objectName);

    void showFor(std::function<QString()> text, int milliseconds);

protected:
    void changeEvent(QEvent* event) override;

private:
    void end();

    QMainWindow& m_window;
    std::function<QString()> m_text;
    QTimer m_timer;
};

} // namespace cap
