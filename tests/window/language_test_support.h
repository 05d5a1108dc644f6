#pragma once
// Shared by the analysis windows' language tests: a translator that marks the windows' texts,
// every text a user can read in a window under a key that does not depend on the language,
// and what stops a text from being read whole.

#include "window_test_support.h"

#include <QStringList>
#include <QTranslator>

class QChart;
class QHeaderView;

namespace cap::test {

inline const QString kEnglish = QStringLiteral(":/i18n/capcalc_en.qm");

bool HasChinese(const QString& text);

// The texts that still hold Chinese, each described by its key.
QStringList UntranslatedTexts(const Texts& texts);

// Stands in for a translation of a window: each Chinese text of the given contexts comes
// back bracketed, so that a text that escaped translation, or one that was not set again on
// the language change, keeps Chinese outside the brackets.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override;

private:
    QStringList m_contexts;
};

// Chinese only between the brackets.
bool AllChineseMarked(const QString& text);

// Every text a user can read in the window or its tooltips, its table headers and its
// chart, and every object name, each under a key that does not depend on the language.
Texts ShownTexts(const QWidget* form);

// Installing or removing a translator posts the language change to the windows; new texts
// post the layouts' requests, which may size the window anew.
void Settle();

QString Describe(const QString& where, const QString& text);

// What stops a text from being read whole in its widget; empty when it fits.
QString Clipping(const QWidget* w);

// The chart's title above the chart, the axis titles along the plot and the legend's names,
// none cut short.
QStringList ChartClipping(const QChart* chart);

// The captions of the header's sections narrower than their captions need.
QStringList HeaderClipping(const QHeaderView* header);

// Installs one translator at a time on the application, the one before removed, and
// settles the windows; nullptr for none. Its own is removed again when it goes.
class TranslatorSwitch {
public:
    TranslatorSwitch() = default;
    TranslatorSwitch(const TranslatorSwitch&) = delete;
    TranslatorSwitch& operator=(const TranslatorSwitch&) = delete;
    ~TranslatorSwitch() { use(nullptr); }
    bool use(QTranslator* translator);

private:
    QTranslator* m_installed = nullptr;
};

// Where the marked texts differ from the Chinese ones other than by each Chinese text
// being marked and every other one staying as it was; empty when nowhere.
QStringList MarkingDifferences(const Texts& chinese, const Texts& marked);

// The texts of the window, its tables' headers, its lists and its charts that cannot be read
// whole where they stand.
QStringList ClippedTexts(const QWidget* form);

} // namespace cap::test
