#pragma once
// An analysis window follows the main window's passes and the design document's changes only
// while it is shown: showing it starts the following and analyses at once, hiding it (not
// minimising) stops it. It watches the window's show and hide events itself.

#include <QMetaObject>
#include <QObject>

#include <functional>

class QWidget;

namespace cap {

class Form1;

class ShownFollowing : public QObject {
    Q_OBJECT

public:
    // A child of the window; `analyse` runs on every pass and change while it follows.
    ShownFollowing(QWidget& window, Form1& mainWindow, std::function<void()> analyse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool on);

    QWidget& m_window;
    Form1& m_main;
    std::function<void()> m_analyse;
    QMetaObject::Connection m_followingMain;
    QMetaObject::Connection m_followingDocument;
};

} // namespace cap
