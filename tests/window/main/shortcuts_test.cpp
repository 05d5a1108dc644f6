// The menus' shortcuts pressed while the cursor is in a field, of the main window or of
// another of the program's windows: each reaches its menu action, and the field's text is
// left as it was; the fields' own keys stay theirs.

#include "holdup_test_support.h"

#include "window/life/form_life.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace cap;
using namespace cap::test;

namespace {

// Takes the shortcut events an action gets, so that the action does not run: a test of
// which keys reach which action, without export dialogs or a closed window.
class ShortcutCatcher : public QObject {
public:
    explicit ShortcutCatcher(QAction* action) : m_action(action) {
        action->installEventFilter(this);
    }
    ~ShortcutCatcher() override { m_action->removeEventFilter(this); }
    ShortcutCatcher(const ShortcutCatcher&) = delete;
    ShortcutCatcher& operator=(const ShortcutCatcher&) = delete;

    int caught = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_action && event->type() == QEvent::Shortcut) {
            ++caught;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* m_action;
};

void CollectShortcutActions(const QList<QAction*>& actions, QList<QAction*>& found) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            CollectShortcutActions(action->menu()->actions(), found);
        } else if (!action->shortcut().isEmpty()) {
            found.append(action);
        }
    }
}

// Every menu entry of the main window that has a shortcut, whoever added it.
QList<QAction*> ShortcutActions(const QMainWindow& window) {
    QList<QAction*> found;
    CollectShortcutActions(window.menuBar()->actions(), found);
    return found;
}

// A window beside another of the program's: qWaitForWindowActive counts the other one too.
bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void PressOnFocus(const QKeySequence& sequence) {
    const QKeyCombination key = sequence[0];
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

} // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void menuKeysReachTheirActionFromAField_data();
    void menuKeysReachTheirActionFromAField();
    void holdupOpensFromAField();
    void modalDialogsFieldsKeepTheMenusKeys();
    void fieldsKeepTheirOwnKeys_data();
    void fieldsKeepTheirOwnKeys();

private:
    // The field named in the row, of the main window or of the analysis, focused and typed
    // into.
    QLineEdit* focusedField(const QString& window, const QString& name);

    std::unique_ptr<HoldupWindows> m_w;
};

void ShortcutsTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
    // Which keys a line edit claims depends on the platform's key scheme (Ctrl+E, end of
    // line, on X11 desktops only); Ctrl+Right, a word to the right, it claims on all. A menu
    // entry with that key, made as the program makes its own, shows the claim overruled.
    QMenu* fixture = m_w->main().window().menuBar()->addMenu(QStringLiteral("fixture"));
    QAction* claimed = fixture->addAction(QStringLiteral("claimed key"));
    claimed->setObjectName(QStringLiteral("actionClaimedByFields"));
    claimed->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    claimed->setShortcutContext(Qt::ApplicationShortcut);
}

QLineEdit* ShortcutsTest::focusedField(const QString& window, const QString& name) {
    QWidget* top = m_w->form();
    if (window == QLatin1String("main")) {
        top = &m_w->main().window();
    } else if (window == QLatin1String("life")) {
        top = m_w->openLife();
    }
    if (!Activate(top)) {
        return nullptr;
    }
    QLineEdit* field = top->findChild<QLineEdit*>(name);
    if (field == nullptr) {
        if (auto* list = top->findChild<QComboBox*>(name)) {
            field = list->lineEdit();
        }
    }
    if (field != nullptr) {
        TypeInto(field, QStringLiteral("12.5"));
    }
    return field;
}

void ShortcutsTest::menuKeysReachTheirActionFromAField_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("main_window_cell_field") << "main"
                                            << "txt_C";
    QTest::newRow("main_window_condition_field") << "main"
                                                 << "txtFdi";
    QTest::newRow("main_window_model_list") << "main"
                                            << "cmbType";
    QTest::newRow("holdup_window_field") << "holdup"
                                         << "in_power";
    QTest::newRow("life_window_field") << "life"
                                       << "in_rth";
}

void ShortcutsTest::menuKeysReachTheirActionFromAField() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    const QList<QAction*> actions = ShortcutActions(m_w->main().window());
    QVERIFY(actions.size() >= 3); // export, print, exit at least
    for (QAction* action : actions) {
        QLineEdit* edit = focusedField(window, field);
        QVERIFY(edit != nullptr);
        QVERIFY(edit->hasFocus());
        const QString before = edit->text();
        ShortcutCatcher catcher(action);
        PressOnFocus(action->shortcut());
        QVERIFY2(catcher.caught == 1, qPrintable(action->objectName() + QLatin1String(" ") +
                                                 action->shortcut().toString()));
        QCOMPARE(edit->text(), before);
    }
}

void ShortcutsTest::holdupOpensFromAField() {
    m_w->form()->close();
    QLineEdit* edit = focusedField(QStringLiteral("main"), QStringLiteral("txtV_c"));
    QVERIFY(edit != nullptr);
    PressOnFocus(QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(m_w->form()->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("12.5"));
}

// The menus cannot be reached behind a modal dialog, so its fields keep their own use of
// the keys that the menus own.
void ShortcutsTest::modalDialogsFieldsKeepTheMenusKeys() {
    QDialog dialog(&m_w->main().window());
    auto* edit = new QLineEdit(QStringLiteral("12 34"), &dialog);
    dialog.open();
    QVERIFY(Activate(&dialog));
    edit->setFocus();
    edit->setCursorPosition(0);
    QVERIFY(edit->hasFocus());
    auto* claimed =
        m_w->main().window().findChild<QAction*>(QStringLiteral("actionClaimedByFields"));
    ShortcutCatcher catcher(claimed);
    PressOnFocus(claimed->shortcut());
    QCOMPARE(catcher.caught, 0);
    QVERIFY(edit->cursorPosition() > 0);
}

void ShortcutsTest::fieldsKeepTheirOwnKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("main_select_all") << "main" << QKeySequence(Qt::CTRL | Qt::Key_A) << ""
                                     << "12.5"
                                     << "12.5";
    QTest::newRow("main_home_then_type") << "main" << QKeySequence(Qt::Key_Home) << "3"
                                         << "312.5"
                                         << "";
    QTest::newRow("main_select_to_start") << "main" << QKeySequence(Qt::SHIFT | Qt::Key_Home) << ""
                                          << "12.5"
                                          << "12.5";
    QTest::newRow("holdup_select_all") << "holdup" << QKeySequence(Qt::CTRL | Qt::Key_A) << ""
                                       << "12.5"
                                       << "12.5";
    QTest::newRow("holdup_home_then_type") << "holdup" << QKeySequence(Qt::Key_Home) << "3"
                                           << "312.5"
                                           << "";
}

void ShortcutsTest::fieldsKeepTheirOwnKeys() {
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, typedAfter);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QLineEdit* edit =
        focusedField(window, window == QLatin1String("main") ? QStringLiteral("txtFdv")
                                                             : QStringLiteral("in_efficiency"));
    QVERIFY(edit != nullptr);
    PressOnFocus(keys);
    QTest::keyClicks(edit, typedAfter);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);

    // Copy is the field's own key too: the selection goes to the clipboard.
    edit->selectAll();
    PressOnFocus(QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), text);
}

CAPCALC_WINDOW_TEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
