#pragma once
// The quiet marker of a number field whose text is not read whole: "1o" counts as 1 and
// "abc" as 0, which the field would not otherwise tell. A small corner mark and the field's
// tooltip ("按 1 计算") say what the program uses, until the text is a whole number again;
// an empty field is not marked. The marker reads the text only: what the program does with
// it is untouched. It owns the field's tooltip.

#include <QObject>

class QLineEdit;
class QWidget;

namespace cap {

class NumberReadMarker : public QObject {
    Q_OBJECT

public:
    // Marks the field from now on, the text it holds included; the marker is the field's child.
    static NumberReadMarker* attach(QLineEdit* field);

    bool isMarked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NumberReadMarker(QLineEdit* field);
    void showReading();
    void placeMark();

    QLineEdit* m_field;
    QWidget* m_mark;
};

// The marker of a field, or null for a field without one.
NumberReadMarker* MarkerOf(const QLineEdit* field);

} // namespace cap
