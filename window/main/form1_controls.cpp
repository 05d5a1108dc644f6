#include "window/main/form1_controls.h"

#include "engine/field_catalogue.h"
#include "webpanel/web_panel.h"
#include "window/main/form1_accessibility.h"
#include "window/main/form1_captions.h"
#include "window/main/form1_labels.h"
#include "window/main/twips.h"
#include "window/main/web_view_loader.h"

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

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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
QLabel* MakeLabel1(Form1Controls& c, QWidget* parent, std::size_t index, const QString& caption,
                   int left, int top) {
    QLabel* label =
        MakeLabel(parent, Indexed("Label1", static_cast<int>(index)), caption, left, top);
    label->setForegroundRole(QPalette::Highlight);
    c.Label1.at(index) = label;
    return label;
}

QLabel* MakeRedLabel(QWidget* parent, const char* name, int left, int top) {
    QLabel* label = MakeLabel(parent, QLatin1String(name), QStringLiteral("#"), left, top);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
    return label;
}

QLineEdit* MakeField(Form1Controls& c, QWidget* parent, FieldId key, const Twips& at) {
    const FieldRow& row = RowOf(key);
    auto* field = new QLineEdit(
        QString::fromUtf8(row.defaultText.data(), static_cast<qsizetype>(row.defaultText.size())),
        parent);
    field->setObjectName(
        QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setGeometry(ToPixels(at));
    c.fields[IndexOf(key)] = field;
    return field;
}

// The top-left corner of a label, in twips; a label sizes itself to its caption.
struct Place {
    int left;
    int top;
};

// A field with the labels beside it that the field labels table names: its caption at
// caption, itself, then its unit at unit; made in that order, as the design stacks them.
QLineEdit* MakeLabelledField(Form1Controls& c, QWidget* parent, FieldId key,
                             const std::optional<Place>& caption, const Twips& at,
                             const std::optional<Place>& unit) {
    const FieldLabels& labels = LabelsOf(key);
    if (caption) {
        MakeLabel1(c, parent, labels.caption, QString::fromUtf8(RowOf(key).caption), caption->left,
                   caption->top);
    }
    QLineEdit* field = MakeField(c, parent, key, at);
    if (unit) {
        MakeLabel1(c, parent, labels.unit, QString::fromUtf8(UnitText(RowOf(key).unit)), unit->left,
                   unit->top);
    }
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
    c.txtMc = MakeLabelledField(c, c.F6, FieldId::ModuleCapacitance, Place{120, 360},
                                {1200, 240, 1335, 285}, Place{2640, 240});
    c.txtMv = MakeLabelledField(c, c.F6, FieldId::ModuleVoltage, Place{120, 840},
                                {1200, 840, 1335, 285}, Place{2640, 840});
    c.F6->hide();
}

void CreateFrame2(Form1Controls& c) {
    c.Frame2 =
        MakeFrame(c.Frame1, "Frame2", QT_TRANSLATE_NOOP("Form1", "单体参数"), {0, 240, 5175, 2175});
    QGroupBox* f = c.Frame2;
    c.cmbType = MakeList(f, "cmbType", {960, 0, 4095, 315});
    c.txt_C = MakeLabelledField(c, f, FieldId::CellCapacitance, Place{240, 360},
                                {1200, 360, 975, 285}, Place{2280, 360});
    c.txtV_c = MakeLabelledField(c, f, FieldId::CellVoltage, Place{240, 720}, {1200, 720, 975, 285},
                                 Place{2280, 720});
    c.txtEsr = MakeLabelledField(c, f, FieldId::CellEsr, Place{240, 1080}, {1200, 1080, 975, 285},
                                 Place{2280, 1080});
    c.txtIo = MakeLabelledField(c, f, FieldId::RatedRipple, Place{240, 1440},
                                {1200, 1440, 975, 285}, Place{2280, 1560});
    c.txtIx = MakeLabelledField(c, f, FieldId::ActualRipple, Place{2640, 360},
                                {3840, 360, 975, 285}, Place{4920, 360});
    c.txtTo = MakeLabelledField(c, f, FieldId::RatedTemperature, Place{2640, 720},
                                {3840, 720, 975, 285}, Place{4920, 720});
    c.txtTx = MakeLabelledField(c, f, FieldId::AmbientTemperature, Place{2640, 1080},
                                {3840, 1080, 975, 285}, Place{4920, 1080});
    c.txtLo = MakeLabelledField(c, f, FieldId::BaseLife, Place{2640, 1440}, {3840, 1440, 975, 285},
                                Place{4920, 1440});
    c.txtSize = MakeLabelledField(c, f, FieldId::Size, Place{240, 1800}, {720, 1800, 1455, 285},
                                  std::nullopt);
    c.txtSup = MakeLabelledField(c, f, FieldId::Supplier, Place{2640, 1800},
                                 {3600, 1800, 1455, 285}, std::nullopt);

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
    c.Frame4 = MakeFrame(c.F3, "Frame4", QString::fromUtf8(RowOf(FieldId::SeriesCount).caption),
                         {240, 240, 2535, 615});
    c.txtSerQ = MakeField(c, c.Frame4, FieldId::SeriesCount, {720, 240, 1335, 285});
    c.Frame7 = MakeFrame(c.F3, "Frame7", QString::fromUtf8(RowOf(FieldId::ParallelCount).caption),
                         {240, 840, 2535, 615});
    c.txtParQ = MakeField(c, c.Frame7, FieldId::ParallelCount, {720, 240, 1335, 285});
    c.Frame3 = MakeFrame(c.F3, "Frame3", QString::fromUtf8(RowOf(FieldId::ModuleEsr).caption),
                         {240, 1440, 2535, 615});
    c.txtMEsr = MakeLabelledField(c, c.Frame3, FieldId::ModuleEsr, std::nullopt,
                                  {720, 240, 1335, 285}, Place{1920, 360});
    c.F3->hide();
}

void CreateFrame1(Form1Controls& c, QWidget* form) {
    c.Frame1 = MakeFrame(form, "Frame1", QT_TRANSLATE_NOOP("Form1", "超级电容充/放电时间计算"),
                         {0, 1440, 8055, 4695});
    CreateFrame2(c);
    CreateF3(c);
    QGroupBox* f = c.Frame1;
    c.txtI_c = MakeLabelledField(c, f, FieldId::ChargeCurrent, Place{5280, 240},
                                 {6360, 240, 1335, 285}, Place{7800, 240});
    c.txtCt = MakeLabelledField(c, f, FieldId::ChargeTime, Place{5280, 840}, {6360, 720, 1335, 285},
                                Place{7800, 840});
    c.lbcdt = MakeRedLabel(f, "lbcdt", 6360, 1200);
    c.txtFdv = MakeLabelledField(c, f, FieldId::MinimumVoltage, Place{5160, 1680},
                                 {6360, 1680, 1335, 285}, Place{7800, 1680});
    c.txtFdi = MakeLabelledField(c, f, FieldId::DischargeCurrent, Place{5160, 2160},
                                 {6360, 2160, 1335, 285}, Place{7800, 2160});
    c.txtfdt = MakeLabelledField(c, f, FieldId::DischargeTime, Place{5160, 2640},
                                 {6360, 2640, 1335, 285}, Place{7800, 2760});
    c.lbfdt = MakeRedLabel(f, "lbfdt", 6360, 3120);
    c.txtLx = MakeLabelledField(c, f, FieldId::LifeHours, Place{5040, 3480},
                                {6240, 3480, 1215, 285}, Place{7560, 3480});
    c.txtYear = MakeLabelledField(c, f, FieldId::LifeYears, Place{5040, 3840},
                                  {6240, 3840, 1215, 285}, Place{7560, 3840});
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
    ChainFocus(order);
    // A field of the table left out of the order would be reached by Tab nowhere in its place.
    for (const FieldRow& row : kFields) {
        if (std::find(order.begin(), order.end(), c.fields[IndexOf(row.id)]) == order.end()) {
            throw std::logic_error("field " + std::string(row.name) + " is not in the focus order");
        }
    }
}

} // namespace

const std::array<QLineEdit*, kFieldCount>& Form1Controls::textFields() const {
    return fields;
}

std::array<QLineEdit*, kInputFieldCount> Form1Controls::inputFields() const {
    std::array<QLineEdit*, kInputFieldCount> inputs{};
    std::size_t next = 0;
    for (const FieldRow& row : kFields) {
        if (row.role == FieldRole::Input) {
            inputs.at(next++) = fields[IndexOf(row.id)];
        }
    }
    return inputs;
}

void ChainFocus(std::span<QWidget* const> order) {
    const auto missing = std::find(order.begin(), order.end(), nullptr);
    if (missing != order.end()) {
        throw std::logic_error("focus order entry " + std::to_string(missing - order.begin()) +
                               " has no control");
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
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
