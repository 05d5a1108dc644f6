#pragma once
// The quiet marker of a number field whose text is not read whole: "1o" counts as 1 and
// "abc" as 0, which the field would not otherwise tell. A small corner mark and the field's
// tooltip ("按 1 计算") say what the program uses, until the text is a whole number again;
// an empty field is not marked. In a field that reads SI prefixes the tooltip also says what
// a prefixed number is ("11m": "按 0.011 计算"), without the mark. The marker reads the text
// only: what the program does with it is untouched. It owns the field's tooltip.

#include <QObject>

class QLineEdit;
class QWidget;

namespace cap {

// How the field's window reads its text.
enum class NumberForm {
    Plain,    // ParseNumber: "11m" is 11 (the main window's fields)
    Prefixed, // with SI prefixes: "11m" is 0.011 (the analysis windows' fields)
};

class NumberReadMarker : public QObject {
    Q_OBJECT

public:
    // Marks the field from now on, the text it holds included; the marker is the field's child.
    static NumberReadMarker* attach(QLineEdit* field, NumberForm form = NumberForm::Plain);

    bool isMarked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberReadMarker(QLineEdit* field, NumberForm form);
    void showReading();
    void placeMark();

    QLineEdit* m_field;
    QWidget* m_mark;
    NumberForm m_form;
};

// What the marker's tooltip says of a text: "按 1 计算", or empty where it says nothing. For
// number cells of a table, which carry no marker.
QString ReadingToolTip(const QString& text, NumberForm form);

// The marker of a field, or null for a field without one.
NumberReadMarker* MarkerOf(const QLineEdit* field);

} // namespace cap
