// The menu bar above the form: 文件 (File), 编辑 (Edit), 视图 (View), 工具 (Tools),
// 帮助 (Help). It sits outside the client area, so the form's controls, their Tab order and
// the pass are untouched by it.

#include "window/main/form1.h"

#include "settings/language.h"
#include "window/analysis/analysis_window.h"
#include "window/analysis/analysis_window_table.h"
#include "window/main/menu_shortcut_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>

namespace cap {

// The menu starts without a caption: its action goes into m_menuTexts with the untranslated source
// text, and translateMenus() writes the caption from there. A menu's text can only be set through
// its menuAction() in that list, so menus and entries share one loop.
QMenu* Form1::addMenu(QMenuBar* bar, const char* source, const char* objectName) {
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QLatin1String(objectName));
    m_menuTexts.emplace_back(menu->menuAction(), source);
    return menu;
}

// Registers the entry for translation as addMenu() does and returns it, so that the caller can
// connect triggered. An empty shortcut gives an entry without a key.
QAction* Form1::addAction(QMenu* menu, const char* source, const char* objectName,
                          const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    // Every window of the program answers the menu's keys, not only the main window.
    action->setShortcutContext(Qt::ApplicationShortcut);
    m_menuTexts.emplace_back(action, source);
    return action;
}

// Builds the whole bar and is meant to run once: a second call would add each menu and its
// m_menuTexts rows again.
void Form1::createMenus() {
    // The letters after the texts are the menus' Alt keys.
    QMenu* file = addMenu(menuBar(), QT_TR_NOOP("文件(&F)"), "menuFile");
    connect(addAction(file, QT_TR_NOOP("新建"), "actionNew", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &Form1::newDesign);
    connect(addAction(file, QT_TR_NOOP("打开…"), "actionOpen", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &Form1::openDesignFile);
    connect(addAction(file, QT_TR_NOOP("保存"), "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &Form1::saveDesign);
    connect(addAction(file, QT_TR_NOOP("另存为…"), "actionSaveAs",
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &Form1::saveDesignAs);
    // Made by hand because addMenu() takes a menu bar and this one hangs in a menu; without its
    // own row in m_menuTexts it would stay without a caption.
    QMenu* recent = file->addMenu(QString());
    recent->setObjectName(QStringLiteral("menuRecentFiles"));
    m_menuTexts.emplace_back(recent->menuAction(), QT_TR_NOOP("最近的文件"));
    // Runs at each opening, just before the submenu shows, not once here.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { listRecentFiles(*recent); });
    file->addSeparator();
    connect(addAction(file, QT_TR_NOOP("导出报告…"), "actionExportReport",
                      QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &Form1::exportReport);
    connect(addAction(file, QT_TR_NOOP("打印…"), "actionPrint", QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &Form1::printReport);
    file->addSeparator();
    connect(addAction(file, QT_TR_NOOP("退出"), "actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &Form1::close);

    QMenu* edit = addMenu(menuBar(), QT_TR_NOOP("编辑(&E)"), "menuEdit");
    connect(addAction(edit, QT_TR_NOOP("复制结果"), "actionCopyResults",
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
            &QAction::triggered, this, &Form1::copyResults);

    createLanguageMenu(addMenu(menuBar(), QT_TR_NOOP("视图(&V)"), "menuView"));

    QMenu* tools = addMenu(menuBar(), QT_TR_NOOP("工具(&T)"), "menuTools");
    // Each row of the table becomes one entry. Its menuText passes through this class's tr() like
    // the literals here, so it has to be the untranslated source.
    for (const AnalysisWindowRow& row : AnalysisWindows()) {
        // The lambda keeps its own copy of row.make, not a reference to the loop's row, and calls
        // it only when the entry is chosen.
        connect(addAction(tools, row.menuText, row.actionName, QKeySequence(row.key)),
                &QAction::triggered, this,
                [this, make = row.make] { make(*this).showBesideMainWindow(); });
    }

    QMenu* help = addMenu(menuBar(), QT_TR_NOOP("帮助(&H)"), "menuHelp");
    connect(addAction(help, QT_TR_NOOP("关于"), "actionAbout", {}), &QAction::triggered, this,
            &Form1::showAbout);
    // Has to follow the last entry: it writes only the texts registered so far, and all of them
    // are still blank.
    translateMenus();
    LetMenuShortcutsPassFields();
}

// Only the submenu's caption is registered for translation. The languages keep their native names,
// so a user can find their own whatever language is showing.
void Form1::createLanguageMenu(QMenu* view) {
    QMenu* language = view->addMenu(QString());
    language->setObjectName(QStringLiteral("menuLanguage"));
    m_menuTexts.emplace_back(language->menuAction(), QT_TR_NOOP("语言(&L)"));
    // An action group is exclusive by default, so checking one language unchecks the one before.
    m_languages = new QActionGroup(this);
    for (const LanguageRow& row : kLanguages) {
        QAction* action = language->addAction(QString::fromUtf8(row.nativeName));
        action->setObjectName(QLatin1String(row.actionName));
        action->setData(QLatin1String(row.code));
        action->setCheckable(true);
        m_languages->addAction(action);
    }
    // The first row of kLanguages counts as current until showLanguage() says otherwise, so the
    // table must not be empty. setChecked() does not raise triggered; only a user's choice emits
    // languageChosen.
    m_languages->actions().constFirst()->setChecked(true);
    connect(m_languages, &QActionGroup::triggered, this,
            [this](QAction* action) { emit languageChosen(action->data().toString()); });
}

// Moves the check mark without emitting languageChosen. A code that no entry carries leaves none
// checked.
void Form1::showLanguage(const QString& code) {
    for (QAction* action : m_languages->actions()) {
        action->setChecked(action->data().toString() == code);
    }
}

// Starts from the stored source each time, never from the text on show, so it can run after any
// number of language changes.
void Form1::translateMenus() {
    for (const auto& [action, source] : m_menuTexts) {
        action->setText(tr(source));
    }
}

void Form1::showAbout() {
    // The texts are looked up at each call, so the box follows the current language. The version
    // goes in after translation: a translation has to keep the %1.
    QMessageBox::about(this, tr("关于"),
                       tr("<p><b>capcalc</b> %1</p>"
                          "<p>超级电容选型计算器</p>"
                          "<p>许可证：GNU 通用公共许可证第 3 版或更高版本"
                          "（GPL-3.0-or-later）。</p>")
                           .arg(QStringLiteral(CAPCALC_VERSION)));
}

} // namespace cap
