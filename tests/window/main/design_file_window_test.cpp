// Design files in the window: a design saved and opened again shows the same values in
// every window, a part's rating survives the file, a refused file changes nothing, the title
// names the file and marks unsaved changes, a refused file's message holds the window while
// it stands, and closing asks before they are lost.

#include "window_test_support.h"

#include "engine/design_file.h"
#include "window/bank/form_bank.h"
#include "window/holdup/form_holdup.h"
#include "window/life/form_life.h"
#include "window/life/life_profile.h"
#include "window/main/form1.h"
#include "window/profile/form_load_profile.h"
#include "window/select/form_select.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace cap;
using namespace cap::test;

namespace {

// Answers the question that close() or 新建 asks, once it shows.
void AnswerQuestionWith(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            box->button(button)->click();
        }
    });
}

// What a user reads in a window's inputs: every field and choice by its name, and the cells
// of its tables.
QStringList InputTexts(const QWidget& window) {
    QStringList texts;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->objectName().startsWith(QStringLiteral("in_"))) {
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
        }
    }
    for (const QComboBox* choice : window.findChildren<QComboBox*>()) {
        texts << choice->objectName() + QLatin1Char('=') + choice->currentText();
    }
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                texts << QStringLiteral("%1,%2=%3")
                             .arg(row)
                             .arg(column)
                             .arg(item ? item->text() : QString());
            }
        }
    }
    return texts;
}

} // namespace

class DesignFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensADesignInEveryWindowAndKeepsTheRating();
    void showsTheSelectionsChoicesAndTheFadeAndSavesThemBack();
    void savedAndOpenedAgainIsTheSameDesign();
    void theRequiredLifeTypedInYearsIsSavedOpenedAndCleared();
    void aRefusedFileChangesNothing();
    void aRefusedFilesMessageHoldsTheWindowUntilRead();
    void closingAsksBeforeUnsavedChangesGo();
    void theBankAndProfileWindowsComeBackWithTheirValues();

private:
    QString write(const QString& name, const QByteArray& content);
    QString holdupText(const char* name) const;

    QTemporaryDir m_folder;
    std::unique_ptr<StartedWindow> m_w;
};

void DesignFileWindowTest::init() {
    m_w = std::make_unique<StartedWindow>();
    QVERIFY(m_w->showActive());
    m_w->window().takeDesignAsSaved();
}

void DesignFileWindowTest::cleanup() {
    m_w.reset();
}

QString DesignFileWindowTest::write(const QString& name, const QByteArray& content) {
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
    return path;
}

QString DesignFileWindowTest::holdupText(const char* name) const {
    const FormHoldup* holdup = FoundWindow<FormHoldup>(m_w->window());
    return holdup ? holdup->findChild<QLineEdit*>(QLatin1String(name))->text()
                  : QStringLiteral("<no hold-up window>");
}

void DesignFileWindowTest::opensADesignInEveryWindowAndKeepsTheRating() {
    const QString path = write(QStringLiteral("job.capcalc"),
                               QByteArray::fromStdString(DesignToJson(SixteenCellDesign())));
    QVERIFY(m_w->window().openDesign(path));
    QCOMPARE(m_w->text("txt_C"), QStringLiteral("100"));
    QCOMPARE(m_w->text("txtV_c"), QStringLiteral("1.5")); // the working voltage
    QCOMPARE(m_w->text("txtTx"), QStringLiteral("55"));
    QCOMPARE(m_w->text("txtSerQ"), QStringLiteral("16"));
    QVERIFY(m_w->option("Option1_1")->isChecked());
    QCOMPARE(m_w->window().windowValues().ratedCellVoltage, 3.0);
    QVERIFY(FoundWindow<FormHoldup>(m_w->window())->isVisible());
    QCOMPARE(holdupText("in_power"), QStringLiteral("150"));
    QCOMPARE(holdupText("in_efficiency"), QStringLiteral("90"));
    QCOMPARE(holdupText("in_time"), QStringLiteral("2"));
    const auto* life = m_w->window().findChild<FormLife*>(QStringLiteral("FormLife"));
    QVERIFY(life != nullptr && life->isVisible());
    QCOMPARE(life->profileEditor().rows().size(), 2U);
    QCOMPARE(life->profileEditor().rows()[1].ambientTemperature, 55.0);
    QVERIFY(m_w->window().windowTitle().startsWith(QStringLiteral("job.capcalc")));
    QVERIFY(m_w->window().windowTitle().endsWith(QStringLiteral("[*]")));
    QVERIFY(!m_w->window().isWindowModified());
    TypeInto(m_w->field("txtTx"), QStringLiteral("56"));
    QVERIFY(m_w->window().isWindowModified()); // the title shows its mark
    TypeInto(m_w->field("txtTx"), QStringLiteral("55"));
    QVERIFY(!m_w->window().isWindowModified()); // an edit undone is no change
    // The design as the windows show it is the file's, derating and all.
    const Design shown = m_w->window().currentDesign();
    QCOMPARE(DesignToJson(shown), DesignToJson(SixteenCellDesign()));
}

