// The hold-up analysis window switched between languages as the program switches them: a
// translator installed on the application and removed again, the window open. Every
// Chinese text goes through the context "FormHoldup", changes at once and comes back
// byte for byte; numbers, units and object names stay; in English nothing is clipped and
// the window keeps its size.

#include "holdup_test_support.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QTranslator>

using namespace cap;
using namespace cap::test;

namespace {

const QString kEnglish = QStringLiteral(":/i18n/capcalc_en.qm");
const QChar kOpen(0x27E6);  // ⟦
const QChar kClose(0x27E7); // ⟧

bool IsChinese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), IsChinese);
}

// Stands in for a translation of the window: each Chinese text of the context
// "FormHoldup" comes back bracketed, so that a text that escaped translation, or one that
// was not set again on the language change, keeps Chinese outside the brackets.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "FormHoldup") != 0 || !HasChinese(text)) {
            return {};
        }
        return kOpen + text + kClose;
    }
};

// Chinese only between the brackets.
bool AllChineseMarked(const QString& text) {
    int depth = 0;
    for (const QChar c : text) {
        depth += c == kOpen ? 1 : c == kClose ? -1 : 0;
        if (depth == 0 && IsChinese(c)) {
            return false;
        }
    }
    return true;
}

void Add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        texts.insert(where, text);
    }
}

// Every text a user can read in the window or its tooltips, and every object name, each
// under a key that does not depend on the language.
Texts ShownTexts(const FormHoldup* form) {
    Texts texts;
    Add(texts, QStringLiteral("window title"), form->windowTitle());
    int n = 0;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QString where = QStringLiteral("%1 #%2 %3")
                                  .arg(QLatin1String(w->metaObject()->className()))
                                  .arg(n++)
                                  .arg(w->objectName());
        Add(texts, where + QStringLiteral(" name"), w->objectName());
        Add(texts, where + QStringLiteral(" tooltip"), w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            Add(texts, where, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            Add(texts, where, button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            Add(texts, where, box->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            Add(texts, where + QStringLiteral(" placeholder"), edit->placeholderText());
        }
    }
    const QChart* chart = form->findChild<QChartView*>()->chart();
    Add(texts, QStringLiteral("chart title"), chart->title());
    for (const QAbstractAxis* axis : chart->axes()) {
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        Add(texts, horizontal ? QStringLiteral("time axis") : QStringLiteral("voltage axis"),
            axis->titleText());
    }
    for (const QAbstractSeries* series : chart->series()) {
        Add(texts, QStringLiteral("series ") + series->objectName(), series->name());
    }
    return texts;
}

// Installing or removing a translator posts the language change to the windows; new texts
// post the layouts' requests, which may size the window anew.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString Describe(const QString& where, const QString& text) {
    return where + QStringLiteral(": ") + text;
}

// What stops a text from being read whole in its widget; empty when it fits.
QString Clipping(const QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    const int room = w->contentsRect().width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const bool fits = label->wordWrap() ? label->heightForWidth(room) <= label->height()
                                            : metrics.horizontalAdvance(label->text()) <= room;
        return fits ? QString() : label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return metrics.horizontalAdvance(button->text()) <= room ? QString() : button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        return metrics.horizontalAdvance(box->title()) <= room ? QString() : box->title();
    }
    return {};
}

// The chart's title above the chart, the axis titles along the plot and the legend's names
// in one row.
QStringList ChartClipping(const QChart* chart) {
    QStringList clipped;
    if (QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title()) >
        chart->size().width()) {
        clipped.append(chart->title());
    }
    for (const QAbstractAxis* axis : chart->axes()) {
        const qreal along = axis->orientation() == Qt::Horizontal ? chart->plotArea().width()
                                                                  : chart->plotArea().height();
        if (QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()) > along) {
            clipped.append(axis->titleText());
        }
    }
    const QLegend* legend = chart->legend();
    if (legend->effectiveSizeHint(Qt::PreferredSize).width() > legend->size().width()) {
        clipped.append(QStringLiteral("the legend"));
    }
    return clipped;
}

} // namespace

class HoldupLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextTranslatedAndBack_data();
    void everyTextTranslatedAndBack();
    void englishFits_data() { everyTextTranslatedAndBack_data(); }
    void englishFits();

private:
    // The worked cell with the row's inputs, its words checked.
    void showState();
    void switchTo(QTranslator* translator);

    std::unique_ptr<HoldupWindows> m_w;
    QTranslator* m_installed = nullptr;
};

void HoldupLanguageTest::init() {
    m_w = std::make_unique<HoldupWindows>();
    QVERIFY(m_w->open() != nullptr);
}

void HoldupLanguageTest::cleanup() {
    switchTo(nullptr);
    m_w.reset();
}

void HoldupLanguageTest::switchTo(QTranslator* translator) {
    if (m_installed != nullptr) {
        QCoreApplication::removeTranslator(m_installed);
    }
    m_installed = translator;
    if (translator != nullptr) {
        QVERIFY(QCoreApplication::installTranslator(translator));
    }
    Settle();
}

