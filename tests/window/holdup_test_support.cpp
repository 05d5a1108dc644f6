/*
 * Opens the analysis windows from the main window by their shortcuts, then types into fields and
 * reads result labels by object name. open() has to succeed before input(), out(), results() or
 * typeOwn() is called, as these search the hold-up window it stores in m_form. openLife() stores
 * nothing, so its caller keeps the pointer.
 */
#include "holdup_test_support.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QRadioButton>

namespace cap::test {

HoldupWindows::HoldupWindows() = default;

cap::FormHoldup* HoldupWindows::open() {
    if (!m_main.showActive()) {
        return nullptr;
    }
    // A shortcut fires only in an active window, hence the showActive() check before the key
    // press.
    QTest::keyClick(&m_main.window(), Qt::Key_H, Qt::ControlModifier);
    m_form = m_main.window().findChild<cap::FormHoldup*>(QStringLiteral("FormHoldup"));
    return m_form;
}

cap::FormLife* HoldupWindows::openLife() {
    Form1& main = m_main.window();
    // The hold-up window may have taken the activation when it opened, so the main window has to
    // win it back before Ctrl+L.
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) {
        return nullptr;
    }
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    return main.findChild<cap::FormLife*>(QStringLiteral("FormLife"));
}

QLineEdit* HoldupWindows::input(const char* name) const {
    return m_form->findChild<QLineEdit*>(QLatin1String(name));
}

QString HoldupWindows::out(const char* key) const {
    const auto* label = m_form->findChild<QLabel*>(QStringLiteral("out_") + QLatin1String(key));
    // A missing label yields a text naming its key, so a comparison fails readably instead of
    // dereferencing null.
    return label ? label->text() : QStringLiteral("<no out_%1>").arg(QLatin1String(key));
}

Texts HoldupWindows::results() const {
    Texts texts;
    for (const QLabel* label : m_form->findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QLatin1String("out_"))) {
            // Drops the prefix: "out_holdup_s" is stored as "holdup_s", the same key out() takes.
            texts.insert(label->objectName().mid(4), label->text());
        }
    }
    return texts;
}

void HoldupWindows::typeMain(const Texts& texts) {
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        TypeInto(m_main.field(it.key().toLatin1().constData()), it.value());
    }
}

void HoldupWindows::typeOwn(const Texts& texts) {
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        TypeInto(input(it.key().toLatin1().constData()), it.value());
    }
}

void HoldupWindows::click(const char* optionName) {
    QTest::mouseClick(m_main.option(optionName), Qt::LeftButton);
}

void ChooseWorkedCell(HoldupWindows& windows) {
    windows.click("opC_0");
    windows.typeMain({{"txt_C", "3000"}, {"txtV_c", "2.7"}, {"txtEsr", "0.00029"}});
}

bool ClickLegendEntry(const cap::FormHoldup& form, const QString& name) {
    auto* view = form.findChild<QChartView*>();
    for (QGraphicsItem* item : view->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        // The ancestor check passes over an equal text elsewhere in the scene, such as a chart
        // title.
        if (text && text->toPlainText() == name && view->chart()->legend()->isAncestorOf(text)) {
            const QPoint at = view->mapFromScene(text->sceneBoundingRect().center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

} // namespace cap::test
