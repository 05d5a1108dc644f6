/*
 * Records a window's texts under keys that name their place, so that snapshots taken before and
 * after a language change can be compared, and measures whether texts fit where they stand.
 * TranslatorSwitch changes the language and settles the windows; ShownTexts() then takes the next
 * snapshot, which MarkingDifferences() compares with the first. ClippedTexts() goes through the
 * window and its tab pages, gathering what Clipping() and ChartClipping() report. Keys hold each
 * widget's position among the children, so both snapshots need the same widgets in the same order.
 */
#include "language_test_support.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace cap::test {
namespace {

// Both brackets lie outside the ranges of IsChinese(), so a mark is not itself taken for Chinese.
const QChar kOpen(0x27E6);  // ⟦
const QChar kClose(0x27E7); // ⟧

// Counts ideographs, CJK punctuation such as 。 and full-width forms such as （, so a single
// full-width bracket left in an English text is found. The ellipsis … (U+2026) is outside these
// ranges.
bool IsChinese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

// Empty texts get no key, so one that appears or vanishes with the language shows up as a
// difference in the keys.
void Add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        texts.insert(where, text);
    }
}

void AddWidgetText(Texts& texts, const QString& where, const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        Add(texts, where, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        Add(texts, where, button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        Add(texts, where, box->title());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // Only the placeholder is taken; what was typed into the field is left out.
        Add(texts, where + QStringLiteral(" placeholder"), edit->placeholderText());
    } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            Add(texts, where + QStringLiteral(" header %1").arg(column),
                table->horizontalHeaderItem(column)->text());
        }
    }
}

void AddChartTexts(Texts& texts, const QChart* chart) {
    Add(texts, QStringLiteral("chart title"), chart->title());
    for (const QAbstractAxis* axis : chart->axes()) {
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        Add(texts, horizontal ? QStringLiteral("horizontal axis") : QStringLiteral("vertical axis"),
            axis->titleText());
    }
    for (const QAbstractSeries* series : chart->series()) {
        // Keyed by the object name, because the series' name is the text that gets translated.
        Add(texts, QStringLiteral("series ") + series->objectName(), series->name());
    }
}

} // namespace

bool HasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), IsChinese);
}

QStringList UntranslatedTexts(const Texts& texts) {
    QStringList untranslated;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (HasChinese(it.value())) {
            untranslated.append(Describe(it.key(), it.value()));
        }
    }
    return untranslated;
}

QString MarkingTranslator::translate(const char* context, const char* source,
                                     const char* /*disambiguation*/, int /*n*/) const {
    const QString text = QString::fromUtf8(source);
    if (!m_contexts.contains(QLatin1String(context)) || !HasChinese(text)) {
        // A null string tells Qt that this translator has no entry, and the source text is shown
        // unless another translator has one.
        return {};
    }
    return kOpen + text + kClose;
}

// Tracks the bracket depth, since a marked text may be inserted into another: in "⟦满足（⟦超出⟧）⟧" the
// inner close only brings the depth from 2 to 1, so the rest still counts as marked. In "⟦合计⟧年"
// the depth is back at 0 when 年 comes, and the result is false.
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

Texts ShownTexts(const QWidget* form) {
    Texts texts;
    Add(texts, QStringLiteral("window title"), form->windowTitle());
    // Numbers every child widget, with or without texts, which keeps unnamed widgets of one class
    // apart: a key reads like "QLabel #12 out_life_h". Hidden widgets are included.
    int n = 0;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QString where = QStringLiteral("%1 #%2 %3")
                                  .arg(QLatin1String(w->metaObject()->className()))
                                  .arg(n++)
                                  .arg(w->objectName());
        // Object names are recorded as well, so one that changed with the language would be
        // reported.
        Add(texts, where + QStringLiteral(" name"), w->objectName());
        Add(texts, where + QStringLiteral(" tooltip"), w->toolTip());
        AddWidgetText(texts, where, w);
    }
    // The window must contain a chart view; there is no null check.
    AddChartTexts(texts, form->findChild<QChartView*>()->chart());
    return texts;
}

void Settle() {
    // The order matters: the language change makes the windows set their new texts, and only these
    // texts post the layout requests delivered last. Without that last step, widths could be
    // measured against the old layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString Describe(const QString& where, const QString& text) {
    return where + QStringLiteral(": ") + text;
}

QString Clipping(const QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    const int room = w->contentsRect().width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // A wrapping label may be wider than its room as one line, so its height at that width
        // decides instead.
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
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        // The size hint also counts the frame and the arrow, which the text's width alone would
        // miss. The current item's text only serves to name the box.
        return combo->sizeHint().width() <= combo->width() ? QString() : combo->currentText();
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
        return HeaderClipping(header).join(QStringLiteral(", "));
    }
    return {};
}

