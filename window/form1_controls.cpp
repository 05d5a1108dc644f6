#include "window/form1_controls.h"

#include "engine/field_catalogue.h"
#include "webpanel/web_panel.h"
#include "window/form1_accessibility.h"
#include "window/form1_captions.h"
#include "window/twips.h"
#include "window/web_view_loader.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

#include <string_view>

namespace cap {

namespace {

// A place and size in twips. Inside a frame, left and top count from the frame's own
// top-left corner, caption band included: the design puts cmbType and F6 into that band
// and the lowest rows of Frame1, Frame2 and Frame5 right above the frames' bottom edges,
// so counting from below the caption would push them out of their frames.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

QRect ToPixels(const Twips& t) {
    return {TwipsToPixels(t.left), TwipsToPixels(t.top), TwipsToPixels(t.width),
            TwipsToPixels(t.height)};
}

QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& at) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(ToPixels(at));
    return frame;
}

// Labels are drawn beneath the other controls of their container, so that a field that
// overlaps a label (txtMEsr over Label1(20)) covers it.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(TwipsToPixels(left), TwipsToPixels(top));
    SetCaption(label, caption);
    label->lower();
    return label;
}

// Label1 members follow the colour scheme's highlight colour, also when it changes.
QLabel* MakeLabel1(Form1Controls& c, QWidget* parent, int index, const QString& caption, int left,
                   int top) {
    QLabel* label = MakeLabel(parent, Indexed("Label1", index), caption, left, top);
    label->setForegroundRole(QPalette::Highlight);
    c.Label1[static_cast<std::size_t>(index)] = label;
    return label;
}

QLabel* MakeRedLabel(QWidget* parent, const char* name, int left, int top) {
    QLabel* label = MakeLabel(parent, QLatin1String(name), QStringLiteral("#"), left, top);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
    return label;
}

QLineEdit* MakeField(QWidget* parent, const char* name, const Twips& at) {
    const std::string_view text = cap::DefaultText(name);
    auto* field =
        new QLineEdit(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
    field->setObjectName(QLatin1String(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setGeometry(ToPixels(at));
    return field;
}

// An editable list that keeps its items in the order given and leaves the typed text alone:
// no sorting, no insertion of typed text, no completion. QComboBox also moves to the item
// that matches the typed text when editing finishes (Enter or leaving the box); that would
// choose a row the user never picked, so the box no longer listens to its line edit's end
// of editing.
QComboBox* MakeList(QWidget* parent, const char* name, const Twips& at) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    list->setGeometry(ToPixels(at));
    return list;
}

// The design-time items of the overlay lists; they stay until the first lookup clears them.
// "250" stands twice on purpose: the list has 21 rows.
QStringList CapacitancePresets() {
    return {QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("150"),
            QStringLiteral("180"), QStringLiteral("220"), QStringLiteral("270"),
            QStringLiteral("330"), QStringLiteral("390"), QStringLiteral("470"),
            QStringLiteral("560"), QStringLiteral("680")};
}

QStringList ValuePresets() {
    return {QStringLiteral("2.5"), QStringLiteral("2.7"), QStringLiteral("5"),
            QStringLiteral("5.4"), QStringLiteral("10"),  QStringLiteral("16"),
            QStringLiteral("25"),  QStringLiteral("35"),  QStringLiteral("50"),
            QStringLiteral("63"),  QStringLiteral("80"),  QStringLiteral("100"),
            QStringLiteral("160"), QStringLiteral("180"), QStringLiteral("200"),
            QStringLiteral("250"), QStringLiteral("250"), QStringLiteral("400"),
            QStringLiteral("420"), QStringLiteral("450"), QStringLiteral("500")};
}

// An overlay list lies over its field with the field's left, top and width, 315 twips high,
// hidden, with its presets, no row chosen and "680" in its edit box.
QComboBox* MakeOverlayList(QWidget* parent, const char* name, const QLineEdit* field,
                           const QStringList& presets) {
    const QRect f = field->geometry();
    QComboBox* list = MakeList(parent, name, {0, 0, 0, 0});
    list->setGeometry(f.x(), f.y(), f.width(), TwipsToPixels(315));
    list->addItems(presets);
    list->setCurrentIndex(-1); // adding items to the empty list chose row 0
    list->setEditText(QStringLiteral("680"));
    list->hide();
    return list;
}

// Qt lets Tab reach only the focused member of a group of option buttons: when one gains the
// focus, the others lose their Tab stop. The window's focus order stops at every member, so
// each gets its Tab stop back; the arrow keys still move within the group.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QRadioButton::focusInEvent(event);
        if (const QButtonGroup* members = group()) {
            for (QAbstractButton* member : members->buttons()) {
                member->setFocusPolicy(
                    static_cast<Qt::FocusPolicy>(member->focusPolicy() | Qt::TabFocus));
            }
        }
    }
};

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption,
                         const Twips& at) {
    auto* option = new OptionButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(ToPixels(at));
    return option;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const Twips& at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(ToPixels(at));
    return button;
}

