#include "window/life/life_results.h"

#include "presentation/holdup_words.h"
#include "presentation/number_string.h"
#include "window/life/life_words.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace cap {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("FormLife", source);
}

QString Quantity(double value, const char* unit) {
    return NumberString(value, kResultFormat) + QLatin1Char(' ') + QString::fromUtf8(unit);
}

// A life beyond the range of numbers is said in words, as the hold-up analysis says it.
QString Hours(double hours) {
    return std::isinf(hours) ? ReasonWords(HoldupReason::OutOfRange) : Quantity(hours, "h");
}

QString Years(double years) {
    if (std::isinf(years)) {
        return ReasonWords(HoldupReason::OutOfRange);
    }
    return NumberString(years, kResultFormat) + QLatin1Char(' ') +
           Tr(QT_TRANSLATE_NOOP("FormLife", "年"));
}

QString YesNo(bool yes) {
    return yes ? Tr(QT_TRANSLATE_NOOP("FormLife", "是")) : Tr(QT_TRANSLATE_NOOP("FormLife", "否"));
}

QString Percent(double fraction) {
    return Quantity(fraction * 100, "%");
}

QString NoLoad() {
    return Tr(QT_TRANSLATE_NOOP("FormLife", "无法计算备电时间"));
}

QString NoRequiredTime() {
    return Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需备电时间"));
}

QString HoldupTime(const std::optional<HoldupResult>& holdup,
                   const Discharge HoldupResult::*which) {
    if (!holdup) {
        return NoLoad();
    }
    const Discharge& discharge = (*holdup).*which;
    return discharge.end == HoldupEnd::None ? Tr(QT_TRANSLATE_NOOP("FormLife", "带不动负载"))
                                            : Quantity(discharge.time, "s");
}

QString MetUntilHours(const LifeResult& r) {
    return r.requirement ? Hours(r.requirement->metUntil) : NoRequiredTime();
}

QString FlaggedRows(const LifeResult& r, bool RowLife::*flag) {
    QStringList rows;
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        if (r.rows[i].*flag) {
            rows.append(QString::number(i + 1));
        }
    }
    return rows.isEmpty() ? Tr(QT_TRANSLATE_NOOP("FormLife", "无"))
                          : rows.join(QStringLiteral(", "));
}

QString ServiceLifeMet(const LifeResult& r) {
    return r.serviceLifeMet ? YesNo(*r.serviceLifeMet)
                            : Tr(QT_TRANSLATE_NOOP("FormLife", "未给出所需使用寿命"));
}

struct ResultRow {
    const char* key;
    const char* caption;
    QString (*text)(const LifeResult&);
};

const std::array kResultRows{
    ResultRow{"rows", QT_TRANSLATE_NOOP("FormLife", "行数"),
              [](const LifeResult& r) { return QString::number(r.rows.size()); }},
    ResultRow{"life_h", QT_TRANSLATE_NOOP("FormLife", "综合寿命"),
              [](const LifeResult& r) { return Hours(r.life); }},
    ResultRow{"life_years", QT_TRANSLATE_NOOP("FormLife", "综合寿命（年）"),
              [](const LifeResult& r) { return Years(r.years()); }},
    ResultRow{"used_per_year_pct", QT_TRANSLATE_NOOP("FormLife", "每年消耗的寿命"),
              [](const LifeResult& r) { return Percent(r.usedPerYear); }},
    ResultRow{"holdup_new_s", QT_TRANSLATE_NOOP("FormLife", "新电容组备电时间"),
              [](const LifeResult& r) { return HoldupTime(r.holdup, &HoldupResult::beginOfLife); }},
    ResultRow{"holdup_end_s", QT_TRANSLATE_NOOP("FormLife", "寿命末期备电时间"),
              [](const LifeResult& r) { return HoldupTime(r.holdup, &HoldupResult::endOfLife); }},
    ResultRow{"requirement_met_until_h", QT_TRANSLATE_NOOP("FormLife", "满足备电要求直至"),
              MetUntilHours},
    ResultRow{"requirement_met_until_years", "",
              [](const LifeResult& r) {
                  return r.requirement ? Years(r.requirement->metUntil / kHoursPerYear)
                                       : NoRequiredTime();
              }},
    ResultRow{"requirement_met_through_life", QT_TRANSLATE_NOOP("FormLife", "整个寿命期内满足"),
              [](const LifeResult& r) {
                  return r.requirement ? YesNo(r.requirement->metThroughLife) : NoRequiredTime();
              }},
    ResultRow{"service_life_met", QT_TRANSLATE_NOOP("FormLife", "满足所需使用寿命"),
              ServiceLifeMet},
    ResultRow{"over_rated_rows", QT_TRANSLATE_NOOP("FormLife", "高于额定电压的行"),
              [](const LifeResult& r) { return FlaggedRows(r, &RowLife::overRatedVoltage); }},
    ResultRow{"over_temperature_rows", QT_TRANSLATE_NOOP("FormLife", "寿命末期高于额定温度的行"),
              [](const LifeResult& r) { return FlaggedRows(r, &RowLife::overRatedTemperature); }},
};

