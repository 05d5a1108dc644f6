/*
 * Lays out the input fields in a grid and turns their texts into a HoldupOptions on request. An
 * edit only emits edited; options reads the fields afresh when it is called. The start and cut-off
 * voltages each carry a follows flag, which typing clears and the reset button sets. While it is
 * set, follow overwrites the field's text and options leaves the voltage out. follow writes with
 * setText, which does not raise textEdited, so its writes neither stop the following nor emit
 * edited.
 */
#include "window/holdup_inputs.h"

#include "engine/number_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace cap {
namespace {

// Grid columns from left to right; kReset is filled just in the rows of the two following
// voltages.
enum Column { kCaption, kEdit, kUnit, kReset };

double ValueOf(const QLineEdit* edit) {
    return ParseNumber(edit->text().toStdString());
}

// An optional input left empty is not given.
std::optional<double> OptionalValue(const QLineEdit* edit) {
    // Blanks alone count as empty too: a field holding a single space gives nullopt and its text
    // does not reach ParseNumber.
    if (edit->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ValueOf(edit);
}

} // namespace

HoldupInputPane::HoldupInputPane(QWidget* parent) : QGroupBox(QStringLiteral("输入"), parent) {
    setObjectName(QStringLiteral("holdupInputs"));
    // addField casts layout() to QGridLayout, so the grid has to be installed before the first
    // field is added. The order of the calls below is the order of the rows.
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kEdit, 1);
    // The texts of the engine's defaults, so that the fields show what the analysis uses.
    m_power =
        addField("in_power", QStringLiteral("负载功率"), QStringLiteral("W"), QStringLiteral("10"));
    m_efficiency = addField("in_efficiency", QStringLiteral("变换器效率"), QStringLiteral("%"),
                            QStringLiteral("100"));
    addFollowingField(m_start, "in_from", "in_start_reset", QStringLiteral("起始电压（内部）"));
    addFollowingField(m_cutoff, "in_to", "in_cutoff_reset", QStringLiteral("截止电压（端电压）"));
    m_time = addField("in_time", QStringLiteral("所需备电时间"), QStringLiteral("s"), QString());
    m_capacitanceLoss = addField("in_cap_loss", QStringLiteral("寿命末期容量损失"),
                                 QStringLiteral("%"), QStringLiteral("20"));
    m_esrFactor = addField("in_esr_factor", QStringLiteral("寿命末期 ESR 倍数"),
                           QStringLiteral("倍"), QStringLiteral("2"));
    m_thermalResistance =
        addField("in_rth", QStringLiteral("单体热阻"), QStringLiteral("°C/W"), QString());
    m_voltageFactor = addField("in_volt_factor", QStringLiteral("降压寿命系数"),
                               QStringLiteral("每 0.1 V"), QStringLiteral("1.3"));
    m_time->setPlaceholderText(QStringLiteral("不要求"));
    m_thermalResistance->setPlaceholderText(QStringLiteral("不计自发热"));
    // textEdited, not textChanged: the user's edits only, not the following writes.
    for (QLineEdit* edit : {m_power, m_efficiency, m_time, m_capacitanceLoss, m_esrFactor,
                            m_thermalResistance, m_voltageFactor}) {
        // The two voltages are left out because addFollowingField connects them itself; listed
        // here as well, they would emit edited twice per keystroke.
        connect(edit, &QLineEdit::textEdited, this, &HoldupInputPane::edited);
    }
}

QLineEdit* HoldupInputPane::addField(const char* name, const QString& caption, const QString& unit,
                                     const QString& text) {
    auto* grid = static_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    auto* captionLabel = new QLabel(caption, this);
    captionLabel->setBuddy(edit);
    grid->addWidget(captionLabel, row, kCaption);
    grid->addWidget(edit, row, kEdit);
    grid->addWidget(new QLabel(unit, this), row, kUnit);
    return edit;
}

// Both connections keep a reference to field, so it has to live as long as the pane's widgets: a
// member such as m_start, not a local.
void HoldupInputPane::addFollowingField(FollowingField& field, const char* name,
                                        const char* resetName, const QString& caption) {
    field.edit = addField(name, caption, QStringLiteral("V"), QString());
    field.reset = new QToolButton(this);
    field.reset->setObjectName(QLatin1String(resetName));
    field.reset->setText(QStringLiteral("↺"));
    field.reset->setToolTip(QStringLiteral("恢复为主窗口的值，并随主窗口变化"));
    field.reset->setEnabled(false);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(field.reset, grid->rowCount() - 1, kReset);
    // The user's own text stops the following before the analysis reads it.
    connect(field.edit, &QLineEdit::textEdited, this, [this, &field] {
        setFollows(field, false);
        emit edited();
    });
    // The flag is set before edited goes out, so a listener that calls options already gets
    // nullopt here. The old text stays in the field until the next follow.
    connect(field.reset, &QToolButton::clicked, this, [this, &field] {
        setFollows(field, true);
        emit edited();
    });
}

void HoldupInputPane::setFollows(FollowingField& field, bool follows) {
    field.follows = follows;
    field.reset->setEnabled(!follows);
}

HoldupOptions HoldupInputPane::options() const {
    HoldupOptions options;
    options.loadPower = ValueOf(m_power);
    options.efficiencyPercent = ValueOf(m_efficiency);
    options.startVoltage = givenValue(m_start);
    options.cutoffVoltage = givenValue(m_cutoff);
    options.requiredTime = OptionalValue(m_time);
    options.capacitanceLossPercent = ValueOf(m_capacitanceLoss);
    options.esrFactor = ValueOf(m_esrFactor);
    options.thermalResistance = OptionalValue(m_thermalResistance);
    options.voltageLifeFactor = ValueOf(m_voltageFactor);
    return options;
}

// A following field is not given even though it shows a number. One the user has emptied is not
// given either, but it no longer follows, so follow leaves it blank and changes its placeholder
// alone.
std::optional<double> HoldupInputPane::givenValue(const FollowingField& field) {
    return field.follows ? std::nullopt : OptionalValue(field.edit);
}

void HoldupInputPane::follow(double startVoltage, double cutoffVoltage) {
    const auto write = [](FollowingField& field, double value) {
        // The placeholder shows what an emptied field falls back to.
        const QString text = QString::fromStdString(NumberText(value));
        field.edit->setPlaceholderText(text);
        // Unchanged text is not written again, since setText moves the cursor to the end and
        // clears the undo history.
        if (field.follows && field.edit->text() != text) {
            field.edit->setText(text);
        }
    };
    write(m_start, startVoltage);
    write(m_cutoff, cutoffVoltage);
}

} // namespace cap
