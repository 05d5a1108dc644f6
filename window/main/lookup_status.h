#pragma once
// The lookup under way, in the main window's status line: what it does, the seconds it has
// taken so far, and 取消 beside it. Esc in the window gives it up too, while it runs. The
// line shows only once a lookup has taken a moment, so that a quick answer does not make
// the window grow and shrink again.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QMainWindow;
class QPushButton;
class QShortcut;

namespace cap {

class LookupStatus : public QWidget {
    Q_OBJECT
public:
    // Lives in window's status line, hidden until start().
    explicit LookupStatus(QMainWindow& window);

    void start();
    void stop();

signals:
    // The user gave the lookup up: 取消 pressed, or Esc.
    void cancelRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showElapsed();
    void appear();

    QMainWindow& m_window;
    QLabel* m_text;
    QPushButton* m_cancel;
    QShortcut* m_escape;
    QElapsedTimer m_clock;
    QTimer m_tick;
    QTimer m_appear;
    qint64 m_shownSeconds = -1;
};

} // namespace cap