// What the design holds beyond the main window's fields shows in the fields of the windows
// that edit it, a selection window opened later included, and is saved back unchanged.
void DesignFileWindowTest::showsTheSelectionsChoicesAndTheFadeAndSavesThemBack() {
    const QString path = write(QStringLiteral("choices.capcalc"),
                               QByteArray::fromStdString(DesignToJson(SixteenCellDesign())));
    QVERIFY(m_w->window().openDesign(path));
    const auto* life = m_w->window().findChild<FormLife*>(QStringLiteral("FormLife"));
    QVERIFY(life != nullptr);
    QCOMPARE(life->findChild<QComboBox*>(QStringLiteral("in_fade"))->currentIndex(), 1);
    const FormSelect* select = &OpenWindow<FormSelect>(m_w->window());
    QVERIFY(select != nullptr);
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_derating"))->text(),
             QStringLiteral("50"));
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_limit"))->text(),
             QStringLiteral("7"));
    QCOMPARE(select->findChild<QComboBox*>(QStringLiteral("in_sort"))->currentIndex(), 1);
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_power"))->text(),
             QStringLiteral("150"));
    const QString again = m_folder.filePath(QStringLiteral("again.capcalc"));
    QVERIFY(m_w->window().saveDesignTo(again));
    const DesignRead read = ReadDesignFile(again.toStdString());
    QVERIFY2(read.design, read.error.c_str());
    Design expected = SixteenCellDesign();
    expected.windows.select = true;
    QCOMPARE(DesignToJson(*read.design), DesignToJson(expected));

    // Changed in their windows, they are the design's.
    TypeInto(select->findChild<QLineEdit*>(QStringLiteral("in_derating")), QStringLiteral("80"));
    QCOMPARE(m_w->window().currentDesign().conditions.deratingPercent, 80.0);
    QVERIFY(m_w->window().isWindowModified());

    // 新建 puts every window's fields back, the selection's and the life window's too.
    AnswerQuestionWith(QMessageBox::Discard);
    m_w->window().newDesign();
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_derating"))->text(),
             QStringLiteral("100"));
    QCOMPARE(select->findChild<QLineEdit*>(QStringLiteral("in_limit"))->text(),
             QStringLiteral("20"));
    QCOMPARE(select->findChild<QComboBox*>(QStringLiteral("in_sort"))->currentIndex(), 0);
    QCOMPARE(life->findChild<QComboBox*>(QStringLiteral("in_fade"))->currentIndex(), 0);
    QCOMPARE(life->profileEditor().rows().size(), 0U);
}

void DesignFileWindowTest::savedAndOpenedAgainIsTheSameDesign() {
    m_w->option("Option1_1")->click();
    TypeInto(m_w->field("txtTx"), QStringLiteral("40"));
    TypeInto(m_w->field("txtMv"), QStringLiteral("5.4"));
    QVERIFY(m_w->window().designModified());
    const QString path = m_folder.filePath(QStringLiteral("saved.capcalc"));
    QVERIFY(m_w->window().saveDesignTo(path));
    QVERIFY(!m_w->window().designModified());
    const std::string saved = DesignToJson(m_w->window().currentDesign());

    m_w->window().newDesign();
    QCOMPARE(m_w->text("txtTx"), QStringLiteral("70"));
    QVERIFY(m_w->window().designPath().isEmpty());
    QVERIFY(m_w->window().openDesign(path));
    QCOMPARE(m_w->text("txtTx"), QStringLiteral("40"));
    QCOMPARE(m_w->text("txtMv"), QStringLiteral("5.4"));
    QCOMPARE(DesignToJson(m_w->window().currentDesign()), saved);

    // The latest file first; an entry of 最近的文件 opens its file.
    const QString other = m_folder.filePath(QStringLiteral("other.capcalc"));
    TypeInto(m_w->field("txtTx"), QStringLiteral("41"));
    QVERIFY(m_w->window().saveDesignTo(other));
    QCOMPARE(m_w->window().recentFiles(), QStringList({other, path}));
    auto* recent = m_w->window().findChild<QMenu*>(QStringLiteral("menuRecentFiles"));
    QVERIFY(recent != nullptr);
    emit recent->aboutToShow();
    auto* second = recent->findChild<QAction*>(QStringLiteral("actionRecentFile2"));
    QVERIFY(second != nullptr);
    second->trigger();
    QCOMPARE(m_w->text("txtTx"), QStringLiteral("40"));
    QCOMPARE(m_w->window().designPath(), path);
}