void CreateFrame5(Form1Controls& c, QWidget* form) {
    c.Frame5 =
        MakeFrame(form, "Frame5", QT_TRANSLATE_NOOP("Form1", "电容应用情况"), {0, 0, 8055, 1455});
    c.Option1Group = new QButtonGroup(form);
    c.Option1Group->setObjectName(QStringLiteral("Option1"));
    const std::array<const char*, 2> modes = {QT_TRANSLATE_NOOP("Form1", "单体"),
                                              QT_TRANSLATE_NOOP("Form1", "模组")};
    const std::array<int, 2> modeLefts = {240, 1440};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.Option1[k] =
            MakeOption(c.Frame5, Indexed("Option1", i), modes[k], {modeLefts[k], 600, 735, 255});
        c.Option1Group->addButton(c.Option1[k], i);
    }

    c.Frame6 = MakeFrame(c.Frame5, "Frame6", QT_TRANSLATE_NOOP("Form1", "设定电容单位"),
                         {2400, 360, 2535, 615});
    c.opCGroup = new QButtonGroup(form);
    c.opCGroup->setObjectName(QStringLiteral("opC"));
    const std::array<QString, 4> units = {QStringLiteral("F"), QStringLiteral("uF"),
                                          QStringLiteral("nF"), QStringLiteral("pF")};
    const std::array<int, 4> unitLefts = {120, 600, 1200, 1800};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.opC[k] = MakeOption(c.Frame6, Indexed("opC", i), units[k], {unitLefts[k], 240, 495, 255});
        c.opCGroup->addButton(c.opC[k], i);
    }

    c.F6 = MakeFrame(c.Frame5, "F6", QString(), {5040, 120, 2895, 1215});
    MakeLabel1(c, c.F6, 8, QT_TRANSLATE_NOOP("Form1", "总电容量C"), 120, 360);
    c.txtMc = MakeField(c.F6, "txtMc", {1200, 240, 1335, 285});
    MakeLabel1(c, c.F6, 10, QStringLiteral("F"), 2640, 240);
    MakeLabel1(c, c.F6, 9, QT_TRANSLATE_NOOP("Form1", "工作电压V"), 120, 840);
    c.txtMv = MakeField(c.F6, "txtMv", {1200, 840, 1335, 285});
    MakeLabel1(c, c.F6, 11, QStringLiteral("V"), 2640, 840);
    c.F6->hide();
}

