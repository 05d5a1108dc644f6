#include "window/main/design_state.h"

#include "engine/cap_units.h"
#include "engine/number_text.h"
#include "presentation/number_string.h"

#include <array>

namespace cap {
namespace {

// The hold-up analysis's own inputs that a design gives: its window's field, the text that
// field starts with, and where the options keep the value.
struct HoldupKey {
    const char* name;
    const char* defaultText;
    double HoldupOptions::*value;
    std::optional<double> HoldupOptions::*optional;
};

constexpr std::array kHoldupKeys{
    HoldupKey{"in_power", "10", &HoldupOptions::loadPower, nullptr},
    HoldupKey{"in_efficiency", "100", &HoldupOptions::efficiencyPercent, nullptr},
    HoldupKey{"in_current_limit", "", nullptr, &HoldupOptions::currentLimit},
    HoldupKey{"in_time", "", nullptr, &HoldupOptions::requiredTime},
    HoldupKey{"in_cap_loss", "20", &HoldupOptions::capacitanceLossPercent, nullptr},
    HoldupKey{"in_esr_factor", "2", &HoldupOptions::esrFactor, nullptr},
    HoldupKey{"in_rth", "", nullptr, &HoldupOptions::thermalResistance},
    HoldupKey{"in_volt_factor", "1.3", &HoldupOptions::voltageLifeFactor, nullptr},
    HoldupKey{"in_from", "", nullptr, &HoldupOptions::startVoltage},
    HoldupKey{"in_to", "", nullptr, &HoldupOptions::cutoffVoltage},
};

QString Text(double value) {
    return NumberString(value, kExactFormat);
}

} // namespace

CatalogueRecord DesignPartRecord(const DesignPart& part) {
    const auto number = [](double value) { return NumberString(value, kFieldFormat); };
    CatalogueRecord record;
    record.cap = number(part.capacitance);
    record.RatedVoltage = number(part.ratedVoltage);
    record.TYPE = QString::fromStdString(part.model);
    record.size = QString::fromStdString(part.size);
    record.Supplier = QString::fromStdString(part.supplier);
    record.io = number(part.ratedCurrent);
    record.to = number(part.ratedTemperature);
    record.esr = number(part.esr);
    record.capid = QString::fromStdString(part.capid);
    record.lo = number(part.baseLife);
    return record;
}

KeptInputs KeptInputsOfDesign(const Design& design) {
    KeptInputs inputs;
    for (const FieldText& field : DesignFieldTexts(design)) {
        const std::string_view name = RowOf(field.id).name;
        inputs.insert(QString::fromUtf8(name.data(), qsizetype(name.size())),
                      QString::fromStdString(field.text));
    }
    if (const CapUnit* unit = FindUnit(design.part.unit)) {
        inputs.insert(QStringLiteral("Unit"), QString::number(unit->option));
    }
    inputs.insert(QStringLiteral("Mode"), design.bank.mode == BankMode::Cell
                                              ? QStringLiteral("cell")
                                              : QStringLiteral("module"));
    HoldupOptions options = DesignHoldupOptions(design);
    // Followed, as the main window's texts above hold them.
    options.startVoltage.reset();
    options.cutoffVoltage.reset();
    for (const HoldupKey& key : kHoldupKeys) {
        const QString name = kHoldupKeyPrefix + QLatin1String(key.name);
        if (key.value) {
            inputs.insert(name, Text(options.*key.value));
        } else if (const std::optional<double>& value = options.*key.optional) {
            inputs.insert(name, Text(*value));
        } else if (key.optional != &HoldupOptions::startVoltage &&
                   key.optional != &HoldupOptions::cutoffVoltage) {
            inputs.insert(name, QString());
        }
    }
    return inputs;
}

HoldupOptions HoldupOptionsOfKept(const KeptInputs& holdup) {
    HoldupOptions options;
    for (const HoldupKey& key : kHoldupKeys) {
        const QString text = holdup.value(QLatin1String(key.name), QLatin1String(key.defaultText));
        const double value = ParseNumber(text.toStdString());
        if (key.value) {
            options.*key.value = value;
        } else if (!text.trimmed().isEmpty()) {
            options.*key.optional = value;
        }
    }
    return options;
}

} // namespace cap
