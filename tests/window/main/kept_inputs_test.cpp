// The inputs across two starts of the window, as the program makes it: what was typed, the
// unit, the mode and the hold-up analysis's own inputs (some typed in the life analysis)
// come back; a first start and
// 文件 → 恢复默认值 show the window as it first starts.

#include "holdup_test_support.h"

#include "engine/design_file.h"
#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/profile/form_load_profile.h"
#include "window/profile/load_steps.h"
#include "window/select/form_select.h"

#include "app/kept_inputs.h"
#include "settings/language.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace cap;
using namespace cap::test;

namespace {

// What a user reads in the main window: every text field, the unit and the mode.
Texts Shown(StartedWindow& w) {
    Texts shown;
    for (const QLineEdit* field : w.window().findChildren<QLineEdit*>()) {
        if (field->objectName().startsWith(QLatin1String("txt"))) {
            shown.insert(field->objectName(), field->text());
        }
    }
    for (const QRadioButton* option : w.window().findChildren<QRadioButton*>()) {
        shown.insert(option->objectName(), option->isChecked() ? "checked" : "");
    }
    return shown;
}

Texts OwnInputs(const HoldupWindows& w) {
    Texts own;
    for (const QLineEdit* field : w.form()->findChildren<QLineEdit*>()) {
        own.insert(field->objectName(), field->text());
    }
    for (const QToolButton* reset : w.form()->findChildren<QToolButton*>()) {
        own.insert(reset->objectName(), reset->isEnabled() ? "own" : "follows");
    }
    return own;
}

} // namespace

class KeptInputsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_w.reset(); }

    void inputsComeBackAtTheNextStart();
    void analysisInputsKeptThroughARunThatDidNotOpenIt();
    void firstStartAndRestoreDefaultsShowTheStartingWindow();
    void unusableKeptValuesGiveTheDefaults();
    void lifeWindowsSharedInputsAreKeptAndRestored();
    void theServiceLifeComesBackAsTheDesignsRequiredLife();
    void openedDesignShowsInEveryShownAnalysis_data();
    void openedDesignShowsInEveryShownAnalysis();
    void theDesignComesBackWhole();
    void linkedPreferencesKeepTheLanguageThroughARun();

private:
    static QString preferencesPath() { return PreferencesPathBeside(DefaultSettingsPath()); }
    // A new run: the window made and shown, its kept inputs put back.
    void start();
    void exit();

    std::unique_ptr<HoldupWindows> m_w;
};

void KeptInputsTest::init() {
    QFile::remove(preferencesPath());
    start();
}

void KeptInputsTest::start() {
    m_w = std::make_unique<HoldupWindows>();
    KeepInputsAcrossRuns(m_w->main().window(), preferencesPath());
    QVERIFY(m_w->main().showActive());
}

void KeptInputsTest::exit() {
    m_w->main().window().close();
    m_w.reset();
}

// What has no field comes back too: the part's rating, which txtV_c as the working voltage
// is not, its catalogue names, the derating, the load profile's steps and the windows that
// were open.
void KeptInputsTest::theDesignComesBackWhole() {
    Design design = SixteenCellDesign();
    design.windows.bank = true;
    design.windows.profile = true;
    design.loadProfile.steps = {{2, StepKind::Power, 150}, {5, StepKind::Rest}};
    m_w->main().window().showDesign(design);
    const std::string shown = DesignToJson(m_w->main().window().currentDesign());
    exit();
    start();
    m_w->main().window().showDesignWindows();
    QCOMPARE(m_w->main().window().windowValues().ratedCellVoltage, 3.0);
    QCOMPARE(m_w->main().text("txtV_c"), QStringLiteral("1.5"));
    QVERIFY(FoundWindow<FormHoldup>(m_w->main().window())->isVisible());
    QVERIFY(FoundWindow<FormBankDesign>(m_w->main().window())->isVisible());
    QVERIFY(FoundWindow<FormLoadProfile>(m_w->main().window())->isVisible());
    QCOMPARE(FoundWindow<FormLoadProfile>(m_w->main().window())->stepEditor().steps().size(), 2U);
    QCOMPARE(DesignToJson(m_w->main().window().currentDesign()), shown);
    // The selection's choices and the fade in the fields of the windows that edit them.
    const auto* life = m_w->main().window().findChild<FormLife*>();
    QVERIFY(life != nullptr);
    QCOMPARE(life->findChild<QComboBox*>(QStringLiteral("in_fade"))->currentIndex(), 1);
    const FormSelect* select = &OpenWindow<FormSelect>(m_w->main().window());
    QVERIFY(select != nullptr);
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_derating"))->text(),
             QStringLiteral("50"));
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_limit"))->text(),
             QStringLiteral("7"));
    QCOMPARE(select->findChild<QComboBox*>(QStringLiteral("in_sort"))->currentIndex(), 1);
}

