// The language switch as a user makes it, 视图 → 语言 → English and back: every caption and
// menu text in English and again exactly in Chinese, each control at its place and size with
// its English caption unclipped, the values untouched, and the choice remembered.

#include "window_test_support.h"

#include "app/language_menu.h"
#include "settings/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

using namespace cap;
using namespace cap::test;

namespace {

// One control or menu entry as CaptionsOf() saw it. Menu titles and entries keep the default, null
// QRect as their place, so comparing the places of two of them holds trivially; only widgets have
// a real one.
struct Shown {
    QString text;
    QRect place;
};
using Captions = QMap<QString, Shown>;

// True if at least one character belongs to the Han script. Signs, Latin letters and digits do not
// count, so a caption such as "h" is treated as common to both languages. The expression is
// static, so it is built once and reused.
bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// The text lives under a different property in each kind of widget, hence the casts. Any other
// kind yields an empty string, which HasChinese() takes as not Chinese.
QString CaptionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        return frame->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    return {};
}

// Every named label, frame and button of the form, and every menu entry by its name.
Captions CaptionsOf(Form1& window) {
    // Keyed by object name: a second insert under the same name would replace the first. QMap
    // keeps its keys sorted, so the keys() of two snapshots can be compared directly.
    Captions seen;
    // The search goes through all levels, so controls inside the frames are found too. Their
    // geometry is relative to their own parent, not to the window.
    for (const QWidget* w : window.centralWidget()->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() &&
            (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
             qobject_cast<const QAbstractButton*>(w))) {
            seen.insert(w->objectName(), {CaptionOf(w), w->geometry()});
        }
    }
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        seen.insert(menu->objectName(), {menu->title(), {}});
        for (const QAction* action : menu->actions()) {
            // Entries without a name are left out, since they would all share the empty key.
            if (!action->objectName().isEmpty()) {
                seen.insert(action->objectName(), {action->text(), {}});
            }
        }
    }
    return seen;
}

// The room a control gives its caption's text.
int TextRoom(const QWidget* w) {
    // A button's style decides how much of it is left for text: a radio button loses the space of
    // its indicator, and any other button is measured as a push button. The option must carry the
    // button's state and text before the style is asked.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        return w->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                             &option, w)
            .width();
    }
    if (qobject_cast<const QGroupBox*>(w)) {
        // The title has no rectangle of its own here; the frame's width less a layout margin on
        // both sides stands for its room.
        return w->width() - 2 * w->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    }
    return w->contentsRect().width();
}

// Each value is joined to its field's name, so a failed comparison shows which field differs. The
// line edits inside editable combo boxes under the central widget are QLineEdit children too and
// are compared as well.
QStringList Values(Form1& window) {
    QStringList values;
    for (const QLineEdit* field : window.centralWidget()->findChildren<QLineEdit*>()) {
        values.append(field->objectName() + QLatin1Char('=') + field->text());
    }
    return values;
}

} // namespace

// Each test function, and each data row, runs between init() and cleanup(), so it gets its own
// translation and window and begins in Chinese with no remembered choice. The tests take a
// snapshot with CaptionsOf() or Values(), switch through choose(), and compare a second snapshot
// with the first.
class Form1LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyTextSwitchesToEnglishAndBack();
    void englishFitsEveryControlAtItsPlace();
    void valuesAndResultsStayAsTheyAre();
    void choiceIsRememberedBesideTheSettings();
    void windowMadeInEnglishMatchesTheSwitchedOne();
    void qtDialogsSpeakTheWindowsLanguage_data();
    void qtDialogsSpeakTheWindowsLanguage();

private:
    void choose(const char* actionName);
    QString preferencesPath() const;

    // Declared before the window so that it is also destroyed after it, the order cleanup()
    // follows.
    std::unique_ptr<Translation> m_translation;
    std::unique_ptr<StartedWindow> m_w;
};

void Form1LanguageTest::init() {
    // A choice left by an earlier test would otherwise be read back by
    // choiceIsRememberedBesideTheSettings(). It does not matter if there is no file to remove.
    QFile::remove(preferencesPath());
    m_translation = std::make_unique<Translation>();
    QVERIFY(m_translation->apply(Language::Chinese)); // as the program starts in Chinese
    m_w = std::make_unique<StartedWindow>();
    QVERIFY(m_w->showActive());
    // Comes last because it ties together the window and the translation, which must both exist.
    // Without this call the language entries of the menu would not switch this window.
    FollowLanguageChoice(m_w->window(), *m_translation, preferencesPath());
}

void Form1LanguageTest::cleanup() {
    // The window goes first, while the translation it was tied to in init() still exists.
    m_w.reset();
    m_translation.reset();
}

