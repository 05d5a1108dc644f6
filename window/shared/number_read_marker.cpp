/*
 * Reads a field's text as its window would and shows the outcome on the field. Each change of text
 * or language goes through showReading, which derives the tooltip and the mark afresh from the
 * text, so no earlier reading is kept. A resize only moves the mark. ReadingToolTip uses the same
 * reading without a marker, so table cells and fields agree.
 */
#include "window/shared/number_read_marker.h"

#include "engine/number_text.h"
#include "engine/prefixed_number.h"
#include "presentation/number_string.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

namespace cap {
namespace {

constexpr int kMarkSize = 7;

// A small amber triangle in the field's top right corner, which the mouse passes through to
// the field, so that the field's own tooltip and cursor stay.
class CornerMark : public QWidget {
public:
    explicit CornerMark(QWidget* field) : QWidget(field) {
        setObjectName(QStringLiteral("numberReadMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(kMarkSize, kMarkSize);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xd0, 0x8a, 0x00));
        painter.drawPolygon(
            QPolygon({QPoint(0, 0), QPoint(width(), 0), QPoint(width(), height())}));
    }
};

struct FieldReading {
    double value = 0;
    bool marked = false; // not read whole
    bool shown = false;  // the tooltip says the value
};

// Text of spaces alone counts as empty and is neither marked nor shown. In the plain form mark and
// tooltip go together; in the prefixed form a number read whole can have the tooltip alone.
FieldReading ReadingOfText(const QString& text, NumberForm form) {
    if (text.trimmed().isEmpty()) {
        return {};
    }
    const std::string utf8 = text.toStdString();
    if (form == NumberForm::Plain) {
        const bool marked = ReadingOf(utf8) != NumberReading::Whole;
        return {ParseNumber(utf8), marked, marked};
    }
    const PrefixedReading read = ReadPrefixedNumber(utf8);
    const bool marked = read.reading != NumberReading::Whole;
    return {read.value, marked, marked || read.prefixed};
}

// Translated at each call, so that a new language takes effect when the reading is shown again.
QString ReadAsText(double value) {
    return QCoreApplication::translate("NumberReadMarker", "按 %1 计算")
        .arg(NumberString(value, kFieldFormat));
}

} // namespace

NumberReadMarker::NumberReadMarker(QLineEdit* field, NumberForm form)
    : QObject(field), m_field(field), m_mark(new CornerMark(field)), m_form(form) {
    setObjectName(QStringLiteral("numberReadMarker"));
    connect(field, &QLineEdit::textChanged, this, &NumberReadMarker::showReading);
    field->installEventFilter(this);
    // textChanged does not fire for the text the field already holds.
    showReading();
}

NumberReadMarker* NumberReadMarker::attach(QLineEdit* field, NumberForm form) {
    return new NumberReadMarker(field, form);
}

bool NumberReadMarker::isMarked() const {
    // Asks for the mark's own hidden flag: isVisible would be false for a marked field whose
    // window is not open yet.
    return !m_mark->isHidden();
}

void NumberReadMarker::showReading() {
    const FieldReading reading = ReadingOfText(m_field->text(), m_form);
    m_field->setToolTip(ReadingToolTip(m_field->text(), m_form));
    placeMark();
    m_mark->setVisible(reading.marked);
}

void NumberReadMarker::placeMark() {
    // No layout places the mark. In a field 100 wide, a mark of 7 stands at 93, flush with the
    // right edge.
    m_mark->move(m_field->width() - m_mark->width(), 0);
    m_mark->raise();
}

// Watches without consuming: the field still gets each event.
bool NumberReadMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        if (event->type() == QEvent::Resize) {
            placeMark();
        } else if (event->type() == QEvent::LanguageChange) {
            showReading();
        }
    }
    return QObject::eventFilter(watched, event);
}

QString ReadingToolTip(const QString& text, NumberForm form) {
    const FieldReading reading = ReadingOfText(text, form);
    return reading.shown ? ReadAsText(reading.value) : QString();
}

NumberReadMarker* MarkerOf(const QLineEdit* field) {
    // The null name matches a child of any name, so the type alone decides; attaching twice would
    // leave two markers, of which one is returned.
    return field->findChild<NumberReadMarker*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace cap