void CreateFrame2(Form1Controls& c) {
    c.Frame2 =
        MakeFrame(c.Frame1, "Frame2", QT_TRANSLATE_NOOP("Form1", "单体参数"), {0, 240, 5175, 2175});
    QGroupBox* f = c.Frame2;
    c.cmbType = MakeList(f, "cmbType", {960, 0, 4095, 315});
    MakeLabel1(c, f, 2, QT_TRANSLATE_NOOP("Form1", "电容量C"), 240, 360);
    c.txt_C = MakeField(f, "txt_C", {1200, 360, 975, 285});
    MakeLabel1(c, f, 6, QStringLiteral("F"), 2280, 360);
    MakeLabel1(c, f, 1, QT_TRANSLATE_NOOP("Form1", "工作电压V"), 240, 720);
    c.txtV_c = MakeField(f, "txtV_c", {1200, 720, 975, 285});
    MakeLabel1(c, f, 5, QStringLiteral("V"), 2280, 720);
    MakeLabel1(c, f, 17, QStringLiteral("ESR"), 240, 1080);
    c.txtEsr = MakeField(f, "txtEsr", {1200, 1080, 975, 285});
    MakeLabel1(c, f, 16, QStringLiteral("Ω"), 2280, 1080);
    MakeLabel1(c, f, 22, QT_TRANSLATE_NOOP("Form1", "纹波电流Io"), 240, 1440);
    c.txtIo = MakeField(f, "txtIo", {1200, 1440, 975, 285});
    MakeLabel1(c, f, 27, QStringLiteral("A"), 2280, 1560);
    MakeLabel1(c, f, 23, QT_TRANSLATE_NOOP("Form1", "实际纹波电流"), 2640, 360);
    c.txtIx = MakeField(f, "txtIx", {3840, 360, 975, 285});
    MakeLabel1(c, f, 28, QStringLiteral("A"), 4920, 360);
    MakeLabel1(c, f, 24, QT_TRANSLATE_NOOP("Form1", "电容最高温度"), 2640, 720);
    c.txtTo = MakeField(f, "txtTo", {3840, 720, 975, 285});
    MakeLabel1(c, f, 29, QStringLiteral("℃"), 4920, 720);
    MakeLabel1(c, f, 25, QT_TRANSLATE_NOOP("Form1", "环境温度"), 2640, 1080);
    c.txtTx = MakeField(f, "txtTx", {3840, 1080, 975, 285});
    MakeLabel1(c, f, 30, QStringLiteral("℃"), 4920, 1080);
    MakeLabel1(c, f, 26, QT_TRANSLATE_NOOP("Form1", "基本寿命"), 2640, 1440);
    c.txtLo = MakeField(f, "txtLo", {3840, 1440, 975, 285});
    MakeLabel1(c, f, 31, QStringLiteral("H"), 4920, 1440);
    MakeLabel1(c, f, 35, QT_TRANSLATE_NOOP("Form1", "尺寸"), 240, 1800);
    c.txtSize = MakeField(f, "txtSize", {720, 1800, 1455, 285});
    MakeLabel1(c, f, 36, QT_TRANSLATE_NOOP("Form1", "出品公司"), 2640, 1800);
    c.txtSup = MakeField(f, "txtSup", {3600, 1800, 1455, 285});

    // Created after the fields, so that a shown list is drawn over its field.
    c.cmbC = MakeOverlayList(f, "cmbC", c.txt_C, CapacitancePresets());
    c.cmbV_c = MakeOverlayList(f, "cmbV_c", c.txtV_c, ValuePresets());
    c.cmbEsr = MakeOverlayList(f, "cmbEsr", c.txtEsr, ValuePresets());
    c.cmbIo = MakeOverlayList(f, "cmbIo", c.txtIo, ValuePresets());
    c.cmbTo = MakeOverlayList(f, "cmbTo", c.txtTo, ValuePresets());
    c.cmbLo = MakeOverlayList(f, "cmbLo", c.txtLo, ValuePresets());
    c.cmbSize = MakeOverlayList(f, "cmbSize", c.txtSize, ValuePresets());
    c.cmbSup = MakeOverlayList(f, "cmbSup", c.txtSup, ValuePresets());
}

void CreateF3(Form1Controls& c) {
    c.F3 = MakeFrame(c.Frame1, "F3", QT_TRANSLATE_NOOP("Form1", "模组组合参数"),
                     {120, 2520, 2895, 2175});
    c.Frame4 =
        MakeFrame(c.F3, "Frame4", QT_TRANSLATE_NOOP("Form1", "串联数量"), {240, 240, 2535, 615});
    c.txtSerQ = MakeField(c.Frame4, "txtSerQ", {720, 240, 1335, 285});
    c.Frame7 =
        MakeFrame(c.F3, "Frame7", QT_TRANSLATE_NOOP("Form1", "并联数量"), {240, 840, 2535, 615});
    c.txtParQ = MakeField(c.Frame7, "txtParQ", {720, 240, 1335, 285});
    c.Frame3 = MakeFrame(c.F3, "Frame3", QStringLiteral("ESR"), {240, 1440, 2535, 615});
    c.txtMEsr = MakeField(c.Frame3, "txtMEsr", {720, 240, 1335, 285});
    MakeLabel1(c, c.Frame3, 20, QStringLiteral("Ω"), 1920, 360);
    c.F3->hide();
}

