/*
 * Times a running lookup and offers to give it up. start() restarts the clock and arms a
 * single-shot timer; if stop() has not come by then, appear() shows the row and starts the tick
 * that renews the seconds. The button and Esc only emit cancelRequested(): the row stays and the
 * clock runs on until stop() is called.
 */
#include "window/main/lookup_status.h"

#include "window/main/status_line.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>

namespace cap {
namespace {

// Long enough for a kept connection's answer, short enough to be seen at once.
constexpr int kAppearMs = 400;

QString CancelText() {
    return QCoreApplication::translate("Form1", "取消");
}

} // namespace

LookupStatus::LookupStatus(QMainWindow& window)
    : m_window(window), m_text(new QLabel(this)), m_cancel(new QPushButton(CancelText(), this)),
      m_escape(new QShortcut(QKeySequence(Qt::Key_Escape), &window)) {
    setObjectName(QStringLiteral("lookupStatus"));
    m_text->setObjectName(QStringLiteral("lookupStatusText"));
    m_cancel->setObjectName(QStringLiteral("lookupCancel"));
    m_cancel->setFocusPolicy(Qt::NoFocus); // the fields keep the keyboard while it waits
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_text);
    row->addWidget(m_cancel);
    AddToStatusLine(window, this);

    // Only while a lookup runs, so that Esc keeps its other meanings the rest of the time.
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &LookupStatus::cancelRequested);
    connect(m_cancel, &QPushButton::clicked, this, &LookupStatus::cancelRequested);
    // Shorter than a second, so the shown count lags by about 0.2 s at most.
    m_tick.setInterval(200);
    connect(&m_tick, &QTimer::timeout, this, &LookupStatus::showElapsed);
    m_appear.setSingleShot(true);
    m_appear.setInterval(kAppearMs);
    connect(&m_appear, &QTimer::timeout, this, &LookupStatus::appear);
}

// Esc works from here on, before the row is visible.
void LookupStatus::start() {
    m_clock.start();
    m_escape->setEnabled(true);
    m_appear.start();
}

void LookupStatus::appear() {
    // No elapsed time equals -1, so the text is written before the row shows.
    m_shownSeconds = -1;
    showElapsed();
    m_tick.start();
    show();
    FitStatusLine(m_window);
}

void LookupStatus::stop() {
    // A stop() after 250 ms finds this timer still pending, and the row never appears.
    m_appear.stop();
    m_tick.stop();
    m_escape->setEnabled(false);
    hide();
    FitStatusLine(m_window);
}

void LookupStatus::showElapsed() {
    // Whole seconds, rounded down: 2999 ms gives 2. Ticks within the same second leave the label
    // alone.
    const qint64 seconds = m_clock.elapsed() / 1000;
    if (seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        m_text->setText(
            QCoreApplication::translate("Form1", "正在查询电容规格…（%1 秒）").arg(seconds));
    }
}

void LookupStatus::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_cancel->setText(CancelText());
        // Before the first start() there is no time to show. Resetting the count makes
        // showElapsed() rewrite the same second in the new language.
        if (m_clock.isValid()) {
            m_shownSeconds = -1;
            showElapsed();
        }
    }
    QWidget::changeEvent(event);
}

} // namespace cap
