/*
 * Makes a window and enters the part through its own widgets, found by object name, so that their
 * signals fire as the values go in. The caller owns the window returned.
 */
#include "bench_window.h"

#include <QLineEdit>
#include <QRadioButton>

namespace cap::test {

std::unique_ptr<Form1> WindowFor3000F(const AppSettings& settings) {
    auto window = std::make_unique<Form1>(settings.AppTitle, settings.ContactText,
                                          settings.SiteHost, settings.catalogue);
    window->show();
    window->findChild<QRadioButton*>(QStringLiteral("opC_0"))->click(); // F
    window->findChild<QLineEdit*>(QStringLiteral("txt_C"))->setText(QStringLiteral("3000"));
    window->findChild<QLineEdit*>(QStringLiteral("txtV_c"))->setText(QStringLiteral("2.7"));
    return window;
}

} // namespace cap::test