void KeptInputsTest::inputsComeBackAtTheNextStart() {
    m_w->click("opC_0");
    m_w->click("Option1_1");
    m_w->typeMain({{"txt_C", "3000"},
                   {"txtV_c", "2.7"},
                   {"txtEsr", "1o"},
                   {"txtMv", "16.2"},
                   {"txtSup", "Maker \"A\" = first; #1"}});
    QVERIFY(m_w->open() != nullptr);
    m_w->typeOwn({{"in_power", "250"}, {"in_from", "15"}, {"in_time", "12"}});
    const Texts shown = Shown(m_w->main());
    const Texts own = OwnInputs(*m_w);
    const Texts results = m_w->results();
    exit();

    start();
    QCOMPARE(Shown(m_w->main()), shown);
    QVERIFY(m_w->open() != nullptr);
    QCOMPARE(OwnInputs(*m_w), own);
    QCOMPARE(m_w->results(), results);
}

void KeptInputsTest::analysisInputsKeptThroughARunThatDidNotOpenIt() {
    QVERIFY(m_w->open() != nullptr);
    m_w->typeOwn({{"in_power", "40"}, {"in_to", "1"}});
    const Texts own = OwnInputs(*m_w);
    exit();
    start();
    exit();
    start();
    QVERIFY(m_w->open() != nullptr);
    QCOMPARE(OwnInputs(*m_w), own);
}

void KeptInputsTest::firstStartAndRestoreDefaultsShowTheStartingWindow() {
    QVERIFY(m_w->open() != nullptr);
    const Texts first = Shown(m_w->main());
    const Texts firstOwn = OwnInputs(*m_w);
    exit();
    // Against a window that no kept inputs have touched, alone as the program's is.
    {
        HoldupWindows untouched;
        QVERIFY(untouched.open() != nullptr);
        QCOMPARE(first, Shown(untouched.main()));
        QCOMPARE(firstOwn, OwnInputs(untouched));
    }
    start();
    QVERIFY(m_w->open() != nullptr);

    m_w->click("opC_3");
    m_w->click("Option1_1");
    m_w->typeMain({{"txtV_c", "2.7"}, {"txtIx", "3"}, {"txtSize", "22x45"}});
    m_w->typeOwn({{"in_efficiency", "90"}, {"in_from", "2"}, {"in_rth", "5"}});
    // Back in cell mode the hidden module results are still those of the typed module.
    m_w->click("Option1_0");
    auto* restore = m_w->main().window().findChild<QAction*>(QStringLiteral("actionNew"));
    QVERIFY(restore != nullptr);
    QCOMPARE(restore->text(), QStringLiteral("新建"));
    restore->trigger();
    QCOMPARE(Shown(m_w->main()), first);
    QCOMPARE(OwnInputs(*m_w), firstOwn);
    exit();
    start();
    QCOMPARE(Shown(m_w->main()), first);
}

void KeptInputsTest::unusableKeptValuesGiveTheDefaults() {
    const Texts first = Shown(m_w->main());
    exit();
    QVERIFY(WriteKeptInputs({{"Unit", "7"}, {"Mode", "both"}, {"txtNoSuchField", "1"}},
                            preferencesPath()));
    start();
    QCOMPARE(Shown(m_w->main()), first);
}

// The values the life analysis shares with the hold-up analysis are one value of the design:
// typed in the life window they are kept, and put back they show in both windows.
void KeptInputsTest::lifeWindowsSharedInputsAreKeptAndRestored() {
    const auto shared = [this](const char* name) {
        const QString key = QLatin1String(name);
        FormLife* life = m_w->main().window().findChild<FormLife*>();
        FormHoldup* holdup = FoundWindow<FormHoldup>(m_w->main().window());
        const QLineEdit* inLife = life ? life->findChild<QLineEdit*>(key) : nullptr;
        const QLineEdit* inHoldup = holdup ? holdup->findChild<QLineEdit*>(key) : nullptr;
        return inLife && inHoldup && inLife->text() == inHoldup->text() ? inLife->text()
                                                                        : QStringLiteral("?");
    };
    FormLife* life = m_w->openLife();
    QVERIFY(life != nullptr);
    // The life window no longer makes a hold-up window of its own; both show the value.
    QVERIFY(m_w->open() != nullptr);
    const QString firstRth = shared("in_rth");
    const QString firstLoss = shared("in_cap_loss");
    const QString firstVerdict = life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text();
    TypeInto(life->findChild<QLineEdit*>(QStringLiteral("in_rth")), QStringLiteral("4.5"));
    TypeInto(life->findChild<QLineEdit*>(QStringLiteral("in_cap_loss")), QStringLiteral("25"));
    const QString typedVerdict = life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text();
    exit();

    start();
    life = m_w->openLife();
    QVERIFY(life != nullptr);
    QVERIFY(m_w->open() != nullptr);
    QCOMPARE(shared("in_rth"), QStringLiteral("4.5"));
    QCOMPARE(shared("in_cap_loss"), QStringLiteral("25"));
    QCOMPARE(life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text(), typedVerdict);

    m_w->main().window().findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
    QCOMPARE(shared("in_rth"), firstRth);
    QCOMPARE(shared("in_cap_loss"), firstLoss);
    QCOMPARE(life->findChild<QLabel*>(QStringLiteral("life_verdict"))->text(), firstVerdict);
}

