/*
 * Marks a line edit whose text is not a whole number and tells in its tooltip which value is used
 * instead. attach() ties a marker to the field; from then on text and language changes run
 * showReading(), which sets tooltip and mark together, while a resize only moves the mark. Marker
 * and mark are children of the field and are deleted with it.
 */
#include "window/number_read_marker.h"

#include "engine/number_text.h"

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

// The value goes through ParseNumber and back through NumberText, so the tooltip names the number
// that was read: "1o" gives "按 1 计算".
QString ReadAsText(const QString& text) {
    const std::string used = NumberText(ParseNumber(text.toStdString()));
    return QCoreApplication::translate("NumberReadMarker", "按 %1 计算")
        .arg(QString::fromStdString(used));
}

// Text of spaces alone counts as empty and gets no mark.
bool NeedsMark(const QString& text) {
    return !text.trimmed().isEmpty() && ReadingOf(text.toStdString()) != NumberReading::Whole;
}

} // namespace

NumberReadMarker::NumberReadMarker(QLineEdit* field)
    : QObject(field), m_field(field), m_mark(new CornerMark(field)) {
    setObjectName(QStringLiteral("numberReadMarker"));
    connect(field, &QLineEdit::textChanged, this, &NumberReadMarker::showReading);
    field->installEventFilter(this);
    // The signal tells of later changes only; this call covers the text already in the field.
    showReading();
}

NumberReadMarker* NumberReadMarker::attach(QLineEdit* field) {
    return new NumberReadMarker(field);
}

bool NumberReadMarker::isMarked() const {
    // Asks for the mark's own hidden state: isVisible() would also be false while the field's
    // window is not shown.
    return !m_mark->isHidden();
}

void NumberReadMarker::showReading() {
    const bool marked = NeedsMark(m_field->text());
    // An unmarked field gets an empty tooltip, so one set elsewhere is lost at the next text
    // change.
    m_field->setToolTip(marked ? ReadAsText(m_field->text()) : QString());
    placeMark();
    m_mark->setVisible(marked);
}

void NumberReadMarker::placeMark() {
    // Flush with the right edge: in a field 120 wide the mark starts at 113. Raising it keeps it
    // above the field's other child widgets.
    m_mark->move(m_field->width() - m_mark->width(), 0);
    m_mark->raise();
}

bool NumberReadMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        // The field already has its new width when this event arrives. The event is only observed,
        // and the field still handles it.
        if (event->type() == QEvent::Resize) {
            placeMark();
        } else if (event->type() == QEvent::LanguageChange) {
            showReading();
        }
    }
    return QObject::eventFilter(watched, event);
}

NumberReadMarker* MarkerOf(const QLineEdit* field) {
    return field->findChild<NumberReadMarker*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace cap