// The service life typed in the life window, in years, is the design's required life in
// hours: saved, it comes back in the life window and in the selection, which ranks with it at
// the design's ambient; 新建 clears it in both.
void DesignFileWindowTest::theRequiredLifeTypedInYearsIsSavedOpenedAndCleared() {
    QVERIFY(m_w->window().openDesign(
        write(QStringLiteral("job.capcalc"),
              QByteArray::fromStdString(DesignToJson(SixteenCellDesign())))));
    const auto* life = m_w->window().findChild<FormLife*>(QStringLiteral("FormLife"));
    QVERIFY(life != nullptr);
    const FormSelect* select = &OpenWindow<FormSelect>(m_w->window());
    QLineEdit* years = life->findChild<QLineEdit*>(QStringLiteral("in_service_life"));
    TypeInto(years, QStringLiteral("10"));
    const QString path = m_folder.filePath(QStringLiteral("ten-years.capcalc"));
    QVERIFY(m_w->window().saveDesignTo(path));
    const DesignRead read = ReadDesignFile(path.toStdString());
    QVERIFY2(read.design, read.error.c_str());
    QCOMPARE(read.design->mission.requiredLife, std::optional<double>(87600));

    const auto selectField = [select](const char* name) {
        return select->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    const auto cleared = [&] {
        return years->text().isEmpty() && selectField("in_life").isEmpty() &&
               !m_w->window().currentDesign().mission.requiredLife;
    };
    m_w->window().newDesign();
    QVERIFY(cleared());
    QVERIFY(m_w->window().openDesign(path));
    QCOMPARE(years->text(), QStringLiteral("10"));
    QCOMPARE(selectField("in_life"), QStringLiteral("87600"));
    QCOMPARE(selectField("in_ambient"), QStringLiteral("55"));
    const QString status = select->findChild<QLabel*>(QStringLiteral("selectStatus"))->text();
    QVERIFY2(status != QStringLiteral("填写了所需寿命，还须填写环境温度"), qPrintable(status));
    AnswerQuestionWith(QMessageBox::Discard);
    TypeInto(m_w->field("txtTx"), QStringLiteral("56")); // an unsaved change that 新建 asks about
    m_w->window().newDesign();
    QVERIFY(cleared());
}

void DesignFileWindowTest::aRefusedFileChangesNothing() {
    TypeInto(m_w->field("txtTx"), QStringLiteral("33"));
    const Texts before = m_w->cellTexts();
    const std::string design = DesignToJson(m_w->window().currentDesign());
    const QString path =
        write(QStringLiteral("newer.capcalc"), R"({"format": "capcalc-design", "version": 7})");
    QVERIFY(!m_w->window().openDesign(path));
    QCOMPARE(m_w->cellTexts(), before);
    QCOMPARE(DesignToJson(m_w->window().currentDesign()), design);
    QVERIFY(m_w->window().designPath().isEmpty());
    auto* box = m_w->window().findChild<QMessageBox*>(QStringLiteral("designProblem"));
    QVERIFY(box != nullptr);
    QVERIFY2(box->text().contains(QStringLiteral("newer capcalc")), qPrintable(box->text()));
    QVERIFY(!m_w->window().openDesign(m_folder.path()));
}

// While the message stands, a key typed into the main window reaches no field, so nothing
// changes behind a message that says nothing did; once it is closed, typing works again.
void DesignFileWindowTest::aRefusedFilesMessageHoldsTheWindowUntilRead() {
    const std::string design = DesignToJson(m_w->window().currentDesign());
    QLineEdit* field = m_w->field("txtTx");
    field->setFocus();
    const QString path = write(QStringLiteral("bad.capcalc"), "not json");
    QVERIFY(!m_w->window().openDesign(path));
    auto* box = m_w->window().findChild<QMessageBox*>(QStringLiteral("designProblem"));
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(QApplication::activeModalWidget(), box);
    QTest::keyClick(m_w->window().windowHandle(), Qt::Key_9);
    QCOMPARE(field->text(), QStringLiteral("70"));
    QCOMPARE(DesignToJson(m_w->window().currentDesign()), design);

    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    m_w->window().activateWindow();
    field->setFocus();
    QTest::keyClick(m_w->window().windowHandle(), Qt::Key_End);
    QTest::keyClick(m_w->window().windowHandle(), Qt::Key_9);
    QCOMPARE(field->text(), QStringLiteral("709"));
}

void DesignFileWindowTest::closingAsksBeforeUnsavedChangesGo() {
    TypeInto(m_w->field("txtTx"), QStringLiteral("20"));
    QVERIFY(m_w->window().designModified());
    AnswerQuestionWith(QMessageBox::Cancel);
    QVERIFY(!m_w->window().close());
    QVERIFY(m_w->window().isVisible());
    AnswerQuestionWith(QMessageBox::Discard);
    QVERIFY(m_w->window().close());
}

// The bank design and load profile windows, shown with values of their own, come back shown
// with the same values from the file; 新建 hides them and puts their fields back.
void DesignFileWindowTest::theBankAndProfileWindowsComeBackWithTheirValues() {
    QTest::keyClick(&m_w->window(), Qt::Key_B, Qt::ControlModifier);
    auto* bank = FoundWindow<FormBankDesign>(m_w->window());
    QVERIFY(bank != nullptr && bank->isVisible());
    const auto bankField = [bank](const char* name) {
        return bank->findChild<QLineEdit*>(QLatin1String(name));
    };
    bank->findChild<QComboBox*>(QStringLiteral("in_balancing"))->setCurrentIndex(1);
    TypeInto(bankField("in_balancing_value"), QStringLiteral("50"));
    TypeInto(bankField("in_leakage_max"), QStringLiteral("13"));
    TypeInto(bankField("in_cap_tolerance_plus"), QString()); // a field with a default, emptied
    QTest::keyClick(&m_w->window(), Qt::Key_G, Qt::ControlModifier);
    auto* profile = FoundWindow<FormLoadProfile>(m_w->window());
    QVERIFY(profile != nullptr && profile->isVisible());
    QApplication::clipboard()->setText(QStringLiteral("2,power,150\n30,charge,2,40\n5,rest\n"));
    // The table pastes while it has the focus, as a click in it gives.
    profile->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), profile);
    auto* table = profile->findChild<QTableWidget*>();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    profile->findChild<QComboBox*>(QStringLiteral("in_repeat"))->setCurrentIndex(1); // passes
    TypeInto(profile->findChild<QLineEdit*>(QStringLiteral("in_repeat_count")),
             QStringLiteral("3"));
    const QStringList bankTexts = InputTexts(*bank);
    const QStringList profileTexts = InputTexts(*profile);
    QVERIFY2(profileTexts.contains(QStringLiteral("1,3=40")), qPrintable(profileTexts.join(' ')));
    const QString path = m_folder.filePath(QStringLiteral("bank.capcalc"));
    QVERIFY(m_w->window().saveDesignTo(path));

    m_w->window().newDesign();
    QVERIFY(!bank->isVisible());
    QVERIFY(!profile->isVisible());
    QCOMPARE(bankField("in_leakage_max")->text(), QString());
    QCOMPARE(bankField("in_cap_tolerance_plus")->text(), QStringLiteral("20"));
    QCOMPARE(table->rowCount(), 0);

    QVERIFY(m_w->window().openDesign(path));
    QVERIFY(bank->isVisible());
    QVERIFY(profile->isVisible());
    QCOMPARE(InputTexts(*bank), bankTexts);
    QCOMPARE(InputTexts(*profile), profileTexts);
    QVERIFY(!m_w->window().designModified());
}

CAPCALC_WINDOW_TEST_MAIN(DesignFileWindowTest)
#include "design_file_window_test.moc"
