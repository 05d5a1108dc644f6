#pragma once
// A scroll area for a column of panels that asks for its whole content's size, so that a
// window opens with nothing scrolled where the screen has room, and that can shrink to any
// height on a small screen, where it scrolls; never narrower than its content, so that it
// never scrolls sideways.

#include <QScrollArea>

namespace cap {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Takes content as its widget, resized with the area.
    explicit FittingScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int barWidth() const;
};

} // namespace cap
