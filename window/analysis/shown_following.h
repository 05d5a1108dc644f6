#pragma once
// An analysis window follows the main window's passes and the hold-up analysis's input edits
// only while it is shown: showing it starts the following and analyses at once, hiding it
// (not minimising) stops it. It watches the window's show and hide events itself.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace cap {

class Form1;
class FormHoldup;

class ShownFollowing : public QObject {
    Q_OBJECT

public:
    // A child of the window; `analyse` runs on every pass and edit while it follows.
    ShownFollowing(QWidget& window, Form1& mainWindow, FormHoldup& holdup,
                   std::function<void()> analyse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool on);

    QWidget& m_window;
    Form1& m_main;
    QPointer<FormHoldup> m_holdup;
    std::function<void()> m_analyse;
    QMetaObject::Connection m_followingMain;
    QMetaObject::Connection m_followingHoldup;
};

} // namespace cap