QStringList ChartClipping(const QChart* chart) {
    QStringList clipped;
    if (QFontMetrics(chart->titleFont()).horizontalAdvance(chart->title()) >
        chart->size().width()) {
        clipped.append(chart->title());
    }
    for (const QAbstractAxis* axis : chart->axes()) {
        // A vertical axis title is drawn rotated, so its length has to fit the plot's height.
        const qreal along = axis->orientation() == Qt::Horizontal ? chart->plotArea().width()
                                                                  : chart->plotArea().height();
        if (QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()) > along) {
            clipped.append(axis->titleText());
        }
    }
    const QLegend* legend = chart->legend();
    if (!legend->isVisible()) {
        // A hidden legend has nothing to read, but the title and axis findings are kept.
        return clipped;
    }
    if (legend->effectiveSizeHint(Qt::PreferredSize).width() > legend->size().width()) {
        clipped.append(QStringLiteral("the legend"));
    }
    // A name that does not fit its entry is cut short with an ellipsis.
    QList<QGraphicsItem*> items = legend->childItems();
    // childItems() returns direct children only, so the list serves as a stack to reach texts
    // nested deeper.
    while (!items.isEmpty()) {
        const QGraphicsItem* item = items.takeLast();
        items += item->childItems();
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text != nullptr && item->isVisible() &&
            (text->toPlainText().endsWith(QStringLiteral("...")) ||
             text->toPlainText().endsWith(QChar(0x2026)))) {
            clipped.append(QStringLiteral("legend entry ") + text->toPlainText());
        }
    }
    return clipped;
}

QStringList HeaderClipping(const QHeaderView* header) {
    QStringList clipped;
    // The captions are read from the model below, so a header without one has to stop here.
    if (header->model() == nullptr || !header->isVisible()) {
        return clipped;
    }
    for (int section = 0; section < header->count(); ++section) {
        // Hint and size both run along the header: widths for a horizontal one, heights for a
        // vertical one.
        if (!header->isSectionHidden(section) &&
            header->sectionSizeHint(section) > header->sectionSize(section)) {
            clipped.append(header->model()->headerData(section, header->orientation()).toString());
        }
    }
    return clipped;
}

bool TranslatorSwitch::use(QTranslator* translator) {
    if (m_installed != nullptr) {
        QCoreApplication::removeTranslator(m_installed);
    }
    // Borrowed, not owned, and recorded whether or not the installation succeeds, so the next call
    // removes it.
    m_installed = translator;
    // Going back to no translator counts as success. The windows are settled in either case,
    // because the removal above changes the language too.
    const bool installed = translator == nullptr || QCoreApplication::installTranslator(translator);
    Settle();
    return installed;
}

QStringList MarkingDifferences(const Texts& chinese, const Texts& marked) {
    QStringList differences;
    // Needed besides the loop: a Chinese text missing from the marked ones reads as empty there,
    // which differs from the original and holds no unmarked Chinese, so it would pass.
    if (marked.keys() != chinese.keys()) {
        differences.append(QStringLiteral("the texts shown are not the same ones"));
    }
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        const QString now = marked.value(it.key());
        // "寿命分析" has to become "⟦寿命分析⟧", while "12000 h" has to stay exactly as it was.
        const bool right =
            HasChinese(it.value()) ? now != it.value() && AllChineseMarked(now) : now == it.value();
        if (!right) {
            differences.append(Describe(it.key(), now));
        }
    }
    return differences;
}

namespace {

QStringList ClippedInView(const QWidget* form) {
    QStringList clipped;
    for (const QChartView* view : form->findChildren<QChartView*>()) {
        if (view->isVisible()) {
            clipped += ChartClipping(view->chart());
        }
    }
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        // Widgets on a tab page behind the current one are not visible, so one call covers only
        // the pages in front.
        const QString text = w->isVisible() ? Clipping(w) : QString();
        if (!text.isEmpty()) {
            clipped.append(Describe(w->objectName(), text));
        }
    }
    return clipped;
}

} // namespace

// Each page of a tab widget in turn, as the user shows it.
QStringList ClippedTexts(const QWidget* form) {
    // Covers the pages already in front, which is why the loop skips the current one.
    QStringList clipped = ClippedInView(form);
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page != shown) {
                tabs->setCurrentIndex(page);
                // A page just brought forward needs its layout done before its widths mean
                // anything.
                Settle();
                clipped += ClippedInView(form);
            }
        }
        // Leaves the window as it was found and gives the next tab widget the same starting state.
        tabs->setCurrentIndex(shown);
        Settle();
    }
    // A clipped text outside the tabs is found again with each page: with three pages it is listed
    // three times before this.
    clipped.removeDuplicates();
    return clipped;
}

} // namespace cap::test