const QString kNoValue = QStringLiteral("—");

QString Caption(const char* source) {
    return *source == '\0' ? QString() : Tr(source);
}

} // namespace

LifeResultPane::LifeResultPane(QWidget* parent)
    : QWidget(parent), m_problem(new QLabel(this)), m_rowsBox(new QGroupBox(this)),
      m_rowsGrid(new QGridLayout(m_rowsBox)), m_totalBox(new QGroupBox(this)) {
    setObjectName(QStringLiteral("lifeResults"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_problem->setObjectName(QStringLiteral("lifeProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);
    for (int column = 0; column < 4; ++column) {
        auto* header = new QLabel(m_rowsBox);
        m_rowsGrid->addWidget(header, 0, column);
        m_rowHeaders.push_back(header);
    }
    layout->addWidget(m_rowsBox);
    auto* form = new QFormLayout(m_totalBox);
    for (const ResultRow& row : kResultRows) {
        auto* value = new QLabel(kNoValue, m_totalBox);
        value->setObjectName(QStringLiteral("out_") + QLatin1String(row.key));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAutoFillBackground(true);
        form->addRow(new QLabel(m_totalBox), value);
        m_values.push_back(value);
    }
    layout->addWidget(m_totalBox);
    layout->addStretch();
    retranslate();
}

void LifeResultPane::retranslate() {
    m_rowsBox->setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "各行")));
    m_rowHeaders[0]->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "行")));
    m_rowHeaders[1]->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "单体温度")));
    m_rowHeaders[2]->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "寿命末期单体温度")));
    m_rowHeaders[3]->setText(Tr(QT_TRANSLATE_NOOP("FormLife", "寿命")));
    m_totalBox->setTitle(Tr(QT_TRANSLATE_NOOP("FormLife", "综合")));
    const auto* form = static_cast<QFormLayout*>(m_totalBox->layout());
    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        static_cast<QLabel*>(form->labelForField(m_values[i]))
            ->setText(Caption(kResultRows[i].caption));
    }
    if (m_shown) {
        showResult(*m_shown);
    }
}

void LifeResultPane::setRowCount(std::size_t count) {
    while (m_rows.size() > count) {
        const RowLabels& last = m_rows.back();
        delete last.number;
        delete last.temperature;
        delete last.temperatureEndOfLife;
        delete last.life;
        m_rows.pop_back();
    }
    while (m_rows.size() < count) {
        const int row = static_cast<int>(m_rows.size()) + 1;
        const QString prefix = QStringLiteral("out_row%1_").arg(row);
        RowLabels labels{new QLabel(QString::number(row), m_rowsBox), new QLabel(m_rowsBox),
                         new QLabel(m_rowsBox), new QLabel(m_rowsBox)};
        labels.temperature->setObjectName(prefix + QStringLiteral("cell_temp_C"));
        labels.temperatureEndOfLife->setObjectName(prefix + QStringLiteral("cell_temp_eol_C"));
        labels.life->setObjectName(prefix + QStringLiteral("life_h"));
        m_rowsGrid->addWidget(labels.number, row, 0);
        m_rowsGrid->addWidget(labels.temperature, row, 1);
        m_rowsGrid->addWidget(labels.temperatureEndOfLife, row, 2);
        m_rowsGrid->addWidget(labels.life, row, 3);
        // At once, not from the event loop as a layout would, so that they are read with
        // the result.
        for (QLabel* label :
             {labels.number, labels.temperature, labels.temperatureEndOfLife, labels.life}) {
            label->setAutoFillBackground(true);
            label->setVisible(true);
        }
        m_rows.push_back(labels);
    }
}

void LifeResultPane::showRows(const LifeResult& result) {
    setRowCount(result.rows.size());
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const RowLife& row = result.rows[i];
        m_rows[i].temperature->setText(Quantity(row.cellTemperature, "°C"));
        m_rows[i].temperatureEndOfLife->setText(Quantity(row.cellTemperatureEndOfLife, "°C"));
        QString life = Hours(row.life);
        if (row.overRatedVoltage) {
            life += Tr(QT_TRANSLATE_NOOP("FormLife", "（高于额定电压）"));
        }
        if (row.overRatedTemperature) {
            life += Tr(QT_TRANSLATE_NOOP("FormLife", "（寿命末期高于额定温度）"));
        }
        m_rows[i].life->setText(life);
    }
}

void LifeResultPane::showResult(const LifeResult& result) {
    m_shown = result;
    const bool failed = !result.ok();
    m_problem->setText(LifeProblemWords(result));
    m_problem->setVisible(failed);
    showRows(result);
    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        m_values[i]->setText(failed ? kNoValue : kResultRows[i].text(result));
    }
}

} // namespace cap