QString Form1LanguageTest::preferencesPath() const {
    return PreferencesPathBeside(DefaultSettingsPath());
}

// Triggers the menu entry by its object name and returns once the posted changes have reached the
// widgets, so callers can read captions at once. A failed check leaves only this helper, not the
// test that called it.
void Form1LanguageTest::choose(const char* actionName) {
    auto* action = m_w->window().findChild<QAction*>(QLatin1String(actionName));
    QVERIFY(action);
    action->trigger();
    QVERIFY(action->isChecked());
    // Qt posts the change to the widgets, as after a click in the menu.
    QCoreApplication::processEvents();
}

void Form1LanguageTest::everyTextSwitchesToEnglishAndBack() {
    const Captions chinese = CaptionsOf(m_w->window());
    choose("actionLanguageEnglish");
    const Captions english = CaptionsOf(m_w->window());
    // Both snapshots must hold the same names, or the lookups below would quietly give empty texts
    // for a missing one.
    QCOMPARE(english.keys(), chinese.keys());
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        // The map is const, so the lookup returns a copy; binding the reference to its member
        // keeps that copy alive to the end of the loop pass.
        const QString& now = english[it.key()].text;
        if (it.key() == QLatin1String("actionLanguageChinese")) {
            QCOMPARE(now, it->text); // named in its own words
        } else if (HasChinese(it->text)) {
            // An empty text has no Chinese either, so it has to be ruled out separately.
            QVERIFY2(!HasChinese(now) && !now.isEmpty(), qPrintable(it.key() + ": " + now));
        } else {
            QCOMPARE(now, it->text); // units and signs are the same in both
        }
    }
    // The loop above proves only that the Chinese is gone; these samples pin the exact English
    // wording.
    const QList<std::pair<const char*, const char*>> samples = {
        {"Command1", "Calculate"},
        {"Label1_2", "Cap. C"},
        {"Label1_32", "h"},
        {"lbcdt", "0.7 min"},
        {"menuFile", "&File"},
        {"actionHoldup", "Hold-up analysis…"},
        {"menuLanguage", "&Language"},
        {"Option1_1", "Pack"},
        {"F3", "Pack composition"}, // the mode's word, as in the report
        {"Label1_21", "Life, hours"},
        {"Label1_34", "Life, years"}, // the same Chinese caption beside the years
        {"Label1_26", "Ref. life"},
    };
    for (const auto& [name, text] : samples) {
        QCOMPARE(english[QLatin1String(name)].text, QString::fromUtf8(text));
    }
    // Tool tips are not part of Captions, so this one is checked on its own: it is there in
    // English and empty again in Chinese.
    QCOMPARE(m_w->label("Label1_35")->toolTip(), QStringLiteral("Dimensions"));

    choose("actionLanguageChinese");
    const Captions back = CaptionsOf(m_w->window());
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        QCOMPARE(back[it.key()].text, it->text);
    }
    QVERIFY(m_w->label("Label1_35")->toolTip().isEmpty());
}

void Form1LanguageTest::englishFitsEveryControlAtItsPlace() {
    const Captions chinese = CaptionsOf(m_w->window());
    choose("actionLanguageEnglish");
    int translated = 0;
    for (QWidget* w : m_w->window().centralWidget()->findChildren<QWidget*>()) {
        const auto before = chinese.constFind(w->objectName());
        // Skips widgets that the snapshot did not take and captions that are the same in both
        // languages.
        if (before == chinese.cend() || !HasChinese(before->text)) {
            continue;
        }
        ++translated;
        // The comparison is case-sensitive: "lbcdt" is a minutes label, "Label1_2" is not.
        const bool minutes = w->objectName().startsWith(QLatin1String("lb"));
        if (!minutes) { // the minutes labels size to their text in both languages
            QCOMPARE(w->geometry(), before->place);
        }
        // Measured with the widget's own font, as the controls may differ in theirs.
        const int width = w->fontMetrics().horizontalAdvance(CaptionOf(w));
        QVERIFY2(width <= TextRoom(w), qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                                      .arg(w->objectName(), CaptionOf(w))
                                                      .arg(width)
                                                      .arg(TextRoom(w))));
    }
    // Guards against a loop that skipped everything and so checked nothing.
    QVERIFY(translated >= 30); // the frames, options, buttons and captions of the form
}

