#include "window/main/form1_captions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace cap {

namespace {

constexpr const char* kContext = "Form1";
constexpr const char* kLongForm = "long form";

// The captions whose translation is an abbreviation; the original has no tooltips, so a
// long form that translates to nothing but its source is none.
struct LongFormEntry {
    const char* source;
    const char* comment;
};

constexpr std::array<LongFormEntry, 18> kLongForms = {{
    QT_TRANSLATE_NOOP3("Form1", "电容量C", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "工作电压V", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "纹波电流Io", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "实际纹波电流", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "电容最高温度", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "环境温度", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "基本寿命", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "尺寸", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "出品公司", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "总电容量C", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "最低放电电压I", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "持续放电电流I", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "持续放电时间t", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "使用寿命预估", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "小时", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "年", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "模组", "long form"),
    QT_TRANSLATE_NOOP3("Form1", "查询电容规格", "long form"),
}};

// A caption that stands twice with two meanings: the estimated life beside its hours and
// beside its years. The translation tells the two apart by the comment.
struct TwiceShownCaption {
    std::size_t label; // of Label1
    LongFormEntry text;
};

constexpr std::array<TwiceShownCaption, 2> kTwiceShown = {{
    {LabelsOf(FieldId::LifeHours).caption, QT_TRANSLATE_NOOP3("Form1", "使用寿命预估", "in hours")},
    {LabelsOf(FieldId::LifeYears).caption, QT_TRANSLATE_NOOP3("Form1", "使用寿命预估", "in years")},
}};

// The caption in the language in effect; one without a comment of its own where there is no
// translation that tells it apart.
QString Translated(const Form1Controls& c, const QWidget* control, const QString& source) {
    const QByteArray utf8 = source.toUtf8();
    for (const TwiceShownCaption& twice : kTwiceShown) {
        if (control == c.Label1[twice.label] && utf8 == twice.text.source) {
            return QCoreApplication::translate(kContext, twice.text.source, twice.text.comment);
        }
    }
    return QCoreApplication::translate(kContext, utf8.constData());
}

QString LongForm(const QString& source) {
    const QByteArray utf8 = source.toUtf8();
    const bool listed =
        std::any_of(kLongForms.begin(), kLongForms.end(),
                    [&](const LongFormEntry& entry) { return utf8 == entry.source; });
    if (!listed) {
        return {};
    }
    const QString words = QCoreApplication::translate(kContext, utf8.constData(), kLongForm);
    return words == source ? QString() : words;
}

void SetText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

} // namespace

void RememberCaptions(Form1Controls& c) {
    const std::array<QWidget*, 13> others = {
        c.Frame5, c.Frame6,     c.F6,         c.Frame1,   c.Frame2,   c.F3,    c.Frame4,
        c.Frame7, c.Option1[0], c.Option1[1], c.Command1, c.Command2, c.Frame3};
    for (QWidget* control : others) {
        c.captions.emplace_back(control, CaptionOf(control));
    }
    for (std::size_t i = 0; i < c.Label1.size(); ++i) {
        if (!FollowsChosenUnit(i)) {
            c.captions.emplace_back(c.Label1[i], CaptionOf(c.Label1[i]));
        }
    }
}

void TranslateCaptions(const Form1Controls& c) {
    for (const auto& [control, source] : c.captions) {
        if (!source.isEmpty()) {
            SetText(control, Translated(c, control, source));
            control->setToolTip(LongForm(source));
        }
    }
    // The window's estimate keeps its own rule; the analyses' rule for supercapacitors is
    // another, and the two figures differ.
    const QString lifeRule = QCoreApplication::translate(
        "Form1", "按纹波电流寿命公式估算（适用于电解电容）：Lo·2^((To−Tx)/10)·2^(1−(Ix/Io)²)。"
                 "备电分析、寿命分析和选型按超级电容的发热寿命规则计算：Lo·2^((To−Tc)/10) "
                 "乘以低于额定电压每 0.1 V 的降压寿命系数。");
    c.txtLx->setToolTip(lifeRule);
    c.txtYear->setToolTip(lifeRule);
}

} // namespace cap