void CreateFrame1(Form1Controls& c, QWidget* form) {
    c.Frame1 = MakeFrame(form, "Frame1", QT_TRANSLATE_NOOP("Form1", "超级电容充/放电时间计算"),
                         {0, 1440, 8055, 4695});
    CreateFrame2(c);
    CreateF3(c);
    QGroupBox* f = c.Frame1;
    MakeLabel1(c, f, 3, QT_TRANSLATE_NOOP("Form1", "充电电流I"), 5280, 240);
    c.txtI_c = MakeField(f, "txtI_c", {6360, 240, 1335, 285});
    MakeLabel1(c, f, 7, QStringLiteral("A"), 7800, 240);
    MakeLabel1(c, f, 0, QT_TRANSLATE_NOOP("Form1", "充电时间t"), 5280, 840);
    c.txtCt = MakeField(f, "txtCt", {6360, 720, 1335, 285});
    MakeLabel1(c, f, 4, QStringLiteral("S"), 7800, 840);
    c.lbcdt = MakeRedLabel(f, "lbcdt", 6360, 1200);
    MakeLabel1(c, f, 19, QT_TRANSLATE_NOOP("Form1", "最低放电电压I"), 5160, 1680);
    c.txtFdv = MakeField(f, "txtFdv", {6360, 1680, 1335, 285});
    MakeLabel1(c, f, 18, QStringLiteral("V"), 7800, 1680);
    MakeLabel1(c, f, 14, QT_TRANSLATE_NOOP("Form1", "持续放电电流I"), 5160, 2160);
    c.txtFdi = MakeField(f, "txtFdi", {6360, 2160, 1335, 285});
    MakeLabel1(c, f, 12, QStringLiteral("A"), 7800, 2160);
    MakeLabel1(c, f, 15, QT_TRANSLATE_NOOP("Form1", "持续放电时间t"), 5160, 2640);
    c.txtfdt = MakeField(f, "txtfdt", {6360, 2640, 1335, 285});
    MakeLabel1(c, f, 13, QStringLiteral("S"), 7800, 2760);
    c.lbfdt = MakeRedLabel(f, "lbfdt", 6360, 3120);
    MakeLabel1(c, f, 21, QT_TRANSLATE_NOOP("Form1", "使用寿命预估"), 5040, 3480);
    c.txtLx = MakeField(f, "txtLx", {6240, 3480, 1215, 285});
    MakeLabel1(c, f, 32, QT_TRANSLATE_NOOP("Form1", "小时"), 7560, 3480);
    MakeLabel1(c, f, 34, QT_TRANSLATE_NOOP("Form1", "使用寿命预估"), 5040, 3840);
    c.txtYear = MakeField(f, "txtYear", {6240, 3840, 1215, 285});
    MakeLabel1(c, f, 33, QT_TRANSLATE_NOOP("Form1", "年"), 7560, 3840);
    c.Command2 = MakeButton(f, "Command2", QT_TRANSLATE_NOOP("Form1", "查询电容规格"),
                            {3360, 2640, 1335, 495});
    c.cmbID = MakeList(f, "cmbID", {3480, 3240, 975, 315});
    c.Command1 =
        MakeButton(f, "Command1", QT_TRANSLATE_NOOP("Form1", "计算"), {5760, 4200, 1095, 375});
}

void SetTabOrder(const Form1Controls& c) {
    const std::array<QWidget*, 40> order = {
        c.opC[0],     c.opC[1],  c.opC[2],   c.opC[3],  c.txtMc,  c.txtMv,  c.Option1[1],
        c.Option1[0], c.cmbID,   c.Command2, c.txtYear, c.txtLx,  c.txtFdv, c.txtFdi,
        c.txtfdt,     c.txtMEsr, c.txtParQ,  c.txtSerQ, c.cmbSup, c.cmbLo,  c.cmbTo,
        c.cmbSize,    c.cmbIo,   c.cmbEsr,   c.cmbType, c.cmbV_c, c.cmbC,   c.txtSup,
        c.txtSize,    c.txtLo,   c.txtTx,    c.txtTo,   c.txtIx,  c.txtIo,  c.txtEsr,
        c.txt_C,      c.txtV_c,  c.Command1, c.txtCt,   c.txtI_c};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace

std::array<QLineEdit*, 22> Form1Controls::textFields() const {
    return {txt_C,   txtV_c, txtEsr,  txtIo,   txtIx,   txtTo,  txtTx,  txtLo,
            txtSize, txtSup, txtMc,   txtMv,   txtI_c,  txtCt,  txtFdv, txtFdi,
            txtfdt,  txtLx,  txtYear, txtSerQ, txtParQ, txtMEsr};
}

std::array<QLineEdit*, 13> Form1Controls::inputFields() const {
    return {txt_C, txtV_c, txtEsr, txtIo,  txtIx, txtTo, txtTx,
            txtLo, txtI_c, txtFdv, txtFdi, txtMc, txtMv};
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
}

Form1Controls CreateForm1Controls(QWidget* form) {
    Form1Controls c;
    c.Timer1 = new QTimer(form);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(1000);

    CreateFrame5(c, form);
    CreateFrame1(c, form);
    SetTabOrder(c);
    RememberCaptions(c);
    TranslateCaptions(c);
    NameForScreenReaders(c);
    return c;
}

WebPanel* CreateWeb1(Form1Controls& c, QWidget* form, const QString& siteHost) {
    // Made after the frames: the panel's top edge overlaps Frame1's bottom edge by one pixel.
    c.Web1 = new WebPanel(siteHost, LoadWebView(), form);
    c.Web1->setGeometry(ToPixels({0, 6120, 4455, 2415}));
    QWidget::setTabOrder(c.txtI_c, c.Web1);
    NameWebPanel(c);
    return c.Web1;
}

} // namespace cap