void Form1LanguageTest::valuesAndResultsStayAsTheyAre() {
    // Moves the form away from its starting values, so that a switch which reset them would be
    // noticed.
    TypeInto(m_w->field("txt_C"), QStringLiteral("2.5"));
    const QStringList chinese = Values(m_w->window());
    choose("actionLanguageEnglish");
    QCOMPARE(Values(m_w->window()), chinese);
    // Drops the passes counted so far, so that the check below sees only those caused by typing in
    // English.
    m_w->takePasses();
    TypeInto(m_w->field("txtFdi"), QStringLiteral("0.5"));
    QVERIFY(m_w->takePasses() > 0);
    const QStringList english = Values(m_w->window());
    choose("actionLanguageChinese");
    QCOMPARE(Values(m_w->window()), english);
    // Typing the same 0.5 under Chinese must lead to the same values as it did under English, so
    // the results do not depend on the language.
    TypeInto(m_w->field("txtFdi"), QStringLiteral("0.5"));
    QCOMPARE(Values(m_w->window()), english);
}

void Form1LanguageTest::choiceIsRememberedBesideTheSettings() {
    const QString settings = DefaultSettingsPath();
    QCOMPARE(ChosenLanguage(settings, preferencesPath()), Language::Chinese);
    choose("actionLanguageEnglish");
    // Looks at the stored key and value directly. Through ChosenLanguage() alone, a change of the
    // stored form in both writer and reader would go unnoticed.
    QCOMPARE(QSettings(preferencesPath(), QSettings::IniFormat).value("Language").toString(),
             QStringLiteral("en"));
    QCOMPARE(ChosenLanguage(settings, preferencesPath()), Language::English);
    choose("actionLanguageChinese");
    QCOMPARE(ChosenLanguage(settings, preferencesPath()), Language::Chinese);
}

void Form1LanguageTest::windowMadeInEnglishMatchesTheSwitchedOne() {
    choose("actionLanguageEnglish");
    const Captions switched = CaptionsOf(m_w->window());
    // A second window beside the first, which stays open. It is not passed to
    // FollowLanguageChoice(), hence the exception for the language entries below.
    StartedWindow made; // made while English is in effect, as at a start in English
    QVERIFY(made.showActive());
    const Captions fresh = CaptionsOf(made.window());
    for (auto it = switched.cbegin(); it != switched.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("actionLanguage"))) { // not followed there
            QCOMPARE(fresh[it.key()].text, it->text);
            // Includes the minutes labels, whose size follows their text: a switched label must
            // end up as large as one made in English.
            QCOMPARE(fresh[it.key()].place, it->place);
        }
    }
}

void Form1LanguageTest::qtDialogsSpeakTheWindowsLanguage_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("boxButtons"); // Yes, No, OK, Save
    // A column of its own because the file dialog's button has a mnemonic, "&Save", where the
    // message box shows plain "Save".
    QTest::addColumn<QString>("saveButton");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("switched to English")
        << "actionLanguageEnglish" << QStringList{"&Yes", "&No", "OK", "Save"} << "&Save"
        << "Look in:";
    QTest::newRow("back to Chinese")
        << "actionLanguageChinese" << QStringList{"是(&Y)", "否(&N)", "确定", "保存"} << "保存(&S)"
        << "查找范围：";
}

// Qt's own message box buttons and the report's save dialog, after a switch of the language
// in the window's menu.
void Form1LanguageTest::qtDialogsSpeakTheWindowsLanguage() {
    QFETCH(QString, action);
    QFETCH(QStringList, boxButtons);
    QFETCH(QString, saveButton);
    QFETCH(QString, lookIn);
    if (action == QLatin1String("actionLanguageChinese")) {
        choose("actionLanguageEnglish"); // so that Chinese is a switch, not the start
    }
    choose(qPrintable(action));

    // Made only after the switch, since the buttons get their texts when the box is built. The box
    // is never shown.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Save,
                    &m_w->window());
    const QStringList shown{
        box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
        box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Save)->text()};
    QCOMPARE(shown, boxButtons);

    QString seenSave;
    QString seenLookIn;
    // Has to be set before the trigger below, which does not return until the dialog is closed.
    // The timer fires in the dialog's own event loop, and the captured locals are still alive
    // then.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                seenSave = button->text();
            }
        }
        // Found by the name Qt gives the label inside its own file dialog. If it is not there,
        // seenLookIn stays empty and the last comparison fails.
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))) {
            seenLookIn = label->text();
        }
        // Closes the dialog without choosing a file, which lets the trigger return and the test go
        // on.
        dialog->reject();
    });
    m_w->window().findChild<QAction*>(QStringLiteral("actionExportReport"))->trigger();
    QCOMPARE(seenSave, saveButton);
    QCOMPARE(seenLookIn, lookIn);
}

CAPCALC_WINDOW_TEST_MAIN(Form1LanguageTest)
#include "form1_language_test.moc"
