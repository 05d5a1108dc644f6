/*
 * Shows a hold-up result as groups of captioned labels, driven by constant tables in which each
 * row pairs a caption with a function that turns the result into text. The constructor walks the
 * tables once and creates one box per group and one value label per row. showResult and
 * retranslate walk them again in the same order and find the labels by a running index, so the
 * three loops have to stay in step. The last result is kept in m_shown, so that a change of
 * language can write it out again.
 */
#include "window/holdup_results.h"

#include "engine/number_text.h"
#include "engine/significant_text.h"
#include "window/holdup_words.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <span>

namespace cap {
namespace {

constexpr int kShownDigits = 4;

// The unit is read as UTF-8 because Ω, used for the ESR, is outside Latin-1.
QString Quantity(double value, const char* unit) {
    return QString::fromStdString(SignificantText(value, kShownDigits)) + QLatin1Char(' ') +
           QString::fromUtf8(unit);
}

QString Count(double value) {
    return QString::fromStdString(NumberText(value));
}

bool StartAboveCutoff(const HoldupResult& r) {
    return r.startVoltage > r.cutoffVoltage;
}

// Equal voltages give the failure words as well: with start and cut-off both at 5 V the comparison
// is false and value is ignored.
QString AboveCutoffQuantity(const HoldupResult& r, double value, const char* unit) {
    return StartAboveCutoff(r) ? Quantity(value, unit)
                               : FailureWords(HoldupFailure::StartNotAboveCutoff);
}

QString HoldupTime(const Discharge& discharge) {
    return discharge.end == HoldupEnd::None ? FailureWords(discharge.failure)
                                            : Quantity(discharge.time, "s");
}

// A source with internal resistance R delivers at most V²/4R, for example 62.5 W at 5 V and 0.1 Ω.
// That bound grows without limit as R goes to zero, so an ESR of 0 is answered in words.
QString MaxPower(const HoldupResult& r) {
    return r.bank.esr > 0 ? Quantity(r.maxPower, "W")
                          : QCoreApplication::translate("FormHoldup", "无上限（ESR 为 0）");
}

QString NoRequiredTime() {
    return QCoreApplication::translate("FormHoldup", "未给出所需备电时间");
}

QString NoThermalResistance() {
    return QCoreApplication::translate("FormHoldup", "未给出热阻");
}

// The optional holds three cases: absent means no required time was given, 0 marks that even
// kMaxCapacitanceScale times the capacitance falls short, and another value is the answer in
// farads. The test for 0 has to come before Quantity, or the mark would read as a need of 0 F.
QString CapacitanceNeeded(const HoldupResult& r) {
    if (!r.capacitanceNeeded) {
        return NoRequiredTime();
    }
    if (*r.capacitanceNeeded == 0) {
        return QCoreApplication::translate("FormHoldup", "电容量增至 %1 倍也不够")
            .arg(kMaxCapacitanceScale, 0, 'f', 0);
    }
    return Quantity(*r.capacitanceNeeded, "F");
}

// Coded like capacitanceNeeded: absent without a required time, 0 when kMaxStrings strings are
// still too few.
QString StringsNeeded(const HoldupResult& r) {
    if (!r.stringsNeeded) {
        return NoRequiredTime();
    }
    if (*r.stringsNeeded == 0) {
        return QCoreApplication::translate("FormHoldup", "%1 串也不够").arg(kMaxStrings);
    }
    return QCoreApplication::translate("FormHoldup", "%1 串").arg(*r.stringsNeeded);
}

QString SelfHeatingRise(const HoldupResult& r) {
    return r.selfHeating ? Quantity(r.selfHeating->temperatureRise, "K") : NoThermalResistance();
}

// The life is shown even when the cell is above its rated voltage, with a note that the voltage
// factor was left out of it.
QString HeatedLife(const HoldupResult& r) {
    if (!r.selfHeating) {
        return NoThermalResistance();
    }
    QString text = Quantity(r.selfHeating->life, "h");
    if (r.selfHeating->overRatedVoltage) {
        text += QCoreApplication::translate("FormHoldup", "（单体电压高于额定电压，未计电压系数）");
    }
    return text;
}

// One line of a group. key becomes the label's object name after out_, caption is the untranslated
// source that Caption looks up, and text is a plain function pointer, so a lambda used here cannot
// capture anything.
struct ResultRow {
    const char* key;
    const char* caption;
    QString (*text)(const HoldupResult&);
};

// column has to be 0, 1 or 2, as it indexes nextRow in the constructor. rows only points at one of
// the arrays below, which live as long as the program.
struct ResultGroup {
    const char* title;
    int column;
    std::span<const ResultRow> rows;
};

const std::array kBankRows{
    ResultRow{"series", QT_TRANSLATE_NOOP("FormHoldup", "串联数 S"),
              [](const HoldupResult& r) { return Count(r.bank.series); }},
    ResultRow{"parallel", QT_TRANSLATE_NOOP("FormHoldup", "并联数 N"),
              [](const HoldupResult& r) { return Count(r.bank.parallel); }},
    ResultRow{"capacitance_F", QT_TRANSLATE_NOOP("FormHoldup", "电容量 C"),
              [](const HoldupResult& r) { return Quantity(r.bank.capacitance, "F"); }},
    ResultRow{"esr_ohm", QT_TRANSLATE_NOOP("FormHoldup", "内阻 R"),
              [](const HoldupResult& r) { return Quantity(r.bank.esr, "Ω"); }},
    ResultRow{"start_V", QT_TRANSLATE_NOOP("FormHoldup", "起始电压（内部）"),
              [](const HoldupResult& r) { return Quantity(r.startVoltage, "V"); }},
    ResultRow{"cutoff_V", QT_TRANSLATE_NOOP("FormHoldup", "截止电压（端电压）"),
              [](const HoldupResult& r) { return Quantity(r.cutoffVoltage, "V"); }},
    ResultRow{"input_power_W", QT_TRANSLATE_NOOP("FormHoldup", "电容组输出功率"),
              [](const HoldupResult& r) { return Quantity(r.inputPower, "W"); }},
};

const std::array kEnergyRows{
    ResultRow{"stored_J", QT_TRANSLATE_NOOP("FormHoldup", "储能"),
              [](const HoldupResult& r) { return Quantity(r.storedEnergy, "J"); }},
    ResultRow{
        "stored_Wh", "",
        [](const HoldupResult& r) { return Quantity(r.storedEnergy / kJoulesPerWattHour, "Wh"); }},
    ResultRow{"usable_J", QT_TRANSLATE_NOOP("FormHoldup", "可用能量"),
              [](const HoldupResult& r) { return AboveCutoffQuantity(r, r.usableEnergy, "J"); }},
    ResultRow{"usable_Wh", "",
              [](const HoldupResult& r) {
                  return AboveCutoffQuantity(r, r.usableEnergy / kJoulesPerWattHour, "Wh");
              }},
    ResultRow{"max_power_W", QT_TRANSLATE_NOOP("FormHoldup", "起始时最大输出功率"), MaxPower},
};

const std::array kHoldupRows{
    ResultRow{"holdup_s", QT_TRANSLATE_NOOP("FormHoldup", "寿命初期备电时间"),
              [](const HoldupResult& r) { return HoldupTime(r.beginOfLife); }},
    ResultRow{"end", QT_TRANSLATE_NOOP("FormHoldup", "结束原因"),
              [](const HoldupResult& r) { return EndWords(r.beginOfLife.end); }},
    ResultRow{"holdup_eol_s", QT_TRANSLATE_NOOP("FormHoldup", "寿命末期备电时间"),
              [](const HoldupResult& r) { return HoldupTime(r.endOfLife); }},
    ResultRow{"end_eol", QT_TRANSLATE_NOOP("FormHoldup", "结束原因"),
              [](const HoldupResult& r) { return EndWords(r.endOfLife.end); }},
    ResultRow{"holdup_ideal_s", QT_TRANSLATE_NOOP("FormHoldup", "理想值（只计能量）"),
              [](const HoldupResult& r) { return AboveCutoffQuantity(r, r.idealTime, "s"); }},
};

const std::array kRequirementRows{
    ResultRow{"capacitance_needed_F", QT_TRANSLATE_NOOP("FormHoldup", "寿命初期所需电容量"),
              CapacitanceNeeded},
    ResultRow{"strings_needed", QT_TRANSLATE_NOOP("FormHoldup", "所需并联串数"), StringsNeeded},
};

const std::array kHeatingRows{
    ResultRow{"self_heating_K", QT_TRANSLATE_NOOP("FormHoldup", "单体温升"), SelfHeatingRise},
    ResultRow{"life_heated_h", QT_TRANSLATE_NOOP("FormHoldup", "计入温升的寿命"), HeatedLife},
};

// Groups of the same column stack downwards in this order. The order also fixes the index of each
// value label: the bank takes 0 to 6 and the energy 7 to 11, so capacitance_needed_F is at 12.
const std::array kGroups{
    ResultGroup{QT_TRANSLATE_NOOP("FormHoldup", "电容组"), 0, kBankRows},
    ResultGroup{QT_TRANSLATE_NOOP("FormHoldup", "能量"), 1, kEnergyRows},
    ResultGroup{QT_TRANSLATE_NOOP("FormHoldup", "需求"), 1, kRequirementRows},
    ResultGroup{QT_TRANSLATE_NOOP("FormHoldup", "备电时间"), 2, kHoldupRows},
    ResultGroup{QT_TRANSLATE_NOOP("FormHoldup", "自发热与寿命"), 2, kHeatingRows},
};

const QString kNoValue = QStringLiteral("—");

// A caption of the tables in the language in use; the energy's second unit has none.
QString Caption(const char* source) {
    return *source == '\0' ? QString() : QCoreApplication::translate("FormHoldup", source);
}

} // namespace

HoldupResultPane::HoldupResultPane(QWidget* parent) : QWidget(parent), m_problem(new QLabel(this)) {
    setObjectName(QStringLiteral("holdupResults"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_problem->setObjectName(QStringLiteral("holdupProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    grid->addWidget(m_problem, 0, 0, 1, 3);
    // Row 0 belongs to the problem text across all three columns, so each column starts at 1.
    std::array<int, 3> nextRow{1, 1, 1};
    for (const ResultGroup& group : kGroups) {
        auto* box = new QGroupBox(this);
        auto* form = new QFormLayout(box);
        for (const ResultRow& row : group.rows) {
            auto* value = new QLabel(kNoValue, box);
            value->setObjectName(QStringLiteral("out_") + QLatin1String(row.key));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(new QLabel(box), value);
            m_values.push_back(value);
        }
        m_boxes.push_back(box);
        const auto column = static_cast<std::size_t>(group.column);
        grid->addWidget(box, nextRow[column]++, group.column);
    }
    // With the groups above, nextRow ends as 2, 3, 3. Row 3 is thus below every box, and its
    // stretch takes up the spare height.
    grid->setRowStretch(*std::max_element(nextRow.begin(), nextRow.end()), 1);
    // Captions and titles are still blank here; this call fills them and needs all the boxes and
    // labels in place.
    retranslate();
}

void HoldupResultPane::retranslate() {
    std::size_t box = 0;
    std::size_t value = 0;
    for (const ResultGroup& group : kGroups) {
        m_boxes[box]->setTitle(Caption(group.title));
        const auto* form = static_cast<QFormLayout*>(m_boxes[box++]->layout());
        for (const ResultRow& row : group.rows) {
            static_cast<QLabel*>(form->labelForField(m_values[value++]))
                ->setText(Caption(row.caption));
        }
    }
    if (m_shown) {
        // The argument is m_shown's own content, which showResult assigns to itself; clearing
        // m_shown there first would destroy the result being shown.
        showResult(*m_shown);
    }
}

void HoldupResultPane::showResult(const HoldupResult& result) {
    m_shown = result;
    const bool failed = result.problem != HoldupProblem::None;
    m_problem->setText(ProblemWords(result.problem));
    m_problem->setVisible(failed);
    std::size_t i = 0;
    for (const ResultGroup& group : kGroups) {
        for (const ResultRow& row : group.rows) {
            // After a problem no row function runs, so none of them has to handle a result without
            // an analysis.
            m_values[i++]->setText(failed ? kNoValue : row.text(result));
        }
    }
}

} // namespace cap
