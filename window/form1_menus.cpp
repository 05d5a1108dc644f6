// The menu bar above the form: 文件 (File), 工具 (Tools), 帮助 (Help). It sits outside the
// client area, so the form's controls, their Tab order and the pass are untouched by it.

#include "window/form1.h"

#include "window/form_holdup.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>

namespace cap {

void Form1::createMenus() {
    // The letters after the texts are the menus' Alt keys.
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("menuFile"));
    QAction* exportReport = file->addAction(tr("导出报告…"), this, &Form1::exportReport);
    exportReport->setObjectName(QStringLiteral("actionExportReport"));
    exportReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* print = file->addAction(tr("打印…"), this, &Form1::printReport);
    print->setObjectName(QStringLiteral("actionPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("退出"), this, &Form1::close);
    exit->setObjectName(QStringLiteral("actionExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QAction* holdup = tools->addAction(QStringLiteral("备电分析…"), this,
                                       [this] { cap::ShowHoldupWindow(*this); });
    holdup->setObjectName(QStringLiteral("actionHoldup"));
    holdup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* about = help->addAction(QStringLiteral("关于"), this, &Form1::showAbout);
    about->setObjectName(QStringLiteral("actionAbout"));
}

void Form1::showAbout() {
    QMessageBox::about(this, QStringLiteral("关于"),
                       QStringLiteral("<p><b>capcalc</b> %1</p>"
                                      "<p>超级电容选型计算器</p>"
                                      "<p>许可证：GNU 通用公共许可证第 3 版或更高版本"
                                      "（GPL-3.0-or-later）。</p>")
                           .arg(QStringLiteral(CAPCALC_VERSION)));
}

} // namespace cap