// States that between them show every caption and each kind of word: each row names the
// labels that show words in it and a piece of those words, so that a row which no longer
// reaches its state fails instead of passing on numbers alone.
void HoldupLanguageTest::everyTextTranslatedAndBack_data() {
    QTest::addColumn<Texts>("main");  // typed into the main window after the worked cell
    QTest::addColumn<Texts>("own");   // typed into the analysis
    QTest::addColumn<Texts>("words"); // a label's name and a piece of its Chinese text

    QTest::newRow("requirement and self-heating")
        << Texts{}
        << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_time", "5"}, {"in_rth", "2"}}
        << Texts{{"out_strings_needed", "串"}, {"out_end", "截止电压"}};
    QTest::newRow("requirement beyond the strings")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_time", "1e12"}}
        << Texts{{"out_strings_needed", "串也不够"},
                 {"out_capacitance_needed_F", "倍也不够"},
                 {"out_life_heated_h", "热阻"}};
    QTest::newRow("start below the cut-off")
        << Texts{} << Texts{{"in_to", "3"}}
        << Texts{{"out_usable_J", "不高于"}, {"out_holdup_s", "不高于"}, {"out_end", "无法"}};
    QTest::newRow("load above the maximum power")
        << Texts{} << Texts{{"in_power", "100000"}, {"in_to", "1"}, {"in_time", "1"}}
        << Texts{{"out_holdup_s", "最大输出功率"}};
    QTest::newRow("ends at the maximum-power point")
        << Texts{} << Texts{{"in_power", "3000"}, {"in_to", "0.1"}}
        << Texts{{"out_end", "最大功率点"}, {"out_capacitance_needed_F", "未给出"}};
    QTest::newRow("ends at the current limit")
        << Texts{} << Texts{{"in_power", "1000"}, {"in_to", "1.35"}, {"in_current_limit", "500"}}
        << Texts{{"out_end", "限流值"}};
    QTest::newRow("over the rated voltage")
        << Texts{} << Texts{{"in_from", "3"}, {"in_to", "1"}, {"in_rth", "1"}}
        << Texts{{"out_life_heated_h", "额定电压"}};
    QTest::newRow("no ESR") << Texts{{"txtEsr", "0"}} << Texts{}
                            << Texts{{"out_max_power_W", "无上限"}};
    QTest::newRow("no load") << Texts{} << Texts{{"in_power", "0"}}
                             << Texts{{"holdupProblem", "负载功率"}};
}

void HoldupLanguageTest::showState() {
    QFETCH(Texts, main);
    QFETCH(Texts, own);
    QFETCH(Texts, words);
    ChooseWorkedCell(*m_w);
    m_w->typeMain(main);
    m_w->typeOwn(own);
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        const auto* label = m_w->form()->findChild<QLabel*>(it.key());
        QVERIFY2(label != nullptr && label->isVisible() && label->text().contains(it.value()),
                 qPrintable(Describe(it.key(), label ? label->text() : QStringLiteral("none"))));
    }
}

void HoldupLanguageTest::everyTextTranslatedAndBack() {
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    const Texts chinese = ShownTexts(m_w->form());
    QCOMPARE(chinese.value(QStringLiteral("window title")), QStringLiteral("备电分析"));

    MarkingTranslator marking;
    switchTo(&marking);
    const Texts marked = ShownTexts(m_w->form());
    QCOMPARE(marked.keys(), chinese.keys());
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        const QString& now = marked.value(it.key());
        if (HasChinese(it.value())) {
            QVERIFY2(now != it.value() && AllChineseMarked(now),
                     qPrintable(Describe(it.key(), now)));
        } else {
            QVERIFY2(now == it.value(), qPrintable(Describe(it.key(), now)));
        }
    }

    switchTo(nullptr);
    QCOMPARE(ShownTexts(m_w->form()), chinese);
}

void HoldupLanguageTest::englishFits() {
    if (!QFile::exists(kEnglish)) {
        QSKIP("the English translation :/i18n/capcalc_en.qm is not built into the program yet");
    }
    showState();
    if (QTest::currentTestFailed()) {
        return;
    }
    FormHoldup* form = m_w->form();
    Settle();
    const QSize chineseSize = form->size();
    const QSize chineseHint = form->sizeHint();
    const Texts chinese = ShownTexts(form);

    QTranslator english;
    QVERIFY(english.load(kEnglish));
    switchTo(&english);
    QVERIFY(ShownTexts(form) != chinese);
    QCOMPARE(form->size(), chineseSize);
    // Opened in English, it would be no larger either.
    QVERIFY2(form->sizeHint().width() <= chineseHint.width() &&
                 form->sizeHint().height() <= chineseHint.height(),
             qPrintable(QStringLiteral("%1 × %2")
                            .arg(form->sizeHint().width())
                            .arg(form->sizeHint().height())));
    QStringList clipped = ChartClipping(form->findChild<QChartView*>()->chart());
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QString text = w->isVisible() ? Clipping(w) : QString();
        if (!text.isEmpty()) {
            clipped.append(Describe(w->objectName(), text));
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

CAPCALC_WINDOW_TEST_MAIN(HoldupLanguageTest)
#include "holdup_language_test.moc"