// The service life typed in the life window, in years, is kept as the design's required life
// in hours, and shows in years again at the next start.
void KeptInputsTest::theServiceLifeComesBackAsTheDesignsRequiredLife() {
    FormLife* life = m_w->openLife();
    QVERIFY(life != nullptr);
    TypeInto(life->findChild<QLineEdit*>(QStringLiteral("in_service_life")), QStringLiteral("2.5"));
    exit();
    start();
    QCOMPARE(m_w->main().window().currentDesign().mission.requiredLife,
             std::optional<double>(21900));
    life = m_w->openLife();
    QVERIFY(life != nullptr);
    QCOMPARE(life->findChild<QLineEdit*>(QStringLiteral("in_service_life"))->text(),
             QStringLiteral("2.5"));
}

// The hold-up analysis's inputs put back by a design opened reach every shown window that
// analyses the hold-up analysis's bank, though none of them was edited and no field of the
// main window changes.
void KeptInputsTest::openedDesignShowsInEveryShownAnalysis_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("steps"); // pasted into its step table, which the design keeps
    QTest::newRow("life") << "actionLife"
                          << "FormLife"
                          << "";
    QTest::newRow("bank design") << "actionBank"
                                 << "FormBankDesign"
                                 << "";
    QTest::newRow("load profile") << "actionLoadProfile"
                                  << "FormLoadProfile"
                                  << "60\tcurrent\t0.01\n";
}

void KeptInputsTest::openedDesignShowsInEveryShownAnalysis() {
    QFETCH(QString, actionName);
    QFETCH(QString, windowName);
    QFETCH(QString, steps);
    const auto texts = [this, &windowName] {
        Texts shown;
        if (const auto* window = m_w->main().window().findChild<QWidget*>(windowName)) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->isVisible()) {
                    shown.insert(label->objectName() + QLatin1Char('#') +
                                     QString::number(shown.size()),
                                 label->text());
                }
            }
        }
        return shown;
    };
    QVERIFY(m_w->open() != nullptr);
    m_w->main().window().findChild<QAction*>(actionName)->trigger();
    QCoreApplication::processEvents();
    if (auto* table = m_w->main().window().findChild<QTableWidget*>(QStringLiteral("steps"));
        table != nullptr && !steps.isEmpty()) {
        QApplication::clipboard()->setText(steps);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    }
    const Texts first = texts();
    QVERIFY(!first.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("first.capcalc"));
    QVERIFY(m_w->main().window().saveDesignTo(path));
    m_w->typeOwn({{"in_cap_loss", "60"}, {"in_esr_factor", "5"}});
    QVERIFY(texts() != first);

    QVERIFY(m_w->main().window().openDesign(path));
    QCOMPARE(texts(), first);
}

// preferences.ini a link to a file that holds the language: a run of the window replaces
// the link by a file of its own that keeps the language beside the inputs, and leaves the
// file it led to as it was.
void KeptInputsTest::linkedPreferencesKeepTheLanguageThroughARun() {
    exit();
    const QString linked = preferencesPath() + QStringLiteral(".shared");
    const QByteArray shared = "[General]\nLanguage=en\n";
    QFile::remove(preferencesPath());
    QFile::remove(linked);
    {
        QFile file(linked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shared);
    }
    QVERIFY(QFile::link(linked, preferencesPath()));

    start();
    m_w->typeMain({{"txt_C", "3000"}});
    exit();

    QVERIFY(!QFileInfo(preferencesPath()).isSymLink());
    QCOMPARE(ChosenLanguage(DefaultSettingsPath(), preferencesPath()), Language::English);
    QCOMPARE(ReadKeptInputs(preferencesPath()).value(QStringLiteral("txt_C")),
             QStringLiteral("3000"));
    QFile file(linked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), shared);
    QFile::remove(linked);
}

CAPCALC_WINDOW_TEST_MAIN(KeptInputsTest)
#include "kept_inputs_test.moc"
